#include "location/LocationServices.h"

#include "services/ServiceSettings.h"

namespace zonara {

std::string RequiredServiceSetting(std::string_view name, std::string_view builtInDefault,
                                   std::string_view service) {
    std::string value = serviceSetting(name, builtInDefault);
    if (value.empty())
        throw TServiceNotConfigured("The " + std::string(service) +
                                    " service is not set up: its setting \"" + std::string(name) +
                                    "\" is empty.");
    return value;
}

long ServiceTimeoutMs(std::string_view name, long fallback) {
    try {
        const long value = std::stol(serviceSetting(name, std::to_string(fallback)));
        return value > 0 ? value : fallback;
    } catch (...) {
        return fallback;
    }
}

HttpReply LocationGet(const std::string& url, HttpOptions options) {
    options.maxBodyBytes = kLocationReplyLimit;
    return HttpGetReply(url, options);
}

} // namespace zonara
