// Russia: the non-working holidays of the Labour Code (art. 112) and of the
// Labour Code of the RSFSR before 2002, with the changes of 1991 (Christmas),
// 1992 (Russia Day), 2002 (Defender of the Fatherland Day), 2005 (New Year
// holidays to 5 January, Unity Day instead of 7 and 12 November, 2 May dropped)
// and 2013 (New Year holidays to 8 January). The days off the government moves
// by yearly decree are not listed.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr std::string_view kNewYear = "Новогодние каникулы";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Новый год", "New Year's Day"},
    {.date = on<January, 2>,
     .localName = "Новый год",
     .englishName = "New Year's Day",
     .years = from(1992)},
    {.date = on<January, 3>,
     .localName = kNewYear,
     .englishName = "New Year holiday",
     .years = from(2005)},
    {.date = on<January, 4>,
     .localName = kNewYear,
     .englishName = "New Year holiday",
     .years = from(2005)},
    {.date = on<January, 5>,
     .localName = kNewYear,
     .englishName = "New Year holiday",
     .years = from(2005)},
    {.date = on<January, 6>,
     .localName = kNewYear,
     .englishName = "New Year holiday",
     .years = from(2013)},
    {.date = on<January, 7>,
     .localName = "Рождество Христово",
     .englishName = "Orthodox Christmas Day",
     .years = from(1991)},
    {.date = on<January, 8>,
     .localName = kNewYear,
     .englishName = "New Year holiday",
     .years = from(2013)},
    {.date = on<February, 23>,
     .localName = "День защитника Отечества",
     .englishName = "Defender of the Fatherland Day",
     .launchYear = 2002,
     .years = from(2002)},
    {on<March, 8>, "Международный женский день", "International Women's Day"},
    {on<May, 1>, "Праздник Весны и Труда", "Spring and Labour Day"},
    {.date = on<May, 2>,
     .localName = "Праздник Весны и Труда",
     .englishName = "Spring and Labour Day",
     .years = until(2004)},
    {on<May, 9>, "День Победы", "Victory Day"},
    {.date = on<June, 12>,
     .localName = "День России",
     .englishName = "Russia Day",
     .launchYear = 1992,
     .years = from(1992)},
    {.date = on<November, 4>,
     .localName = "День народного единства",
     .englishName = "Unity Day",
     .launchYear = 2005,
     .years = from(2005)},
    {.date = on<November, 7>,
     .localName = "Годовщина Октябрьской революции",
     .englishName = "October Revolution Day",
     .years = until(2004)},
    {.date = on<November, 8>,
     .localName = "Годовщина Октябрьской революции",
     .englishName = "October Revolution Day",
     .years = until(1991)},
    {.date = on<December, 12>,
     .localName = "День Конституции",
     .englishName = "Constitution Day",
     .years = {1994, 2004}},
};

} // namespace

RussianFederationProvider::RussianFederationProvider()
    : RuleTableProvider(CountryCode::RU, kRules, {}) {}

} // namespace zonara::net::holidays
