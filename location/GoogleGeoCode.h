#pragma once
// The Google geocoding service: its request and its reply.

#include <string>
#include <string_view>
#include <vector>

namespace zonara {

// host: scheme and host without a trailing slash.
std::string GoogleGeoCodeUrl(const std::string& host, const std::string& key,
                             const std::string& address);

// The reply's "status"; with "OK" one line per entry of "results". Throws
// std::runtime_error when the reply is not JSON.
std::string ParseGoogleGeoCodeReply(std::string_view reply, std::vector<std::string>& items);

} // namespace zonara
