// Moon phase and the map's moon model.

#include "astro/Moon.h"

#include "AstroTestSupport.h"
#include "ReferenceEphemeris.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace zonara {
namespace {

using namespace astro_test;

// MoonAgeDays gives 0 here, as the first row checks, so every other row's age is its offset from
// this instant.
const double kReferenceNewMoon = DateTime(2022, 9, 25, 17, 54);

TEST(MoonPhase, AgeIndexAndName) {
    struct Row {
        const char* name;
        double utc;
        double age;
        int index;
        const char* phase;
    };
    const double s = kSynodicMonthDays;
    // Ages wrap into one lunation in both directions: one day before gives s - 1, and 40 lunations
    // either way fall back to the offset. The index is not the whole days of age: 29.2 days gives
    // 27, and s - 1 gives 26.
    const Row rows[] = {
        {"reference new moon", kReferenceNewMoon, 0.0, 0, "New Moon"},
        {"full", kReferenceNewMoon + 14.77, 14.77, 14, "Full Moon"},
        {"late in the lunation", kReferenceNewMoon + 29.2, 29.2, 27, "New Moon"},
        {"a day before the reference", kReferenceNewMoon - 1.0, s - 1.0, 26, "Waning Crescent"},
        {"many lunations later", kReferenceNewMoon + 40 * s + 7.5, 7.5, 7, "First Quarter Moon"},
        {"many lunations earlier", kReferenceNewMoon - 40 * s + 22.5, 22.5, 21,
         "Last Quarter Moon"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(MoonAgeDays(r.utc), r.age, 1e-6);
        EXPECT_EQ(MoonPhaseIndex(r.utc), r.index);
        EXPECT_EQ(MoonPhaseName(r.utc), r.phase);
    }
}

TEST(MoonPhase, NameBoundaries) {
    struct Row {
        double age;
        const char* below;
        const char* from;
    };
    // Each age is a boundary between two names, checked 1e-6 days on either side. "New Moon"
    // covers both ends of the lunation, below 0.4 and from 29.1.
    const Row rows[] = {
        {0.4, "New Moon", "Waxing Crescent"},
        {7.1, "Waxing Crescent", "First Quarter Moon"},
        {7.9, "First Quarter Moon", "Waxing Gibbous"},
        {14.6, "Waxing Gibbous", "Full Moon"},
        {15.4, "Full Moon", "Waning Gibbous"},
        {22.1, "Waning Gibbous", "Last Quarter Moon"},
        {22.9, "Last Quarter Moon", "Waning Crescent"},
        {29.1, "Waning Crescent", "New Moon"},
    };
    const double epsilon = 1e-6;
    for (const Row& r : rows) {
        EXPECT_EQ(MoonPhaseName(kReferenceNewMoon + r.age - epsilon), r.below) << r.age;
        EXPECT_EQ(MoonPhaseName(kReferenceNewMoon + r.age + epsilon), r.from) << r.age;
    }
}

TEST(MoonPhase, WithoutArgumentsReadsUtcNow) {
    // With the current time held at full moon by clock, each no-argument form must equal its
    // explicit-time form.
    ScopedUtcNowOverride clock(kReferenceNewMoon + 14.77);
    EXPECT_EQ(MoonAgeDays(), MoonAgeDays(kReferenceNewMoon + 14.77));
    EXPECT_EQ(MoonPhaseIndex(), 14);
    EXPECT_EQ(MoonPhaseName(), "Full Moon");
    EXPECT_EQ(SubLunarPoint().hourAngle, SubLunarPoint(kReferenceNewMoon + 14.77).hourAngle);
}

// The mean lunation differs from the true one by up to about 0.7 days; over 2026 the age stays
// that close to the one the reference's sun-moon elongation gives.
TEST(MoonPhase, AgeFollowsTheRealMoon) {
    double worst = 0.0;
    for (double t = DateTime(2026, 1, 1); t < DateTime(2027, 1, 1); t += 0.25) {
        const double jd = JulianDateOf(t);
        const double elongation =
            reference::MoonEclipticTt(jd).lonDeg - reference::SunLongitudeDeg(jd);
        // The longitude difference lies in (-360, 360), so adding 720 keeps fmod's argument
        // positive. For example, a moon at 10 deg and a sun at 350 deg give 380, which becomes 20
        // deg, or 20/360 of a lunation.
        const double refAge = std::fmod(elongation + 720.0, 360.0) / 360.0 * kSynodicMonthDays;
        double diff = MoonAgeDays(t) - refAge;
        // Folds the difference to the nearest whole lunation. A model age of 29.4 against a
        // reference of 0.1 gives 29.3, and subtracting one lunation leaves about -0.23 days.
        diff -= kSynodicMonthDays * std::round(diff / kSynodicMonthDays);
        worst = std::max(worst, std::abs(diff));
    }
    std::cout << "[ figures  ] moon age against the real lunation: worst " << worst << " days\n";
    EXPECT_LT(worst, 0.8);
}

// The map's moon against the reference over 2026 every 3 h 7 min: the short series is good to
// about a tenth of a degree.
TEST(MoonMapModel, MatchesReferenceMoonOver2026) {
    double worstDec = 0.0;
    double worstRa = 0.0;
    double worstHa = 0.0;
    // A step of 3 h 7 min moves the sampled hour of day forward each time, so the samples are not
    // tied to a few fixed hours.
    for (double t = DateTime(2026, 1, 1); t < DateTime(2027, 1, 1); t += 3.0 / 24 + 7.0 / 1440) {
        const double jd = JulianDateOf(t);
        // MoonEquatorial takes Julian centuries counted from JD 2451545.0. Its right ascension is
        // in hours in -12..12, hence the factor of 15 below.
        const TMoonEquatorial moon = MoonEquatorial((jd - 2451545.0) / 36525.0);
        const reference::Equatorial ref = reference::MoonAt(jd);
        ASSERT_GE(moon.rightAscension, -12.0);
        ASSERT_LE(moon.rightAscension, 12.0);
        worstDec = std::max(worstDec, std::abs(moon.declination - ref.decDeg));
        worstRa = std::max(worstRa, std::abs(AngleDiff(moon.rightAscension * 15.0, ref.raDeg)));

        const TSubLunarPoint point = SubLunarPoint(t);
        ASSERT_GE(point.hourAngle, 0.0);
        ASSERT_LE(point.hourAngle, 360.0);
        // The sub-lunar declination must be exactly the series value, not merely close to it.
        EXPECT_EQ(point.declination, moon.declination);
        worstHa = std::max(
            worstHa,
            std::abs(AngleDiff(point.hourAngle, reference::MeanSiderealDeg(jd) - ref.raDeg)));
    }
    std::cout << "[ figures  ] map moon model: worst declination " << worstDec
              << " deg, right ascension " << worstRa << " deg, hour angle " << worstHa << " deg\n";
    EXPECT_LT(worstDec, 0.1);
    EXPECT_LT(worstRa, 0.15);
    EXPECT_LT(worstHa, 0.15);
}

TEST(LocalMeanSiderealHours, MatchesReferenceWithLongitude) {
    struct Row {
        double utc;
        double longitude;
    };
    const Row rows[] = {{DateTime(2026, 3, 20, 14, 46), 0.0},
                        {DateTime(2026, 6, 21, 3, 0), -73.5673},
                        {DateTime(2026, 12, 21, 23, 59), 151.2093},
                        {DateTime(2026, 9, 23, 12, 0), 179.9}};
    for (const Row& r : rows) {
        // LocalMeanSiderealHours takes a Julian date minus 2400000.5 and an east-positive
        // longitude, matching the reference, which adds that longitude to its Greenwich angle.
        const double mjd = JulianDateOf(r.utc) - 2400000.5;
        const double lmst = LocalMeanSiderealHours(mjd, r.longitude);
        EXPECT_GE(lmst, 0.0);
        EXPECT_LT(lmst, 24.0);
        const double ref = reference::MeanSiderealDeg(JulianDateOf(r.utc)) + r.longitude;
        EXPECT_NEAR(AngleDiff(lmst * 15.0, ref), 0.0, 1e-4) << r.utc << " " << r.longitude;
    }
}

} // namespace
} // namespace zonara
