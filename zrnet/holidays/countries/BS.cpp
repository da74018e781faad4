// Bahamas: Public Holidays Act (Ch. 352) as amended in 2013, which replaced Discovery Day
// with National Heroes' Day and added Majority Rule Day from 2014. A fixed holiday on a
// weekend also gives the Monday after; Christmas and Boxing Day on a weekend also give the day two
// days later.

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
    {.date = weekendToMonday<on<January, 10>>,
     .localName = "Majority Rule Day",
     .years = from(2014)},
    {.date = onlyOnWeekend<on<January, 10>>, .localName = "Majority Rule Day", .years = from(2014)},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {nth<June, Friday, First>, "Labour Day", same},
    {easter<50>, "Whit Monday", "Whit Monday"},
    {weekendToMonday<on<July, 10>>, "Independence Day", same},
    {onlyOnWeekend<on<July, 10>>, "Independence Day", same},
    {nth<August, Monday, First>, "Emancipation Day", same},
    {.date = sundayToMonday<on<October, 12>>, .localName = "Discovery Day", .years = until(2012)},
    {.date = onlyOnSunday<on<October, 12>>, .localName = "Discovery Day", .years = until(2012)},
    {.date = nth<October, Monday, Second>,
     .localName = "National Heroes' Day",
     .years = from(2013)},
    {twoDaysOnWeekend<December, 25>, "Christmas Day", same},
    {onlyOnWeekend<on<December, 25>>, "Christmas Day", same},
    {twoDaysOnWeekend<December, 26>, "Boxing Day", "St. Stephen's Day"},
    {onlyOnWeekend<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

BahamasProvider::BahamasProvider() : RuleTableProvider(CountryCode::BS, kRules, {}) {}

} // namespace zonara::net::holidays
