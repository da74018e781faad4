/*
 * Builds the Weather Channel search request and reads its XML reply into city matches. It keeps
 * each loc child of the root whose id is a place code.
 */
#include "location/WeatherChannelCitySearch.h"

#include "location/ReplyFields.h"
#include "services/UrlEncode.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace zonara {

std::string WeatherChannelCitySearchUrl(const std::string& host, const std::string& city) {
    return host + "/wxdata/search/search?where=" + QueryEncode(city);
}

TCitySearchResult ParseWeatherChannelCitySearch(std::string_view reply) {
    pugi::xml_document document;
    // With encoding_auto, pugixml detects the reply's encoding instead of assuming one.
    if (!document.load_buffer(reply.data(), reply.size(), pugi::parse_default, pugi::encoding_auto))
        throw std::runtime_error("the service's reply is not XML");
    TCitySearchResult result;
    for (const pugi::xml_node loc : document.document_element().children("loc")) {
        const std::string id = loc.attribute("id").value();
        if (!IsPlaceCode(id))
            continue;
        // The display text is the element's first text child, and it is empty when there is none.
        result.add(CleanServiceText(loc.text().get()), id + " | 0 | 0 | ");
    }
    return result;
}

} // namespace zonara
