#pragma once
// The Channel Islands' holidays: Jersey's Public Holidays and Bank Holidays (Jersey) Law 1951
// and the bank holidays the States of Guernsey appoint give the same days each year: the
// English bank holidays and the Liberation Day of 9 May. Each island legislates on its
// own; a day that one of them adds or moves splits this table again. The one-off days of
// 2022 and 2023 are left out.

#include "zrnet/holidays/countries/BritishBankHolidays.h"
#include "zrnet/holidays/countries/RuleSets.h"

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
};

} // namespace zonara::net::holidays::channel_islands
