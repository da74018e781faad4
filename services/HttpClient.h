#pragma once
// The HTTP GET of the downloads (weather, clouds), on libcurl: user agent, time-out, optional HTTP
// or SOCKS 4/5 proxy with credentials, TLS for https addresses with the peer certificate checked.
// Environment proxy variables are ignored; only the settings decide.

#include <atomic>
#include <cstddef>
#include <string>

namespace zonara {

struct HttpProxy {
    enum class Kind { None, Http, Socks4, Socks5 };
    Kind kind = Kind::None;
    std::string server;
    int port = 0;
    std::string userName, password; // empty user name: no credentials
};

struct HttpOptions {
    std::string userAgent;
    long timeoutMs = 5000; // whole request
    HttpProxy proxy;
    size_t maxBodyBytes = 0;                   // > 0: a longer reply fails the request
    const std::atomic<bool>* cancel = nullptr; // set to true: the request stops promptly
};

struct HttpOutcome {
    bool transportFailed = false; // no HTTP reply (time-out, refused, proxy failure, ...)
    std::string message;          // libcurl's error text when transportFailed
    long status = 0;              // HTTP status, 0 without a reply
    std::string responseText;     // start of the body of an error status (at most 256 bytes)
    bool succeeded() const { return !transportFailed && status == 200; }
};

// The proxy of the download settings (FUseProxy, FProxyType 0 HTTP, 1 SOCKS 4, any other
// SOCKS 5, FProxyServer, FProxyPort, FProxyUserName, FProxyPassword); none unless useProxy.
HttpProxy HttpProxyFromSettings(bool useProxy, int proxyType, const std::string& server, int port,
                                const std::string& userName, const std::string& password);

// GETs url into the file at path (created or truncated). Never throws.
HttpOutcome HttpGetToFile(const std::string& url, const std::string& path,
                          const HttpOptions& options);

struct HttpReply {
    long status = 0;
    std::string body;
};

// GETs url into memory and returns the status and the whole body whatever the status;
// throws std::runtime_error when no complete HTTP reply arrived (also when the body outgrew
// options.maxBodyBytes or options.cancel was set).
HttpReply HttpGetReply(const std::string& url, const HttpOptions& options);

// HttpGetReply's body alone.
std::string HttpGetString(const std::string& url, const HttpOptions& options);

} // namespace zonara
