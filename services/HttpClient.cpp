/*
 * Runs HTTP GET requests through libcurl, either streaming the body into a file or collecting it
 * in memory. Each request gets a new easy handle, and `configure` applies the settings both paths
 * share: timeouts, the allowed protocols, optional cancellation and the proxy. `HttpGetToFile`
 * reports every failure in its returned outcome and never throws. `HttpGetReply` and
 * `HttpGetString` throw on transport failure, cancellation or an oversized body, and otherwise
 * return the HTTP status with the body.
 */
#include "services/HttpClient.h"

#include "platform/CurlLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace zonara {

namespace {

// At most this many bytes of a non-200 reply file are read back into `responseText`.
constexpr size_t kErrorTextLimit = 256;

struct CurlDeleter {
    void operator()(CURL* handle) const { platform::Curl().easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

CurlHandle newHandle() {
    CurlHandle handle(platform::Curl().easy_init());
    if (!handle)
        throw std::runtime_error(platform::NoHandleReason("cannot create an HTTP client"));
    return handle;
}

bool startsWithHttps(const std::string& url) {
    std::string head = url.substr(0, 5);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head == "https";
}

// libcurl's progress callback: a nonzero return aborts the transfer with
// CURLE_ABORTED_BY_CALLBACK, so a set flag stops the transfer at the next progress tick.
int stopWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// `errorBuffer` must stay alive until the transfer ends, because libcurl writes its error text
// there during `easy_perform`.
void configure(CURL* curl, const std::string& url, const HttpOptions& options, char* errorBuffer) {
    platform::Curl().easy_setopt(curl, CURLOPT_URL, url.c_str());
    platform::Curl().easy_setopt(curl, CURLOPT_USERAGENT, options.userAgent.c_str());
    platform::Curl().easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    platform::Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.timeoutMs);
    // Keeps libcurl from using signals for its timeouts; the work runs on worker threads.
    platform::Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    platform::Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    platform::Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    platform::Curl().easy_setopt(curl, CURLOPT_NOPROXY, "");
    if (options.cancel) {
        platform::Curl().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
        platform::Curl().easy_setopt(curl, CURLOPT_XFERINFODATA, options.cancel);
        // libcurl calls the progress callback only when progress is switched on, so without this
        // line cancellation would never be checked.
        platform::Curl().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    if (startsWithHttps(url))
        platform::Curl().easy_setopt(curl, CURLOPT_SSLVERSION,
                                     static_cast<long>(CURL_SSLVERSION_TLSv1_0));
    const HttpProxy& proxy = options.proxy;
    if (proxy.kind == HttpProxy::Kind::None) {
        // An empty proxy string makes libcurl use no proxy at all, even when a proxy environment
        // variable is set.
        platform::Curl().easy_setopt(curl, CURLOPT_PROXY, "");
        return;
    }
    const char* scheme = proxy.kind == HttpProxy::Kind::Http     ? "http://"
                         : proxy.kind == HttpProxy::Kind::Socks4 ? "socks4://"
                                                                 : "socks5://";
    const std::string address = scheme + proxy.server;
    platform::Curl().easy_setopt(curl, CURLOPT_PROXY, address.c_str()); // libcurl copies the text
    platform::Curl().easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(proxy.port));
    if (!proxy.userName.empty()) {
        platform::Curl().easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.userName.c_str());
        platform::Curl().easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }
}

// libcurl treats a return value other than size*count bytes as a write error, so a short `fwrite`
// ends the transfer.
size_t writeToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

struct MemoryTarget {
    std::string body;
    size_t limit = 0;
    bool overflowed = false;
};

size_t appendToMemory(char* data, size_t size, size_t count, void* target) {
    auto* memory = static_cast<MemoryTarget*>(target);
    const size_t bytes = size * count;
    // A limit of 0 means no limit. With a limit of 100 and 80 bytes held, a 30-byte chunk sets
    // `overflowed` and nothing of it is kept.
    if (memory->limit > 0 && memory->body.size() + bytes > memory->limit) {
        memory->overflowed = true;
        return 0; // libcurl ends the transfer with a write error
    }
    memory->body.append(data, bytes);
    return bytes;
}

std::string errorMessage(CURLcode code, const char* buffer) {
    return buffer[0] != '\0' ? std::string(buffer)
                             : std::string(platform::Curl().easy_strerror(code));
}

std::string readStart(const std::string& path) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {};
    // Reads at most 256 bytes. A file that cannot be opened gives "", and a shorter file gives
    // only what it holds.
    std::string text(kErrorTextLimit, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    return text;
}

} // namespace

HttpProxy HttpProxyFromSettings(bool useProxy, int proxyType, const std::string& server, int port,
                                const std::string& userName, const std::string& password) {
    if (!useProxy)
        return {};
    HttpProxy proxy;
    // Type 0 maps to HTTP, 1 to SOCKS4, and any other value, for example 2 or -1, to SOCKS5.
    proxy.kind = proxyType == 0   ? HttpProxy::Kind::Http
                 : proxyType == 1 ? HttpProxy::Kind::Socks4
                                  : HttpProxy::Kind::Socks5;
    proxy.server = server;
    proxy.port = port;
    proxy.userName = userName;
    proxy.password = password;
    return proxy;
}

HttpOutcome HttpGetToFile(const std::string& url, const std::string& path,
                          const HttpOptions& options) {
    HttpOutcome outcome;
    try {
        std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
        if (!file) {
            outcome.transportFailed = true;
            outcome.message = "cannot write " + path;
            return outcome;
        }
        CurlHandle curl = newHandle();
        char errorBuffer[CURL_ERROR_SIZE] = {};
        configure(curl.get(), url, options, errorBuffer);
        platform::Curl().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, writeToFile);
        platform::Curl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        const CURLcode code = platform::Curl().easy_perform(curl.get());
        // The status is read even after a failed transfer, so the outcome carries whatever code
        // libcurl recorded.
        platform::Curl().easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &outcome.status);
        // Flushing before closing catches a write error that was buffered and would otherwise go
        // unnoticed.
        const bool flushed = std::fflush(file.get()) == 0;
        file.reset();
        if (code != CURLE_OK || !flushed) {
            outcome.transportFailed = true;
            outcome.message =
                code != CURLE_OK ? errorMessage(code, errorBuffer) : "cannot write " + path;
        } else if (outcome.status != 200) {
            // A transfer that succeeded with a non-200 status keeps the file and also returns its
            // start, for example a server's error page.
            outcome.responseText = readStart(path);
        }
    } catch (const std::exception& error) {
        outcome.transportFailed = true;
        outcome.message = error.what();
    }
    return outcome;
}

HttpReply HttpGetReply(const std::string& url, const HttpOptions& options) {
    CurlHandle curl = newHandle();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    MemoryTarget memory;
    memory.limit = options.maxBodyBytes;
    configure(curl.get(), url, options, errorBuffer);
    platform::Curl().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendToMemory);
    platform::Curl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &memory);
    const CURLcode code = platform::Curl().easy_perform(curl.get());
    // The overflow is checked before the result code because a refused chunk appears to libcurl
    // only as a generic write error.
    if (memory.overflowed)
        throw std::runtime_error("the reply is larger than " +
                                 std::to_string(options.maxBodyBytes) + " bytes");
    // A cancelled request gets its own message rather than libcurl's text for the aborting
    // callback.
    if (code == CURLE_ABORTED_BY_CALLBACK)
        throw std::runtime_error("the request was cancelled");
    if (code != CURLE_OK)
        throw std::runtime_error(errorMessage(code, errorBuffer));
    HttpReply reply;
    platform::Curl().easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(memory.body);
    return reply;
}

std::string HttpGetString(const std::string& url, const HttpOptions& options) {
    return HttpGetReply(url, options).body;
}

} // namespace zonara
