#pragma once
// Gregorian calendar helpers of the calendar panel.

namespace zonara {

bool IsLeapYear(int year);
// Days of month 1..12 of year; 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
// Weekday of the month's first day: 1 = Sunday .. 7 = Saturday, or with mondayFirst
// 1 = Monday .. 7 = Sunday.
int FirstWeekdayOfMonth(int year, int month, bool mondayFirst);

} // namespace zonara
