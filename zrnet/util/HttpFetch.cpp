/*
 * Performs a single GET with a libcurl easy handle owned by a unique_ptr. Each option is set
 * through setOption, which throws HttpError on the first option libcurl rejects. appendBody
 * collects the body up to the request's byte limit, and the status is read only after a successful
 * transfer. escapeUrlComponent is independent of the transfer and only builds percent-encoded
 * text.
 */
#include "zrnet/util/HttpFetch.h"

#include "platform/CurlLibrary.h"

#include <cctype>
#include <memory>

namespace zonara::net {
namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { platform::Curl().easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { platform::Curl().slist_free_all(list); }
};

struct BodySink {
    std::string* body;
    size_t limit;
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 1048576
    // and 1048000 bytes stored, a 1000-byte chunk exceeds the 576 bytes left and is refused;
    // returning a count other than bytes makes libcurl abort the transfer.
    if (bytes > sink->limit - sink->body->size())
        return 0; // libcurl reports CURLE_WRITE_ERROR
    sink->body->append(data, bytes);
    return bytes;
}

template <class Value> void setOption(CURL* handle, CURLoption option, Value value) {
    if (const CURLcode code = platform::Curl().easy_setopt(handle, option, value); code != CURLE_OK)
        throw HttpError(platform::Curl().easy_strerror(code));
}

} // namespace

HttpReply httpGet(const HttpRequest& request) {
    std::unique_ptr<CURL, EasyDeleter> handle(platform::Curl().easy_init());
    if (!handle)
        throw HttpError(platform::NoHandleReason("libcurl could not create a transfer"));
    CURL* curl = handle.get();
    HttpReply reply;
    BodySink sink{&reply.body, request.maxBodyBytes};
    // libcurl writes its detailed message into this buffer, which must stay alive until
    // easy_perform returns.
    char errorText[CURL_ERROR_SIZE] = {};
    // The header list must outlive the transfer, so it is owned at function scope rather than
    // inside the if.
    std::unique_ptr<curl_slist, ListDeleter> headers;

    setOption(curl, CURLOPT_URL, request.url.c_str());
    setOption(curl, CURLOPT_ERRORBUFFER, errorText);
    // Stops libcurl from using signals, which are process-wide and would clash with other threads.
    setOption(curl, CURLOPT_NOSIGNAL, 1L);
    setOption(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    setOption(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setOption(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    setOption(curl, CURLOPT_MAXREDIRS, 10L);
    setOption(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    setOption(curl, CURLOPT_WRITEFUNCTION, &appendBody);
    setOption(curl, CURLOPT_WRITEDATA, &sink);
    if (!request.userAgent.empty())
        setOption(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (!request.keepAlive) {
        headers.reset(platform::Curl().slist_append(nullptr, "Connection: close"));
        setOption(curl, CURLOPT_HTTPHEADER, headers.get());
        setOption(curl, CURLOPT_FORBID_REUSE, 1L);
    }
    if (request.requireTls12)
        setOption(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));

    if (const CURLcode code = platform::Curl().easy_perform(curl); code != CURLE_OK)
        throw HttpError(errorText[0] ? errorText : platform::Curl().easy_strerror(code));
    platform::Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

std::string escapeUrlComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // "." and ".." would be read as dot-segments of the path, so their dots are escaped.
    const bool dotSegment = text == "." || text == "..";
    const auto isKept = [dotSegment](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '~' || c == ':' ||
               (c == '.' && !dotSegment);
    };
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isKept(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            // Each escaped byte becomes two uppercase hex digits, so a space (0x20) becomes "%20".
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace zonara::net
