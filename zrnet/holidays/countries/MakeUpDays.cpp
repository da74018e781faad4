/*
 * Places make-up days off for holidays that lose their date. holidaysOnRestDays builds the
 * simplest list of lost dates: the national public holidays that fall on a rest day.
 * withMakeUpDays then steps forward from each lost date, in the given order, past rest days and
 * dates already held by a national public holiday. It appends the make-up day and sorts the whole
 * list by date.
 */
#include "zrnet/holidays/countries/MakeUpDays.h"

#include <algorithm>

namespace zonara::net::holidays {
namespace {

bool takenBy(const std::vector<PublicHoliday>& holidays, HolidayDate date) {
    return std::any_of(holidays.begin(), holidays.end(), [date](const PublicHoliday& h) {
        return h.Date == date && h.Global() && hasFlag(h.Type, PublicHolidayType::Public);
    });
}

} // namespace

bool isRestDay(HolidayDate date, const MakeUpDayRule& rule) {
    const DayOfWeek weekday = dayOfWeek(date);
    return weekday == Sunday || (weekday == Saturday && rule.saturdayIsRestDay);
}

std::vector<PublicHoliday> withMakeUpDays(std::vector<PublicHoliday> holidays,
                                          std::span<const HolidayDate> lostDates, int year,
                                          CountryCode country, const MakeUpDayRule& rule) {
    for (const HolidayDate lost : lostDates) {
        HolidayDate makeUp = lost + std::chrono::days{1};
        // Example: a holiday lost on a Sunday whose Monday is also a national public holiday is
        // made up on Tuesday.
        while (isRestDay(makeUp, rule) || takenBy(holidays, makeUp))
            makeUp += std::chrono::days{1};
        // A make-up day past 31 December is dropped.
        if (yearOf(makeUp) == year)
            holidays.emplace_back(makeUp, rule.localName, rule.englishName, country);
    }
    std::stable_sort(
        holidays.begin(), holidays.end(),
        [](const PublicHoliday& a, const PublicHoliday& b) { return a.Date < b.Date; });
    return holidays;
}

std::vector<HolidayDate> holidaysOnRestDays(std::span<const PublicHoliday> holidays,
                                            const MakeUpDayRule& rule) {
    std::vector<HolidayDate> lost;
    for (const PublicHoliday& holiday : holidays)
        if (holiday.Global() && hasFlag(holiday.Type, PublicHolidayType::Public) &&
            isRestDay(holiday.Date, rule))
            lost.push_back(holiday.Date);
    return lost;
}

} // namespace zonara::net::holidays
