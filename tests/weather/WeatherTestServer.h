#pragma once
// An HTTP/1.1 server on 127.0.0.1 for the download tests. Replies are chosen by the longest
// matching path prefix; a reply can stall (to provoke the client's time-out) or announce
// more body than it sends (a connection cut halfway).

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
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

class WeatherTestServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        int stallMs = 0;       // wait this long before answering
        bool cutShort = false; // announce twice the body's length, send the body, close
    };

    WeatherTestServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) ||
            ::listen(m_listener, 16) ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length))
            throw std::runtime_error("weather test server: cannot listen");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    WeatherTestServer(const WeatherTestServer&) = delete;
    WeatherTestServer& operator=(const WeatherTestServer&) = delete;
    ~WeatherTestServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    void route(const std::string& pathPrefix, Reply reply) {
        std::lock_guard lock(m_mutex);
        m_routes[pathPrefix] = std::move(reply);
    }

    int port() const { return m_port; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // Request heads in arrival order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void serve() {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                answer(client);
                ::close(client);
            }
        }
    }

    Reply replyFor(const std::string& target) {
        std::lock_guard lock(m_mutex);
        const std::string path = target.substr(
            target.find('/', target.find("//") == std::string::npos ? 0 : target.find("//") + 2));
        const Reply* best = nullptr;
        size_t bestLength = 0;
        for (const auto& [prefix, reply] : m_routes)
            if (path.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) {
                best = &reply;
                bestLength = prefix.size();
            }
        return best ? *best : Reply{404, "no route", "text/plain"};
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
        head = head.substr(0, head.find("\r\n\r\n") + 2);
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(head);
        }
        const size_t start = head.find(' ') + 1;
        const Reply reply = replyFor(head.substr(start, head.find(' ', start) - start));
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.stallMs);
        while (!m_stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const size_t announced = reply.cutShort ? reply.body.size() * 2 : reply.body.size();
        const std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                                 " Test\r\nContent-Type: " + reply.contentType +
                                 "\r\nContent-Length: " + std::to_string(announced) +
                                 "\r\nConnection: close\r\n\r\n" + reply.body;
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += size_t(n);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_routes;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace zonara::test
