// Jersey: the bank and public holidays of the Public Holidays and Bank Holidays (Jersey) Law
// 1951 and the Liberation Day of 9 May. The one-off days of 2022 and 2023 are left out.

#include "zrnet/holidays/countries/BritishBankHolidays.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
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

} // namespace

JerseyProvider::JerseyProvider() : RuleTableProvider(CountryCode::JE, kRules, {}) {}

} // namespace zonara::net::holidays
