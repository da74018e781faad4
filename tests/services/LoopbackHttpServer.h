#pragma once
// A one-thread HTTP/1.1 server on 127.0.0.1 for tests: answers every request with the
// configured reply and records what it was asked.

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zonara::test {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
    };

    explicit LoopbackHttpServer(Reply reply) : m_reply(std::move(reply)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) ||
            ::listen(m_listener, 8) ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length))
            throw std::runtime_error("loopback server: cannot listen");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

    // Request heads (request line and header lines, each ended by CR LF) in arrival order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void serve() {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                answer(client);
                ::close(client);
            }
        }
    }

    void answer(int client) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0)
                return;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            head.append(buffer, size_t(got));
        }
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(head.substr(0, head.find("\r\n\r\n") + 2));
        }
        const std::string reply = "HTTP/1.1 " + std::to_string(m_reply.status) +
                                  " Test\r\nContent-Type: " + m_reply.contentType +
                                  "\r\nContent-Length: " + std::to_string(m_reply.body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + m_reply.body;
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t n =
                ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += size_t(n);
        }
    }

    Reply m_reply;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace zonara::test
