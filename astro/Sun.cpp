/*
 * Holds the overridable clock, date helpers, the map model's sun declination, hour angle and
 * elevation, and the hourly sunrise and sunset scan. UtcNow reads one atomic that
 * ScopedUtcNowOverride swaps in and restores, with NaN meaning the system clock. The map functions
 * work from a day number and UT hours, and SubSolarPointAt feeds one split instant to both.
 * SunRiseSet interpolates the sun linearly between the local midnights of its date and hands each
 * hour to the shared crossing search.
 */
#include "astro/Sun.h"

#include "astro/AstroMath.h"
#include "astro/RiseSetScan.h"
#include "astro/SunShading.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace zonara {

using namespace astro_detail;

namespace {

constexpr double kNoOverride = std::numeric_limits<double>::quiet_NaN();
// The one piece of global state: the instant tests or the renderer fixed, NaN when none.
std::atomic<double> g_utcNowOverride{kNoOverride};

double SystemUtcNow() {
    return TUtcTime::Now().Serial();
}

// Day number of the map model (n - 693960 is the day count since 1900-01-01).
int MapDayNumber(int day, int month, int year) {
    // For 1 January 2000: 1 + 730000 + 31 - 46 + 1999 / 4 = 730485; the integer division
    // truncates.
    int n = day + 365 * year + 31 * month - 46;
    if (month <= 2) {
        n += (year - 1) / 4;
    } else {
        n += year / 4 - static_cast<int>(std::trunc(0.4 * month + 2.3));
    }
    return n;
}

double SinDeg(double degrees) {
    return std::sin(degrees * kMapDegToRad);
}

// Right ascension and declination of the rise/set model (radians), D days from J2000.0.
SkyPosition SunPosition(double d, double t) {
    const double l = Frac(0.779072 + 0.00273790931 * d) * kRiseSetTwoPi;
    const double g = Frac(0.993126 + 0.0027377785 * d) * kRiseSetTwoPi;
    const double v = 0.39785 * std::sin(l) - 0.01 * std::sin(l - g) + 0.00333 * std::sin(l + g) -
                     0.00021 * t * std::sin(l);
    const double u =
        1.0 - 0.03349 * std::cos(g) - 0.00014 * std::cos(2.0 * l) + 0.00008 * std::cos(l);
    const double w = -0.0001 - 0.04129 * std::sin(2.0 * l) + 0.03211 * std::sin(g) +
                     0.00104 * std::sin(2.0 * l - g) - 0.00035 * std::sin(2.0 * l + g) -
                     0.00008 * t * std::sin(g);
    double s = w / std::sqrt(u - v * v);
    const double ra = l + std::atan(s / std::sqrt(1.0 - s * s));
    s = v / std::sqrt(u);
    const double dec = std::atan(s / std::sqrt(1.0 - s * s));
    return {ra, dec};
}

} // namespace

double UtcNow() {
    const double fixed = g_utcNowOverride.load(std::memory_order_acquire);
    // NaN is the only no-override marker, so fixing the clock to NaN also falls back to the system
    // clock.
    return std::isnan(fixed) ? SystemUtcNow() : fixed;
}

ScopedUtcNowOverride::ScopedUtcNowOverride(double utc)
    : m_previous(g_utcNowOverride.exchange(utc, std::memory_order_acq_rel)) {}

ScopedUtcNowOverride::~ScopedUtcNowOverride() {
    g_utcNowOverride.store(m_previous, std::memory_order_release);
}

void ScopedUtcNowOverride::set(double utc) {
    // Leaves m_previous alone, so destruction still restores the state from before construction.
    g_utcNowOverride.store(utc, std::memory_order_release);
}

double FloatMod(double divisor, double value) {
    // divisor * Frac(value / divisor), formed as value - divisor * Int(value / divisor), which
    // loses nothing to the division's rounding (FloatMod(24, 25) is exactly 1).
    return value - divisor * Int(value / divisor);
}

double JulianDateOf(double t) {
    // Calendar date of Int(t) plus the signed day fraction: the same as a plain offset.
    return t + 2415018.5;
}

double SunDeclination(int day, int month, int year, double hours) {
    const int n = MapDayNumber(day, month, year);
    // Counts four-year cycles of 1461 days: the fraction advances the angle about four turns
    // across a cycle, and whole cycles add a small drift.
    const double cycles = (n - 693960) / 1461.0;
    const double meanAnomaly = hours / 24.0 * 0.9856645 + Frac(cycles) * 1440.02509 +
                               Int(cycles) * 0.0307572 + 356.6498973;
    const double l1 = meanAnomaly + 1.91233 * SinDeg(0.9999825 * meanAnomaly);
    const double lambda = 360.0 * Frac((l1 + SinDeg(1.999965 * l1) / 50.0 + 282.55462) / 360.0);
    const double tc = (year - 2000) / 100.0;
    const double obliquity = 23.43929111 - tc * (46.815 + tc * (0.00059 - 0.001813 * tc)) / 3600.0;
    const double s = SinDeg(lambda) * SinDeg(obliquity);
    // atan(s / sqrt(1 - s * s)) is asin(s); 0.00075 degrees is added as a constant.
    return std::atan(s / std::sqrt(1.0 - s * s)) / kMapDegToRad + 0.00075;
}

double SunHourAngle(int day, int month, int year, double hours) {
    const int n = MapDayNumber(day, month, year);
    const double f = ((n + hours / 24.0 - 722449) * 0.98564734 + 279.306) * kMapDegToRad;
    const double equationOfTimeSec = -104.55 * std::sin(f) - 429.266 * std::cos(f) +
                                     595.63 * std::sin(2.0 * f) - 2.283 * std::cos(2.0 * f) +
                                     4.6 * std::sin(3.0 * f) + 18.7333 * std::cos(3.0 * f) -
                                     13.2 * std::sin(4.0 * f) - std::cos(5.0 * f) -
                                     std::sin(5.0 * f) / 3.0 + 0.5 * std::sin(6.0 * f) + 0.231;
    // The equation of time in seconds over 240 gives degrees. At 12:00 UT with a zero equation the
    // angle is 360, the sun over Greenwich, and a sum past 360 loses one turn.
    double h = (hours / 24.0 + 0.5) * 360.0 + equationOfTimeSec / 240.0;
    if (h > 360.0) {
        h -= 360.0;
    }
    return h;
}

double SunElevation(double hourAngle, double longitude, double latitude, double declination) {
    const double s = std::sin(declination * kMapDegToRad) * std::sin(latitude * kMapDegToRad) +
                     std::cos(declination * kMapDegToRad) * std::cos(latitude * kMapDegToRad) *
                         std::cos((hourAngle + longitude) * kMapDegToRad);
    // ElevationOfSine clamps s to [-1, 1], so rounding just past 1 gives 90 degrees rather than
    // NaN.
    return ElevationOfSine(s);
}

double GreenwichSiderealHours(double t) {
    // 24.0657 sidereal hours per day, starting from 18.6974 at J2000.0; FloatMod keeps the sign,
    // which gives the negative range before 2000.
    return FloatMod(24.0, (JulianDateOf(t) - 2451545.0) * 24.06570982441908 + 18.697374558);
}

TSubSolarPoint SubSolarPointAt(double utc) {
    const UtcParts parts = SplitDateTime(utc);
    const double hours = parts.hour + parts.minute / 60.0 + parts.second / 3600.0;
    const CivilDate& d = parts.date;
    return {SunDeclination(d.day, d.month, d.year, hours),
            SunHourAngle(d.day, d.month, d.year, hours)};
}

TRiseSetResult SunRiseSet(double date, double latitude, double longitude, double tz, double& rise,
                          double& set) {
    const double day = Int(date);
    const double lonFraction = longitude / 360.0;
    const double tzDays = tz / 24.0;
    // Julian calendar before 1583; d0 counts days from J2000.0 to 0 h UT of the date, and d0 +
    // tzDays is local midnight.
    const double d0 = JulianDateAtMidnight(CivilDateOfDayCount(day), 1583) - 2451545.0;
    const double t = d0 / 36525.0 + 1.0;
    const double t0 = LocalSiderealAtMidnight(d0, tzDays, lonFraction);

    const SkyPosition start = SunPosition(d0 + tzDays, t);
    SkyPosition end = SunPosition(d0 + tzDays + 1.0, t);
    // A wrap past 2 pi during the day is undone so the interpolation takes the short way.
    if (end.ra < start.ra) {
        end.ra += kRiseSetTwoPi;
    }

    const AltitudeFunction altitude(latitude, std::cos(90.833 * kRiseSetDr));
    rise = 0.0;
    set = 0.0;
    bool riseFound = false;
    bool setFound = false;
    double a0 = start.ra;
    double dec0 = start.dec;
    double v0 = 0.0;
    double v2 = 0.0;
    for (int k = 0; k < 24; ++k) {
        const double p = (k + 1) / 24.0;
        const double a2 = start.ra + p * (end.ra - start.ra);
        const double dec2 = start.dec + p * (end.dec - start.dec);
        const double h0 = t0 + k * kRiseSetK1 - a0;
        const double h2 = t0 + k * kRiseSetK1 + kRiseSetK1 - a2;
        if (k == 0) {
            v0 = altitude(h0, dec0);
        }
        v2 = altitude(h2, dec2);
        if (const auto crossing = CrossingDuringHour(altitude, k, {h0, dec0, v0}, {h2, dec2, v2})) {
            riseFound = riseFound || crossing->rising;
            setFound = setFound || crossing->setting;
            (crossing->rising ? rise : set) = day + crossing->minuteOfDay / 1440.0;
        }
        a0 = a2;
        dec0 = dec2;
        v0 = v2;
    }
    // v2 is the altitude at 24 h, which decides up or down all day when nothing crossed.
    return RiseSetResult(riseFound, setFound, v2);
}

} // namespace zonara
