#pragma once
// Moving a holiday that falls on certain weekdays, as rule sets do for weekends.

#include "zrnet/holidays/HolidayDate.h"

namespace zonara::net::holidays {

// One move of a date (one day earlier, two days later, ...); null means "leave it".
using DateMove = HolidayDate (*)(HolidayDate);

template <int Days> HolidayDate plusDays(HolidayDate date) {
    return date + std::chrono::days{Days};
}

namespace DateTimeExtension {

// Applies onSaturday to a Saturday, onSunday to a Sunday and onMonday (when given) to a
// Monday; other dates stay.
HolidayDate Shift(HolidayDate date, DateMove onSaturday, DateMove onSunday,
                  DateMove onMonday = nullptr);

// The same for Monday to Friday, each move optional.
HolidayDate ShiftWeekdays(HolidayDate date, DateMove onMonday, DateMove onTuesday = nullptr,
                          DateMove onWednesday = nullptr, DateMove onThursday = nullptr,
                          DateMove onFriday = nullptr);

// The nearest given weekday, at most three days away either side.
HolidayDate ShiftToClosest(HolidayDate date, DayOfWeek weekday);

} // namespace DateTimeExtension
} // namespace zonara::net::holidays
