// Lesotho: Public Holidays Act 1995 and the lists published under it. A public holiday on a
// Sunday gives the Monday after; Christmas on a Sunday needs none, Boxing Day already holds
// that Monday.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// The King's birthday follows the reigning king: Moshoeshoe II (2 May) until his deposition
// in November 1990 and again in 1995, Letsie III (17 July) from 1991 to 1994 and from 1996.

constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnSunday<on<January, 1>>, "New Year's Day", same},
    {sundayToMonday<on<March, 11>>, "Moshoeshoe's Day", same},
    {onlyOnSunday<on<March, 11>>, "Moshoeshoe's Day", same},
    {.date = sundayToMonday<on<April, 4>>, .localName = "Heroes' Day", .years = until(2002)},
    {.date = onlyOnSunday<on<April, 4>>, .localName = "Heroes' Day", .years = until(2002)},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {sundayToMonday<on<May, 1>>, "Workers' Day", same},
    {onlyOnSunday<on<May, 1>>, "Workers' Day", same},
    {.date = sundayToMonday<on<May, 2>>, .localName = "King's Birthday", .years = until(1990)},
    {.date = onlyOnSunday<on<May, 2>>, .localName = "King's Birthday", .years = until(1990)},
    {.date = sundayToMonday<on<May, 2>>, .localName = "King's Birthday", .years = onlyIn(1995)},
    {.date = onlyOnSunday<on<May, 2>>, .localName = "King's Birthday", .years = onlyIn(1995)},
    {easter<39>, "Ascension Day", "Ascension Day"},
    {.date = sundayToMonday<on<May, 25>>, .localName = "Africa Day", .years = until(2002)},
    {.date = onlyOnSunday<on<May, 25>>, .localName = "Africa Day", .years = until(2002)},
    {.date = sundayToMonday<on<May, 25>>, .localName = "Africa/Heroes' Day", .years = from(2003)},
    {.date = onlyOnSunday<on<May, 25>>, .localName = "Africa/Heroes' Day", .years = from(2003)},
    {.date = sundayToMonday<on<July, 17>>, .localName = "King's Birthday", .years = {1991, 1994}},
    {.date = onlyOnSunday<on<July, 17>>, .localName = "King's Birthday", .years = {1991, 1994}},
    {.date = sundayToMonday<on<July, 17>>, .localName = "King's Birthday", .years = from(1996)},
    {.date = onlyOnSunday<on<July, 17>>, .localName = "King's Birthday", .years = from(1996)},
    {sundayToMonday<on<October, 4>>, "Independence Day", same},
    {onlyOnSunday<on<October, 4>>, "Independence Day", same},
    {on<December, 25>, "Christmas Day", same},
    {sundayToMonday<on<December, 26>>, "Boxing Day", same},
    {onlyOnSunday<on<December, 26>>, "Boxing Day", same},
};

} // namespace

LesothoProvider::LesothoProvider() : RuleTableProvider(CountryCode::LS, kRules, {}) {}

} // namespace zonara::net::holidays
