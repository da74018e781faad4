/*
 * Builds the address of an IP geolocation lookup, fetches the JSON reply over HTTP(S) with
 * libcurl, and turns that reply into one "latitude|longitude|place" line. ipGeolocationUrl checks
 * the address characters and assembles the path. httpGetJson configures an easy handle with JSON
 * accept headers, bounded redirects, time-outs and a write callback that caps the body size.
 * locationFromIpReply streams the reply through a SAX handler that keeps only the scalar members
 * of the top-level object, then joins six of them. The three functions share no state.
 */
#include "services/IpGeolocation.h"

#include "platform/CurlLibrary.h"
#include "services/TextTrim.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace zonara {

namespace {

// Body cap of 1 MiB. appendToBody refuses any chunk that would push the body past it, which makes
// libcurl abort the transfer.
constexpr size_t kMaxReplyBytes = 1 << 20;
// Both time-outs are in seconds: one for connecting and one for the whole transfer, redirects
// included.
constexpr long kConnectTimeoutSec = 30;
constexpr long kTotalTimeoutSec = 60;

// Only hexadecimal digits, '.' and ':' are accepted, so '/', '?', '#' and '%' can never reach the
// path. An empty address passes, because all_of holds on an empty range.
bool isIpAddressChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' ||
           c == ':';
}

// --- HTTP ------------------------------------------------------------------------------

struct CurlDeleter {
    // Handle and list are released through the same dynamically bound curl functions that created
    // them.
    void operator()(CURL* handle) const { platform::Curl().easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { platform::Curl().slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using CurlList = std::unique_ptr<curl_slist, SlistDeleter>;

// libcurl write callback for size*count bytes. Returning fewer bytes than offered ends the
// transfer with a write error. The min() keeps the subtraction from wrapping. Example: with
// 1048000 bytes stored, 576 bytes of room are left, so a 1000-byte chunk returns 0.
size_t appendToBody(char* data, size_t size, size_t count, void* userData) noexcept {
    auto* body = static_cast<std::string*>(userData);
    const size_t bytes = size * count;
    if (bytes > kMaxReplyBytes - std::min(body->size(), kMaxReplyBytes))
        return 0; // aborts the transfer
    // append may throw bad_alloc. An exception must not unwind through libcurl's C frames, so it
    // becomes a short count that aborts the transfer instead.
    try {
        body->append(data, bytes);
    } catch (...) {
        return 0;
    }
    return bytes;
}

// Turns a failed setopt or getinfo into an exception carrying curl's text. The handle and header
// list are still freed by their unique_ptr owners during unwinding.
void check(CURLcode code) {
    if (code != CURLE_OK)
        throw std::runtime_error(std::string("HTTP request setup failed: ") +
                                 platform::Curl().easy_strerror(code));
}

// For an existing list, slist_append returns the same head pointer that headers already owns.
// release() must therefore come first: reset() alone would free the very list just extended. On
// failure the throw leaves headers owning, and freeing, the list built so far.
CurlList jsonRequestHeaders() {
    CurlList headers;
    for (const char* line : {"Accept: application/json", "Accept-Charset: UTF-8, *;q=0.8"}) {
        curl_slist* extended = platform::Curl().slist_append(headers.get(), line);
        if (extended == nullptr)
            throw std::runtime_error("out of memory");
        headers.release();
        headers.reset(extended);
    }
    return headers;
}

// --- JSON ------------------------------------------------------------------------------

using Json = nlohmann::json;

// Collects the text of every string or number member of the top-level object, numbers in
// the spelling of the document. Members of other kinds are recorded without text.
class TopLevelMembers final : public nlohmann::json_sax<Json> {
public:
    bool rootIsObject() const { return m_rootIsObject; }

    // Throws for a member that is absent, or present as null, boolean, object or array. Example:
    // {"city": null} gives "\"city\" is not text".
    std::string text(const std::string& name) const {
        auto it = m_members.find(name);
        if (it == m_members.end())
            throw std::runtime_error("IP geolocation reply lacks \"" + name + "\"");
        if (!it->second)
            throw std::runtime_error("IP geolocation reply: \"" + name + "\" is not text");
        return *it->second;
    }

    bool null() override { return scalar(std::nullopt); }
    bool boolean(bool) override { return scalar(std::nullopt); }
    // Integers are rendered by to_string. Floats keep the exact characters of the document, so
    // "51.50740" is not reformatted.
    bool number_integer(number_integer_t value) override { return scalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& spelling) override {
        return scalar(spelling);
    }
    bool string(string_t& value) override { return scalar(value); }
    bool binary(binary_t&) override { return scalar(std::nullopt); }
    // The first object marks the root. An object nested at depth 1 is recorded, without text,
    // under the current key; the depth then rises, so its own members are ignored.
    bool start_object(std::size_t) override {
        if (m_depth == 0)
            m_rootIsObject = true;
        else
            scalar(std::nullopt);
        ++m_depth;
        return true;
    }
    // Only top-level keys are kept, so nested keys cannot replace the name that the next depth-1
    // value is stored under.
    bool key(string_t& name) override {
        if (m_depth == 1)
            m_key = name;
        return true;
    }
    bool end_object() override {
        --m_depth;
        return true;
    }
    // A top-level array leaves rootIsObject false, and locationFromIpReply then returns "".
    bool start_array(std::size_t) override {
        scalar(std::nullopt);
        ++m_depth;
        return true;
    }
    bool end_array() override {
        --m_depth;
        return true;
    }
    // Returning false stops the parse and makes sax_parse return false. The message with the byte
    // position is what locationFromIpReply throws.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        m_error = "IP geolocation reply is not JSON (at byte " + std::to_string(position) +
                  "): " + error.what();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    // Stores only values directly inside the root object. A repeated key keeps its last value. A
    // bare scalar document such as "42" stores nothing.
    bool scalar(std::optional<std::string> text) {
        if (m_depth == 1)
            m_members[m_key] = std::move(text);
        return true;
    }

    // 0 outside the root, 1 directly inside the root object, higher inside nested values.
    int m_depth = 0;
    bool m_rootIsObject = false;
    std::string m_key;
    std::map<std::string, std::optional<std::string>> m_members;
    std::string m_error;
};

} // namespace

// A slash is added to the base only when missing, and "json/" always ends the address. Example:
// base "svc" and address "f" give "svc/f/json/"; an empty address gives "svc/json/".
std::string ipGeolocationUrl(std::string_view baseUrl, std::string_view ipAddress) {
    if (!std::all_of(ipAddress.begin(), ipAddress.end(), isIpAddressChar))
        throw std::runtime_error("not an IP address: \"" + std::string(ipAddress) + "\"");
    std::string url(baseUrl);
    if (url.empty() || url.back() != '/')
        url += '/';
    if (!ipAddress.empty())
        url.append(ipAddress).append("/");
    return url + "json/";
}

// The handle, header list and body are all owned by locals, so every throw below frees them.
std::string httpGetJson(const std::string& url) {
    CurlHandle curl(platform::Curl().easy_init());
    if (!curl)
        throw std::runtime_error(platform::NoHandleReason("HTTP client unavailable"));
    CurlList headers = jsonRequestHeaders();
    std::string body;
    // Zero-initialised, so a zero first byte after a failure means curl wrote no detail and
    // easy_strerror is used instead.
    std::array<char, CURL_ERROR_SIZE> errorText{};

    CURL* h = curl.get();
    check(platform::Curl().easy_setopt(h, CURLOPT_URL, url.c_str()));
    check(platform::Curl().easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()));
    check(platform::Curl().easy_setopt(h, CURLOPT_USERAGENT, "Zonara ScreenSaver"));
    // Restricting both the first request and redirect targets to http and https keeps redirects
    // off other schemes. At most five hops are followed.
    check(platform::Curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
    check(platform::Curl().easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    check(platform::Curl().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L));
    check(platform::Curl().easy_setopt(h, CURLOPT_MAXREDIRS, 5L));
    check(platform::Curl().easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_0)));
    check(platform::Curl().easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSec));
    check(platform::Curl().easy_setopt(h, CURLOPT_TIMEOUT, kTotalTimeoutSec));
    // Time-outs then work without signals, which libcurl needs when used in threaded programs.
    check(platform::Curl().easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    check(platform::Curl().easy_setopt(h, CURLOPT_ERRORBUFFER, errorText.data()));
    check(platform::Curl().easy_setopt(h, CURLOPT_WRITEFUNCTION, &appendToBody));
    check(platform::Curl().easy_setopt(h, CURLOPT_WRITEDATA, &body));

    // An oversized or out-of-memory body also lands here, as a write error.
    if (const CURLcode code = platform::Curl().easy_perform(h); code != CURLE_OK) {
        const std::string detail =
            errorText[0] != '\0' ? errorText.data() : platform::Curl().easy_strerror(code);
        throw std::runtime_error("GET " + url + " failed: " + detail);
    }
    long status = 0;
    check(platform::Curl().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status));
    // Any non-2xx status throws, so callers only ever see the body of a successful reply.
    if (status < 200 || status > 299)
        throw std::runtime_error("GET " + url + " answered HTTP " + std::to_string(status));
    return body;
}

// Example: {"latitude":51.5,"longitude":"
// -0.1","city":"C","region":"R","country_name":"N","postal":"P"} gives "51.5|-0.1|C, R, N, P". An
// empty latitude or longitude returns "" before the four place members are checked. If latitude
// and longitude are set, a missing place member throws.
std::string locationFromIpReply(std::string_view jsonBody) {
    TopLevelMembers members;
    if (!Json::sax_parse(jsonBody, &members))
        throw std::runtime_error(members.error());
    if (!members.rootIsObject())
        return {};

    const std::string latitude = trimmedText(members.text("latitude"));
    const std::string longitude = trimmedText(members.text("longitude"));
    if (latitude.empty() || longitude.empty())
        return {};
    return latitude + "|" + longitude + "|" + members.text("city") + ", " + members.text("region") +
           ", " + members.text("country_name") + ", " + members.text("postal");
}

} // namespace zonara
