// POSIX TZ footers: the forms zic writes (Jn, n, Mm.w.d, quoted names, negative and
// over-24-hour times) and the strings that must be refused.

#include "zrnet/TimeZoneTestSupport.h"
#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/PosixTzRule.h"

#include <gtest/gtest.h>

namespace zonara::net::tz {
namespace {

using testing::utc;

TEST(TimeZonePosix, ParsesNamesOffsetsAndDefaults) {
    auto ny = parsePosixTz("EST5EDT,M3.2.0,M11.1.0");
    ASSERT_TRUE(ny);
    EXPECT_EQ(ny->stdAbbr, "EST");
    EXPECT_EQ(ny->stdOffsetSec, -5 * 3600);
    EXPECT_EQ(ny->dstAbbr, "EDT");
    EXPECT_EQ(ny->dstOffsetSec, -4 * 3600); // one hour ahead by default
    EXPECT_EQ(ny->dstStart.timeSec, 7200);  // 02:00 by default

    auto lordHowe = parsePosixTz("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
    ASSERT_TRUE(lordHowe);
    EXPECT_EQ(lordHowe->stdAbbr, "+1030");
    EXPECT_EQ(lordHowe->stdOffsetSec, 37800);
    EXPECT_EQ(lordHowe->dstOffsetSec, 39600);

    auto fixed = parsePosixTz("<+0545>-5:45");
    ASSERT_TRUE(fixed);
    EXPECT_FALSE(fixed->hasDst);
    EXPECT_EQ(fixed->stdOffsetSec, 5 * 3600 + 45 * 60);
}

struct TransitionRow {
    const char* name;
    const char* tz;
    int year;
    int64_t expectedStart; // UTC
    int64_t expectedEnd;
};

TEST(TimeZonePosix, TransitionsOfEveryDateForm) {
    const TransitionRow rows[] = {
        {"Mm.w.d second Sunday / first Sunday", "EST5EDT,M3.2.0,M11.1.0", 2023, utc(2023, 3, 12, 7),
         utc(2023, 11, 5, 6)},
        {"Mm.5.d is the last such day", "CET-1CEST,M3.5.0,M10.5.0/3", 2024, utc(2024, 3, 31, 1),
         utc(2024, 10, 27, 1)},
        {"southern hemisphere ends before it starts", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 2023,
         utc(2023, 10, 1, 2) - 37800, utc(2023, 4, 2, 2) - 39600},
        // Jn never counts 29 February: J60 is 1 March in a leap year too.
        {"Jn in a leap year", "AAA0BBB,J60/0,J300/0", 2024, utc(2024, 3, 1),
         utc(2024, 10, 27) - 3600},
        // n counts from zero and includes 29 February: 59 is 29 February in a leap year.
        {"n in a leap year", "AAA0BBB,59/0,299/0", 2024, utc(2024, 2, 29),
         utc(2024, 10, 26) - 3600},
        {"n in a common year", "AAA0BBB,59/0,299/0", 2023, utc(2023, 3, 1),
         utc(2023, 10, 27) - 3600},
        // Day 365 exists in leap years only; in other years it is the last day, not 1 January.
        {"n 365 in a leap year", "AAA0BBB,0/0,365/0", 2024, utc(2024, 1, 1),
         utc(2024, 12, 31) - 3600},
        {"n 365 in a common year", "AAA0BBB,0/0,365/0", 2023, utc(2023, 1, 1),
         utc(2023, 12, 31) - 3600},
        // Version 3: negative times and times beyond 24 hours (Greenland's -1:00 rule,
        // Jerusalem's Friday-before rule written as Thursday 26:00).
        {"negative time", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 2024, utc(2024, 3, 30, 23 + 2),
         utc(2024, 10, 27, 0 + 1)},
        {"time beyond 24 hours", "IST-2IDT,M3.4.4/26,M10.5.0", 2024, utc(2024, 3, 29, 0),
         utc(2024, 10, 27, 2) - 3 * 3600},
        {"167 hours", "AAA0BBB,M3.1.0/167,M10.1.0/-167", 2024, utc(2024, 3, 3) + 167 * 3600,
         utc(2024, 10, 6) - 167 * 3600 - 3600},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto zone = parsePosixTz(row.tz);
        ASSERT_TRUE(zone);
        const auto t = posixTransitionsOfYear(*zone, row.year);
        EXPECT_EQ(t.dstStartSec, row.expectedStart);
        EXPECT_EQ(t.dstEndSec, row.expectedEnd);
    }
}

TEST(TimeZonePosix, MalformedStringsAreRefused) {
    const char* bad[] = {
        "",                           // nothing
        "ES5",                        // name shorter than three letters
        "EST",                        // no offset
        "<+03",                       // unclosed quoted name
        "<+0 3>-3",                   // blank inside a quoted name
        "EST25",                      // offset beyond 24 hours
        "EST5EDT,M3.2.0",             // one rule only
        "EST5EDT,M13.2.0,M11.1.0",    // month 13
        "EST5EDT,M3.6.0,M11.1.0",     // week 6
        "EST5EDT,M3.2.7,M11.1.0",     // weekday 7
        "EST5EDT,J0,J365",            // Jn starts at 1
        "EST5EDT,366,J365",           // n ends at 365
        "EST5EDT,M3.2.0/168,M11.1.0", // time beyond 167 hours
        "EST5EDT,M3.2.0,M11.1.0junk", // trailing text
        "EST5:60",                    // minutes out of range
    };
    for (const char* text : bad)
        EXPECT_FALSE(parsePosixTz(text)) << '"' << text << '"';
}

} // namespace
} // namespace zonara::net::tz
