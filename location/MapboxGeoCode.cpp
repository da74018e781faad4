/*
 * Geocodes a free-text address through the Mapbox places service into match lines.
 * TGeoCode::MapboxGeoCode reads the host and token settings and builds the request with
 * MapboxGeoCodeUrl. It sends the request, and a 200 reply goes to ParseMapboxGeoCodeReply, which
 * appends one line for each feature that has usable coordinates.
 */
#include "location/MapboxGeoCode.h"

#include "location/GeoCode.h"
#include "location/ReplyFields.h"
#include "services/JsonRead.h"
#include "services/UrlEncode.h"

namespace zonara {

using namespace jsonread;

std::string MapboxGeoCodeUrl(const std::string& host, const std::string& token,
                             const std::string& address) {
    return host + "/geocoding/v5/mapbox.places/" + PercentEncode(address) +
           ".json?limit=20&access_token=" + PercentEncode(token);
}

std::string ParseMapboxGeoCodeReply(std::string_view reply, std::vector<std::string>& items) {
    const json document = ParseJsonReply(reply);
    const json& features = member(document, "features");
    for (size_t i = 0; i < arraySize(features); ++i) {
        const json& coordinates = member(member(features[i], "geometry"), "coordinates");
        // GeoJSON gives a position as [longitude, latitude], so element 1 is the latitude and
        // element 0 the longitude. A feature whose latitude or longitude fails CoordinateText is
        // skipped.
        const auto lat = CoordinateText(element(coordinates, 1));
        const auto lon = CoordinateText(element(coordinates, 0));
        if (lat && lon)
            items.push_back(GeoCodeLine(*lat, *lon, text(features[i], "place_name")));
    }
    // A reply with no usable features still gives "OK", with no lines added to items.
    return "OK";
}

std::string TGeoCode::MapboxGeoCode(const std::string& address,
                                    std::vector<std::string>& GeoCodeItems) {
    GeoCodeItems.clear();
    const std::string host = RequiredServiceSetting(kMapboxUrlSetting, kMapboxUrlDefault, "Mapbox");
    const std::string token = RequiredServiceSetting(kMapboxTokenSetting, "", "Mapbox");
    const HttpReply reply = get(MapboxGeoCodeUrl(host, token, address));
    // The service answers a refused request (bad token, limits) with an error status and a
    // "message"; that is an error, not "no matches".
    if (reply.status != 200)
        return GeoCodeErrorStatus(reply, "message");
    return ParseMapboxGeoCodeReply(reply.body, GeoCodeItems);
}

} // namespace zonara
