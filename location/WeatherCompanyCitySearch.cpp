/*
 * Builds the Weather Company version 3 location search request and reads its reply into city
 * matches. The reply's location object holds parallel arrays, and index i of each array describes
 * the same place. An entry with a bad id, bad coordinates or a bad zone name is skipped.
 */
#include "location/WeatherCompanyCitySearch.h"

#include "location/ReplyFields.h"
#include "services/JsonRead.h"
#include "services/UrlEncode.h"

namespace zonara {

using namespace jsonread;

std::string WeatherCompanyCitySearchUrl(const std::string& host, const std::string& city,
                                        const std::string& serviceKey) {
    return host + "/v3/location/search?query=" + QueryEncode(city) +
           "&locationType=city&language=en-US&format=json&apiKey=" + PercentEncode(serviceKey);
}

TCitySearchResult ParseWeatherCompanyCitySearch(std::string_view reply) {
    const json document = ParseJsonReply(reply);
    const json& location = member(document, "location");
    const json& names = member(location, "displayName");
    TCitySearchResult result;
    // Only the length of displayName bounds the loop; every other field is looked up at the same
    // index.
    for (size_t i = 0; i < arraySize(names); ++i) {
        const auto id = IdentifierText(element(member(location, "placeId"), i));
        const auto lat = CoordinateText(element(member(location, "latitude"), i));
        const auto lon = CoordinateText(element(member(location, "longitude"), i));
        const std::string zone = asText(element(member(location, "ianaTimeZone"), i));
        // IsZoneName accepts an empty zone, so a match without a time zone is kept with an empty
        // last field.
        if (!id || !lat || !lon || !IsZoneName(zone))
            continue;
        result.add(CleanServiceText(asText(names[i]) + ", " +
                                    asText(element(member(location, "adminDistrict"), i))),
                   *id + "|" + *lat + "|" + *lon + "|" + zone);
    }
    return result;
}

} // namespace zonara
