// Jamaica: public holidays of the Holidays (Public General) Act; a holiday on a Sunday is
// kept on the Monday after. Emancipation Day returned in 1997.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// Christmas on a Sunday moves to Monday 26 and Boxing Day to Tuesday 27.
std::optional<HolidayDate> boxingDay(int year) {
    return DateTimeExtension::Shift(dateOf(year, December, 26), nullptr, &plusDays<1>,
                                    &plusDays<1>);
}

constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnSunday<on<January, 1>>, "New Year's Day", same},
    {easter<-46>, "Ash Wednesday", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {weekendToMonday<on<May, 23>>, "Labour Day", same},
    {.date = sundayToMonday<on<August, 1>>, .localName = "Emancipation Day", .years = from(1997)},
    {.date = onlyOnSunday<on<August, 1>>, .localName = "Emancipation Day", .years = from(1997)},
    {sundayToMonday<on<August, 6>>, "Independence Day", same},
    {onlyOnSunday<on<August, 6>>, "Independence Day", same},
    {nth<October, Monday, Third>, "National Heroes' Day", same},
    {sundayToMonday<on<December, 25>>, "Christmas Day", same},
    {onlyOnSunday<on<December, 25>>, "Christmas Day", same},
    {DateRule{&boxingDay, false}, "Boxing Day", "St. Stephen's Day"},
    {onlyOnSunday<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

JamaicaProvider::JamaicaProvider() : RuleTableProvider(CountryCode::JM, kRules, {}) {}

} // namespace zonara::net::holidays
