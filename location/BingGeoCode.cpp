/*
 * Builds the Bing Maps Locations request for an address and turns its JSON reply into match lines
 * of latitude, longitude and formatted address. TGeoCode::BingGeoCode reads the host and key from
 * the service settings and fetches the URL through the object's size-limited get. A non-200 reply
 * becomes a status text; any other reply's body goes to ParseBingGeoCodeReply.
 */
#include "location/BingGeoCode.h"

#include "location/GeoCode.h"
#include "location/ReplyFields.h"
#include "services/JsonRead.h"
#include "services/UrlEncode.h"

namespace zonara {

using namespace jsonread;

std::string BingGeoCodeUrl(const std::string& host, const std::string& key,
                           const std::string& address) {
    // Only key and address are encoded; the host is pasted in as given, which is why it must lack
    // a trailing slash.
    return host + "/REST/v1/Locations?key=" + PercentEncode(key) +
           "&c=fr-CA&q=" + PercentEncode(address);
}

std::string ParseBingGeoCodeReply(std::string_view reply, std::vector<std::string>& items) {
    const json document = ParseJsonReply(reply);
    const std::string status = CleanServiceText(text(document, "statusDescription"));
    if (status != "OK")
        return status;
    const json& resources = member(element(member(document, "resourceSets"), 0), "resources");
    for (size_t i = 0; i < arraySize(resources); ++i) {
        const json& coordinates = member(member(resources[i], "point"), "coordinates");
        const auto lat = CoordinateText(element(coordinates, 0));
        const auto lon = CoordinateText(element(coordinates, 1));
        // A resource missing either coordinate adds no line, so "OK" can come with fewer lines
        // than resources.
        if (lat && lon)
            items.push_back(
                GeoCodeLine(*lat, *lon, text(member(resources[i], "address"), "formattedAddress")));
    }
    return status;
}

std::string TGeoCode::BingGeoCode(const std::string& address,
                                  std::vector<std::string>& GeoCodeItems) {
    // Cleared before any request, so an error status or a throw never leaves earlier matches
    // behind.
    GeoCodeItems.clear();
    const std::string host =
        RequiredServiceSetting(kBingMapsUrlSetting, kBingMapsUrlDefault, "Bing");
    // An empty default makes a missing key throw here, before anything is sent.
    const std::string key = RequiredServiceSetting(kBingMapsKeySetting, "", "Bing");
    const HttpReply reply = get(BingGeoCodeUrl(host, key, address));
    if (reply.status != 200)
        return GeoCodeErrorStatus(reply, "statusDescription");
    return ParseBingGeoCodeReply(reply.body, GeoCodeItems);
}

} // namespace zonara
