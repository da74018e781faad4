#pragma once
// The Weather Channel location search (XML): its request and its reply.

#include "location/CitySearch.h"

#include <string>
#include <string_view>

namespace zonara {

std::string WeatherChannelCitySearchUrl(const std::string& host, const std::string& city);

// One match per "loc" child of the root: its text, and its "id" + " | 0 | 0 | " (the feed
// gives no coordinates). Throws std::runtime_error when the reply is not XML.
TCitySearchResult ParseWeatherChannelCitySearch(std::string_view reply);

} // namespace zonara
