/*
 * Moves a holiday date according to its weekday. Each weekday has its own optional move function,
 * and apply treats a null move as leaving the date where it is. ShiftToClosest instead snaps the
 * date to the nearest given weekday.
 */
#include "zrnet/holidays/DateTimeExtension.h"

namespace zonara::net::holidays::DateTimeExtension {
namespace {

HolidayDate apply(DateMove move, HolidayDate date) {
    // A null move means the date stays.
    return move ? move(date) : date;
}

} // namespace

HolidayDate Shift(HolidayDate date, DateMove onSaturday, DateMove onSunday, DateMove onMonday) {
    switch (dayOfWeek(date)) {
    case Saturday:
        return apply(onSaturday, date);
    case Sunday:
        return apply(onSunday, date);
    case Monday:
        return apply(onMonday, date);
    default:
        // Tuesday to Friday are never moved.
        return date;
    }
}

HolidayDate ShiftWeekdays(HolidayDate date, DateMove onMonday, DateMove onTuesday,
                          DateMove onWednesday, DateMove onThursday, DateMove onFriday) {
    switch (dayOfWeek(date)) {
    case Monday:
        return apply(onMonday, date);
    case Tuesday:
        return apply(onTuesday, date);
    case Wednesday:
        return apply(onWednesday, date);
    case Thursday:
        return apply(onThursday, date);
    case Friday:
        return apply(onFriday, date);
    default:
        // Saturday and Sunday are never moved.
        return date;
    }
}

HolidayDate ShiftToClosest(HolidayDate date, DayOfWeek weekday) {
    // For a Friday (5) and Monday (1), the difference is -4, which becomes 3, so the following
    // Monday is chosen. The result is always within -3 to 3 days, and 0 leaves the date unchanged.
    int difference = static_cast<int>(weekday) - static_cast<int>(dayOfWeek(date));
    if (difference > 3)
        difference -= 7;
    else if (difference < -3)
        difference += 7;
    return date + std::chrono::days{difference};
}

} // namespace zonara::net::holidays::DateTimeExtension
