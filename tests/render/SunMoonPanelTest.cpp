// The sun and moon panel: event times, the texts at ordinary and polar places and without a
// home location, moonrises on the day before, and the panel's size and image.
#include "render/SunMoonPanel.h"

#include "RenderTestSupport.h"
#include "astro/Moon.h"
#include "support/ScopedEnv.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>

namespace zonara {
namespace {

// Adds the time of day as a fraction of a day: 12:00 adds 720 / 1440 = 0.5 to the date's serial.
double At(int y, int m, int d, int hour, int minute) {
    return SerialOfDate(y, m, d) + (hour * 60 + minute) / 1440.0;
}

// The computer's zone for one scope: TZ set and the C library told, then both restored.
class ScopedZone {
public:
    // m_env is optional so the destructor can end ScopedEnv's scope, putting TZ back, before its
    // own tzset call. A plain member would be restored only after the destructor body had run,
    // which would leave the C library on the test's zone.
    explicit ScopedZone(const char* zone) : m_env(std::in_place, "TZ", zone) { tzset(); }
    ~ScopedZone() {
        m_env.reset();
        tzset();
    }
    // Copying is disabled because a copy would restore TZ a second time, from an outdated value.
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<test::ScopedEnv> m_env;
};

// The rows show that the weekday prefix is three spaces plus a two-letter day in brackets. A
// 24-hour clock pads the hour ("07:00") while a 12-hour clock does not ("6:05 AM"). Midnight reads
// 12:00 AM and noon 12:00 PM. A value of 0 gives an empty string even when a weekday is requested.
TEST(FormatEventTime, WeekdayPrefixAndClock) {
    struct Row {
        bool weekday;
        double value;
        bool time24;
        const char* text;
    };
    // 22 June 2026 is a Monday.
    const Row rows[] = {
        {true, At(2026, 6, 22, 23, 10), false, "   (Mo) 11:10 PM"},
        {true, At(2026, 6, 22, 23, 10), true, "   (Mo) 23:10"},
        {false, At(2026, 6, 21, 6, 5), false, "6:05 AM"},
        {false, At(2026, 6, 21, 0, 0), false, "12:00 AM"},
        {false, At(2026, 6, 21, 12, 0), false, "12:00 PM"},
        {true, At(2026, 6, 20, 7, 0), true, "   (Sa) 07:00"},
        {true, 0, false, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatEventTime(r.weekday, r.value, r.time24), r.text) << r.text;
}

// Stores a position, turns on the 24-hour clock and the moon, turns off the weather, and uses
// Liberation Sans with unit scales, so the texts and sizes depend only on the packaged font and
// the given place.
TSettings MoonSettings(double lat, double lon) {
    TSettings s(false, TSettingsEnvironment{});
    s.FLatitude = lat;
    s.FLongitude = lon;
    s.FShowTime24 = true;
    s.FDrawMoon = true;
    s.FDrawWeather = false;
    s.FMoonFontName = "Liberation Sans";
    s.FPanelFontName = "Liberation Sans";
    s.FMoonDisplayOverride = false;
    s.FMoonScaleFactor = 1.0;
    s.FCalScaleFactor = 1.0;
    s.FMoonPos = 0;
    s.FMoonMonIdx = 1;
    return s;
}

// tzHours counts hours west of UTC: UTC = local + tz / 24. For example, Montréal's winter noon
// with tz 5 is 17:00 UTC, and Tromsø uses -1 in winter and -2 in summer.
TPanelTime Local(double local, double tzHours) {
    return {TUtcTime::FromSerial(local + tzHours / 24.0), TLocalTime::FromSerial(local), tzHours};
}

TEST(SunMoonTexts, PolarDaysAndNights) {
    // Tromsø, Central European Time (UTC+1, tz -1).
    const TSettings tromso = MoonSettings(69.6492, 18.9553);
    // At 69.6° N the sun stays below the horizon at the December solstice and above it at the June
    // solstice, so neither day has a time.
    EXPECT_EQ(SunMoonTexts(tromso, Local(At(2026, 12, 21, 12, 0), -1)).sunLine,
              "Sun Rise/Set: Down all day");
    EXPECT_EQ(SunMoonTexts(tromso, Local(At(2026, 6, 21, 12, 0), -2)).sunLine,
              "Sun Rise/Set: Up all day");
    // Montréal in winter: both times.
    const TSunMoonTexts montreal =
        SunMoonTexts(MoonSettings(45.5017, -73.5673), Local(At(2026, 12, 21, 12, 0), 5));
    // rfind with position 0 is a prefix test: it returns 0 only when the line starts with the
    // given text.
    EXPECT_EQ(montreal.sunLine.rfind("Sun Rise/Set: 07:", 0), 0u) << montreal.sunLine;
    EXPECT_NE(montreal.sunLine.find(" - 16:"), std::string::npos) << montreal.sunLine;
}

TEST(SunMoonTexts, WithoutAHomeLocation) {
    // A computer in UTC: its zone names no place either.
    const ScopedZone zone("UTC");
    // Each pair has a zero latitude or longitude, and each produces the request for a position
    // instead of times.
    for (const auto& [lat, lon] :
         {std::pair{0.0, 0.0}, std::pair{0.0, 20.0}, std::pair{45.0, 0.0}}) {
        const TSunMoonTexts t =
            SunMoonTexts(MoonSettings(lat, lon), Local(At(2026, 6, 21, 12, 0), 0));
        EXPECT_EQ(t.sunLine, "Please enter Lat/Long in Preferences");
        EXPECT_EQ(t.rise1, "   No Lat/Long");
        EXPECT_EQ(t.set1, "   No Lat/Long");
        EXPECT_TRUE(t.rise2.empty() && t.set2.empty());
    }
}

// Minutes since midnight of "hh:nn" at pos in text; -1 when there is none.
int MinutesAt(const std::string& text, size_t pos) {
    // %2d reads at most two digits per field. Anything other than two parsed numbers, or a
    // position past the end, gives -1. For example, "Sun Rise/Set: 04:43 - 21:33" at position 14
    // gives 283.
    int h = 0, m = 0;
    if (pos >= text.size() || std::sscanf(text.c_str() + pos, "%2d:%2d", &h, &m) != 2)
        return -1;
    return h * 60 + m;
}

TEST(SunMoonTexts, FirstRunTakesThePositionOfTheComputersZone) {
    struct Row {
        const char* zone;
        int sunrise, sunset; // almanac minutes, local time, at the zone's city on 21 June 2026
    };
    const Row rows[] = {
        {"Europe/Berlin", 4 * 60 + 43, 21 * 60 + 33},
        {"America/Montreal", 5 * 60 + 36, 21 * 60 + 3}, // a link: Toronto's zone
        {"Australia/Sydney", 7 * 60 + 0, 16 * 60 + 54},
    };
    // A settings object with nothing stored, so the position must come from the computer's zone.
    TSettings first(false, TSettingsEnvironment{});
    first.FShowTime24 = true;
    ASSERT_EQ(first.FLatitude, 0.0) << "nothing stored";
    for (const Row& r : rows) {
        const ScopedZone zone(r.zone);
        // Local noon of the day: the instant 12 h minus the zone's offset after midnight UTC.
        const TUtcTime noonUtc = TUtcTime::FromSerial(At(2026, 6, 21, 12, 0));
        // tzHours is positive west of UTC: Berlin in June gives -2, so utc is 10:00 UTC, which is
        // noon in Berlin.
        const double utc = noonUtc.Serial() + ComputerTimeAt(noonUtc).tzHours / 24;
        const TSunMoonTexts t = SunMoonTexts(first, ComputerTimeAt(TUtcTime::FromSerial(utc)));
        ASSERT_EQ(t.sunLine.rfind("Sun Rise/Set: ", 0), 0u) << r.zone << ": " << t.sunLine;
        // 14 is the length of "Sun Rise/Set: ", so the rise time starts there.
        const int rise = MinutesAt(t.sunLine, 14);
        const int set = MinutesAt(t.sunLine, t.sunLine.find(" - ") + 3);
        // The five-minute margin allows for the gap between the computed times and the almanac
        // figures.
        EXPECT_NEAR(rise, r.sunrise, 5) << r.zone << ": " << t.sunLine;
        EXPECT_NEAR(set, r.sunset, 5) << r.zone << ": " << t.sunLine;
        EXPECT_EQ(t.rise1.find("Lat/Long"), std::string::npos) << r.zone;
    }
}

TEST(SunMoonTexts, UtcOrAnUnknownZoneStillAsksForAPosition) {
    TSettings first(false, TSettingsEnvironment{});
    // UTC under two names, an unknown zone, a POSIX rule string and an empty TZ must each still
    // lead to the request for a position.
    for (const char* name : {"UTC", "Etc/UTC", "Nowhere/Atlantis", "CET-1CEST", ""}) {
        const ScopedZone zone(name);
        const TSunMoonTexts t =
            SunMoonTexts(first, ComputerTimeAt(TUtcTime::FromSerial(At(2026, 6, 21, 12, 0))));
        EXPECT_EQ(t.sunLine, "Please enter Lat/Long in Preferences") << name;
        EXPECT_EQ(t.rise1, "   No Lat/Long") << name;
    }
}

TEST(SunMoonTexts, AStoredPositionWinsOverTheZone) {
    const ScopedZone sydney("Australia/Sydney");
    // Montréal stored, Sydney's zone: the times are Montréal's in Sydney's clock.
    const TSettings s = MoonSettings(45.5017, -73.5673);
    // A tz of -10 is Sydney's June offset under the hours-west convention. The second call uses a
    // zero position, so its line differs from the stored one.
    const TSunMoonTexts stored = SunMoonTexts(s, Local(At(2026, 6, 21, 12, 0), -10));
    const TSunMoonTexts fromZone =
        SunMoonTexts(MoonSettings(0, 0), Local(At(2026, 6, 21, 12, 0), -10));
    EXPECT_NE(stored.sunLine, fromZone.sunLine);
    // Passing Montréal explicitly as the third argument gives the same line, which shows that the
    // stored position was the one used.
    EXPECT_EQ(stored.sunLine,
              SunMoonTexts(s, Local(At(2026, 6, 21, 12, 0), -10), TGeoPosition{45.5017, -73.5673})
                  .sunLine);
}

TEST(SunMoonTexts, AMoonriseOnTheDayBeforeCarriesItsWeekday) {
    // Within a month the late-evening rise of the day before falls in the scanned window on
    // some day; that day shows two rises, the first with the previous weekday.
    const TSettings s = MoonSettings(45.5017, -73.5673);
    const char* days[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    int found = 0;
    for (int day = 1; day <= 31; ++day) {
        const double local = At(2026, 12, day, 12, 0);
        TMoonEvents e;
        MoonRiseSet(local, s.FLatitude, s.FLongitude, 5, e);
        // Skips days with no first rise (0) and days whose first rise falls on the same date as
        // local; only rises on an earlier date are kept.
        if (e.Rise1 == 0 || std::floor(e.Rise1) >= std::floor(local))
            continue;
        ++found;
        const TSunMoonTexts t = SunMoonTexts(s, Local(local, 5));
        // Weekday 0 is Sunday, matching the order of days above.
        const int yesterday = TLocalTime::FromSerial(local - 1).Civil().weekday;
        EXPECT_EQ(t.rise1.rfind(std::string("   (") + days[yesterday] + ") ", 0), 0u) << t.rise1;
        EXPECT_FALSE(t.rise2.empty()) << "today's own rise follows";
    }
    // At least one day of December must show a rise from the day before, or the loop checked
    // nothing.
    EXPECT_GT(found, 0);
}

TEST(SunMoonPanel, IsNeverNarrowerThanTheWeatherPanel) {
    const std::vector<TMonitorSize> monitors = {{1200, 500}};
    const TPlacementArea area{monitors, 0, 1200, 500};
    TSettings s = MoonSettings(45.5017, -73.5673);
    // 96 ppi and the source data folder, which holds the moon and weather archives.
    TSunMoonPanel panel(96, ZONARA_SOURCE_DIR "/data/");
    TBitmap32 window(1200, 500, 0xFF000000);
    const TPanelTime t = Local(At(2026, 12, 21, 12, 0), 5);
    panel.DrawSunMoonPanel(window, s, t, area, TRect{0, 0, 900, 200});
    const int own = panel.rect().width();
    // With the weather off, the 900-pixel weather rectangle does not affect the width.
    EXPECT_LT(own, 900) << "the weather panel is ignored while it is not shown";
    EXPECT_EQ(panel.rect().left, 10);
    EXPECT_GE(panel.rect().height(), 125 + 12);
    s.FDrawWeather = true;
    panel.DrawSunMoonPanel(window, s, t, area, TRect{0, 0, 900, 200});
    // Once the weather panel is shown, this panel widens to match its 900 pixels.
    EXPECT_EQ(panel.rect().width(), 900);
    panel.DrawSunMoonPanel(window, s, t, area, TRect{0, 0, 100, 200});
    // The width only grows to the weather panel: a 100-pixel one leaves the panel's own width
    // unchanged.
    EXPECT_EQ(panel.rect().width(), own) << "a narrower weather panel changes nothing";
}

TEST(SunMoonPanel, AMissingMoonArchiveStopsThePanel) {
    const std::vector<TMonitorSize> monitors = {{600, 400}};
    const TPlacementArea area{monitors, 0, 600, 400};
    // The folder does not exist, so the moon archive cannot be read; the draw must throw before
    // touching any pixel.
    TSunMoonPanel panel(96, "/nonexistent/");
    TBitmap32 window(600, 400, 0xFF000000);
    EXPECT_THROW(panel.DrawSunMoonPanel(window, MoonSettings(45.5, -73.6),
                                        Local(At(2026, 12, 21, 12, 0), 5), area, std::nullopt),
                 std::runtime_error);
    for (TColor32 p : window.pixels())
        ASSERT_EQ(p, 0xFF000000u) << "nothing drawn";
}

} // namespace
} // namespace zonara
