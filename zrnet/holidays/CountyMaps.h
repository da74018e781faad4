#pragma once
// The counties (states, provinces, regions) of the ten countries that have them, each in
// its published order. Rule sets of these countries hand their map out through
// ICountyProvider.

#include "zrnet/holidays/CountryCode.h"
#include "zrnet/holidays/HolidayProvider.h"

#include <span>

namespace zonara::net::holidays {

// Empty for a country without counties.
std::span<const County> countyMap(CountryCode country);

} // namespace zonara::net::holidays
