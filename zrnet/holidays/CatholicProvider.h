#pragma once
// The Western church year: Easter Sunday by the Gregorian computus and the holidays that
// hang on it. Each holiday comes with the given local name, a fixed English name, no
// counties, no launch year and the type Public. Easter dates are remembered per year and
// may be asked for from several threads.

#include "zrnet/holidays/PublicHoliday.h"

namespace zonara::net::holidays::CatholicProvider {

HolidayDate EasterDate(int year);
// The first Sunday of Advent: 24 December minus (21 + its weekday number) days.
HolidayDate AdventSunday(int year);

PublicHoliday MaundyThursday(int year, std::string_view localName, CountryCode country);
PublicHoliday GoodFriday(int year, std::string_view localName, CountryCode country);
PublicHoliday EasterSunday(int year, std::string_view localName, CountryCode country);
PublicHoliday EasterMonday(int year, std::string_view localName, CountryCode country);
PublicHoliday AscensionDay(int year, std::string_view localName, CountryCode country);
PublicHoliday Pentecost(int year, std::string_view localName, CountryCode country);
PublicHoliday WhitMonday(int year, std::string_view localName, CountryCode country);
PublicHoliday CorpusChristi(int year, std::string_view localName, CountryCode country);

} // namespace zonara::net::holidays::CatholicProvider
