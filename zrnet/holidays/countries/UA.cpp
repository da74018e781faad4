// Ukraine: the holidays and non-working days of the Кодекс законів про працю (ст. 73) as
// amended: Constitution Day from 1997, Defender's Day from 2015, 25 December instead of
// 2 May from 2017/2018, and the 2023 laws that made 25 December the only Christmas and
// moved Defenders' Day to 1 October, Victory Day to 8 May and added Statehood Day on 15 July.
// A holiday on a Saturday or Sunday gives the next working day off (ст. 67): the rest day is
// moved, so a rest day with two holidays gives one day (1 May 2016).
//
// Under martial law, since 24 February 2022, these days are working days and nothing is
// moved. The list stays the statutory one: it is what the code says and what applies again
// once martial law ends, and a calendar that dropped them could not tell the two apart.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

constexpr std::string_view kChristmas = "Різдво Христове";
constexpr std::string_view kIndependenceDay = "День незалежності України";
constexpr std::string_view kSolidarityDay = "День міжнародної солідарності трудящих";
constexpr std::string_view kVictoryDayOverNazism =
    "День перемоги над нацизмом у Другій світовій війні";
constexpr std::string_view kDefendersDay = "День захисників і захисниць України";
constexpr std::string_view kRevolutionDay = "Річниця Великої Жовтневої соціалістичної революції";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Новий рік", "New Year's Day"},
    {.date = on<January, 7>,
     .localName = kChristmas,
     .englishName = "Orthodox Christmas Day",
     .years = {1991, 2023}},
    {on<March, 8>, "Міжнародний жіночий день", "International Women's Day"},
    {.date = orthodoxEaster<0>,
     .localName = "Великдень",
     .englishName = "Easter Sunday",
     .years = from(1991)},
    {.date = orthodoxEaster<49>,
     .localName = "Трійця",
     .englishName = "Pentecost",
     .years = from(1991)},
    {.date = on<May, 1>,
     .localName = kSolidarityDay,
     .englishName = "International Workers' Solidarity Day",
     .years = until(2017)},
    {.date = on<May, 2>,
     .localName = kSolidarityDay,
     .englishName = "International Workers' Solidarity Day",
     .years = until(2017)},
    {.date = on<May, 1>,
     .localName = "День праці",
     .englishName = "Labour Day",
     .years = from(2018)},
    {.date = on<May, 8>,
     .localName = "День пам'яті та перемоги над нацизмом у Другій світовій війні 1939–1945 років",
     .englishName = "Day of Remembrance and Victory over Nazism in World War II",
     .launchYear = 2024,
     .years = from(2024)},
    {.date = on<May, 9>,
     .localName = "День Перемоги",
     .englishName = "Victory Day",
     .years = until(2014)},
    {.date = on<May, 9>,
     .localName = kVictoryDayOverNazism,
     .englishName = "Victory Day over Nazism in World War II",
     .years = {2015, 2023}},
    {.date = on<June, 28>,
     .localName = "День Конституції України",
     .englishName = "Constitution Day",
     .launchYear = 1997,
     .years = from(1997)},
    {.date = on<July, 15>,
     .localName = "День Української Державності",
     .englishName = "Statehood Day",
     .launchYear = 2024,
     .years = from(2024)},
    // Independence Day was the anniversary of the declaration of sovereignty in 1991 only.
    {.date = on<July, 16>,
     .localName = kIndependenceDay,
     .englishName = "Independence Day",
     .years = onlyIn(1991)},
    {.date = on<August, 24>,
     .localName = kIndependenceDay,
     .englishName = "Independence Day",
     .launchYear = 1992,
     .years = from(1992)},
    {.date = on<October, 1>,
     .localName = kDefendersDay,
     .englishName = "Defenders Day",
     .launchYear = 2023,
     .years = from(2023)},
    {.date = on<October, 14>,
     .localName = "День захисника України",
     .englishName = "Defender of Ukraine Day",
     .launchYear = 2015,
     .years = {2015, 2020}},
    {.date = on<October, 14>,
     .localName = kDefendersDay,
     .englishName = "Defenders Day",
     .years = {2021, 2022}},
    {.date = on<November, 7>,
     .localName = kRevolutionDay,
     .englishName = "October Revolution Day",
     .years = until(1999)},
    {.date = on<November, 8>,
     .localName = kRevolutionDay,
     .englishName = "October Revolution Day",
     .years = until(1999)},
    {.date = on<December, 25>,
     .localName = kChristmas,
     .englishName = "Christmas Day",
     .launchYear = 2017,
     .years = from(2017)},
};

constexpr substitute::SubstitutePolicy kDaysInLieu{
    .saturdayToo = true, .firstYear = kMinYear, .onePerRestDay = true};

} // namespace

UkraineProvider::UkraineProvider() : m_table(CountryCode::UA, kRules, {}) {}

std::vector<PublicHoliday> UkraineProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
