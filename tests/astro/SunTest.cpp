// Time helpers and the map's sun model.

#include "astro/Sun.h"

#include "AstroTestSupport.h"
#include "ReferenceEphemeris.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace zonara {
namespace {

using namespace astro_test;

TEST(FloatMod, KeepsTheSignOfTheValue) {
    struct Row {
        double divisor, value, expected;
    };
    const Row rows[] = {{24, -1, -1}, {24, 25, 1},      {24, 23.5, 23.5},
                        {24, 48, 0},  {360, -370, -10}, {29.5, 59.75, 0.75}};
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(FloatMod(r.divisor, r.value), r.expected) << r.divisor << ", " << r.value;
    }
}

TEST(JulianDateOf, KnownEpochs) {
    EXPECT_DOUBLE_EQ(JulianDateOf(DateTime(2000, 1, 1, 12)), 2451545.0);
    EXPECT_DOUBLE_EQ(JulianDateOf(0.0), 2415018.5);
    // Meeus example 7.a: 1957 October 4.81 = JD 2436116.31.
    EXPECT_NEAR(JulianDateOf(DateTime(1957, 10, 4) + 0.81), 2436116.31, 1e-9);
}

TEST(GreenwichSiderealHours, MatchesMeanSiderealTime) {
    // 2026 every 7 h 13 min, against Meeus 12.4: the linear series differs by under 10 ms of
    // time.
    double worst = 0.0;
    for (double t = DateTime(2026, 1, 1); t < DateTime(2027, 1, 1); t += 7.0 / 24 + 13.0 / 1440) {
        const double g = GreenwichSiderealHours(t);
        ASSERT_GE(g, 0.0);
        ASSERT_LT(g, 24.0);
        const double ref = reference::MeanSiderealDeg(JulianDateOf(t)) / 15.0;
        worst = std::max(worst, std::abs(AngleDiff(g * 15.0, ref * 15.0)) / 15.0);
    }
    EXPECT_LT(worst * 3600.0, 0.01) << "seconds";
    // Before 2000 the remainder keeps the sign of the day count: the same angle less 24 h.
    // Meeus example 12.a: 1987 April 10, 0h UT is 13h10m46.3668s.
    EXPECT_NEAR(GreenwichSiderealHours(DateTime(1987, 4, 10)) + 24.0,
                13.0 + 10.0 / 60 + 46.3668 / 3600, 1e-6);
}

// The map's declination and hour angle against the reference sun over 2026, every 5 h 7 min.
TEST(SunMapModel, MatchesReferenceSunOver2026) {
    double worstDec = 0.0;
    double worstHa = 0.0;
    for (double t = DateTime(2026, 1, 1); t < DateTime(2027, 1, 1); t += 5.0 / 24 + 7.0 / 1440) {
        const TSubSolarPoint sun = SubSolarPointAt(t);
        const double jd = JulianDateOf(t);
        const reference::Equatorial ref = reference::SunAt(jd);
        const double refHa = reference::MeanSiderealDeg(jd) - ref.raDeg;
        ASSERT_GT(sun.hourAngle, 0.0);
        ASSERT_LE(sun.hourAngle, 360.0);
        worstDec = std::max(worstDec, std::abs(sun.declination - ref.decDeg));
        worstHa = std::max(worstHa, std::abs(AngleDiff(sun.hourAngle, refHa)));
    }
    std::cout << "[ figures  ] map sun model: worst declination " << worstDec
              << " deg, worst hour angle " << worstHa << " deg\n";
    EXPECT_LT(worstDec, 0.02);
    EXPECT_LT(worstHa, 0.05); // the equation-of-time series is good to about 8 s
}

TEST(SunMapModel, SolsticeEquinoxAndNoon) {
    EXPECT_NEAR(SunDeclination(21, 6, 2026, 8.4), 23.44, 0.01);
    EXPECT_NEAR(SunDeclination(20, 3, 2026, 14.77), 0.0, 0.01);
    EXPECT_NEAR(SunDeclination(21, 12, 2026, 20.83), -23.44, 0.01);
    // 15 April: the equation of time is within a few seconds of 0, so noon UT puts the sun
    // over Greenwich (just below 360 or just above 0) and 18:00 UT over 90 W.
    EXPECT_NEAR(AngleDiff(SunHourAngle(15, 4, 2026, 12.0), 360.0), 0.0, 0.02);
    EXPECT_NEAR(SunHourAngle(15, 4, 2026, 18.0), 90.0, 0.02);
}

TEST(SunMapModel, SubSolarPointReadsWholeSecondsOfTheClock) {
    const double t = DateTime(2026, 7, 4, 9, 30, 15);
    const TSubSolarPoint whole = SubSolarPointAt(t);
    const TSubSolarPoint withMs = SubSolarPointAt(t + 0.75 / 86400.0);
    EXPECT_EQ(whole.declination, withMs.declination);
    EXPECT_EQ(whole.hourAngle, withMs.hourAngle);
    const double hours = 9 + 30 / 60.0 + 15 / 3600.0;
    EXPECT_EQ(whole.declination, SunDeclination(4, 7, 2026, hours));
    EXPECT_EQ(whole.hourAngle, SunHourAngle(4, 7, 2026, hours));
    // 23:59:59.9996 rounds to the next day's midnight rather than second 60.
    const TSubSolarPoint rolled = SubSolarPointAt(DateTime(2026, 7, 5) - 0.0004 / 86400.0);
    EXPECT_EQ(rolled.hourAngle, SunHourAngle(5, 7, 2026, 0.0));
}

TEST(SunElevation, PointsOnTheSphere) {
    struct Row {
        const char* name;
        double hourAngle, longitude, latitude, declination, expected;
    };
    const Row rows[] = {
        {"under the sun", 45, -45, 20, 20, 90},
        {"antipode", 45, 135, -20, 20, -90},
        {"quarter turn away", 300, 150, 0, 0, 0},
        {"pole at equinox", 10, 0, 90, 0, 0},
        {"pole at solstice", 10, 0, 90, 23.44, 23.44},
        {"letterbox row beyond the pole", 0, 180, 100, 0, 10}, // = latitude 80 at longitude 0
    };
    for (const Row& r : rows) {
        const double e = SunElevation(r.hourAngle, r.longitude, r.latitude, r.declination);
        EXPECT_NEAR(e, r.expected, 1e-9) << r.name;
    }
    // Rounding can push the sine past 1 at the sub-solar point; that must not give NaN.
    for (double dec = -23.5; dec <= 23.5; dec += 0.01) {
        ASSERT_FALSE(std::isnan(SunElevation(360.0, 0.0, dec, dec))) << dec;
    }
}

TEST(UtcNow, FollowsTheSystemClockUnlessOverridden) {
    using namespace std::chrono;
    const double system =
        25569.0 +
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 86400000.0;
    EXPECT_NEAR(UtcNow(), system, 5.0 / 86400.0);
    {
        ScopedUtcNowOverride outer(DateTime(2026, 3, 20, 14, 46));
        EXPECT_EQ(UtcNow(), DateTime(2026, 3, 20, 14, 46));
        {
            ScopedUtcNowOverride inner(DateTime(2000, 1, 1));
            EXPECT_EQ(UtcNow(), DateTime(2000, 1, 1));
            inner.set(DateTime(2000, 1, 2));
            EXPECT_EQ(UtcNow(), DateTime(2000, 1, 2));
        }
        EXPECT_EQ(UtcNow(), DateTime(2026, 3, 20, 14, 46));
    }
    EXPECT_NEAR(UtcNow(), system, 5.0 / 86400.0);
}

} // namespace
} // namespace zonara
