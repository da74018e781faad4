#pragma once
// The computer's own time at an instant, which the clock, calendar and sun-and-moon panels
// draw with, and the ISO week number of the calendar.

#include "platform/DateTime.h"

namespace zonara {

// The computer's clock at one instant: what the panels draw with.
struct TPanelTime {
    TUtcTime utc;       // the instant
    TLocalTime local;   // the computer's wall clock then
    double tzHours = 0; // hours to add to local time to get UTC (-1 for CET, +5 for EST)
};
// The computer's zone from the system zone database, with the daylight-saving state in force
// at that instant.
TPanelTime ComputerTimeAt(TUtcTime utc);

// ISO 8601 week number (1..53) of a date: weeks start on Monday and week 1 holds the year's
// first Thursday.
int IsoWeekNumber(int year, int month, int day);

} // namespace zonara
