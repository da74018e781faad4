// Moonrise and moonset against the reference ephemeris (ReferenceEphemeris.h).

#include "AstroTestSupport.h"
#include "RiseSetCheck.h"
#include "astro/Moon.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

namespace zonara {
namespace {

using namespace astro_test;

// The moon series of the rise/set model with hourly interpolation stays within about 0.35 deg
// of the reference over 2026 (largest seen: 0.33 deg at Quito); allow 0.5.
constexpr double kMoonAltitudeErrorDeg = 0.5;
// The model is expected to report events in this same span, 21:00 of the day before to 04:00 of
// the day after; EdgeDays checks that every rise it gives lies inside it.
constexpr double kWindowStartHours = -3.0; // 21:00 of the day before
constexpr double kWindowEndHours = 28.0;   // 04:00 of the day after

ScanSetup MoonSetup(const PlaceDay& pd) {
    return {reference::Body::Moon,
            pd.place.latitude,
            pd.place.longitude,
            pd.tz,
            pd.date + kWindowStartHours / 24.0,
            pd.date + kWindowEndHours / 24.0,
            kMoonAltitudeErrorDeg,
            2,
            false};
}

// Turns the model's four fixed slots into a time-ordered list, so it can be paired with the
// reference crossings, which also come in time order.
std::vector<ModelEvent> MoonEvents(const TMoonEvents& e) {
    std::vector<ModelEvent> events;
    for (const ModelEvent& m : {ModelEvent{e.Rise1, true}, ModelEvent{e.Rise2, true},
                                ModelEvent{e.Set1, false}, ModelEvent{e.Set2, false}}) {
        // A slot holding exactly 0 has no event, so it is left out; a day with one rise and one
        // set yields two entries.
        if (m.localTime != 0.0) {
            events.push_back(m);
        }
    }
    // The slots are not in time order: a set in Set1 can come before the rise in Rise1, and the
    // sort puts it first.
    std::sort(events.begin(), events.end(),
              [](const ModelEvent& a, const ModelEvent& b) { return a.localTime < b.localTime; });
    return events;
}

// Lets a test skip the result code. The code is written only when a pointer is given, and the
// events are returned whatever the code is.
TMoonEvents RunMoonRiseSet(const PlaceDay& pd, TRiseSetResult* code = nullptr) {
    TMoonEvents events;
    const TRiseSetResult result =
        MoonRiseSet(pd.date, pd.place.latitude, pd.place.longitude, pd.tz, events);
    if (code) {
        *code = result;
    }
    return events;
}

// Each tz follows the local civil clock, summer time included: Montreal uses 4 from March to
// September and 5 in December, and Sydney uses 11 in March and December.
const PlaceDay kSolsticesAndEquinoxes[] = {
    {kMontreal, DateTime(2026, 3, 20), 4}, {kMontreal, DateTime(2026, 6, 21), 4},
    {kMontreal, DateTime(2026, 9, 23), 4}, {kMontreal, DateTime(2026, 12, 21), 5},
    {kTromso, DateTime(2026, 3, 20), -1},  {kTromso, DateTime(2026, 6, 21), -2},
    {kTromso, DateTime(2026, 9, 23), -2},  {kTromso, DateTime(2026, 12, 21), -1},
    {kQuito, DateTime(2026, 3, 20), 5},    {kQuito, DateTime(2026, 6, 21), 5},
    {kQuito, DateTime(2026, 9, 23), 5},    {kQuito, DateTime(2026, 12, 21), 5},
    {kSydney, DateTime(2026, 3, 20), -11}, {kSydney, DateTime(2026, 6, 21), -10},
    {kSydney, DateTime(2026, 9, 23), -10}, {kSydney, DateTime(2026, 12, 21), -11},
};

// EventsAgree adds each matched event to agreement and keeps the worst difference. Over 16 days,
// 30 matches means nearly every day must contribute about two events.
TEST(MoonRiseSet, SolsticesAndEquinoxesMatchReference) {
    Agreement agreement;
    for (const PlaceDay& pd : kSolsticesAndEquinoxes) {
        SCOPED_TRACE(::testing::Message() << pd.place.name << " day " << pd.date);
        const TMoonEvents events = RunMoonRiseSet(pd);
        EXPECT_TRUE(EventsAgree(MoonSetup(pd), MoonEvents(events), agreement));
    }
    EXPECT_GE(agreement.matched, 30);
    std::cout << "[ figures  ] moon, 16 solstice/equinox days: worst difference "
              << agreement.worstMinutes << " min over " << agreement.matched << " events\n";
}

// Uses a fixed winter tz for each place all year. This is consistent because the model and the
// reference scan take the same tz. Stepping 2.0 from 46023 up to 46388 covers 183 days per place.
TEST(MoonRiseSet, EveryOtherDayOf2026MatchesReference) {
    const PlaceDay places[] = {
        {kMontreal, 0, 5}, {kTromso, 0, -1}, {kQuito, 0, 5}, {kSydney, 0, -10}};
    Agreement agreement;
    int daysWithoutEvents = 0;
    for (const PlaceDay& base : places) {
        for (double date = DateTime(2026, 1, 1); date < DateTime(2027, 1, 1); date += 2.0) {
            const PlaceDay pd{base.place, date, base.tz};
            TRiseSetResult code = rsBoth;
            const TMoonEvents events = RunMoonRiseSet(pd, &code);
            ASSERT_TRUE(EventsAgree(MoonSetup(pd), MoonEvents(events), agreement)) << pd.place.name;
            // With no event in the window, the moon stays on one side of the horizon throughout. A
            // positive side is taken as above and a negative one as below, and 0 leaves the code
            // unchecked.
            if (MoonEvents(events).empty()) {
                ++daysWithoutEvents;
                const int side = ClearlyAboveOrBelow(MoonSetup(pd), pd.date + kWindowEndHours / 24);
                if (side != 0) {
                    EXPECT_EQ(code, side > 0 ? rsUpAllDay : rsDownAllDay)
                        << pd.place.name << " day " << date;
                }
            }
        }
    }
    EXPECT_GT(daysWithoutEvents, 30); // Tromso, where the moon is often circumpolar in 2026
    std::cout << "[ figures  ] moon, every other day of 2026 at 4 places: worst difference "
              << agreement.worstMinutes << " min over " << agreement.matched << " events\n";
}

// The scan of one date covers 21:00 of the day before, which the previous date's scan covers
// too, from the same positions; both must report the same events there (and likewise for the
// hours to 04:00 of the next day). A scan that started the evening window from the moon's
// 0 h position got these wrong by hours.
TEST(MoonRiseSet, EdgeWindowsAgreeWithTheNeighbouringDays) {
    // Keeps a sliding three-day window of results, previous, current and next, so each pass
    // computes only the next day's events.
    const PlaceDay places[] = {
        {kMontreal, 0, 5}, {kTromso, 0, -1}, {kQuito, 0, 5}, {kSydney, 0, -10}};
    int edgeEvents = 0;
    for (const PlaceDay& base : places) {
        std::vector<ModelEvent> previous =
            MoonEvents(RunMoonRiseSet({base.place, DateTime(2025, 12, 31), base.tz}));
        std::vector<ModelEvent> current =
            MoonEvents(RunMoonRiseSet({base.place, DateTime(2026, 1, 1), base.tz}));
        for (double date = DateTime(2026, 1, 1); date < DateTime(2027, 1, 1); date += 1.0) {
            const std::vector<ModelEvent> next =
                MoonEvents(RunMoonRiseSet({base.place, date + 1.0, base.tz}));
            // The range is half-open, [from, to), so an event exactly at midnight belongs to the
            // day it starts.
            const auto between = [](const std::vector<ModelEvent>& events, double from, double to) {
                std::vector<ModelEvent> out;
                std::copy_if(
                    events.begin(), events.end(), std::back_inserter(out),
                    [&](const ModelEvent& e) { return e.localTime >= from && e.localTime < to; });
                return out;
            };
            // These are 21:00 of the previous day and 04:00 of the next day, the parts of the
            // window two neighbouring scans share.
            const double evening = date - 3.0 / 24.0;
            const double morning = date + 1.0 + 4.0 / 24.0;
            const auto same = [&](const std::vector<ModelEvent>& a,
                                  const std::vector<ModelEvent>& b, const char* which) {
                // This ASSERT leaves only the lambda. On a count mismatch, the element checks and
                // the edgeEvents tally for that pair are skipped, but the loop goes on.
                ASSERT_EQ(a.size(), b.size()) << base.place.name << " day " << date << " " << which;
                for (size_t i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(a[i].rising, b[i].rising) << base.place.name << " " << which;
                    // A tolerance of 1e-6 minutes demands the same result to rounding, since both
                    // scans start from the same positions.
                    EXPECT_NEAR(Minutes(a[i].localTime), Minutes(b[i].localTime), 1e-6)
                        << base.place.name << " day " << date << " " << which;
                }
                edgeEvents += static_cast<int>(a.size());
            };
            same(between(current, evening, date), between(previous, evening, date),
                 "previous evening");
            same(between(current, date + 1.0, morning), between(next, date + 1.0, morning),
                 "next morning");
            // The window shifts: next becomes current without being computed again.
            previous = current;
            current = next;
        }
    }
    // Guards against a pass where the edge spans held almost no events, which would make the
    // comparisons empty.
    EXPECT_GT(edgeEvents, 300);
}

// Expected result code plus how many of the two rise slots and two set slots are nonzero.
struct MoonRow {
    const char* name;
    PlaceDay pd;
    TRiseSetResult expected;
    int rises;
    int sets;
};

const MoonRow kMoonRows[] = {
    // Rises at 21:46 on 7 January, which carries the previous day's date.
    {"previous evening rise", {kMontreal, DateTime(2026, 1, 8), 5}, rsBoth, 2, 1},
    // Rises at 01:08 and again at 02:14 the next morning.
    {"two rises", {kMontreal, DateTime(2026, 1, 11), 5}, rsBoth, 2, 1},
    {"circumpolar", {kTromso, DateTime(2026, 1, 1), -1}, rsUpAllDay, 0, 0},
    {"never rises", {kTromso, DateTime(2026, 1, 13), -1}, rsDownAllDay, 0, 0},
};

// Each row checks the code, the slot counts and the window bounds, then the events against the
// reference.
TEST(MoonRiseSet, EdgeDays) {
    for (const MoonRow& row : kMoonRows) {
        SCOPED_TRACE(row.name);
        TRiseSetResult code = rsBoth;
        const TMoonEvents e = RunMoonRiseSet(row.pd, &code);
        EXPECT_EQ(code, row.expected);
        EXPECT_EQ((e.Rise1 != 0) + (e.Rise2 != 0), row.rises);
        EXPECT_EQ((e.Set1 != 0) + (e.Set2 != 0), row.sets);
        if (row.rises == 2) {
            EXPECT_LT(e.Rise1, e.Rise2);
        }
        if (row.rises > 0) {
            EXPECT_GE(e.Rise1, row.pd.date - 3.0 / 24.0);
            EXPECT_LT(std::max(e.Rise1, e.Rise2), row.pd.date + 28.0 / 24.0);
        }
        if (row.rises == 2) {
            // One of the two rises lies outside the date and carries its own day's date.
            const bool evening = e.Rise1 < row.pd.date;
            EXPECT_EQ(std::floor(evening ? e.Rise1 : e.Rise2),
                      evening ? row.pd.date - 1.0 : row.pd.date + 1.0);
        }
        Agreement agreement;
        EXPECT_TRUE(EventsAgree(MoonSetup(row.pd), MoonEvents(e), agreement));
    }
}

} // namespace
} // namespace zonara
