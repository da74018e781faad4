#pragma once
// Dates and names the clock, calendar and sun-and-moon panels share: the civil parts of a
// date-time value, the computer's own time at an instant, and month and weekday names of the
// process's LC_TIME locale (English under the C and POSIX locales).

#include <string>

namespace zonara {

// The parts of a date-time value (days since 1899-12-30, time of day as the fraction).
struct TCivilDateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    int weekday = 6; // 0 = Sunday .. 6 = Saturday
};
TCivilDateTime CivilOf(double t);
// The date-time value of a civil date at midnight.
double DateOf(int year, int month, int day);

// The computer's clock at one instant: what the panels draw with.
struct TPanelTime {
    double utc = 0;     // the instant
    double local = 0;   // the computer's local date-time then
    double tzHours = 0; // hours to add to local time to get UTC (-1 for CET, +5 for EST)
};
// The computer's zone from the system zone database, with the daylight-saving state in force
// at that instant.
TPanelTime ComputerTimeAt(double utc);

// Month 1..12 as the locale names it standing alone ("June"); "" outside 1..12.
std::string MonthName(int month);
// Weekday 0 = Sunday .. 6 as the locale abbreviates it ("Sun").
std::string WeekdayAbbreviation(int weekday);
// The first character (not byte) of the abbreviation: "S", "M", ...
std::string WeekdayInitial(int weekday);

// ISO 8601 week number (1..53) of a date: weeks start on Monday and week 1 holds the year's
// first Thursday.
int IsoWeekNumber(int year, int month, int day);

} // namespace zonara
