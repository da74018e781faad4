// Poland: the days off of the Ustawa o dniach wolnych od pracy (1951) as amended: 3 May
// restored in 1990, 11 November since 1989, Epiphany since 2011, Christmas Eve since 2025.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nowy Rok", "New Year's Day"},
    {.date = on<January, 6>,
     .localName = "Święto Trzech Króli",
     .englishName = "Epiphany",
     .launchYear = 2011,
     .years = from(2011)},
    {easter<0>, "Wielkanoc", "Easter Sunday"},
    {easter<1>, "Drugi Dzień Wielkanocy", "Easter Monday"},
    {on<May, 1>, "Święto Pracy", "Labour Day"},
    {.date = on<May, 3>,
     .localName = "Święto Narodowe Trzeciego Maja",
     .englishName = "Constitution Day",
     .launchYear = 1990},
    {easter<49>, "Zielone Świątki", "Pentecost"},
    {easter<60>, "Boże Ciało", "Corpus Christi"},
    {on<August, 15>, "Wniebowzięcie Najświętszej Maryi Panny", "Assumption Day"},
    {on<November, 1>, "Wszystkich Świętych", "All Saints' Day"},
    {.date = on<November, 11>,
     .localName = "Narodowe Święto Niepodległości",
     .englishName = "Independence Day",
     .launchYear = 1989},
    // The centenary of independence, by the law of 9 November 2018.
    {.date = on<November, 12>,
     .localName = "Dzień wolny od pracy z okazji 100. rocznicy odzyskania niepodległości",
     .englishName = "Independence Centenary",
     .years = onlyIn(2018)},
    {.date = on<December, 24>,
     .localName = "Wigilia Bożego Narodzenia",
     .englishName = "Christmas Eve",
     .launchYear = 2025,
     .years = from(2025)},
    {on<December, 25>, "Boże Narodzenie (pierwszy dzień)", "Christmas Day"},
    {on<December, 26>, "Boże Narodzenie (drugi dzień)", "St. Stephen's Day"},
};

} // namespace

PolandProvider::PolandProvider() : RuleTableProvider(CountryCode::PL, kRules, {}) {}

} // namespace zonara::net::holidays
