/*
 * Builds the Google geocoding request for an address and parses its JSON reply into match lines.
 * TGeoCode::GoogleGeoCode reads host and key from the service settings and fetches through the
 * object's get. It returns either the error status of a non-200 reply or the reply's own status
 * together with one line per usable result.
 */
#include "location/GoogleGeoCode.h"

#include "location/GeoCode.h"
#include "location/ReplyFields.h"
#include "services/JsonRead.h"
#include "services/UrlEncode.h"

namespace zonara {

using namespace jsonread;

std::string GoogleGeoCodeUrl(const std::string& host, const std::string& key,
                             const std::string& address) {
    return host + "/maps/api/geocode/json?oe=utf8&sensor=false&key=" + PercentEncode(key) +
           "&address=" + PercentEncode(address);
}

std::string ParseGoogleGeoCodeReply(std::string_view reply, std::vector<std::string>& items) {
    const json document = ParseJsonReply(reply);
    const std::string status = CleanServiceText(text(document, "status"));
    // Any status other than "OK", such as "ZERO_RESULTS", returns before "results" is read, so no
    // lines are added.
    if (status != "OK")
        return status;
    const json& results = member(document, "results");
    for (size_t i = 0; i < arraySize(results); ++i) {
        const json& location = member(member(results[i], "geometry"), "location");
        const auto lat = CoordinateText(member(location, "lat"));
        const auto lng = CoordinateText(member(location, "lng"));
        // A result without both coordinates is dropped silently, so "OK" may come with fewer lines
        // than results.
        if (lat && lng)
            items.push_back(GeoCodeLine(*lat, *lng, text(results[i], "formatted_address")));
    }
    return status;
}

std::string TGeoCode::GoogleGeoCode(const std::string& address,
                                    std::vector<std::string>& GeoCodeItems) {
    GeoCodeItems.clear();
    const std::string host =
        RequiredServiceSetting(kGoogleGeocodingUrlSetting, kGoogleGeocodingUrlDefault, "Google");
    const std::string key = RequiredServiceSetting(kGoogleGeocodingKeySetting, "", "Google");
    const HttpReply reply = get(GoogleGeoCodeUrl(host, key, address));
    // The error status is read from the reply's own "status" key, the same key a 200 reply
    // carries.
    if (reply.status != 200)
        return GeoCodeErrorStatus(reply, "status");
    return ParseGoogleGeoCodeReply(reply.body, GeoCodeItems);
}

} // namespace zonara
