/*
 * Builds holidays and gives them a county check and setters that return *this, so a rule set can
 * make and adjust a holiday in one expression. The shift methods pass Date through
 * DateTimeExtension and store the result in place.
 */
#include "zrnet/holidays/PublicHoliday.h"

#include <algorithm>

namespace zonara::net::holidays {

PublicHoliday::PublicHoliday(int year, int month, int day, std::string_view localName,
                             std::string_view englishName, holidays::CountryCode countryCode,
                             std::optional<int> launchYear, CountyList counties,
                             PublicHolidayType type)
    : PublicHoliday(makeDate(year, month, day), localName, englishName, countryCode, launchYear,
                    counties, type) {
    // Set after the delegated constructor, which leaves Fixed false for every date.
    Fixed = true;
}

PublicHoliday::PublicHoliday(HolidayDate date, std::string_view localName,
                             std::string_view englishName, holidays::CountryCode countryCode,
                             std::optional<int> launchYear, CountyList counties,
                             PublicHolidayType type)
    : Date(date), LocalName(localName), Name(englishName), CountryCode(countryCode), Fixed(false),
      Counties(counties), Type(type), LaunchYear(launchYear) {}

bool PublicHoliday::appliesIn(std::string_view countyCode) const {
    // A global holiday applies to any county code; otherwise the code must equal a listed one
    // exactly, so "AT-1" matches only a list that holds "AT-1".
    return Global() || std::find(Counties.begin(), Counties.end(), countyCode) != Counties.end();
}

PublicHoliday& PublicHoliday::SetCounties(CountyList counties) {
    // Only the span is kept, so the codes it views must outlive the holiday.
    Counties = counties;
    return *this;
}

PublicHoliday& PublicHoliday::SetType(PublicHolidayType type) {
    Type = type;
    return *this;
}

PublicHoliday& PublicHoliday::SetLaunchYear(std::optional<int> launchYear) {
    LaunchYear = launchYear;
    return *this;
}

PublicHoliday& PublicHoliday::Shift(DateMove onSaturday, DateMove onSunday) {
    Date = DateTimeExtension::Shift(Date, onSaturday, onSunday);
    return *this;
}

PublicHoliday& PublicHoliday::ShiftWeekdays(DateMove onMonday, DateMove onTuesday,
                                            DateMove onWednesday, DateMove onThursday,
                                            DateMove onFriday) {
    Date = DateTimeExtension::ShiftWeekdays(Date, onMonday, onTuesday, onWednesday, onThursday,
                                            onFriday);
    return *this;
}

} // namespace zonara::net::holidays
