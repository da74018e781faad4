// Montserrat: Public Holidays Act (Cap. 15.03). New Year's Day on a weekend also gives the
// Monday after, other fixed holidays on a Sunday too; Christmas and Boxing Day on a weekend
// also give the day two days later.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

template <unsigned M, unsigned D>
inline constexpr DateRule twoDaysOnWeekend = weekendMoved<on<M, D>, &plusDays<2>, &plusDays<2>>;

constexpr HolidayRule kRules[] = {
    {weekendToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnWeekend<on<January, 1>>, "New Year's Day", same},
    {sundayToMonday<on<March, 17>>, "Saint Patrick's Day", same},
    {onlyOnSunday<on<March, 17>>, "Saint Patrick's Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {nth<May, Monday, First>, "Labour Day", same},
    {easter<50>, "Whit Monday", "Whit Monday"},
    {.date = nth<June, Monday, Second>, .localName = "Queen's Birthday", .years = until(2022)},
    {.date = nth<June, Monday, Second>, .localName = "King's Birthday", .years = from(2023)},
    {nth<August, Monday, First>, "Emancipation Day", same},
    {twoDaysOnWeekend<December, 25>, "Christmas Day", same},
    {onlyOnWeekend<on<December, 25>>, "Christmas Day", same},
    {twoDaysOnWeekend<December, 26>, "Boxing Day", "St. Stephen's Day"},
    {onlyOnWeekend<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
    {on<December, 31>, "Festival Day", same},
};

} // namespace

MontserratProvider::MontserratProvider() : RuleTableProvider(CountryCode::MS, kRules, {}) {}

} // namespace zonara::net::holidays
