#pragma once
// Numeric helpers shared by the sun and moon units (internal to astro/).

#include "platform/DateTime.h"

#include <cmath>

namespace zonara::astro_detail {

// Pi and degrees-to-radians as the rise/set models use them (eight decimals on purpose).
inline constexpr double kRiseSetPi = 3.14159265;
inline constexpr double kRiseSetDr = kRiseSetPi / 180.0;
inline constexpr double kRiseSetTwoPi = 2.0 * kRiseSetPi;
// Radians of sky rotation per hour of clock time.
inline constexpr double kRiseSetK1 = 15.0 * kRiseSetDr * 1.0027379;

// Full-precision degrees-to-radians of the map model.
inline constexpr double kMapDegToRad = 0.017453292519943295;

inline double Int(double x) {
    return std::trunc(x);
}
inline double Frac(double x) {
    return x - std::trunc(x);
}
inline int Sign(double x) {
    return (x > 0.0) - (x < 0.0);
}

// Civil (proleptic Gregorian) date of the whole days of a date-time value.
struct CivilDate {
    int year;
    int month; // 1..12
    int day;   // 1..31
};
CivilDate CivilDateOfDayCount(double wholeDays);

// The classic integer-part Julian Date of 0 h on a calendar date, Gregorian from
// gregorianFromYear on, Julian calendar before it.
double JulianDateAtMidnight(const CivilDate& date, int gregorianFromYear);

// One instant split the way the map reads its clock: date and time of day to the millisecond.
struct UtcParts {
    CivilDate date;
    int hour;
    int minute;
    int second;
    int millisecond;
};
UtcParts SplitDateTime(double dateTime);

} // namespace zonara::astro_detail
