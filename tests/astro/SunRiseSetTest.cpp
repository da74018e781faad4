// Sunrise and sunset against the reference ephemeris (ReferenceEphemeris.h).

#include "AstroTestSupport.h"
#include "RiseSetCheck.h"
#include "astro/Sun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

namespace zonara {
namespace {

using namespace astro_test;

// The rise/set sun series with hourly interpolation stays within about 0.1 deg of the reference
// (largest seen over 2026: 0.095 deg at Montreal); allow 0.15.
constexpr double kSunAltitudeErrorDeg = 0.15;

ScanSetup SunSetup(const PlaceDay& pd) {
    return {reference::Body::Sun,
            pd.place.latitude,
            pd.place.longitude,
            pd.tz,
            pd.date,
            pd.date + 1.0,
            kSunAltitudeErrorDeg,
            1,
            true};
}

std::vector<ModelEvent> SunEvents(double rise, double set) {
    std::vector<ModelEvent> events;
    if (rise != 0.0) {
        events.push_back({rise, true});
    }
    if (set != 0.0) {
        events.push_back({set, false});
    }
    return events;
}

bool IsWholeMinute(double t) {
    const double minutes = Minutes(t - std::floor(t));
    return std::abs(minutes - std::round(minutes)) < 1e-6;
}

struct SunRow {
    const char* name;
    PlaceDay pd;
    TRiseSetResult expected;
};

// 2026 equinoxes (20 March, 23 September) and solstices (21 June, 21 December), each place on
// its civil clock of that day.
const SunRow kSunRows[] = {
    {"Montreal March", {kMontreal, DateTime(2026, 3, 20), 4}, rsBoth},
    {"Montreal June", {kMontreal, DateTime(2026, 6, 21), 4}, rsBoth},
    {"Montreal September", {kMontreal, DateTime(2026, 9, 23), 4}, rsBoth},
    {"Montreal December", {kMontreal, DateTime(2026, 12, 21), 5}, rsBoth},
    {"Tromso March", {kTromso, DateTime(2026, 3, 20), -1}, rsBoth},
    {"Tromso June (midnight sun)", {kTromso, DateTime(2026, 6, 21), -2}, rsUpAllDay},
    {"Tromso September", {kTromso, DateTime(2026, 9, 23), -2}, rsBoth},
    {"Tromso December (polar night)", {kTromso, DateTime(2026, 12, 21), -1}, rsDownAllDay},
    {"Quito March", {kQuito, DateTime(2026, 3, 20), 5}, rsBoth},
    {"Quito June", {kQuito, DateTime(2026, 6, 21), 5}, rsBoth},
    {"Quito September", {kQuito, DateTime(2026, 9, 23), 5}, rsBoth},
    {"Quito December", {kQuito, DateTime(2026, 12, 21), 5}, rsBoth},
    {"Sydney March", {kSydney, DateTime(2026, 3, 20), -11}, rsBoth},
    {"Sydney June", {kSydney, DateTime(2026, 6, 21), -10}, rsBoth},
    {"Sydney September", {kSydney, DateTime(2026, 9, 23), -10}, rsBoth},
    {"Sydney December", {kSydney, DateTime(2026, 12, 21), -11}, rsBoth},
};

TEST(SunRiseSet, SolsticesAndEquinoxesMatchReference) {
    Agreement agreement;
    for (const SunRow& row : kSunRows) {
        SCOPED_TRACE(row.name);
        double rise = -1.0;
        double set = -1.0;
        const TRiseSetResult code = SunRiseSet(row.pd.date, row.pd.place.latitude,
                                               row.pd.place.longitude, row.pd.tz, rise, set);
        EXPECT_EQ(code, row.expected);
        if (row.expected == rsUpAllDay || row.expected == rsDownAllDay) {
            EXPECT_EQ(rise, 0.0);
            EXPECT_EQ(set, 0.0);
        } else {
            EXPECT_EQ(std::floor(rise), row.pd.date);
            EXPECT_EQ(std::floor(set), row.pd.date);
        }
        EXPECT_TRUE(EventsAgree(SunSetup(row.pd), SunEvents(rise, set), agreement));
    }
    EXPECT_EQ(agreement.matched, 28); // two events on each of the 14 days with both
    std::cout << "[ figures  ] sun, 16 solstice/equinox days: worst difference "
              << agreement.worstMinutes << " min over " << agreement.matched << " events\n";
}

// Every day of 2026 at the four places: events agree, carry whole minutes only, and days
// without events report the side of the horizon the sun is on.
TEST(SunRiseSet, EveryDayOf2026MatchesReference) {
    const PlaceDay places[] = {
        {kMontreal, 0, 5}, {kTromso, 0, -1}, {kQuito, 0, 5}, {kSydney, 0, -10}};
    Agreement agreement;
    int polarDays = 0;
    for (const PlaceDay& base : places) {
        for (double date = DateTime(2026, 1, 1); date < DateTime(2027, 1, 1); date += 1.0) {
            const PlaceDay pd{base.place, date, base.tz};
            double rise = 0.0;
            double set = 0.0;
            const TRiseSetResult code =
                SunRiseSet(date, pd.place.latitude, pd.place.longitude, pd.tz, rise, set);
            ASSERT_TRUE(EventsAgree(SunSetup(pd), SunEvents(rise, set), agreement))
                << pd.place.name;
            for (double t : {rise, set}) {
                ASSERT_TRUE(t == 0.0 || IsWholeMinute(t)) << pd.place.name << " " << t;
            }
            if (rise == 0.0 && set == 0.0) {
                ++polarDays;
                const int side = ClearlyAboveOrBelow(SunSetup(pd), date + 1.0);
                if (side != 0) {
                    EXPECT_EQ(code, side > 0 ? rsUpAllDay : rsDownAllDay)
                        << pd.place.name << " day " << date;
                }
            }
        }
    }
    EXPECT_GT(polarDays, 100); // Tromso's midnight sun and polar night
    std::cout << "[ figures  ] sun, every day of 2026 at 4 places: worst difference "
              << agreement.worstMinutes << " min over " << agreement.matched << " events\n";
}

TEST(SunRiseSet, OnlyTheWholeDayOfTheDateCounts) {
    for (const SunRow& row : kSunRows) {
        SCOPED_TRACE(row.name);
        double rise0 = 0.0;
        double set0 = 0.0;
        double rise1 = 0.0;
        double set1 = 0.0;
        const PlaceDay& pd = row.pd;
        const auto code0 =
            SunRiseSet(pd.date, pd.place.latitude, pd.place.longitude, pd.tz, rise0, set0);
        const auto code1 = SunRiseSet(pd.date + 14.5 / 24.0, pd.place.latitude, pd.place.longitude,
                                      pd.tz, rise1, set1);
        EXPECT_EQ(code0, code1);
        EXPECT_EQ(rise0, rise1);
        EXPECT_EQ(set0, set1);
    }
}

// Tromso in May on summer time: the sun sets after local midnight, so the day has a rise and
// no set; the reference's set after that rise lies on the next day.
TEST(SunRiseSet, SunsetAfterMidnightGivesNoSet) {
    const PlaceDay pd{kTromso, DateTime(2026, 5, 16), -2};
    double rise = 0.0;
    double set = -1.0;
    ASSERT_EQ(SunRiseSet(pd.date, pd.place.latitude, pd.place.longitude, pd.tz, rise, set),
              rsNoSet);
    EXPECT_EQ(set, 0.0);
    EXPECT_EQ(std::floor(rise), pd.date);
    const auto crossings = reference::Crossings(reference::Body::Sun, rise + 0.01, pd.date + 2.0,
                                                pd.place.latitude, pd.place.longitude, pd.tz);
    ASSERT_FALSE(crossings.empty());
    EXPECT_FALSE(crossings.front().rising);
    EXPECT_GT(crossings.front().localTime, pd.date + 1.0);
}

} // namespace
} // namespace zonara
