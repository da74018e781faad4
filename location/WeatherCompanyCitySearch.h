#pragma once
// The Weather Company location search (version 3): its request and its reply.

#include "location/CitySearch.h"

#include <string>
#include <string_view>

namespace zonara {

std::string WeatherCompanyCitySearchUrl(const std::string& host, const std::string& city,
                                        const std::string& serviceKey);

// One match per entry of "location.displayName": displayName + ", " + adminDistrict, and
// placeId|latitude|longitude|ianaTimeZone of the same index. Throws std::runtime_error when
// the reply is not JSON.
TCitySearchResult ParseWeatherCompanyCitySearch(std::string_view reply);

} // namespace zonara
