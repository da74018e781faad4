// Grenada: Public Holidays Act (Cap. 268). A holiday on a Sunday also gives the Monday
// after. Carnival (Spicemas) takes the Monday and Tuesday after the second weekend of August.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;
using weekday_moves::boxingDayAfterChristmas;

// Carnival Tuesday is the day after the second Monday of August, so it always follows the Carnival
// Monday row, which is built from the same nth Monday. For example, 1 August 2024 is a Thursday,
// so the Mondays fall on 5 and 12 August, and Tuesday is 13 August.
std::optional<HolidayDate> carnivalTuesday(int year) {
    // Adding one day to the dereferenced Monday keeps the result in the same week.
    return *DateSystem::FindDay(year, August, Monday, Second) + std::chrono::days{1};
}

// Each fixed date appears twice: once with sundayToMonday and once with onlyOnSunday. Together the
// two rows give both the Sunday and the Monday after it. Carnival Tuesday needs a DateRule wrapped
// around its own function because it is a day after an nth weekday.
constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnSunday<on<January, 1>>, "New Year's Day", same},
    {sundayToMonday<on<February, 7>>, "Independence Day", same},
    {onlyOnSunday<on<February, 7>>, "Independence Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {sundayToMonday<on<May, 1>>, "Labour Day", same},
    {onlyOnSunday<on<May, 1>>, "Labour Day", same},
    {easter<50>, "Whit Monday", "Whit Monday"},
    {easter<60>, "Corpus Christi", "Corpus Christi"},
    {nth<August, Monday, First>, "Emancipation Day", same},
    {nth<August, Monday, Second>, "Carnival Monday", same},
    {DateRule{&carnivalTuesday, false}, "Carnival Tuesday", same},
    {sundayToMonday<on<October, 25>>, "Thanksgiving Day", same},
    {onlyOnSunday<on<October, 25>>, "Thanksgiving Day", same},
    {sundayToMonday<on<December, 25>>, "Christmas Day", same},
    {onlyOnSunday<on<December, 25>>, "Christmas Day", same},
    {boxingDayAfterChristmas, "Boxing Day", "St. Stephen's Day"},
    {onlyOnSunday<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

// Hands CountryCode::GD and the table to RuleTableProvider, with empty braces as the last
// argument.
GrenadaProvider::GrenadaProvider() : RuleTableProvider(CountryCode::GD, kRules, {}) {}

} // namespace zonara::net::holidays
