/*
 * Gregorian date arithmetic: the leap-year rule, month lengths, and the weekday of a month's first
 * day taken from std::chrono.
 */
#include "render/CalendarMath.h"

#include <chrono>

namespace zonara {

bool IsLeapYear(int year) {
    // A year divisible by 100 is a leap year only if it is also divisible by 400.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int month, int year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int FirstWeekdayOfMonth(int year, int month, bool mondayFirst) {
    using namespace std::chrono;
    const weekday wd{sys_days{std::chrono::year{year} / std::chrono::month{unsigned(month)} / 1}};
    // iso_encoding already runs 1 = Monday .. 7 = Sunday; c_encoding runs 0 = Sunday .. 6 =
    // Saturday, so adding 1 gives 1..7.
    return mondayFirst ? static_cast<int>(wd.iso_encoding())
                       : static_cast<int>(wd.c_encoding()) + 1;
}

} // namespace zonara
