/*
 * Builds the OpenWeatherMap city find request and turns its JSON reply into a TCitySearchResult.
 * Each list entry with a valid id and valid coordinates becomes a cleaned display name and an
 * "id|lat|lon| " data line.
 */
#include "location/OpenWeatherMapCitySearch.h"

#include "location/ReplyFields.h"
#include "services/JsonRead.h"
#include "services/UrlEncode.h"

#include <algorithm>

namespace zonara {

using namespace jsonread;

std::string OpenWeatherMapCitySearchUrl(const std::string& host, const std::string& city,
                                        const std::string& apiKey) {
    return host + "/data/2.5/find?q=" + QueryEncode(city) +
           "&type=accurate&mode=json&cnt=10&apikey=" + PercentEncode(apiKey);
}

TCitySearchResult ParseOpenWeatherMapCitySearch(std::string_view reply) {
    const json document = ParseJsonReply(reply);
    const json& list = member(document, "list");
    const double announced = num(document, "count");
    // Takes the smaller of the list size and the announced count. Capping the count at 1e6 keeps
    // the cast to size_t defined, and a count that is zero, negative or NaN fails the test and
    // gives 0. For example, count 8 with 5 list entries reads 5 entries, and count 3 reads 3.
    const size_t count =
        announced > 0 ? std::min(arraySize(list), static_cast<size_t>(std::min(announced, 1e6)))
                      : 0;
    TCitySearchResult result;
    for (size_t i = 0; i < count; ++i) {
        const json& match = list[i];
        const auto id = IdentifierText(member(match, "id"));
        const json& coord = member(match, "coord");
        const auto lat = CoordinateText(member(coord, "lat"));
        const auto lon = CoordinateText(member(coord, "lon"));
        if (!id || !lat || !lon)
            continue;
        result.add(CleanServiceText(
                       JoinNonEmpty({text(match, "name"), text(member(match, "sys"), "country")})),
                   *id + "|" + *lat + "|" + *lon + "| ");
    }
    return result;
}

} // namespace zonara
