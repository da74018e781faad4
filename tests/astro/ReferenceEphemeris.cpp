/*
 * Computes the reference sun and moon positions, and from them rise and set times found by
 * scanning altitude. SunAt and MoonAt shift UT Julian days to TT by a fixed offset, sum
 * trigonometric series for ecliptic longitude, add nutation in longitude, and rotate to equatorial
 * coordinates with the true obliquity. AltitudeAboveHorizon turns a local date-time into UT with
 * tz, combines the body's position with mean sidereal time, and subtracts the body's standard
 * altitude, so zero marks a rise or set. Crossings samples that altitude and bisects each sign
 * change. Nothing is stateful; the functions share only the constant term tables.
 */
#include "ReferenceEphemeris.h"

#include <cmath>
#include <numbers>

namespace zonara::reference {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
// This is 69 s expressed in days, added to a UT Julian day to get TT.
constexpr double kDeltaTDays = 69.0 / 86400.0;

// fmod keeps the sign of its argument, so negatives are shifted up: -30 gives 330, and 725 gives
// 5.
double Norm360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// Counts centuries of 36525 days from JD 2451545.0; every series below is a polynomial in this
// value.
double Centuries(double jd) {
    return (jd - 2451545.0) / 36525.0;
}

struct Nutation {
    double dPsiDeg;
    double epsDeg; // true obliquity
};

// Both outputs come from a single term in omega, which is linear in t. eps0 is 23 deg 26 min plus
// a cubic in t given in arcseconds.
Nutation NutationAt(double t) {
    const double omega = 125.04452 - 1934.136261 * t;
    const double eps0 =
        23.0 + 26.0 / 60.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 3600.0;
    return {-0.00478 * std::sin(omega * kDeg), eps0 + 0.00256 * std::cos(omega * kDeg)};
}

// Rotates ecliptic coordinates by the obliquity, and atan2 keeps the right ascension quadrant. For
// example, l = 90 and b = 0 give ra = 90 and dec = e. Distance passes through unchanged.
Equatorial ToEquatorial(double lonDeg, double latDeg, double epsDeg, double distanceKm) {
    const double l = lonDeg * kDeg;
    const double b = latDeg * kDeg;
    const double e = epsDeg * kDeg;
    const double ra =
        std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l));
    const double dec =
        std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l));
    return {Norm360(ra / kDeg), dec / kDeg, distanceKm};
}

// Table 47.A: multiples of D, M, M', F; coefficients of sin (longitude, 1e-6 deg) and cos
// (distance, 1e-3 km).
struct LonDistTerm {
    int d, m, mp, f;
    double sl, sr;
};
// Each argument is a whole-number mix of four angles. A term with m = ±1 or ±2 is scaled by e or
// e² through EccentricityFactor.
constexpr LonDistTerm kLonDist[] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};

// Table 47.B: multiples of D, M, M', F; coefficient of sin (latitude, 1e-6 deg).
struct LatTerm {
    int d, m, mp, f;
    double sb;
};
constexpr LatTerm kLat[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// The factor is 1 for m = 0, e for m = ±1 and e² otherwise. Every m in both tables lies within
// -2..2.
double EccentricityFactor(int m, double e) {
    const int n = m < 0 ? -m : m;
    return n == 0 ? 1.0 : (n == 1 ? e : e * e);
}

} // namespace

double JulianDayOfDateTime(double dateTime) {
    // Date-time 0 maps to JD 2415018.5, and 2026-01-01 (46023) maps to 2461041.5.
    return dateTime + 2415018.5;
}

double MeanSiderealDeg(double jdUt) {
    const double t = Centuries(jdUt);
    // The term linear in days includes the fractional day, so no separate hour-of-day term is
    // needed. JD 2446895.5 gives 197.693195.
    return Norm360(280.46061837 + 360.98564736629 * (jdUt - 2451545.0) + 0.000387933 * t * t -
                   t * t * t / 38710000.0);
}

double SunLongitudeDeg(double jdUt) {
    // The series is evaluated in TT. The result is the geometric longitude from l0 and the sine
    // series in m, then a constant and the nutation in longitude are added.
    const double t = Centuries(jdUt + kDeltaTDays);
    const double l0 = 280.46646 + t * (36000.76983 + 0.0003032 * t);
    const double m = (357.52911 + t * (35999.05029 - 0.0001537 * t)) * kDeg;
    const double c = (1.914602 - t * (0.004817 + 0.000014 * t)) * std::sin(m) +
                     (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    return Norm360(l0 + c - 0.00569 + NutationAt(t).dPsiDeg);
}

Equatorial SunAt(double jdUt) {
    // The sun has latitude 0, and its distance is left at 0, unused.
    return ToEquatorial(SunLongitudeDeg(jdUt), 0.0,
                        NutationAt(Centuries(jdUt + kDeltaTDays)).epsDeg, 0.0);
}

Ecliptic MoonEclipticTt(double jdTt) {
    // Five angle polynomials in t, in degrees, drive the sums below. a1 to a3 and lp feed the
    // extra terms. e scales the terms that contain m.
    const double t = Centuries(jdTt);
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    const double lp =
        218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 - t4 / 65194000.0;
    const double d =
        297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 - t4 / 113065000.0;
    const double m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0;
    const double mp =
        134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 - t4 / 14712000.0;
    const double f =
        93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 + t4 / 863310000.0;
    const double a1 = 119.75 + 131.849 * t;
    const double a2 = 53.09 + 479264.290 * t;
    const double a3 = 313.45 + 481266.484 * t;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;

    double sl = 0.0;
    double sr = 0.0;
    for (const LonDistTerm& term : kLonDist) {
        const double arg = (term.d * d + term.m * m + term.mp * mp + term.f * f) * kDeg;
        const double factor = EccentricityFactor(term.m, e);
        sl += term.sl * factor * std::sin(arg);
        sr += term.sr * factor * std::cos(arg);
    }
    double sb = 0.0;
    for (const LatTerm& term : kLat) {
        const double arg = (term.d * d + term.m * m + term.mp * mp + term.f * f) * kDeg;
        sb += term.sb * EccentricityFactor(term.m, e) * std::sin(arg);
    }
    sl += 3958 * std::sin(a1 * kDeg) + 1962 * std::sin((lp - f) * kDeg) + 318 * std::sin(a2 * kDeg);
    sb += -2235 * std::sin(lp * kDeg) + 382 * std::sin(a3 * kDeg) +
          175 * std::sin((a1 - f) * kDeg) + 175 * std::sin((a1 + f) * kDeg) +
          127 * std::sin((lp - mp) * kDeg) - 115 * std::sin((lp + mp) * kDeg);
    // The longitude is lp plus sl scaled to degrees, and the distance is 385000.56 km plus sr in
    // km. For JD 2448724.5 this gives about 133.1627 deg and 368409.7 km.
    return {Norm360(lp + sl / 1e6), sb / 1e6, 385000.56 + sr / 1000.0};
}

Equatorial MoonAt(double jdUt) {
    const double jdTt = jdUt + kDeltaTDays;
    const Ecliptic ecl = MoonEclipticTt(jdTt);
    const Nutation nut = NutationAt(Centuries(jdTt));
    // Nutation goes onto the longitude only; the latitude is left as computed.
    return ToEquatorial(ecl.lonDeg + nut.dPsiDeg, ecl.latDeg, nut.epsDeg, ecl.distanceKm);
}

double AltitudeAboveHorizon(Body body, double localTime, double latitude, double longitude,
                            double tz) {
    // tz is the hours to add to local time to get UT, so Montreal at 4 turns a 20:00 local time
    // into 00:00 UT.
    const double jdUt = JulianDayOfDateTime(localTime + tz / 24.0);
    const Equatorial pos = body == Body::Sun ? SunAt(jdUt) : MoonAt(jdUt);
    // Standard altitudes: -50' for the sun; 0.7275 x horizontal parallax - 34' for the moon.
    const double h0 =
        body == Body::Sun ? -0.8333 : 0.7275 * std::asin(6378.14 / pos.distanceKm) / kDeg - 0.5667;
    // The angle is not normalised; cos below does not need it to be.
    const double hourAngle = (MeanSiderealDeg(jdUt) + longitude - pos.raDeg) * kDeg;
    const double phi = latitude * kDeg;
    const double dec = pos.decDeg * kDeg;
    const double sinAlt =
        std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle);
    return std::asin(sinAlt) / kDeg - h0;
}

std::vector<Crossing> Crossings(Body body, double fromLocal, double toLocal, double latitude,
                                double longitude, double tz) {
    const auto alt = [&](double t) {
        return AltitudeAboveHorizon(body, t, latitude, longitude, tz);
    };
    // Sampling every 10 minutes, 30 halvings shrink the bracket to about 5.6e-7 s.
    constexpr double kStep = 10.0 / 1440.0;
    std::vector<Crossing> found;
    double t0 = fromLocal;
    double a0 = alt(t0);
    while (t0 < toLocal) {
        // The last step is clipped so sampling never passes toLocal.
        const double t1 = std::min(t0 + kStep, toLocal);
        const double a1 = alt(t1);
        // An altitude of exactly 0 counts as above the horizon.
        if ((a0 < 0) != (a1 < 0)) {
            double lo = t0;
            double hi = t1;
            for (int i = 0; i < 30; ++i) {
                const double mid = (lo + hi) / 2;
                ((alt(mid) < 0) == (a0 < 0) ? lo : hi) = mid;
            }
            const double when = (lo + hi) / 2;
            const double minute = 1.0 / 1440.0;
            // A central difference over ±1 minute gives the altitude rate in degrees per minute,
            // kept without sign.
            const double rate = std::abs(alt(when + minute) - alt(when - minute)) / 2.0;
            // Rising means the altitude was below zero at the start of the step.
            found.push_back({when, a0 < 0, rate});
        }
        t0 = t1;
        a0 = a1;
    }
    return found;
}

} // namespace zonara::reference
