// Zimbabwe: Public Holidays and Prohibition of Business Act [Chapter 10:21] with its
// amendments (Robert Gabriel Mugabe National Youth Day from 2018). A public holiday on a
// Sunday gives the next day that is not a public holiday (Tuesday 27 December 2022, after
// Christmas on a Sunday and Boxing Day on the Monday).

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

// Defence Forces Day is the Tuesday after Heroes' Day, the second Monday of August.
std::optional<HolidayDate> defenceForcesDay(int year) {
    return *DateSystem::FindDay(year, August, Monday, Second) + std::chrono::days{1};
}

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", same},
    {.date = on<February, 21>,
     .localName = "Robert Gabriel Mugabe National Youth Day",
     .years = from(2018)},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<-1>, "Easter Saturday", "Holy Saturday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {on<April, 18>, "Independence Day", same},
    {on<May, 1>, "Workers' Day", same},
    {on<May, 25>, "Africa Day", same},
    {nth<August, Monday, Second>, "Heroes' Day", same},
    {DateRule{&defenceForcesDay, false}, "Defence Forces Day", same},
    // Kept since the Unity Accord of 22 December 1987.
    {.date = on<December, 22>, .localName = "Unity Day", .years = from(1988)},
    {on<December, 25>, "Christmas Day", same},
    {on<December, 26>, "Boxing Day", same},
};

// Public Holidays and Prohibition of Business Act: a holiday on a Sunday gives the next day
// that is not a holiday.
constexpr substitute::SubstitutePolicy kDaysInLieu{
    .saturdayToo = false, .firstYear = kMinYear, .qualifies = nullptr};

} // namespace

ZimbabweProvider::ZimbabweProvider() : m_table(CountryCode::ZW, kRules, {}) {}

std::vector<PublicHoliday> ZimbabweProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
