// Isle of Man: the bank holidays of the Bank Holidays Act 1989 with Tynwald Day, moved to the
// Monday after when 5 July falls on a weekend, and the TT bank holiday on the Friday of race
// week. The TT holiday was cancelled in 2020 with the races and held on 27 August in 2021.
// Christmas, Boxing Day and New Year's Day on a weekend stay public holidays beside the bank
// holiday in lieu; the one-off bank holidays of 2022 and 2023 are listed.

#include "zrnet/holidays/countries/BritishBankHolidays.h"
#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

// Senior Race Day: the first Friday on or after 6 June.
std::optional<HolidayDate> ttBankHoliday(int year) {
    if (year == 2020)
        return std::nullopt;
    if (year == 2021)
        return dateOf(year, August, 27);
    return onOrAfter<June, 6, Friday>.at(year);
}

constexpr HolidayRule kRules[] = {
    {british::newYear, "New Year's Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {british::earlyMay, "Early May Bank Holiday", same},
    {british::springBank, "Spring Bank Holiday", same},
    {DateRule{&ttBankHoliday, false}, "TT Bank Holiday", same},
    {world::weekendToMonday<on<July, 5>>, "Tynwald Day", same},
    {last<August, Monday>, "Late Summer Bank Holiday", same},
    {british::christmas, "Christmas Day", same},
    {british::boxingDay, "Boxing Day", "St. Stephen's Day"},
    {world::onlyOnWeekend<on<January, 1>>, "New Year's Day", same},
    {world::onlyOnWeekend<on<December, 25>>, "Christmas Day", same},
    {world::onlyOnWeekend<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
    {.date = on<June, 3>, .localName = "Platinum Jubilee Bank Holiday", .years = onlyIn(2022)},
    {.date = on<September, 19>,
     .localName = "State Funeral of Queen Elizabeth II",
     .years = onlyIn(2022)},
    {.date = on<May, 8>, .localName = "Coronation of King Charles III", .years = onlyIn(2023)},
};

} // namespace

IsleOfManProvider::IsleOfManProvider() : RuleTableProvider(CountryCode::IM, kRules, {}) {}

} // namespace zonara::net::holidays
