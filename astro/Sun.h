#pragma once
// Sun position for the world map, sunrise and sunset, and the time helpers the astronomy and
// drawing code share.
//
// Date-time values are days since 1899-12-30 00:00 with the time of day as the fraction.
// Angles are degrees, longitude positive east, latitude positive north. A time-zone argument
// `tz` is the number of hours to ADD to local clock time to get UTC (the negated UTC offset:
// -1 for Central European Time, +5 for US Eastern Standard Time).
//
// Everything here is a pure function of its arguments except UtcNow.

namespace zonara {

// Result of SunRiseSet and MoonRiseSet.
enum TRiseSetResult : int {
    rsBoth = 0,        // a rise and a set were found (or no event and the last altitude exactly 0)
    rsNoRise = -1,     // a set was found, no rise
    rsNoSet = -2,      // a rise was found, no set
    rsDownAllDay = -3, // no event, the body stays below the horizon
    rsUpAllDay = -4,   // no event, the body stays above the horizon
};

// The current UTC instant, milliseconds included: the system clock, or the instant of the
// innermost live ScopedUtcNowOverride. Thread-safe.
double UtcNow();

// Fixes what UtcNow returns while it lives, for tests and for rendering a frame at a chosen
// instant. Overrides nest; destroying one restores the previous state. Meant to be created and
// destroyed on one thread while others may read UtcNow.
class ScopedUtcNowOverride {
public:
    explicit ScopedUtcNowOverride(double utc);
    ~ScopedUtcNowOverride();
    ScopedUtcNowOverride(const ScopedUtcNowOverride&) = delete;
    ScopedUtcNowOverride& operator=(const ScopedUtcNowOverride&) = delete;

    // Moves the fixed instant (tests that let time pass).
    void set(double utc);

private:
    double m_previous; // NaN when no override was active
};

// divisor * Frac(value / divisor): the remainder with the sign of value (FloatMod(24, -1) = -1).
double FloatMod(double divisor, double value);

// Julian Date of a date-time value (2451545.0 is 2000-01-01 12:00).
double JulianDateOf(double t);

// Declination of the sun in degrees for a UT calendar date and UT hours of the day (map model).
double SunDeclination(int day, int month, int year, double hours);

// Greenwich hour angle of the sun in degrees, in (0, 360] for ordinary inputs; 360 means the
// sun stands over Greenwich, 90 over 90 W (map model).
double SunHourAngle(int day, int month, int year, double hours);

// Elevation of the sun in degrees above the horizon at a point; latitudes beyond +-90 (letterbox
// rows of the map) go through the same formula.
double SunElevation(double hourAngle, double longitude, double latitude, double declination);

// Greenwich mean sidereal time in hours for a UTC date-time: in [0, 24) from 2000 on; before
// 2000 the remainder keeps the sign of the day count and lies in (-24, 0] (the same angle).
double GreenwichSiderealHours(double t);

// Sub-solar point of the map model: the sun stands over latitude = declination and
// longitude = -hourAngle.
struct TSubSolarPoint {
    double declination; // degrees
    double hourAngle;   // degrees west of Greenwich, (0, 360]
};

// The map's sub-solar point for a UTC instant, read the way the map reads its clock: calendar
// date and hours = hour + minute / 60 + second / 3600 (milliseconds ignored).
TSubSolarPoint SubSolarPointAt(double utc);

// Sunrise and sunset on the local calendar date of Int(date) at a place, from an hourly scan
// of the sun's altitude (horizon at -0.833 degrees for refraction and semidiameter).
// rise and set come back as local date-time values of that date truncated to the whole minute,
// or 0 where no event was found. Re-entrant.
TRiseSetResult SunRiseSet(double date, double latitude, double longitude, double tz, double& rise,
                          double& set);

} // namespace zonara
