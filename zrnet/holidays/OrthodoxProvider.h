#pragma once
// The Eastern church year: Orthodox Easter Sunday (Julian computus) as a Gregorian date and
// the holidays that hang on it, made like those of CatholicProvider.

#include "zrnet/holidays/PublicHoliday.h"

namespace zonara::net::holidays::OrthodoxProvider {

HolidayDate EasterDate(int year);

PublicHoliday GoodFriday(int year, std::string_view localName, CountryCode country);
PublicHoliday HolySaturday(int year, std::string_view localName, CountryCode country);
PublicHoliday EasterSunday(int year, std::string_view localName, CountryCode country);
PublicHoliday EasterMonday(int year, std::string_view localName, CountryCode country);
PublicHoliday Pentecost(int year, std::string_view localName, CountryCode country);
PublicHoliday WhitMonday(int year, std::string_view localName, CountryCode country,
                         CountyList counties = {});

} // namespace zonara::net::holidays::OrthodoxProvider
