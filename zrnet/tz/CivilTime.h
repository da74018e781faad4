#pragma once
// Civil-time arithmetic shared by the zone engine and the formatters: proleptic Gregorian
// dates, seconds since the Unix epoch, and OLE Automation dates (days since 30 December
// 1899 00:00, the fraction being the time of day).

#include <chrono>
#include <cstdint>

namespace zonara::net::tz {

inline constexpr int64_t kSecondsPerDay = 86400;
inline constexpr int64_t kMillisPerDay = kSecondsPerDay * 1000;
// Days from 30 December 1899 to 1 January 1970.
inline constexpr int64_t kOleEpochToUnixDays = 25569;

struct CivilDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4; // 0 = Sunday .. 6 = Saturday
};

// Days since 1970-01-01 of a proleptic Gregorian date (month and day may overflow, as in
// mktime: 13/1 is January of the next year).
int64_t daysFromCivil(int64_t year, int month, int day);
bool isLeapYear(int64_t year);
int daysInMonth(int64_t year, int month);
// 0 = Sunday .. 6 = Saturday.
int weekdayOfDays(int64_t daysSinceEpoch);

// Seconds (or milliseconds) since 1970-01-01 00:00 of some clock (UTC or a wall clock) split
// into fields. Floor division, so negative values land in the right day.
CivilDateTime civilFromSeconds(int64_t seconds);
CivilDateTime civilFromMillis(int64_t millis);
int64_t secondsFromCivil(const CivilDateTime& civil);
// The civil year of a second count, without building the other fields.
int64_t yearOfSeconds(int64_t seconds);

// OLE Automation dates. Before 1899-12-30 the integer part counts days backwards while the
// fraction still moves forwards in the day (-1.25 is 1899-12-29 06:00), as the OLE form has it.
// Milliseconds are rounded to the nearest. Values outside years 1..9999 are rejected: the
// conversion returns false.
bool oleDateToMillis(double oleDate, int64_t& millis);
double millisToOleDate(int64_t millis);

// The system clock as milliseconds since the Unix epoch (UTC).
int64_t utcNowMillis();

} // namespace zonara::net::tz
