// Gibraltar: the bank and public holidays of the Government's yearly notice: Commonwealth
// Day until 2020, the winter mid-term bank holiday from 2021, Workers' Memorial Day from
// 2012 and National Day, moved to the Monday after when 10 September falls on a weekend.
// New Year's Day is not given in lieu; Christmas and Boxing Day on a weekend stay holidays
// beside their days in lieu. Of the one-off days, those of 2022 and 2023 are listed.

#include "zrnet/holidays/countries/BritishBankHolidays.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

// The Monday after the Sovereign's official birthday, the second Saturday of June.
std::optional<HolidayDate> sovereignsBirthday(int year) {
    return *DateSystem::FindDay(year, June, Saturday, Second) + std::chrono::days{2};
}
constexpr DateRule kSovereignsBirthday{&sovereignsBirthday, false};

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", same},
    {.date = nth<February, Monday, Third>,
     .localName = "Winter Midterm Bank Holiday",
     .launchYear = 2021,
     .years = from(2021)},
    {.date = nth<March, Monday, Second>, .localName = "Commonwealth Day", .years = until(2020)},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {.date = on<April, 28>,
     .localName = "Workers' Memorial Day",
     .launchYear = 2012,
     .years = from(2012)},
    {on<May, 1>, "May Day", same},
    {british::springBank, "Spring Bank Holiday", same},
    {.date = kSovereignsBirthday, .localName = "Queen's Birthday", .years = until(2022)},
    {.date = kSovereignsBirthday, .localName = "King's Birthday", .years = from(2023)},
    {last<August, Monday>, "Late Summer Bank Holiday", same},
    {.date = world::weekendToMonday<on<September, 10>>,
     .localName = "Gibraltar National Day",
     .launchYear = 1992,
     .years = from(1992)},
    {british::christmas, "Christmas Day", same},
    {british::boxingDay, "Boxing Day", "St. Stephen's Day"},
    {world::onlyOnWeekend<on<December, 25>>, "Christmas Day", same},
    {world::onlyOnWeekend<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
    {.date = on<June, 3>, .localName = "Platinum Jubilee Bank Holiday", .years = onlyIn(2022)},
    {.date = on<September, 19>,
     .localName = "State Funeral of Queen Elizabeth II",
     .years = onlyIn(2022)},
    {.date = on<May, 8>, .localName = "Coronation of King Charles III", .years = onlyIn(2023)},
};

} // namespace

GibraltarProvider::GibraltarProvider() : RuleTableProvider(CountryCode::GI, kRules, {}) {}

} // namespace zonara::net::holidays
