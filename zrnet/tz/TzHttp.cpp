/*
 * Runs the time-zone services' GET requests through libcurl, always reached through
 * platform::Curl(). newRequest sets the options every request shares. httpGet or httpGetToFile
 * then attach a Sink for the body, and httpGet also attaches a header list. perform runs the
 * transfer and turns the Sink's flags or a curl error code into HttpError. baseUrlOf and
 * timeZoneHttpOptions turn settings into the URL base and the time-out that callers pass in.
 */
#include "zrnet/tz/TzHttp.h"

#include "platform/CurlLibrary.h"
#include "zrnet/NetSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

namespace zonara::net::tz {
namespace {

constexpr double kDefaultTimeoutSec = 30.0;

struct CurlDeleter {
    void operator()(CURL* c) const { platform::Curl().easy_cleanup(c); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

// Where onBody puts the body: into *body when file is null, otherwise into file. bytes counts what
// has been accepted so far. tooLarge and writeFailed record why onBody stopped the transfer, since
// curl itself only reports a write error.
struct Sink {
    std::string* body = nullptr;
    std::FILE* file = nullptr;
    uint64_t bytes = 0;
    uint64_t maxBytes = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

// Returning fewer bytes than were handed in makes curl abort. The limit is checked before anything
// is written: with maxBytes 100, chunks of 60 and then 50 bytes stop with 60 accepted.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->bytes + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    if (sink->file) {
        if (std::fwrite(data, 1, n, sink->file) != n) {
            sink->writeFailed = true;
            return 0;
        }
    } else {
        sink->body->append(data, n);
    }
    sink->bytes += n;
    return n;
}

// Each call receives one header line with its line ending. A status line starting "HTTP/" empties
// the list, so after redirects only the final response's headers remain. Lines without a colon,
// such as the blank end line, add nothing. "Date: Tue, 15 Nov 1994 08:12:31 GMT" becomes {"Date",
// "Tue, 15 Nov 1994 08:12:31 GMT"}, because the value keeps its inner colons.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0)
        headers->clear(); // a new response after a redirect
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        auto trim = [](std::string s) {
            const auto first = s.find_first_not_of(" \t\r\n");
            const auto last = s.find_last_not_of(" \t\r\n");
            return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
        };
        headers->emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return n;
}

CurlHandle newRequest(const std::string& url, const HttpOptions& options) {
    CurlHandle curl(platform::Curl().easy_init());
    if (!curl)
        throw HttpError(platform::NoHandleReason("cannot create an HTTP request"));
    CURL* c = curl.get();
    platform::Curl().easy_setopt(c, CURLOPT_URL, url.c_str());
    platform::Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    platform::Curl().easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    platform::Curl().easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    platform::Curl().easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Stops curl from using signals for its time-outs, which matters when requests run on several
    // threads.
    platform::Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    platform::Curl().easy_setopt(c, CURLOPT_USERAGENT, "Zonara ZRNet");
    // To curl, 0 ms means no time-out at all, so the value is kept at 1 ms or more; 0.5 s gives
    // 500.
    platform::Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS,
                                 static_cast<long>(std::max(1.0, options.timeoutSec * 1000.0)));
    platform::Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, &onBody);
    return curl;
}

long perform(CURL* c, const std::string& url, const Sink& sink) {
    const CURLcode code = platform::Curl().easy_perform(c);
    // The Sink flags are tested before the curl code because a stopped write also surfaces as a
    // generic write error, and these messages say why it stopped.
    if (sink.tooLarge)
        throw HttpError("reply from " + url + " is too large");
    if (sink.writeFailed)
        throw HttpError("cannot write the reply from " + url + " to disk");
    if (code != CURLE_OK)
        throw HttpError(std::string(platform::Curl().easy_strerror(code)) + " (" + url + ")");
    long status = 0;
    platform::Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

} // namespace

std::optional<std::string> HttpReply::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    }
    return std::nullopt;
}

HttpReply httpGet(const std::string& url, const HttpOptions& options) {
    HttpReply reply;
    CurlHandle curl = newRequest(url, options);
    Sink sink;
    sink.body = &reply.body;
    sink.maxBytes = options.maxBytes;
    platform::Curl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    platform::Curl().easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &onHeader);
    platform::Curl().easy_setopt(curl.get(), CURLOPT_HEADERDATA, &reply.headers);
    reply.status = perform(curl.get(), url, sink);
    return reply;
}

HttpFileResult httpGetToFile(const std::string& url, const std::filesystem::path& path,
                             const HttpOptions& options) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"),
                                                            &std::fclose);
    if (!file)
        throw HttpError("cannot create " + path.string());
    CurlHandle curl = newRequest(url, options);
    Sink sink;
    sink.file = file.get();
    sink.maxBytes = options.maxBytes;
    platform::Curl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    HttpFileResult result;
    result.status = perform(curl.get(), url, sink);
    result.bytes = sink.bytes;
    curl_off_t length = -1;
    if (platform::Curl().easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
        CURLE_OK)
        result.contentLength = length;
    // The file closes only when `file` leaves scope, so flushing here makes a late write failure
    // throw instead of passing unnoticed.
    if (std::fflush(file.get()) != 0)
        throw HttpError("cannot write " + path.string());
    return result;
}

std::string baseUrlOf(std::string host) {
    const auto first = host.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    host = host.substr(first, host.find_last_not_of(" \t") - first + 1);
    if (host.find("://") == std::string::npos)
        host = "http://" + host;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

HttpOptions timeZoneHttpOptions() {
    HttpOptions options;
    options.timeoutSec = kDefaultTimeoutSec;
    const std::string text = netSetting("Time Zone Timeout", "30");
    try {
        // std::stod reads a leading number, so "12.5s" gives 12.5. Zero, negative values and 3600
        // or more keep 30 s, and text with no number throws into the catch.
        const double value = std::stod(text);
        if (value > 0 && value < 3600)
            options.timeoutSec = value;
    } catch (...) {
        // keep the default for a value that is not a number
    }
    return options;
}

} // namespace zonara::net::tz
