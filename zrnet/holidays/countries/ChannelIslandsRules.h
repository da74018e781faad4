#pragma once
// The Channel Islands' holidays: Jersey's Public Holidays and Bank Holidays (Jersey) Law 1951
// and the bank holidays the States of Guernsey appoint give the same days each year: the
// English bank holidays and the Liberation Day of 9 May. Each island legislates on its
// own; a day that one of them adds or moves splits this table again. Christmas, Boxing Day
// and New Year's Day on a weekend stay public holidays beside the bank holiday in lieu; the
// one-off bank holidays of 2022 and 2023 were proclaimed on both islands.

#include "zrnet/holidays/countries/BritishBankHolidays.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays::channel_islands {

inline constexpr HolidayRule kRules[] = {
    {british::newYear, "New Year's Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {british::earlyMay, "Early May Bank Holiday", same},
    {on<May, 9>, "Liberation Day", same},
    {british::springBank, "Spring Bank Holiday", same},
    {last<August, Monday>, "Summer Bank Holiday", same},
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

} // namespace zonara::net::holidays::channel_islands
