#pragma once
// The loopback HTTP server of every suite: one thread on 127.0.0.1. Each reply comes from a
// handler given to the constructor, or else from the routes (the longest path prefix that
// matches; 404 without one); every request head is recorded. A reply can stall (to provoke
// a client's time-out), announce more body than it sends (a connection cut halfway) or
// never come.

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zonara::test {

struct HttpTestReply {
    int status = 200;
    std::string body{};
    std::string contentType{};  // no Content-Type header when empty
    int stallMs = 0;            // wait this long before answering
    bool cutShort = false;      // announce twice the body's length, send the body, close
    bool hang = false;          // keep the connection open and never answer
    std::string extraHeaders{}; // each ending in "\r\n"
};

// The request line and header lines, each ended by CR LF.
struct HttpTestRequest {
    std::string head;

    std::string requestLine() const { return head.substr(0, head.find("\r\n")); }
    std::string headers() const {
        const size_t lineEnd = head.find("\r\n");
        return lineEnd == std::string::npos ? "" : head.substr(lineEnd + 2);
    }
    // The path and query ("/v4/timelines?location=…").
    std::string target() const {
        const std::string line = requestLine();
        const size_t start = line.find(' ');
        const size_t end = line.rfind(' ');
        if (start == std::string::npos || end <= start)
            return {};
        return line.substr(start + 1, end - start - 1);
    }
};

class HttpTestServer {
public:
    using Handler = std::function<HttpTestReply(const HttpTestRequest&)>;

    // Answers by the routes.
    HttpTestServer() : HttpTestServer(Handler{}) {}
    explicit HttpTestServer(Handler handler) : m_handler(std::move(handler)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) ||
            ::listen(m_listener, 16) ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length))
            throw std::runtime_error("test server: cannot listen on 127.0.0.1");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;
    ~HttpTestServer() {
        m_stop = true;
        m_thread.join();
        for (int held : m_held)
            ::close(held);
        ::close(m_listener);
    }

    // A handler that gives every request the same reply.
    static Handler always(HttpTestReply reply) {
        return [reply = std::move(reply)](const HttpTestRequest&) {
            return reply;
        };
    }

    // The reply for requests whose path starts with pathPrefix (the query is part of the
    // path here; a proxy's absolute target "http://host:port/path" counts by its path).
    void route(const std::string& pathPrefix, HttpTestReply reply) {
        std::lock_guard lock(m_mutex);
        m_routes[pathPrefix] = std::move(reply);
    }

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(std::string_view path = "/") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }
    std::string baseUrl() const { return url(""); }

    // Requests in arrival order.
    std::vector<HttpTestRequest> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    // Their heads (request line and header lines, each ended by CR LF).
    std::vector<std::string> requestHeads() const {
        std::vector<std::string> heads;
        for (const HttpTestRequest& request : requests())
            heads.push_back(request.head);
        return heads;
    }
    // Their targets (path and query).
    std::vector<std::string> requestTargets() const {
        std::vector<std::string> targets;
        for (const HttpTestRequest& request : requests())
            targets.push_back(request.target());
        return targets;
    }

private:
    void serve() {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0 && !answer(client))
                ::close(client);
        }
    }

    // False when the connection is to be closed now, true when it is held open.
    bool answer(int client) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0)
                return false;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            head.append(buffer, size_t(got));
        }
        const HttpTestRequest request{head.substr(0, head.find("\r\n\r\n") + 2)};
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        const HttpTestReply reply = m_handler ? m_handler(request) : routedReply(request);
        if (reply.hang) {
            m_held.push_back(client);
            return true;
        }
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.stallMs);
        while (!m_stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sendAll(client, replyText(reply));
        return false;
    }

    HttpTestReply routedReply(const HttpTestRequest& request) const {
        const std::string target = request.target();
        const size_t scheme = target.find("//");
        const size_t pathStart = target.find('/', scheme == std::string::npos ? 0 : scheme + 2);
        const std::string path = pathStart == std::string::npos ? "" : target.substr(pathStart);
        std::lock_guard lock(m_mutex);
        const HttpTestReply* best = nullptr;
        size_t bestLength = 0;
        for (const auto& [prefix, reply] : m_routes) {
            if (path.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) {
                best = &reply;
                bestLength = prefix.size();
            }
        }
        if (best)
            return *best;
        HttpTestReply missing;
        missing.status = 404;
        missing.body = "no route";
        missing.contentType = "text/plain";
        return missing;
    }

    static std::string replyText(const HttpTestReply& reply) {
        const size_t announced = reply.cutShort ? reply.body.size() * 2 : reply.body.size();
        std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n";
        if (!reply.contentType.empty())
            text += "Content-Type: " + reply.contentType + "\r\n";
        text += "Content-Length: " + std::to_string(announced) + "\r\nConnection: close\r\n" +
                reply.extraHeaders + "\r\n" + reply.body;
        return text;
    }

    static void sendAll(int client, const std::string& text) {
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += size_t(n);
        }
    }

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<int> m_held; // touched by the server thread only until it is joined
    mutable std::mutex m_mutex;
    std::vector<HttpTestRequest> m_requests;
    std::map<std::string, HttpTestReply> m_routes;
};

} // namespace zonara::test
