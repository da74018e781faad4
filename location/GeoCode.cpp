/*
 * Holds the request options shared by the three geocoding lookups, plus the helpers that build
 * their match lines and error statuses. The constructor copies the agent, time-out, proxy and
 * cancel flag once, and get sends every lookup through LocationGet with them.
 */
#include "location/GeoCode.h"

#include "location/ReplyFields.h"

namespace zonara {

TGeoCode::TGeoCode(const TSettings& settings, const std::atomic<bool>* cancel) {
    m_options.userAgent = kGeoCodeUserAgent;
    m_options.timeoutMs = ServiceTimeoutMs(kGeocodingTimeoutSetting, kGeoCodeTimeoutMs);
    m_options.proxy = HttpProxyFromSettings(settings.FUseProxy, settings.FProxyType,
                                            settings.FProxyServer, settings.FProxyPort,
                                            settings.FProxyUserName, settings.FProxyPassword);
    m_options.cancel = cancel;
}

HttpReply TGeoCode::get(const std::string& url) const {
    return LocationGet(url, m_options);
}

std::string GeoCodeLine(const std::string& latitude, const std::string& longitude,
                        const std::string& address) {
    return latitude + "|" + longitude + "|" + CleanServiceText(address);
}

std::string GeoCodeErrorStatus(const HttpReply& reply, const char* statusKey) {
    // Parsed without exceptions: a body that is not JSON becomes a discarded value, fails
    // is_object and falls through to the HTTP status.
    const nlohmann::json document = nlohmann::json::parse(reply.body, nullptr, false);
    if (document.is_object()) {
        const auto it = document.find(statusKey);
        // An empty or non-string status is ignored; a 403 carrying {"status":""} gives "HTTP 403".
        if (it != document.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            return CleanServiceText(it->get<std::string>());
    }
    return "HTTP " + std::to_string(reply.status);
}

} // namespace zonara
