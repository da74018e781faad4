// Zone intervals over explicit transitions and the footer rule, daylight-saving amounts,
// and the lenient mapping of wall-clock times.

#include "zrnet/TimeZoneTestSupport.h"
#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzdbBundle.h"
#include "zrnet/tz/TzifReader.h"
#include "zrnet/tz/ZoneProvider.h"

#include <gtest/gtest.h>

namespace zonara::net::tz {
namespace {

using testing::buildTzif;
using testing::TzifSpec;
using testing::utc;

// A decode failure is recorded as a test failure but still returns null, so callers must check
// before dereferencing.
std::shared_ptr<const TimeZone> zoneOf(const TzifSpec& spec) {
    const auto bytes = buildTzif(spec);
    std::string error;
    auto zone = TimeZone::fromTzifBytes("Test/Zone", bytes.data(), bytes.size(), &error);
    EXPECT_TRUE(zone) << error;
    return zone;
}

// Intervals are half-open [start, end). A missing bound prints as "-", so a one-line comparison
// covers name, offsets and both ends.
std::string describe(const ZoneInterval& iv) {
    return std::string(iv.name) + " off " + std::to_string(iv.wallOffsetSec) + " save " +
           std::to_string(iv.savingsSec) + " [" +
           (iv.hasStart ? std::to_string(iv.startSec) : "-") + ", " +
           (iv.hasEnd ? std::to_string(iv.endSec) : "-") + ")";
}

TEST(TimeZoneEngine, RepeatedTypesMergeIntoOneInterval) {
    TzifSpec spec;
    // Types 1 and 2 are the same local time; zic writes such pairs at zone-line changes.
    spec.types = {
        {0, false, "LMT"}, {3600, false, "CET"}, {3600, false, "CET"}, {7200, true, "CEST"}};
    // Traced: before 1000 is LMT with no start. The transitions at 1000, 2000 and 3000 all give
    // CET at +3600, so they merge into [1000, 4000). With an empty footer, CEST from 4000 has no
    // end, which gives three intervals.
    spec.transitions = {{1000, 1}, {2000, 2}, {3000, 1}, {4000, 3}};
    spec.footer = "";
    const auto zone = zoneOf(spec);
    const ZoneInterval cet = zone->intervalAt(2500);
    EXPECT_EQ(describe(cet), "CET off 3600 save 0 [1000, 4000)");
    const auto all = zone->intervalsOverlapping(0, 5000);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_FALSE(all.front().hasStart);
    EXPECT_FALSE(all.back().hasEnd);
}

TEST(TimeZoneEngine, SavingsComeFromTheNearestStandardPeriod) {
    TzifSpec spec;
    spec.types = {{0, false, "GMT"},     {3600, true, "BST"},   {7200, true, "BDST"},
                  {10800, false, "MSK"}, {10800, true, "EEST"}, {7200, false, "EET"},
                  {3600, false, "IST"},  {0, true, "GMT"}};
    spec.transitions = {
        {100, 1}, {200, 2}, {300, 1},  {400, 0}, // double summer time over plain summer time
        {500, 3}, {600, 4}, {700, 5},            // offset kept while the standard offset drops
        {800, 6}, {900, 7}, {1000, 6},           // a winter "daylight" time below standard
    };
    const auto zone = zoneOf(spec);
    struct Row {
        int64_t at;
        const char* name;
        int32_t savings;
    } rows[] = {
        {150, "BST", 3600},  {250, "BDST", 7200}, {450, "GMT", 0},
        {650, "EEST", 3600}, // previous standard time is the same offset: the next one counts
        {950, "GMT", -3600},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at);
        const ZoneInterval iv = zone->intervalAt(row.at);
        EXPECT_EQ(iv.name, row.name);
        EXPECT_EQ(iv.savingsSec, row.savings);
        // A negative saving still counts as daylight saving, because the test only asks for
        // savings to be non-zero.
        EXPECT_EQ(iv.isDaylightSaving(), row.savings != 0);
    }
}

// A zone rebuilt with its transitions cut off after `cutYear` must give the same intervals
// from its footer as the full file gives from its explicit transitions. (Cuba stayed on
// summer time through 2026-27, an exception the footer cannot know: its cut comes later.)
TEST(TimeZoneEngine, FooterRuleContinuesExactlyWhereTheTransitionsStop) {
    const struct {
        const char* id;
        int cutYear;
    } zones[] = {{"America/New_York", 2008}, {"Europe/Berlin", 2000},
                 {"Australia/Sydney", 2009}, {"Australia/Lord_Howe", 2009},
                 {"Pacific/Auckland", 2009}, {"Europe/Dublin", 2000},
                 {"America/Havana", 2029}};
    const auto provider = ZoneProvider::builtIn();
    for (const auto& z : zones) {
        SCOPED_TRACE(z.id);
        const auto data = provider->bundle().zoneData(z.id);
        ASSERT_TRUE(data);
        TzifData full;
        ASSERT_TRUE(parseTzif(*data, full).ok);
        ASSERT_FALSE(full.footer.empty());
        TzifSpec slim;
        // The version is copied so the rebuilt file is read with the same footer rules as the
        // original.
        slim.version = full.version;
        slim.footer = full.footer;
        for (const auto& t : full.types)
            slim.types.push_back({t.utOffsetSec, t.isDst, t.abbreviation});
        // Only transitions before 1 January of cutYear are kept, so everything from then on must
        // come from the footer.
        for (const auto& t : full.transitions)
            if (t.atSec < utc(z.cutYear, 1, 1))
                slim.transitions.emplace_back(t.atSec, t.typeIndex);
        const auto fat = TimeZone::fromTzif(z.id, full);
        const auto cut = zoneOf(slim);
        ASSERT_TRUE(fat && cut);
        // The window starts two years before the cut, so the handover from the last kept
        // transition to the footer falls inside it and is compared too.
        const auto expected = fat->intervalsOverlapping(utc(z.cutYear - 2, 1, 1), utc(2037, 1, 1));
        const auto actual = cut->intervalsOverlapping(utc(z.cutYear - 2, 1, 1), utc(2037, 1, 1));
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(describe(actual[i]), describe(expected[i])) << "interval " << i;
    }
}

TEST(TimeZoneEngine, FarFutureFollowsTheRule) {
    const auto ny = ZoneProvider::builtIn()->get("America/New_York");
    const ZoneInterval summer = ny->intervalAt(utc(3000, 7, 1));
    EXPECT_EQ(summer.name, "EDT");
    EXPECT_EQ(summer.savingsSec, 3600);
    // The same rule as the zone's footer, evaluated directly for year 3000, gives the bounds the
    // engine must reproduce far past its explicit transitions.
    const auto rule = parsePosixTz("EST5EDT,M3.2.0,M11.1.0");
    const auto expected = posixTransitionsOfYear(*rule, 3000);
    EXPECT_EQ(summer.startSec, expected.dstStartSec);
    EXPECT_EQ(summer.endSec, expected.dstEndSec);
}

TEST(TimeZoneEngine, DaylightTimeAllYearIsOneEndlessInterval) {
    TzifSpec spec;
    spec.version = 3;
    spec.types = {{-18000, false, "EST"}, {-14400, true, "EDT"}};
    spec.transitions = {{utc(2020, 3, 8, 7), 1}};
    // Daylight time starts on day 0 at 00:00 and ends on day 365 at 25:00 daylight time. That is
    // 00:00 standard time on 1 January, exactly when the next year's daylight time begins, so
    // standard time never occurs. Hours past 24 need TZif version 3.
    spec.footer = "EST5EDT,0/0,J365/25";
    const auto zone = zoneOf(spec);
    const ZoneInterval iv = zone->intervalAt(utc(2030, 12, 31, 23));
    EXPECT_EQ(describe(iv),
              "EDT off -14400 save 3600 [" + std::to_string(utc(2020, 3, 8, 7)) + ", -)");
}

TEST(TimeZoneEngine, ZoneWithoutTransitionsHasOneUnboundedInterval) {
    const auto utcZone = ZoneProvider::builtIn()->get("UTC");
    const ZoneInterval iv = utcZone->intervalAt(utc(2023, 6, 1));
    EXPECT_FALSE(iv.hasStart);
    EXPECT_FALSE(iv.hasEnd);
    EXPECT_EQ(iv.wallOffsetSec, 0);
    // With no transitions, a span of two centuries still overlaps just one interval.
    EXPECT_EQ(utcZone->intervalsOverlapping(utc(1900, 1, 1), utc(2100, 1, 1)).size(), 1u);
}

TEST(TimeZoneEngine, LenientMappingOfGapsAndOverlaps) {
    const auto ny = ZoneProvider::builtIn()->get("America/New_York");
    // Wall-clock times are encoded with utc(), as if the local fields were UTC, which is the form
    // mapLocalLeniently takes.
    auto local = [](int y, int mo, int d, int h, int mi) {
        return utc(y, mo, d, h, mi);
    };
    struct Row {
        const char* name;
        int64_t local;
        int64_t expected;
    } rows[] = {
        {"ordinary winter time", local(2023, 1, 15, 12, 0), utc(2023, 1, 15, 17, 0)},
        {"gap moves forward by its length", local(2023, 3, 12, 2, 30), utc(2023, 3, 12, 7, 30)},
        {"start of the gap", local(2023, 3, 12, 2, 0), utc(2023, 3, 12, 7, 0)},
        {"overlap takes the earlier instant", local(2023, 11, 5, 1, 30), utc(2023, 11, 5, 5, 30)},
        {"just after the overlap", local(2023, 11, 5, 2, 0), utc(2023, 11, 5, 7, 0)},
    };
    // On 12 March 2023, 02:30 does not exist. It moves forward by the one-hour gap to 03:30 EDT,
    // which is 07:30 UTC. On 5 November, 01:30 occurs twice: as EDT (05:30 UTC) and as EST (06:30
    // UTC), and the earlier one is chosen.
    for (const auto& row : rows)
        EXPECT_EQ(ny->mapLocalLeniently(row.local), row.expected) << row.name;
}

TEST(TimeZoneEngine, OffsetsAtTheEdgesOfTime) {
    const auto ny = ZoneProvider::builtIn()->get("America/New_York");
    // −17762 s is −4:56:02, the earliest type in the New York data.
    EXPECT_EQ(ny->offsetAt(INT64_MIN), -17762);  // local mean time before 1883
    const int32_t far = ny->offsetAt(INT64_MAX); // clamped, still answered by the rule
    // Either offset is accepted, because which season the clamped instant falls in is not pinned
    // down here.
    EXPECT_TRUE(far == -18000 || far == -14400) << far;
    EXPECT_EQ(ny->intervalAt(INT64_MIN).name, "LMT");
}

} // namespace
} // namespace zonara::net::tz
