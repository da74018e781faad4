#pragma once
// The text lines of the holiday exports; each ends in CR LF.

#include "zrnet/holidays/CountryCode.h"
#include "zrnet/holidays/HolidayProvider.h"
#include "zrnet/holidays/PublicHoliday.h"

#include <string>

namespace zonara::net::holidays {

// "2023/10/03^Public^German Unity Day^Tag der Deutschen Einheit^" plus the counties joined
// by "|" (nothing for a national holiday).
std::string holidayLine(const PublicHoliday& holiday);
// "AF,Afghanistan".
std::string countryLine(const CountryName& country);
// "CA-AB,Alberta".
std::string countyLine(const County& county);

} // namespace zonara::net::holidays
