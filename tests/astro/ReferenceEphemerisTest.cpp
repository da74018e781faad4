// The reference ephemeris against the worked examples of Meeus, "Astronomical Algorithms",
// 2nd ed., so that a typo in its tables cannot hide behind the comparisons that use it.

#include "ReferenceEphemeris.h"

#include <gtest/gtest.h>

namespace zonara::reference {
namespace {

constexpr double kDeltaT = 69.0 / 86400.0;

TEST(ReferenceEphemeris, MoonMatchesMeeusExample47a) {
    // 1992 April 12, 0h TD: lambda 133.162655, beta -3.229126, distance 368409.7 km.
    const Ecliptic moon = MoonEclipticTt(2448724.5);
    EXPECT_NEAR(moon.lonDeg, 133.162655, 0.0005);
    EXPECT_NEAR(moon.latDeg, -3.229126, 0.0005);
    EXPECT_NEAR(moon.distanceKm, 368409.7, 1.0);
}

TEST(ReferenceEphemeris, SunMatchesMeeusExample25a) {
    // 1992 October 13, 0h TD: alpha 198.38083, delta -7.78507.
    const Equatorial sun = SunAt(2448908.5 - kDeltaT);
    EXPECT_NEAR(sun.raDeg, 198.38083, 0.0005);
    EXPECT_NEAR(sun.decDeg, -7.78507, 0.0005);
}

TEST(ReferenceEphemeris, SiderealTimeMatchesMeeusExample12a) {
    // 1987 April 10, 0h UT: 13h10m46.3668s.
    EXPECT_NEAR(MeanSiderealDeg(2446895.5), 197.693195, 1e-6);
}

} // namespace
} // namespace zonara::reference
