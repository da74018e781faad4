// Belize: Holidays Act (Cap. 289). A holiday on a Sunday also gives the Monday after; three
// holidays are kept on the nearest Monday. The 2021 amendment renamed Baron Bliss Day and
// Pan American Day and replaced Commonwealth Day with Emancipation Day.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;
using weekday_moves::boxingDayAfterChristmas;
using weekday_moves::nearestMonday;

// Used by the days that took a new name or replaced another, starting in 2021.
constexpr YearSpan kRenamed = from(2021);
// This span ends where kRenamed starts, so a renamed day never shows under both names in one year.
// Commonwealth Day uses only this span and is not listed from 2021.
constexpr YearSpan kBefore = until(2020);

// A Sunday holiday is written as two rules. The sundayToMonday rule gives the Monday, and the
// onlyOnSunday rule keeps the Sunday itself, so both are listed. For example, 21 September 2025 is
// a Sunday, which gives 21 and 22 September. Boxing Day pairs boxingDayAfterChristmas with
// onlyOnSunday in the same way. The nearestMonday days and the Easter days have no such pair.
constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnSunday<on<January, 1>>, "New Year's Day", same},
    {.date = nearestMonday<on<March, 9>>, .localName = "Baron Bliss Day", .years = kBefore},
    {.date = nearestMonday<on<March, 9>>,
     .localName = "National Heroes and Benefactors Day",
     .years = kRenamed},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<-1>, "Holy Saturday", "Holy Saturday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {sundayToMonday<on<May, 1>>, "Labour Day", same},
    {onlyOnSunday<on<May, 1>>, "Labour Day", same},
    {.date = nearestMonday<on<May, 24>>, .localName = "Commonwealth Day", .years = kBefore},
    {.date = sundayToMonday<on<August, 1>>, .localName = "Emancipation Day", .years = kRenamed},
    {.date = onlyOnSunday<on<August, 1>>, .localName = "Emancipation Day", .years = kRenamed},
    {sundayToMonday<on<September, 10>>, "Saint George's Caye Day", same},
    {onlyOnSunday<on<September, 10>>, "Saint George's Caye Day", same},
    {sundayToMonday<on<September, 21>>, "Independence Day", same},
    {onlyOnSunday<on<September, 21>>, "Independence Day", same},
    {.date = nearestMonday<on<October, 12>>, .localName = "Pan American Day", .years = kBefore},
    {.date = nearestMonday<on<October, 12>>,
     .localName = "Indigenous Peoples' Resistance Day",
     .years = kRenamed},
    {sundayToMonday<on<November, 19>>, "Garifuna Settlement Day", same},
    {onlyOnSunday<on<November, 19>>, "Garifuna Settlement Day", same},
    {sundayToMonday<on<December, 25>>, "Christmas Day", same},
    {onlyOnSunday<on<December, 25>>, "Christmas Day", same},
    {boxingDayAfterChristmas, "Boxing Day", "St. Stephen's Day"},
    {onlyOnSunday<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

// The county map is empty, so every holiday applies to the whole country.
BelizeProvider::BelizeProvider() : RuleTableProvider(CountryCode::BZ, kRules, {}) {}

} // namespace zonara::net::holidays
