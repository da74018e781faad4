// Botswana: Public Holidays Act (Cap. 03:07). A public holiday on a Sunday gives the next day
// that is not a public holiday (Tuesday 3 January 2023, after New Year's Day on a Sunday).

#include "zrnet/holidays/countries/NextFreeDay.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// President's Day is the third Monday of July and the Tuesday after it.
std::optional<HolidayDate> presidentsDayHoliday(int year) {
    return *DateSystem::FindDay(year, July, Monday, Third) + std::chrono::days{1};
}

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", same},
    {on<January, 2>, "New Year Holiday", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<-1>, "Holy Saturday", "Holy Saturday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {on<May, 1>, "Labour Day", same},
    {easter<39>, "Ascension Day", "Ascension Day"},
    {on<July, 1>, "Sir Seretse Khama Day", same},
    {nth<July, Monday, Third>, "President's Day", same},
    {DateRule{&presidentsDayHoliday, false}, "President's Day Holiday", same},
    {on<September, 30>, "Botswana Day", same},
    {on<October, 1>, "Botswana Day Holiday", same},
    {on<December, 25>, "Christmas Day", same},
    {on<December, 26>, "Boxing Day", same},
};

} // namespace

BotswanaProvider::BotswanaProvider() : m_table(CountryCode::BW, kRules, {}) {}

std::vector<PublicHoliday> BotswanaProvider::GetHolidays(int year) const {
    return next_free_day::withDaysInLieu(m_table.GetHolidays(year),
                                         next_free_day::RestDays::Sunday);
}

} // namespace zonara::net::holidays
