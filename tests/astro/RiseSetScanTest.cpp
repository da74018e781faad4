// The hour test shared by the sun and moon scans.

#include "astro/RiseSetScan.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zonara::astro_detail {
namespace {

TEST(RiseSetScan, EventTimesAreTruncatedToTheMinute) {
    struct Row {
        int hour;
        double fraction;
        double minutes;
    };
    const Row rows[] = {
        {6, (42 * 60 + 59) / 3600.0, 6 * 60 + 42}, // 06:42:59 is 06:42
        {6, 0.7, 6 * 60 + 42},                     // 06:42:00
        {23, 0.99999, 23 * 60 + 59},
        {0, 0.0, 0},
        {5, 1.0, 6 * 60}, // a crossing at the very end of the hour
    };
    for (const Row& r : rows) {
        EXPECT_EQ(EventMinuteOfDay(r.hour, r.fraction), r.minutes) << r.hour << " " << r.fraction;
    }
}

TEST(RiseSetScan, CrossingInHour) {
    // Parabola v(e) = (e - 0.25)(e + 2): roots 0.25 (in the hour) and -2.
    const auto v = [](double e) {
        return (e - 0.25) * (e + 2.0);
    };
    EXPECT_NEAR(*CrossingInHour(v(0), v(0.5), v(1)), 0.25, 1e-12);
    // A straight line (no curvature) has its root found rather than a division by zero.
    const std::optional<double> linear = CrossingInHour(-0.5, 0.0, 0.5);
    ASSERT_TRUE(linear.has_value());
    EXPECT_EQ(*linear, 0.5);
    // A parabola that dips towards the horizon without reaching it has no crossing.
    EXPECT_FALSE(CrossingInHour(1.0, 0.2, 1.0).has_value());
}

TEST(RiseSetScan, ResultCodes) {
    EXPECT_EQ(RiseSetResult(true, true, -1.0), rsBoth);
    EXPECT_EQ(RiseSetResult(false, true, -1.0), rsNoRise);
    EXPECT_EQ(RiseSetResult(true, false, 1.0), rsNoSet);
    EXPECT_EQ(RiseSetResult(false, false, -0.1), rsDownAllDay);
    EXPECT_EQ(RiseSetResult(false, false, 0.1), rsUpAllDay);
    EXPECT_EQ(RiseSetResult(false, false, 0.0), rsBoth);
}

} // namespace
} // namespace zonara::astro_detail
