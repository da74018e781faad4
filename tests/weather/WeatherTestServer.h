#pragma once
// An HTTP/1.1 server on 127.0.0.1 for the download tests. Replies are chosen by the longest
// matching path prefix; a reply can stall (to provoke the client's time-out) or announce
// more body than it sends (a connection cut halfway).

#include "support/HttpTestServer.h"

#include <map>
#include <mutex>
#include <string>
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

    WeatherTestServer()
        : m_server([this](const HttpTestRequest& request) { return reply(request); }) {}

    void route(const std::string& pathPrefix, Reply reply) {
        std::lock_guard lock(m_mutex);
        m_routes[pathPrefix] = std::move(reply);
    }

    int port() const { return m_server.port(); }
    std::string baseUrl() const { return m_server.url(""); }

    // Request heads in arrival order.
    std::vector<std::string> requests() const {
        std::vector<std::string> heads;
        for (const auto& request : m_server.requests())
            heads.push_back(request.head);
        return heads;
    }

private:
    // The route with the longest matching path prefix; a proxy's absolute target
    // ("http://host:port/path") counts by its path.
    HttpTestReply reply(const HttpTestRequest& request) {
        const std::string target = request.target();
        const size_t scheme = target.find("//");
        const size_t pathStart = target.find('/', scheme == std::string::npos ? 0 : scheme + 2);
        const std::string path = pathStart == std::string::npos ? "" : target.substr(pathStart);
        std::lock_guard lock(m_mutex);
        const Reply* best = nullptr;
        size_t bestLength = 0;
        for (const auto& [prefix, reply] : m_routes)
            if (path.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) {
                best = &reply;
                bestLength = prefix.size();
            }
        HttpTestReply canned;
        if (!best) {
            canned.status = 404;
            canned.body = "no route";
            canned.contentType = "text/plain";
            return canned;
        }
        canned.status = best->status;
        canned.body = best->body;
        canned.contentType = best->contentType;
        canned.stallMs = best->stallMs;
        canned.cutShort = best->cutShort;
        return canned;
    }

    std::mutex m_mutex;
    std::map<std::string, Reply> m_routes;
    HttpTestServer m_server; // last: its thread stops before the routes go
};

} // namespace zonara::test
