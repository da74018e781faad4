#pragma once
// One blocking HTTP(S) GET over libcurl, as the probes and lookups of the library need it.
// Only http and https are allowed, also for redirects; TLS peers are verified.

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zonara::net {

struct HttpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HttpRequest {
    std::string url;
    std::string userAgent;
    std::chrono::milliseconds timeout{15000}; // whole transfer, connection included
    bool followRedirects = true;              // at most 10
    bool keepAlive = true;                    // false: "Connection: close", no reuse
    bool requireTls12 = false;                // TLS 1.2 or later for https
    size_t maxBodyBytes = 1u << 20;           // a longer body fails the request
};

struct HttpReply {
    long status = 0; // final status after redirects
    std::string body;
};

// Any status is a reply; a time-out, a name-resolution or connection failure or an
// oversized body throws HttpError with libcurl's description.
HttpReply httpGet(const HttpRequest& request);

// The text percent-encoded for use as one path segment or query value (everything except
// RFC 3986 unreserved characters and ':' is escaped), so that it cannot change the URL.
std::string escapeUrlComponent(std::string_view text);

} // namespace zonara::net
