#pragma once
// Moon phase, the sub-lunar point of the map, and moonrise and moonset.
//
// Conventions as in astro/Sun.h: date-time values in days since 1899-12-30, degrees, east
// longitude and north latitude positive, tz = hours to add to local time to get UTC.
// The operations without an instant argument read UtcNow.

#include "astro/Sun.h"

#include <string_view>

namespace zonara {

inline constexpr double kSynodicMonthDays = 29.53058868;

// Moon events of one MoonRiseSet call as local date-time values, in time order within each
// kind; 0 = no event in that slot.
struct TMoonEvents {
    double Rise1 = 0.0;
    double Rise2 = 0.0;
    double Set1 = 0.0;
    double Set2 = 0.0;
};

// Days since the most recent new moon, in [0, kSynodicMonthDays), counted from the new moon of
// 2022-09-25 17:54 UTC.
double MoonAgeDays();
double MoonAgeDays(double utc);

// Round(age * 27 / synodic month), half to even: 0..27, one of 28 phase images.
int MoonPhaseIndex();
int MoonPhaseIndex(double utc);

// "New Moon", "Waxing Crescent", "First Quarter Moon", "Waxing Gibbous", "Full Moon",
// "Waning Gibbous", "Last Quarter Moon" or "Waning Crescent" for the moon's age (static text,
// valid for the program's life).
std::string_view MoonPhaseName();
std::string_view MoonPhaseName(double utc);

struct TMoonEquatorial {
    double rightAscension; // hours, -12..+12 (not brought into 0..24)
    double declination;    // degrees
};

// Low-precision geocentric position of the moon (map model), t in Julian centuries since
// J2000.0.
TMoonEquatorial MoonEquatorial(double t);

// Local mean sidereal time in hours, [0, 24) for ordinary inputs, at a Modified Julian Date and
// east longitude in degrees.
double LocalMeanSiderealHours(double mjd, double longitude);

// The moon stands over latitude = declination and longitude = -hourAngle.
struct TSubLunarPoint {
    double declination; // degrees
    double hourAngle;   // degrees west of Greenwich, [0, 360]
};

TSubLunarPoint SubLunarPoint();
TSubLunarPoint SubLunarPoint(double utc);

// Moonrises and moonsets seen from a place from 21:00 of the day before the local date Int(date)
// to 04:00 of the day after, from an hourly scan of the moon's altitude; at most two of each
// kind. Events outside the date itself carry the previous or next day's date. The result code
// follows the found kinds; without any event it tells where the moon stood at 04:00 of the next
// day. Re-entrant.
TRiseSetResult MoonRiseSet(double date, double latitude, double longitude, double tz,
                           TMoonEvents& events);

} // namespace zonara
