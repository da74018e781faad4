// Romania: the zile de sărbătoare legală of the Codul muncii (art. 139) and the laws that
// added days: Pentecost (2008), Assumption (2009), St. Andrew (2012), Union Day and
// Children's Day (2017), Orthodox Good Friday (2018), Epiphany and St. John (2024).

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// orthodoxEaster<N> counts days from Orthodox Easter Sunday. In 2024, with that Easter on 5 May,
// Good Friday falls on 3 May, Rusaliile on 23 June and Whit Monday on 24 June. Every row for a day
// added by a later law sets launchYear and years to the same year; for example, 2018 is used for
// Good Friday.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Anul Nou", "New Year's Day"},
    {on<January, 2>, "A doua zi după Anul Nou", "Day after New Year's Day"},
    {.date = on<January, 6>,
     .localName = "Bobotează",
     .englishName = "Epiphany",
     .launchYear = 2024,
     .years = from(2024)},
    {.date = on<January, 7>,
     .localName = "Sfântul Ioan Botezătorul",
     .englishName = "Saint John the Baptist",
     .launchYear = 2024,
     .years = from(2024)},
    {.date = on<January, 24>,
     .localName = "Ziua Unirii Principatelor Române",
     .englishName = "Union Day",
     .launchYear = 2017,
     .years = from(2017)},
    {.date = orthodoxEaster<-2>,
     .localName = "Vinerea Mare",
     .englishName = "Good Friday",
     .launchYear = 2018,
     .years = from(2018)},
    {orthodoxEaster<0>, "Paștele", "Easter Sunday"},
    {orthodoxEaster<1>, "A doua zi de Paște", "Easter Monday"},
    {on<May, 1>, "Ziua Muncii", "Labour Day"},
    {.date = on<June, 1>,
     .localName = "Ziua Copilului",
     .englishName = "Children's Day",
     .launchYear = 2017,
     .years = from(2017)},
    {.date = orthodoxEaster<49>,
     .localName = "Rusaliile",
     .englishName = "Pentecost",
     .launchYear = 2008,
     .years = from(2008)},
    {.date = orthodoxEaster<50>,
     .localName = "A doua zi de Rusalii",
     .englishName = "Whit Monday",
     .launchYear = 2008,
     .years = from(2008)},
    {.date = on<August, 15>,
     .localName = "Adormirea Maicii Domnului",
     .englishName = "Assumption Day",
     .launchYear = 2009,
     .years = from(2009)},
    {.date = on<November, 30>,
     .localName = "Sfântul Andrei",
     .englishName = "Saint Andrew's Day",
     .launchYear = 2012,
     .years = from(2012)},
    {on<December, 1>, "Ziua Națională", "National Day"},
    {on<December, 25>, "Crăciunul", "Christmas Day"},
    {on<December, 26>, "A doua zi de Crăciun", "St. Stephen's Day"},
};

} // namespace

// The constructor passes an empty county map, and the class derives directly from
// RuleTableProvider, so the result is the table output for the year, with no substitute days added
// afterwards.
RomaniaProvider::RomaniaProvider() : RuleTableProvider(CountryCode::RO, kRules, {}) {}

} // namespace zonara::net::holidays
