#pragma once
// Days in lieu where the law gives "the next day that is not a public holiday" for a holiday
// on a rest day (Botswana and Zimbabwe: Sunday; Nigeria: Saturday and Sunday). A fixed
// "following Monday" is not enough there: Christmas on a Sunday is made up on Tuesday 27
// December, because Boxing Day already holds the Monday.

#include "zrnet/holidays/PublicHoliday.h"

#include <algorithm>
#include <set>
#include <vector>

namespace zonara::net::holidays::next_free_day {

enum class RestDays { Sunday, SaturdayAndSunday };

inline bool isRestDay(HolidayDate date, RestDays restDays) {
    const DayOfWeek weekday = dayOfWeek(date);
    return weekday == Sunday || (restDays == RestDays::SaturdayAndSunday && weekday == Saturday);
}

// Only national public holidays give a day in lieu; regional, bank and observance days don't.
inline bool givesDayInLieu(const PublicHoliday& holiday) {
    return holiday.Global() && hasFlag(holiday.Type, PublicHolidayType::Public) &&
           holiday.launchedBy(yearOf(holiday.Date));
}

// The year's list (sorted by date) with a copy of each national public holiday on a rest day
// added on the first later day that is neither a rest day nor a holiday nor an earlier day in
// lieu; the holiday itself stays on its day. A day in lieu that would fall into the next year
// is left out, so every date stays in its year's list. The result is sorted by date, equal
// dates in their original order.
inline std::vector<PublicHoliday> withDaysInLieu(std::vector<PublicHoliday> holidays,
                                                 RestDays restDays) {
    std::set<HolidayDate> taken;
    for (const PublicHoliday& holiday : holidays)
        if (givesDayInLieu(holiday))
            taken.insert(holiday.Date);
    const size_t listed = holidays.size();
    for (size_t i = 0; i < listed; ++i) {
        if (!givesDayInLieu(holidays[i]) || !isRestDay(holidays[i].Date, restDays))
            continue;
        PublicHoliday dayInLieu = holidays[i]; // a copy: push_back may move the list
        do
            dayInLieu.Date += std::chrono::days{1};
        while (isRestDay(dayInLieu.Date, restDays) || taken.contains(dayInLieu.Date));
        if (yearOf(dayInLieu.Date) != yearOf(holidays[i].Date))
            continue;
        dayInLieu.Fixed = false;
        taken.insert(dayInLieu.Date);
        holidays.push_back(dayInLieu);
    }
    std::stable_sort(
        holidays.begin(), holidays.end(),
        [](const PublicHoliday& a, const PublicHoliday& b) { return a.Date < b.Date; });
    return holidays;
}

} // namespace zonara::net::holidays::next_free_day
