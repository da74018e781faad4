#include "zrnet/holidays/OrthodoxProvider.h"

#include "zrnet/holidays/EasterCache.h"

namespace zonara::net::holidays::OrthodoxProvider {
namespace {

// Julian Easter (Meeus, Astronomical Algorithms, ch. 8) moved to the Gregorian calendar by
// the century difference between the two. The short form "April (d + e + 3)" seen in many
// tables bakes in the 13 days of 1900-2099 and gives wrong dates outside them.
HolidayDate computeEaster(int y) {
    const int a = y % 4;
    const int b = y % 7;
    const int c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    const int julianLag = y / 100 - y / 400 - 2;
    return dateOf(y, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
           std::chrono::days{julianLag};
}

using Reckoning = EasterReckoning<&computeEaster>;

} // namespace

HolidayDate EasterDate(int year) {
    return Reckoning::date(year);
}

PublicHoliday GoodFriday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, -2, localName, "Good Friday", country);
}
PublicHoliday HolySaturday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, -1, localName, "Holy Saturday", country);
}
PublicHoliday EasterSunday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 0, localName, "Easter Sunday", country);
}
PublicHoliday EasterMonday(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 1, localName, "Easter Monday", country);
}
PublicHoliday Pentecost(int year, std::string_view localName, CountryCode country) {
    return Reckoning::holiday(year, 49, localName, "Pentecost", country);
}
PublicHoliday WhitMonday(int year, std::string_view localName, CountryCode country,
                         CountyList counties) {
    return Reckoning::holiday(year, 50, localName, "Whit Monday", country).SetCounties(counties);
}

} // namespace zonara::net::holidays::OrthodoxProvider
