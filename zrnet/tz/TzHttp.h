#pragma once
// The plain HTTP GETs of the time-zone services (database pointer and file, clock reference,
// GeoNames), over libcurl. Only http and https URLs are fetched, also after redirects, and
// every request has a total time-out, so a silent server cannot block the caller for ever.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zonara::net::tz {

class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpOptions {
    double timeoutSec = 30.0;        // whole request
    uint64_t maxBytes = 64ull << 20; // larger bodies fail
};

struct HttpReply {
    long status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // in arrival order
    // First header of that name, compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

// Throws HttpError for a transport failure (no connection, time-out, too large, a scheme
// other than http/https). Any HTTP status is returned as is.
HttpReply httpGet(const std::string& url, const HttpOptions& options);

struct HttpFileResult {
    long status = 0;
    uint64_t bytes = 0;         // bytes written
    int64_t contentLength = -1; // announced length, -1 when not announced
};
// Streams the body into `path` (created or truncated). Throws HttpError as httpGet does;
// the file may then hold a part of the body.
HttpFileResult httpGetToFile(const std::string& url, const std::filesystem::path& path,
                             const HttpOptions& options);

// "host", "host:port" or a full base URL from a setting, as a base URL without a trailing
// "/"; "" stays "" (the service is switched off).
std::string baseUrlOf(std::string hostSetting);

// The request time-out of the time-zone services: setting "Time Zone Timeout" (seconds,
// fractions allowed), default 30.
HttpOptions timeZoneHttpOptions();

} // namespace zonara::net::tz
