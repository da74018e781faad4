/*
 * Builds the GeoNames search request, limited to 20 rows, and turns its reply into city-search
 * matches. Places lacking an id or either coordinate are skipped.
 */
#include "location/GeoNamesCitySearch.h"

#include "location/ReplyFields.h"
#include "services/JsonRead.h"
#include "services/UrlEncode.h"

namespace zonara {

using namespace jsonread;

std::string GeoNamesCitySearchUrl(const std::string& host, const std::string& city,
                                  const std::string& account) {
    // The city is encoded with QueryEncode, so spaces become "+", while the account goes through
    // PercentEncode.
    return host + "/searchJSON?q=" + QueryEncode(city) +
           "&maxRows=20&username=" + PercentEncode(account);
}

TCitySearchResult ParseGeoNamesCitySearch(std::string_view reply) {
    const json document = ParseJsonReply(reply);
    const json& places = member(document, "geonames");
    TCitySearchResult result;
    for (size_t i = 0; i < arraySize(places); ++i) {
        const json& place = places[i];
        const auto id = IdentifierText(member(place, "geonameId"));
        const auto lat = CoordinateText(member(place, "lat"));
        const auto lng = CoordinateText(member(place, "lng"));
        if (!id || !lat || !lng)
            continue;
        result.add(CleanServiceText(JoinNonEmpty({text(place, "name"), text(place, "adminName1"),
                                                  text(place, "countryName")})),
                   *id + "|" + *lat + "|" + *lng + "| ");
    }
    return result;
}

} // namespace zonara
