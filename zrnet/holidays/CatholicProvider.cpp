/*
 * Computes Western Easter Sunday arithmetically and derives the movable feasts from it.
 * computeEaster is the only date arithmetic here. Reckoning wraps it, so EasterDate and every
 * named holiday read Easter through Reckoning rather than recomputing it. AdventSunday does not
 * use Easter at all; it counts back from 24 December.
 */
#include "zrnet/holidays/CatholicProvider.h"

#include "zrnet/holidays/EasterCache.h"

namespace zonara::net::holidays::CatholicProvider {
namespace {

// Gregorian Easter Sunday after Oudin (1940), as given by Tøndering's calendar FAQ; every
// intermediate value stays non-negative for years from 1 on.
HolidayDate computeEaster(int y) {
    const int g = y % 19;
    const int c = y / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    // Worked example for 2024: g = 10, c = 20, h = 214 % 30 = 4, i = 4, and the weekday term is
    // 2521 % 7 = 1, so day = 4 - 1 + 28 = 31.
    const int day = i - ((y + y / 4 + i + 2 - c + c / 4) % 7) + 28;
    // A day above 31 spills into April as day - 31, so 32 becomes 1 April; 31 stays 31 March,
    // which is the 2024 answer.
    return day > 31 ? dateOf(y, April, day - 31) : dateOf(y, March, day);
}

using Reckoning = EasterReckoning<&computeEaster>;

} // namespace

HolidayDate EasterDate(int year) {
    return Reckoning::date(year);
}

HolidayDate AdventSunday(int year) {
    const HolidayDate christmasEve = dateOf(year, December, 24);
    return christmasEve - std::chrono::days{21 + static_cast<int>(dayOfWeek(christmasEve))};
}

// The number passed to Reckoning::holiday is the day count relative to Easter Sunday: -3 for
// Maundy Thursday, 0 for Easter, 39 for Ascension (five weeks plus four days, a Thursday) and 60
// for Corpus Christi.
PublicHoliday MaundyThursday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, -3, localName, "Maundy Thursday", country);
}
PublicHoliday GoodFriday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, -2, localName, "Good Friday", country);
}
PublicHoliday EasterSunday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 0, localName, "Easter Sunday", country);
}
PublicHoliday EasterMonday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 1, localName, "Easter Monday", country);
}
PublicHoliday AscensionDay(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 39, localName, "Ascension Day", country);
}
PublicHoliday Pentecost(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 49, localName, "Pentecost", country);
}
PublicHoliday WhitMonday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 50, localName, "Whit Monday", country);
}
PublicHoliday CorpusChristi(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 60, localName, "Corpus Christi", country);
}

} // namespace zonara::net::holidays::CatholicProvider
