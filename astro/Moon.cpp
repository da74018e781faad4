/*
 * Gives the moon's age and phase from a fixed reference new moon, its sub-lunar point for the map
 * from a low-precision series and sidereal time, and moonrise and moonset from an hourly altitude
 * scan. MoonRiseSet clears the caller's TMoonEvents. One MoonScan then carries counters, found
 * flags and the last altitude through three windows run in order: the day before from 21 h, the
 * date itself, and the day after up to 04 h. Each window interpolates positions taken at 0, 12 and
 * 24 h of its day.
 */
#include "astro/Moon.h"

#include "astro/AstroMath.h"
#include "astro/RiseSetScan.h"

#include <array>
#include <cmath>

namespace zonara {

using namespace astro_detail;

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The new moon of 2022-09-25 17:54:00 UTC as a date-time value.
constexpr double kReferenceNewMoon = SerialOfDate(2022, 9, 25) + (17.0 * 60.0 + 54.0) / 1440.0;

struct PhaseRange {
    double fromAge; // days, inclusive
    std::string_view name;
};
// Upper bound of each range is the next range's start; from 29.1 on it is new moon again.
constexpr std::array<PhaseRange, 9> kPhases{{
    {0.0, "New Moon"},
    {0.4, "Waxing Crescent"},
    {7.1, "First Quarter Moon"},
    {7.9, "Waxing Gibbous"},
    {14.6, "Full Moon"},
    {15.4, "Waning Gibbous"},
    {22.1, "Last Quarter Moon"},
    {22.9, "Waning Crescent"},
    {29.1, "New Moon"},
}};

struct MoonPlace {
    double ra;       // radians
    double dec;      // radians
    double distance; // Earth radii
};

// Moon position of the rise/set model, D days from J2000.0.
MoonPlace RiseSetMoonPosition(double d) {
    // Each angle is a fraction of a turn at J2000.0 plus a daily rate times d, wrapped by Frac and
    // scaled to radians.
    const double l = Frac(0.606434 + 0.03660110129 * d) * kRiseSetTwoPi;
    const double m = Frac(0.374897 + 0.03629164709 * d) * kRiseSetTwoPi;
    const double f = Frac(0.259091 + 0.0367481952 * d) * kRiseSetTwoPi;
    const double dm = Frac(0.827362 + 0.03386319198 * d) * kRiseSetTwoPi;
    const double n = Frac(0.347343 - 0.00014709391 * d) * kRiseSetTwoPi;
    const double g = Frac(0.993126 + 0.0027377785 * d) * kRiseSetTwoPi;
    using std::cos;
    using std::sin;
    const double v = 0.39558 * sin(f + n) + 0.082 * sin(f) + 0.03257 * sin(m - f - n) +
                     0.01092 * sin(m + f + n) + 0.00666 * sin(m - f) -
                     0.00644 * sin(m + f - 2 * dm + n) - 0.00331 * sin(f - 2 * dm + n) -
                     0.00304 * sin(f - 2 * dm) - 0.0024 * sin(m - f - 2 * dm - n) +
                     0.00226 * sin(m + f) - 0.00108 * sin(m + f - 2 * dm) - 0.00079 * sin(f - n) +
                     0.00078 * sin(2 * dm + f + n);
    const double u = 1 - 0.10828 * cos(m) - 0.0188 * cos(m - 2 * dm) - 0.01479 * cos(2 * dm) +
                     0.00181 * cos(2 * m - 2 * dm) - 0.00147 * cos(2 * m) -
                     0.00105 * cos(2 * dm - g) - 0.00075 * cos(m - 2 * dm + g);
    const double w = 0.10478 * sin(m) - 0.04105 * sin(2 * f + 2 * n) - 0.0213 * sin(m - 2 * dm) -
                     0.01779 * sin(2 * f + n) + 0.01774 * sin(n) + 0.00987 * sin(2 * dm) -
                     0.00338 * sin(m - 2 * f - 2 * n) - 0.00309 * sin(g) - 0.0019 * sin(2 * f) -
                     0.00144 * sin(m + n) - 0.00144 * sin(m - 2 * f - n) -
                     0.00113 * sin(m + 2 * f + 2 * n) - 0.00094 * sin(m - 2 * dm + g) -
                     0.00092 * sin(2 * m - 2 * dm);
    // Written with atan, s / sqrt(1 - s * s) is an arcsine: the first gives the right ascension's
    // offset from l, the second gives the declination.
    double s = w / std::sqrt(u - v * v);
    const double ra = l + std::atan(s / std::sqrt(1 - s * s));
    s = v / std::sqrt(u);
    const double dec = std::atan(s / std::sqrt(1 - s * s));
    return {ra, dec, 60.40974 * std::sqrt(u)};
}

// Quadratic interpolation through the values at 0, 0.5 and 1 day.
double Interp(double f0, double f1, double f2, double p) {
    // A parabola through f0, f1 and f2: p = 0.5 returns f1 and p = 1 returns f2; with 0, 1, 4 and
    // p = 0.25 it gives 0.25 * (2 + 2 * -0.5) = 0.25.
    return f0 + p * (2 * (f1 - f0) + (f2 - 2 * f1 + f0) * (2 * p - 1));
}

struct ScanWindow {
    int dayOffset;
    int firstHour;
    int lastHour;
};
// 21:00 of the day before to 04:00 of the day after.
constexpr std::array<ScanWindow, 3> kWindows{{{-1, 21, 23}, {0, 0, 23}, {1, 0, 3}}};

// Scan state carried across the three windows.
struct MoonScan {
    TMoonEvents& events;
    int rises = 0;
    int sets = 0;
    // Set by every crossing of that kind, even one that store drops; these flags decide the result
    // code.
    bool riseFound = false;
    bool setFound = false;
    double lastAltitude = 0.0;

    // Slot 1 takes the first event of a kind and slot 2 the second, and later ones are dropped;
    // because the scan runs forward in time, the slots stay in time order.
    void store(bool rising, double when) {
        if (rising && rises < 2) {
            (rises++ == 0 ? events.Rise1 : events.Rise2) = when;
        } else if (!rising && sets < 2) {
            (sets++ == 0 ? events.Set1 : events.Set2) = when;
        }
    }

    void scanWindow(const ScanWindow& window, double date, double latitude, double lonFraction,
                    double tzDays);
};

void MoonScan::scanWindow(const ScanWindow& window, double date, double latitude,
                          double lonFraction, double tzDays) {
    const double day = date + window.dayOffset;
    // d0 counts days from J2000.0 to 0 h UT of the window's day, on the Julian calendar before
    // 1582; d moves that to local midnight.
    const double d0 = JulianDateAtMidnight(CivilDateOfDayCount(day), 1582) - 2451545.0;
    const double t0 = LocalSiderealAtMidnight(d0, tzDays, lonFraction);
    const double d = d0 + tzDays;
    const MoonPlace mp0 = RiseSetMoonPosition(d);
    MoonPlace mp1 = RiseSetMoonPosition(d + 0.5);
    MoonPlace mp2 = RiseSetMoonPosition(d + 1.0);
    // The interpolation needs increasing samples, so a sample that is not above its predecessor is
    // taken as wrapped past 2 pi and lifted by a turn.
    if (mp1.ra <= mp0.ra) {
        mp1.ra += kRiseSetTwoPi;
    }
    if (mp2.ra <= mp1.ra) {
        mp2.ra += kRiseSetTwoPi;
    }
    // The horizon depends on the moon's distance at midday: at 60 Earth radii the zenith distance
    // is 90.567 - 41.685 / 60 = 89.872 degrees.
    const AltitudeFunction altitude(latitude,
                                    std::cos((90.567 - 41.685 / mp1.distance) * kRiseSetDr));

    // The window starts where the moon stands at its first hour (at 21 h for the previous
    // day), not at 0 h: by 21 h it has moved some ten degrees.
    const double pStart = window.firstHour / 24.0;
    double a0 = Interp(mp0.ra, mp1.ra, mp2.ra, pStart);
    double dec0 = Interp(mp0.dec, mp1.dec, mp2.dec, pStart);
    double v0 = 0.0;
    for (int k = window.firstHour; k <= window.lastHour; ++k) {
        // Hour k runs from k / 24 to (k + 1) / 24 of the window's day; a0, dec0 and v0 carry its
        // start over from the previous hour.
        const double p = (k + 1) / 24.0;
        double a2 = Interp(mp0.ra, mp1.ra, mp2.ra, p);
        const double dec2 = Interp(mp0.dec, mp1.dec, mp2.dec, p);
        if (a2 < a0) {
            a2 += kRiseSetTwoPi;
        }
        const double h0 = t0 + k * kRiseSetK1 - a0;
        const double h2 = t0 + (k + 1) * kRiseSetK1 - a2;
        if (k == window.firstHour) {
            v0 = altitude(h0, dec0);
        }
        const double v2 = altitude(h2, dec2);
        if (const auto crossing = CrossingDuringHour(altitude, k, {h0, dec0, v0}, {h2, dec2, v2})) {
            riseFound = riseFound || crossing->rising;
            setFound = setFound || crossing->setting;
            // Events are local date-time values on the window's own day, so crossings in the outer
            // windows carry the neighbouring date.
            store(crossing->rising, day + crossing->minuteOfDay / 1440.0);
        }
        a0 = a2;
        dec0 = dec2;
        v0 = v2;
        lastAltitude = v2;
    }
}

} // namespace

double MoonAgeDays(double utc) {
    // FloatMod keeps the sign of its value: one day before the reference gives -1, and adding a
    // month makes it 28.53.
    double age = FloatMod(kSynodicMonthDays, utc - kReferenceNewMoon);
    if (age < 0.0) {
        age += kSynodicMonthDays;
    }
    return age;
}

double MoonAgeDays() {
    return MoonAgeDays(UtcNow());
}

int MoonPhaseIndex(double utc) {
    // An age of 10 days gives 10 * 27 / 29.53 ≈ 9.14, which is index 9; ages near a full month
    // round up to 27.
    return static_cast<int>(std::nearbyint(MoonAgeDays(utc) * 27.0 / kSynodicMonthDays));
}

int MoonPhaseIndex() {
    return MoonPhaseIndex(UtcNow());
}

std::string_view MoonPhaseName(double utc) {
    const double age = MoonAgeDays(utc);
    std::string_view name = kPhases.front().name;
    // The ranges ascend, so the last start not above the age wins: age 15.0 stops at Full Moon and
    // 29.3 reaches the final New Moon. A NaN age keeps the first name.
    for (const PhaseRange& range : kPhases) {
        if (age >= range.fromAge) {
            name = range.name;
        }
    }
    return name;
}

std::string_view MoonPhaseName() {
    return MoonPhaseName(UtcNow());
}

TMoonEquatorial MoonEquatorial(double t) {
    using std::sin;
    // l0 stays in turns while the other angles become radians; dl and n are in arcseconds, so they
    // are divided by 1296000 per turn or by 206264.8062 per radian.
    const double l0 = Frac(0.606433 + 1336.855225 * t);
    const double l = kTwoPi * Frac(0.374897 + 1325.552410 * t);
    const double ls = kTwoPi * Frac(0.993133 + 99.997361 * t);
    const double d = kTwoPi * Frac(0.827361 + 1236.853086 * t);
    const double f = kTwoPi * Frac(0.259086 + 1342.227825 * t);
    const double dl = 22640 * sin(l) - 4586 * sin(l - 2 * d) + 2370 * sin(2 * d) +
                      769 * sin(2 * l) - 668 * sin(ls) - 412 * sin(2 * f) -
                      212 * sin(2 * l - 2 * d) - 206 * sin(l + ls - 2 * d) + 192 * sin(l + 2 * d) -
                      165 * sin(ls - 2 * d) - 125 * sin(d) - 110 * sin(l + ls) + 148 * sin(l - ls) -
                      55 * sin(2 * f - 2 * d);
    const double sArg = f + (dl + 412 * sin(2 * f) + 541 * sin(ls)) / 206264.8062;
    const double h = f - 2 * d;
    const double n = -526 * sin(h) + 44 * sin(l + h) - 31 * sin(h - l) - 23 * sin(ls + h) +
                     11 * sin(h - ls) - 25 * sin(f - 2 * l) + 21 * sin(f - l);
    const double lambda = kTwoPi * Frac(l0 + dl / 1296000);
    const double beta = (18520 * sin(sArg) + n) / 206264.8062;
    const double x = std::cos(beta) * std::cos(lambda);
    const double v = std::cos(beta) * std::sin(lambda);
    const double w = std::sin(beta);
    const double y = 0.917482062 * v - 0.397777156 * w;
    const double z = 0.397777156 * v + 0.917482062 * w;
    const double rho = std::sqrt(1 - z * z);
    // atan(y / (x + rho)) is half the right ascension, so 7.6394 = 24 / pi gives hours in
    // -12..+12; 57.2958 turns the declination into degrees.
    return {7.639437268410976 * std::atan(y / (x + rho)), 57.29577951308232 * std::atan(z / rho)};
}

double LocalMeanSiderealHours(double mjd, double longitude) {
    // UT hours come from the MJD's fraction, and t0 counts Julian centuries from J2000.0 to the
    // preceding 0 h; longitude / 15 adds hours east before 24 * Frac wraps the sum.
    const double mjd0 = Int(mjd);
    const double ut = (mjd - mjd0) * 24;
    const double t0 = (mjd0 - 51544.5) / 36525;
    const double gmst = 6.6973745583 + 1.0027379093 * ut +
                        (8640184.812866 + (0.093104 - 0.0000062 * t0) * t0) * t0 / 3600;
    return 24 * Frac((gmst + longitude / 15) / 24);
}

TSubLunarPoint SubLunarPoint(double utc) {
    const double jd = JulianDateOf(utc);
    const TMoonEquatorial moon = MoonEquatorial((jd - 2451545) / 36525);
    // Greenwich sidereal time minus right ascension, in degrees: with right ascension in -12..+12
    // hours the difference lies in -180..540, so one step each way brings it into [0, 360].
    double h = (LocalMeanSiderealHours(jd - 2400000.5, 0) - moon.rightAscension) * 15;
    if (h < 0) {
        h += 360;
    }
    if (h > 360) {
        h -= 360;
    }
    return {moon.declination, h};
}

TSubLunarPoint SubLunarPoint() {
    return SubLunarPoint(UtcNow());
}

TRiseSetResult MoonRiseSet(double date, double latitude, double longitude, double tz,
                           TMoonEvents& events) {
    events = TMoonEvents{};
    MoonScan scan{events};
    for (const ScanWindow& window : kWindows) {
        // Int(date) drops the time of day; longitude and tz are passed as fractions of a turn and
        // of a day.
        scan.scanWindow(window, Int(date), latitude, longitude / 360.0, tz / 24.0);
    }
    return RiseSetResult(scan.riseFound, scan.setFound, scan.lastAltitude);
}

} // namespace zonara
