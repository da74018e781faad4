// The shared rules of the weather record: compass, wind phrase, rounding, units, texts.

#include "weather/WeatherModel.h"

#include "WeatherTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zonara {
namespace {

// Up to 23 degrees is still N while 23.5 is NE; likewise 338 is NW and 338.5 is N. Both 360 and
// -10 wrap to N.
TEST(WindCompass8, SectorBoundariesBelongToTheLowerSector) {
    const struct {
        double degrees;
        const char* text;
    } rows[] = {{0, "N"},     {23, "N"},  {23.5, "NE"}, {68, "NE"}, {113, "E"},
                {158, "SE"},  {203, "S"}, {248, "SW"},  {293, "W"}, {338, "NW"},
                {338.5, "N"}, {360, "N"}, {-10, "N"},   {200, "S"}};
    for (const auto& row : rows)
        EXPECT_EQ(WindCompass8(row.degrees), row.text) << row.degrees << " degrees";
}

// WindPhrase reads the speed number, not its text: a zero or non-number speed gives "Calm"
// whatever the direction or gust. A gust of "0" or a non-number is left out, and an empty compass
// drops "from".
TEST(WindPhrase, CalmSpeedDirectionAndGust) {
    const struct {
        const char* name;
        const char *speedText, *speedNumber, *compass, *gust, *expected;
    } rows[] = {
        {"zero speed ignores direction and gust", "0 mph", "0", "NW", "20", "Calm"},
        {"non-number speed counts as zero", "-- mph", "--", "NW", "20", "Calm"},
        {"speed and direction", "12 mph", "12", "NW", "0", "12 mph from NW"},
        {"gust appended with unit", "12 mph", "12", "NW", "20", "12 mph from NW gusting to 20 mph"},
        {"no direction", "12 mph", "12", "", "", "12 mph"},
        {"non-number gust is no gust", "12 mph", "12", "W", "N/A", "12 mph from W"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WindPhrase(row.speedText, row.speedNumber, row.compass, row.gust, "mph"),
                  row.expected);
    }
}

// Ties go to the even neighbour: 0.5→0, 1.5→2, 2.5→2, -3.5→-4. Values off the tie, like 2.51→3,
// round normally.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int64_t expected;
    } rows[] = {{0.5, 0},   {1.5, 2}, {2.5, 2},   {-2.5, -2}, {-3.5, -4},
                {10.8, 11}, {9.0, 9}, {12.5, 12}, {-0.4, 0},  {2.51, 3}};
    for (const auto& row : rows)
        EXPECT_EQ(RoundHalfEven(row.value), row.expected) << row.value;
    // 3 m/s × 3.6 = 10.8 shows "11". 2.5 × 3.6 evaluates to 9.000000000000002 and still shows "9".
    EXPECT_EQ(RoundText(3.0 * 3.6), "11"); // 10.8 km/h
    EXPECT_EQ(RoundText(2.5 * 3.6), "9");  // 9.000000000000002 km/h
}

// NaN gives 0 and huge or infinite values give numbers beyond ±2^62. ShortestDecimal turns
// infinity into "0".
TEST(RoundHalfEven, HostileValuesStayDefined) {
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_GT(RoundHalfEven(1e300), int64_t(1) << 62);
    EXPECT_LT(RoundHalfEven(-std::numeric_limits<double>::infinity()), -(int64_t(1) << 62));
    EXPECT_EQ(ShortestDecimal(std::numeric_limits<double>::infinity()), "0");
}

TEST(WeatherUnits, EachProviderAndSystem) {
    const struct {
        TWeatherAPI provider;
        int units;
        TWeatherUnits expected;
    } rows[] = {
        {waTheWeatherCompany, 1, {"°C", "km", "kph", "mb", "mm"}},
        {waTheWeatherCompany, 0, {"°F", "mi", "mph", "inHg", "in"}},
        {waOpenWeatherMap, 1, {"°C", "m", "kph", "mb", "mm"}},
        {waOpenWeatherMap, 0, {"°F", "mi", "mph", "mb", "mm"}},
        {waTomorrowIo, 1, {"°C", "km", "kph", "kPa", "cm"}},
        {waTomorrowIo, 0, {"°F", "mi", "mph", "inHg", "in"}},
    };
    for (const auto& row : rows) {
        const TWeatherUnits u = WeatherUnitsFor(row.provider, row.units);
        // The five unit strings are joined, so a mismatch prints as one string. For example,
        // OpenWeatherMap metric gives "°Cmkphmbmm".
        EXPECT_EQ(u.T + u.D + u.S + u.P + u.R, row.expected.T + row.expected.D + row.expected.S +
                                                   row.expected.P + row.expected.R)
            << "provider " << int(row.provider) << " units " << row.units;
    }
}

TEST(WeatherTexts, TimeAndDateFormats) {
    // Dates are day counts with the time of day as a fraction: 16:05 is 965/1440 of a day.
    const double afternoon = 46370.0 + (16 * 60 + 5) / 1440.0; // Mon 2026-12-14 16:05
    const double morning = 46371.0 + (7 * 60 + 9 + 3 / 60.0) / 1440.0;
    EXPECT_EQ(WeatherTimeText(afternoon, false), "4:05 PM");
    EXPECT_EQ(WeatherTimeText(afternoon, true), "16:05");
    // Midnight shows as 12:00 AM and noon as 12:00 PM, while NoticeTimeText pads the hour and adds
    // seconds.
    EXPECT_EQ(WeatherTimeText(46370.0, false), "12:00 AM");
    EXPECT_EQ(WeatherTimeText(46370.5, false), "12:00 PM");
    EXPECT_EQ(NoticeTimeText(morning), "07:09:03 AM");
    EXPECT_EQ(WeatherDateText(46027.0), "Jan 05"); // 2026-01-05
    EXPECT_EQ(WeatherDayName(afternoon), "Monday");
}

// 46370.625 is the day plus 15/24, that is 15:00 UTC. Offsets with or without a colon are
// converted, fractional seconds are accepted, and a time with no zone counts as UTC. Month 13,
// other layouts, empty text and trailing junk fail.
TEST(WeatherTexts, Iso8601WithZones) {
    const struct {
        const char* text;
        bool ok;
        double utc;
    } rows[] = {
        {"2026-12-14T15:00:00Z", true, 46370.625},
        {"2026-12-14T10:00:00-0500", true, 46370.625},
        {"2026-12-14T10:00:00-05:00", true, 46370.625},
        {"2026-12-14T15:00:00.250Z", true, 46370.625},
        {"2026-12-14T15:00", true, 46370.625},
        {"2026-13-14T15:00:00Z", false, 0},
        {"14.12.2026 15:00", false, 0},
        {"", false, 0},
        {"2026-12-14T15:00:00Zjunk", false, 0},
    };
    for (const auto& row : rows) {
        double utc = 0;
        EXPECT_EQ(ParseIso8601Utc(row.text, utc), row.ok) << row.text;
        if (row.ok) {
            EXPECT_NEAR(utc, row.utc, 1e-5) << row.text;
        }
    }
}

TEST(WeatherTexts, LocalTimeFollowsTheComputersZone) {
    // tzset makes the C library reread TZ. Toronto is UTC−5 in December and UTC−4 in July, and
    // LocalToUtc undoes UtcToLocal.
    test::ScopedEnv tz("TZ", "America/Toronto");
    tzset();
    EXPECT_NEAR(UtcToLocal(46370.625), 46370.625 - 5.0 / 24, 1e-9);
    EXPECT_NEAR(LocalToUtc(46370.625 - 5.0 / 24), 46370.625, 1e-9);
    EXPECT_NEAR(UtcToLocal(46215.5), 46215.5 - 4.0 / 24, 1e-9); // July: daylight time
    test::ScopedEnv utc("TZ", "UTC");
    tzset();
    EXPECT_NEAR(UtcToLocal(46370.625), 46370.625, 1e-9);
}

} // namespace
} // namespace zonara
