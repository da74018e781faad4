#pragma once
// An independent, more accurate sun and moon ephemeris for checking the product's low-precision
// series: the sun after Meeus, "Astronomical Algorithms" (2nd ed.), ch. 25 (about 0.01 deg),
// the moon after ch. 47 with the larger terms of tables 47.A/B (about 0.01 deg), mean sidereal
// time after ch. 12, rise and set at the standard altitudes of ch. 15. Positions are geocentric
// and apparent (nutation in longitude and obliquity to first order); Delta T = 69 s (2026).

#include <vector>

namespace zonara::reference {

struct Equatorial {
    double raDeg;
    double decDeg;
    double distanceKm; // moon only
};

struct Ecliptic {
    double lonDeg;
    double latDeg;
    double distanceKm;
};

double JulianDayOfDateTime(double dateTime); // days since 1899-12-30 -> JD (UT)
double MeanSiderealDeg(double jdUt);         // Greenwich mean sidereal time, degrees [0, 360)
Equatorial SunAt(double jdUt);
double SunLongitudeDeg(double jdUt);  // apparent ecliptic longitude
Ecliptic MoonEclipticTt(double jdTt); // geometric, mean equinox of date, no nutation
Equatorial MoonAt(double jdUt);

enum class Body { Sun, Moon };

struct Crossing {
    double localTime;        // date-time value, local clock
    bool rising;             // crossing upwards
    double rateDegPerMinute; // |d altitude / dt| at the crossing
};

// Altitude above the body's standard rise/set altitude (degrees) at a local instant.
double AltitudeAboveHorizon(Body body, double localTime, double latitude, double longitude,
                            double tz);

// Every rise and set between two local instants, in time order (10-minute steps, then
// bisection to well under a second).
std::vector<Crossing> Crossings(Body body, double fromLocal, double toLocal, double latitude,
                                double longitude, double tz);

} // namespace zonara::reference
