#pragma once
// Pieces shared by the hourly rise/set scans of the sun and the moon (internal to astro/).

#include "astro/AstroMath.h"
#include "astro/Sun.h"

#include <optional>

namespace zonara::astro_detail {

struct SkyPosition {
    double ra;  // right ascension, radians
    double dec; // declination, radians
};

// Local sidereal time at local midnight in radians (may exceed 2 pi or be negative; only its
// cosine matters). d0: days from J2000.0 to 0 h UT of the date; tzDays and lonFraction as
// tz / 24 and longitude / 360.
inline double LocalSiderealAtMidnight(double d0, double tzDays, double lonFraction) {
    return Frac((24110.5 + 8640184.813 * d0 / 36525.0 + 86636.6 * tzDays + 86400.0 * lonFraction) /
                86400.0) *
           360.0 * kRiseSetDr;
}

// Altitude function of the scan: positive above the horizon that z = cos(zenith distance) sets.
struct AltitudeFunction {
    double sinLat;
    double cosLat;
    double z;

    AltitudeFunction(double latitudeDeg, double horizonZ)
        : sinLat(std::sin(latitudeDeg * kRiseSetDr)), cosLat(std::cos(latitudeDeg * kRiseSetDr)),
          z(horizonZ) {}
    double operator()(double hourAngle, double dec) const {
        return sinLat * std::sin(dec) + cosLat * std::cos(dec) * std::cos(hourAngle) - z;
    }
};

// Fraction of the hour (normally 0..1) where the parabola through v0 (start), v1 (middle)
// and v2 (end) crosses zero; nothing when it has no real root.
inline std::optional<double> CrossingInHour(double v0, double v1, double v2) {
    const double a = 2.0 * v2 - 4.0 * v1 + 2.0 * v0;
    const double b = 4.0 * v1 - 3.0 * v0 - v2;
    double disc = b * b - 4.0 * a * v0;
    if (disc < 0.0) {
        return std::nullopt;
    }
    if (a == 0.0) {
        // A straight line; the quadratic formula would divide by zero.
        return -v0 / b;
    }
    disc = std::sqrt(disc);
    double e = (-b + disc) / (2.0 * a);
    if (e > 1.0 || e < 0.0) {
        e = (-b - disc) / (2.0 * a);
    }
    return e;
}

// Minutes after midnight of an event at hour k plus fraction e, truncated to the whole minute.
inline double EventMinuteOfDay(int k, double e) {
    const double tau = k + e;
    return 60.0 * Int(tau) + Int(Frac(tau) * 60.0);
}

// One end of a scan hour: where the body stands and its altitude function's value there.
struct ScanPoint {
    double hourAngle;
    double dec;
    double altitude;
};

struct HorizonCrossing {
    bool rising;  // from below the horizon to above it
    bool setting; // from above to below
    double minuteOfDay;
};

// The crossing of the horizon within hour k, between its start and its end, if there is one.
inline std::optional<HorizonCrossing> CrossingDuringHour(const AltitudeFunction& altitude, int k,
                                                         const ScanPoint& start,
                                                         const ScanPoint& end) {
    if (Sign(start.altitude) == Sign(end.altitude)) {
        return std::nullopt;
    }
    const double middle =
        altitude((start.hourAngle + end.hourAngle) / 2.0, (start.dec + end.dec) / 2.0);
    const std::optional<double> e = CrossingInHour(start.altitude, middle, end.altitude);
    if (!e) {
        return std::nullopt;
    }
    return HorizonCrossing{start.altitude < 0.0 && end.altitude > 0.0,
                           start.altitude > 0.0 && end.altitude < 0.0, EventMinuteOfDay(k, *e)};
}

inline TRiseSetResult RiseSetResult(bool riseFound, bool setFound, double lastAltitude) {
    if (!riseFound && !setFound) {
        if (lastAltitude > 0.0) {
            return rsUpAllDay;
        }
        return lastAltitude < 0.0 ? rsDownAllDay : rsBoth;
    }
    if (riseFound && setFound) {
        return rsBoth;
    }
    return riseFound ? rsNoSet : rsNoRise;
}

} // namespace zonara::astro_detail
