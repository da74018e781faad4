// New Zealand: public holidays of the Holidays Act 2003 (section 44). Christmas, Boxing Day,
// New Year's Day and 2 January on a weekend stay holidays, and the Monday or Tuesday after
// is one for those who do not work the real day (section 45); Waitangi Day and Anzac Day
// likewise from 2014 (Holidays (Full Recognition of Waitangi Day and ANZAC Day) Amendment
// Act 2013). Regional anniversary days are left out.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// Te Kāhui o Matariki Public Holiday Act 2022, Schedule 1; the schedule, and so this
// table, ends in 2052, the table here in 2035.
constexpr YearDate kMatariki[] = {
    {2022, 6, 24}, {2023, 7, 14}, {2024, 6, 28}, {2025, 6, 20}, {2026, 7, 10},
    {2027, 6, 25}, {2028, 7, 14}, {2029, 7, 6},  {2030, 6, 21}, {2031, 7, 11},
    {2032, 7, 2},  {2033, 6, 24}, {2034, 7, 7},  {2035, 6, 29},
};

constexpr HolidayRule kRules[] = {
    {weekendMoved<on<January, 1>, &plusDays<2>, &plusDays<2>>, "New Year's Day", same},
    {onlyOnWeekend<on<January, 1>>, "New Year's Day", same},
    {weekendMoved<on<January, 2>, &plusDays<2>, &plusDays<2>>, "Day after New Year's Day", same},
    {onlyOnWeekend<on<January, 2>>, "Day after New Year's Day", same},
    {.date = on<February, 6>, .localName = "Waitangi Day", .years = until(2013)},
    {.date = weekendToMonday<on<February, 6>>, .localName = "Waitangi Day", .years = from(2014)},
    {.date = onlyOnWeekend<on<February, 6>>, .localName = "Waitangi Day", .years = from(2014)},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {.date = on<April, 25>, .localName = "Anzac Day", .years = until(2013)},
    {.date = weekendToMonday<on<April, 25>>, .localName = "Anzac Day", .years = from(2014)},
    {.date = onlyOnWeekend<on<April, 25>>, .localName = "Anzac Day", .years = from(2014)},
    {.date = nth<June, Monday, First>, .localName = "Queen's Birthday", .years = until(2022)},
    {.date = nth<June, Monday, First>, .localName = "King's Birthday", .years = from(2023)},
    {.date = fromTable<kMatariki>, .localName = "Matariki", .launchYear = 2022},
    {.date = on<September, 26>,
     .localName = "Queen Elizabeth II Memorial Day",
     .years = onlyIn(2022)},
    {nth<October, Monday, Fourth>, "Labour Day", same},
    {weekendMoved<on<December, 25>, &plusDays<2>, &plusDays<2>>, "Christmas Day", same},
    {onlyOnWeekend<on<December, 25>>, "Christmas Day", same},
    {weekendMoved<on<December, 26>, &plusDays<2>, &plusDays<2>>, "Boxing Day", "St. Stephen's Day"},
    {onlyOnWeekend<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

NewZealandProvider::NewZealandProvider() : RuleTableProvider(CountryCode::NZ, kRules, {}) {}

} // namespace zonara::net::holidays
