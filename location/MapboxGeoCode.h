#pragma once
// The Mapbox places service: its request and its reply.

#include <string>
#include <string_view>
#include <vector>

namespace zonara {

// host: scheme and host without a trailing slash. The address is a path segment here; it is
// percent-encoded whole, "/" included.
std::string MapboxGeoCodeUrl(const std::string& host, const std::string& token,
                             const std::string& address);

// "OK" (the service has no status) with one line per entry of "features". Throws
// std::runtime_error when the reply is not JSON.
std::string ParseMapboxGeoCodeReply(std::string_view reply, std::vector<std::string>& items);

} // namespace zonara
