// Lithuania: the holidays of the Darbo kodeksas (art. 123): St. John's Day since 2003, All
// Souls' Day since 2020. Mother's and Father's Day fall on Sundays.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// A rule with .years adds its holiday only from that year; St. John's and All Souls' also set
// launchYear to the same year. The nth rules pick a weekday by its order in the month. In 2024, 1
// May is a Wednesday, so Mother's Day is 5 May; 1 June is a Saturday, so Father's Day is 2 June.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Naujieji metai", "New Year's Day"},
    {on<February, 16>, "Lietuvos valstybės atkūrimo diena",
     "Day of Restoration of the State of Lithuania"},
    {on<March, 11>, "Lietuvos nepriklausomybės atkūrimo diena",
     "Day of Restoration of Independence of Lithuania"},
    {easter<0>, "Velykos", "Easter Sunday"},
    {easter<1>, "Antroji Velykų diena", "Easter Monday"},
    {on<May, 1>, "Tarptautinė darbo diena", "International Workers' Day"},
    {nth<May, Sunday, First>, "Motinos diena", "Mother's Day"},
    {nth<June, Sunday, First>, "Tėvo diena", "Father's Day"},
    {.date = on<June, 24>,
     .localName = "Joninės, Rasos",
     .englishName = "St. John's Day",
     .launchYear = 2003,
     .years = from(2003)},
    {on<July, 6>, "Valstybės diena", "Statehood Day"},
    {on<August, 15>, "Žolinė", "Assumption Day"},
    {on<November, 1>, "Visų šventųjų diena", "All Saints' Day"},
    {.date = on<November, 2>,
     .localName = "Mirusiųjų atminimo diena",
     .englishName = "All Souls' Day",
     .launchYear = 2020,
     .years = from(2020)},
    {on<December, 24>, "Kūčios", "Christmas Eve"},
    {on<December, 25>, "Šv. Kalėdos", "Christmas Day"},
    {on<December, 26>, "Antroji Kalėdų diena", "St. Stephen's Day"},
};

} // namespace

// Passes the country code, the static table and an empty third argument, the same way as the other
// table-only providers.
LithuaniaProvider::LithuaniaProvider() : RuleTableProvider(CountryCode::LT, kRules, {}) {}

} // namespace zonara::net::holidays
