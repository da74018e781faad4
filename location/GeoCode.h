#pragma once
// TGeoCode: turns an address into matches "latitude|longitude|address" with one of three
// geocoding services. Built on the user-interface thread from the settings (proxy, service
// hosts and keys are copied in), used on any thread: a lookup blocks for up to its time-out.
//
// Each lookup clears the match list, sends the percent-encoded address, and returns the
// service's status text ("OK", "ZERO_RESULTS", ...). A reply with an HTTP error status gives
// the service's own status text when the reply carries one, else "HTTP <status>". Throws
// std::runtime_error when no reply arrived, the reply is not JSON or is too large, or the
// request was cancelled; TServiceNotConfigured when the service has no host or key.

#include "location/LocationServices.h"
#include "services/HttpClient.h"
#include "settings/ZRSettings.h"

#include <atomic>
#include <string>
#include <vector>

namespace zonara {

inline constexpr const char* kGeoCodeUserAgent = "Mozilla/4.0 (compatible; Kestrelworks/Zonara)";
inline constexpr long kGeoCodeTimeoutMs = 15000;

class TGeoCode {
public:
    // cancel: when set to true, a running lookup stops and throws.
    explicit TGeoCode(const TSettings& settings, const std::atomic<bool>* cancel = nullptr);

    std::string GoogleGeoCode(const std::string& address, std::vector<std::string>& GeoCodeItems);
    std::string BingGeoCode(const std::string& address, std::vector<std::string>& GeoCodeItems);
    std::string MapboxGeoCode(const std::string& address, std::vector<std::string>& GeoCodeItems);

    const HttpOptions& options() const { return m_options; }
    void setCancel(const std::atomic<bool>* cancel) { m_options.cancel = cancel; }

private:
    HttpReply get(const std::string& url) const;

    HttpOptions m_options;
};

// One match line.
std::string GeoCodeLine(const std::string& latitude, const std::string& longitude,
                        const std::string& address);

// The status of a reply with an HTTP error status: the text at statusKey of a JSON reply
// when it has one, else "HTTP <status>".
std::string GeoCodeErrorStatus(const HttpReply& reply, const char* statusKey);

} // namespace zonara
