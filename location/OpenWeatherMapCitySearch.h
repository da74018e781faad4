#pragma once
// The OpenWeatherMap city find (version 2.5): its request and its reply.

#include "location/CitySearch.h"

#include <string>
#include <string_view>

namespace zonara {

std::string OpenWeatherMapCitySearchUrl(const std::string& host, const std::string& city,
                                        const std::string& apiKey);

// "count" matches of "list" (no more than the list holds): "name" + ", " + "sys.country",
// and "id|lat|lon| ". Throws std::runtime_error when the reply is not JSON.
TCitySearchResult ParseOpenWeatherMapCitySearch(std::string_view reply);

} // namespace zonara
