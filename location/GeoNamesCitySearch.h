#pragma once
// The GeoNames place search (the city search of the Tomorrow.io provider): its request and
// its reply.

#include "location/CitySearch.h"

#include <string>
#include <string_view>

namespace zonara {

std::string GeoNamesCitySearchUrl(const std::string& host, const std::string& city,
                                  const std::string& account);

// One match per entry of "geonames": name, adminName1 and countryName joined where not
// empty, and geonameId|lat|lng| . Throws std::runtime_error when the reply is not JSON.
TCitySearchResult ParseGeoNamesCitySearch(std::string_view reply);

} // namespace zonara
