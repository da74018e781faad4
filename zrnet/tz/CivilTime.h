#pragma once
// The zone engine's view of the shared time value (platform/DateTime): seconds since the Unix
// epoch on some clock, civil fields, and the serial dates of the C interface with the range
// the interface accepts.

#include "platform/DateTime.h"

#include <cstdint>

namespace zonara::net::tz {

using zonara::kMillisPerDay;
using zonara::kSecondsPerDay;
inline constexpr int64_t kOleEpochToUnixDays = zonara::kUnixEpochSerialDays;

using CivilDateTime = zonara::TCivilTime;

inline int64_t daysFromCivil(int64_t year, int month, int day) {
    return DaysFromCivil(year, month, day);
}
bool isLeapYear(int64_t year);
int daysInMonth(int64_t year, int month);
inline int weekdayOfDays(int64_t daysSinceEpoch) {
    return WeekdayOfUnixDays(daysSinceEpoch);
}

inline CivilDateTime civilFromMillis(int64_t millis) {
    return CivilOfUnixMillis(millis);
}
inline CivilDateTime civilFromSeconds(int64_t seconds) {
    return CivilOfUnixMillis(seconds * 1000);
}
inline int64_t secondsFromCivil(const CivilDateTime& civil) {
    return DaysFromCivil(civil.year, civil.month, civil.day) * kSecondsPerDay + civil.hour * 3600 +
           civil.minute * 60 + civil.second;
}
// The civil year of a second count, without building the other fields.
int64_t yearOfSeconds(int64_t seconds);

// Serial dates outside years 1..9999 are rejected: the conversion returns false.
bool oleDateToMillis(double oleDate, int64_t& millis);
inline double millisToOleDate(int64_t millis) {
    return SerialOfUnixMillis(millis);
}

// The system clock as milliseconds since the Unix epoch (UTC).
inline int64_t utcNowMillis() {
    return TUtcTime::Now().UnixMillis();
}

} // namespace zonara::net::tz
