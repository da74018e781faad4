// Barbados: Public Holidays Act (Cap. 352). A holiday on a Sunday also gives the Monday
// after. National Heroes Day and Emancipation Day date from 1998, Errol Barrow Day from 2000.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;
using weekday_moves::boxingDayAfterChristmas;

// 1 August; Kadooment Day holds the first Monday of August, so an Emancipation Day on that
// Monday, or on the Sunday before it, is kept on the Tuesday.
std::optional<HolidayDate> emancipationDay(int year) {
    const HolidayDate date = dateOf(year, August, 1);
    return DateTimeExtension::Shift(date, nullptr, &plusDays<2>, &plusDays<1>);
}

constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnSunday<on<January, 1>>, "New Year's Day", same},
    {.date = sundayToMonday<on<January, 21>>, .localName = "Errol Barrow Day", .years = from(2000)},
    {.date = onlyOnSunday<on<January, 21>>, .localName = "Errol Barrow Day", .years = from(2000)},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {.date = sundayToMonday<on<April, 28>>,
     .localName = "National Heroes Day",
     .years = from(1998)},
    {.date = onlyOnSunday<on<April, 28>>, .localName = "National Heroes Day", .years = from(1998)},
    {sundayToMonday<on<May, 1>>, "May Day", "Labour Day"},
    {onlyOnSunday<on<May, 1>>, "May Day", "Labour Day"},
    {easter<50>, "Whit Monday", "Whit Monday"},
    {.date = DateRule{&emancipationDay, true},
     .localName = "Emancipation Day",
     .years = from(1998)},
    {.date = onlyOnSunday<on<August, 1>>, .localName = "Emancipation Day", .years = from(1998)},
    {nth<August, Monday, First>, "Kadooment Day", same},
    {sundayToMonday<on<November, 30>>, "Independence Day", same},
    {onlyOnSunday<on<November, 30>>, "Independence Day", same},
    {sundayToMonday<on<December, 25>>, "Christmas Day", same},
    {onlyOnSunday<on<December, 25>>, "Christmas Day", same},
    {boxingDayAfterChristmas, "Boxing Day", "St. Stephen's Day"},
    {onlyOnSunday<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

BarbadosProvider::BarbadosProvider() : RuleTableProvider(CountryCode::BB, kRules, {}) {}

} // namespace zonara::net::holidays
