// Botswana: Public Holidays Act (Cap. 03:07). A public holiday on a Sunday gives the next day
// that is not a public holiday (Tuesday 3 January 2023, after New Year's Day on a Sunday).

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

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

// Public Holidays Act: a holiday on a Sunday gives the next day that is not a holiday.
constexpr substitute::SubstitutePolicy kDaysInLieu{
    .saturdayToo = false, .firstYear = kMinYear, .qualifies = nullptr};

} // namespace

BotswanaProvider::BotswanaProvider() : m_table(CountryCode::BW, kRules, {}) {}

std::vector<PublicHoliday> BotswanaProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
