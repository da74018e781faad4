// Namibia: Public Holidays Act 26 of 1990 with its amendments (Genocide Remembrance Day from
// 2025). A public holiday on a Sunday gives the Monday after; Christmas on a Sunday needs
// none, Family Day already holds that Monday. Days declared for one year (elections, state
// funerals) are left out.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnSunday<on<January, 1>>, "New Year's Day", same},
    {sundayToMonday<on<March, 21>>, "Independence Day", same},
    {onlyOnSunday<on<March, 21>>, "Independence Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {sundayToMonday<on<May, 1>>, "Workers' Day", same},
    {onlyOnSunday<on<May, 1>>, "Workers' Day", same},
    {sundayToMonday<on<May, 4>>, "Cassinga Day", same},
    {onlyOnSunday<on<May, 4>>, "Cassinga Day", same},
    {easter<39>, "Ascension Day", "Ascension Day"},
    {sundayToMonday<on<May, 25>>, "Africa Day", same},
    {onlyOnSunday<on<May, 25>>, "Africa Day", same},
    {.date = sundayToMonday<on<May, 28>>,
     .localName = "Genocide Remembrance Day",
     .years = from(2025)},
    {.date = onlyOnSunday<on<May, 28>>,
     .localName = "Genocide Remembrance Day",
     .years = from(2025)},
    {sundayToMonday<on<August, 26>>, "Heroes' Day", same},
    {onlyOnSunday<on<August, 26>>, "Heroes' Day", same},
    {sundayToMonday<on<December, 10>>, "Human Rights Day", same},
    {onlyOnSunday<on<December, 10>>, "Human Rights Day", same},
    {on<December, 25>, "Christmas Day", same},
    {sundayToMonday<on<December, 26>>, "Family Day", same},
    {onlyOnSunday<on<December, 26>>, "Family Day", same},
};

} // namespace

NamibiaProvider::NamibiaProvider() : RuleTableProvider(CountryCode::NA, kRules, {}) {}

} // namespace zonara::net::holidays
