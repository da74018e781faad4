#pragma once
// The Bing locations service: its request and its reply.

#include <string>
#include <string_view>
#include <vector>

namespace zonara {

// host: scheme and host without a trailing slash.
std::string BingGeoCodeUrl(const std::string& host, const std::string& key,
                           const std::string& address);

// The reply's "statusDescription"; with "OK" one line per entry of the first resource set's
// "resources" (none when "resourceSets" is empty). Throws std::runtime_error when the reply
// is not JSON.
std::string ParseBingGeoCodeReply(std::string_view reply, std::vector<std::string>& items);

} // namespace zonara
