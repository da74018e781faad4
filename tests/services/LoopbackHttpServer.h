#pragma once
// A server on 127.0.0.1 that answers every request with one configured reply.

#include "support/HttpTestServer.h"

namespace zonara::test {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
    };

    explicit LoopbackHttpServer(Reply reply)
        : m_server([reply = std::move(reply)](const HttpTestRequest&) {
              HttpTestReply canned;
              canned.status = reply.status;
              canned.body = reply.body;
              canned.contentType = reply.contentType;
              return canned;
          }) {}

    std::string baseUrl() const { return m_server.url("/"); }

    // Request heads (request line and header lines, each ended by CR LF) in arrival order.
    std::vector<std::string> requests() const {
        std::vector<std::string> heads;
        for (const auto& request : m_server.requests())
            heads.push_back(request.head);
        return heads;
    }

private:
    HttpTestServer m_server;
};

} // namespace zonara::test
