// Nigeria: Public Holidays Act (Cap. P40) with its amendments: Democracy Day on 29 May from
// 2000, on 12 June from 2019 (Public Holidays (Amendment) Act 2019). A public holiday on a
// Saturday or a Sunday gives the next working day that is not a holiday (Monday 27 and
// Tuesday 28 December 2021 after Christmas on a Saturday and Boxing Day on the Sunday).

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// Islamic feasts from the Umm al-Qura table (the Sultan of Sokoto's sightings have matched
// it in recent years); the table ends in 2035, so later years list none.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {on<May, 1>, "Workers' Day", same},
    {.date = on<May, 29>, .localName = "Democracy Day", .years = {2000, 2018}},
    {.date = on<June, 12>, .localName = "Democracy Day", .years = from(2019)},
    {on<October, 1>, "Independence Day", same},
    {on<December, 25>, "Christmas Day", same},
    {on<December, 26>, "Boxing Day", same},
    {firstIn<kMawlid>, "Id el Maulud", "Prophet's Birthday"},
    {secondIn<kMawlid>, "Id el Maulud", "Prophet's Birthday"},
    {firstIn<kEidAlFitr>, "Id el Fitr", "Eid al-Fitr"},
    {firstIn<kEidAlFitr, 1>, "Id el Fitr Holiday", "Eid al-Fitr Holiday"},
    {secondIn<kEidAlFitr>, "Id el Fitr", "Eid al-Fitr"},
    {secondIn<kEidAlFitr, 1>, "Id el Fitr Holiday", "Eid al-Fitr Holiday"},
    {firstIn<kEidAlAdha>, "Id el Kabir", "Eid al-Adha"},
    {firstIn<kEidAlAdha, 1>, "Id el Kabir Holiday", "Eid al-Adha Holiday"},
    {secondIn<kEidAlAdha>, "Id el Kabir", "Eid al-Adha"},
    {secondIn<kEidAlAdha, 1>, "Id el Kabir Holiday", "Eid al-Adha Holiday"},
};

// Public Holidays Act: a holiday on a Saturday or a Sunday gives the next working day.
constexpr substitute::SubstitutePolicy kDaysInLieu{
    .saturdayToo = true, .firstYear = kMinYear, .qualifies = nullptr};

} // namespace

NigeriaProvider::NigeriaProvider() : m_table(CountryCode::NG, kRules, {}) {}

std::vector<PublicHoliday> NigeriaProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
