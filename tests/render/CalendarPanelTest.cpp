// The calendar: month grids, ISO week numbers, the layout of every months option, arrangement
// and corner, holiday rectangles and their cache, and the locale's names.
#include "render/CalendarPanel.h"

#include "RenderTestSupport.h"
#include "platform/LocaleDates.h"
#include "render/PanelTime.h"

#include <clocale>
#include <gtest/gtest.h>
#include <set>

namespace zonara {
namespace {

// Each row gives the grid's 1-based first column and its row count, with the 15th as today. In the
// Sunday-first February 2021 row the 1st, a Monday, sits in column 2, so the 28 days fill cells 1
// to 28 and need five rows; the Monday-first grid fits them in exactly four.
TEST(CalendarGrid, RowsFollowTheFirstWeekday) {
    struct Row {
        const char* name;
        int year, month;
        bool mondayFirst;
        int first, rows;
    };
    const Row rows[] = {
        {"February 2021 starts on Monday, not a leap year", 2021, 2, true, 1, 4},
        {"the same February in a Sunday-first grid", 2021, 2, false, 2, 5},
        {"February 2026 starts on Sunday", 2026, 2, false, 1, 4},
        {"August 2026 starts on Saturday", 2026, 8, false, 7, 6},
        {"February 2024, a leap year, from Thursday", 2024, 2, true, 4, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Offset 0 asks for the month itself; the third argument is the day of the month taken as
        // today.
        const TMonthGrid g = MonthGrid(r.year, r.month, 15, 0, r.mondayFirst);
        EXPECT_EQ(g.first, r.first);
        EXPECT_EQ(g.rows(), r.rows);
        // dayAt takes a 0-based cell and answers the day in it, or 0 outside the month. So the
        // cell before the 1st and the cell after the last day both read 0, and for a first column
        // of 1 the cell before is -1, which must also answer 0.
        EXPECT_EQ(g.dayAt(r.first - 1), 1);
        EXPECT_EQ(g.dayAt(r.first - 2), 0);
        // The last day sits days - 1 cells after the 1st, in cell first - 2 + days.
        EXPECT_EQ(g.dayAt(r.first - 2 + g.days), g.days);
        EXPECT_EQ(g.dayAt(r.first - 1 + g.days), 0);
    }
}

TEST(CalendarGrid, TodayIsMarkedOnlyInTheCurrentMonth) {
    // 21 June 2026 is a Sunday; June starts on a Monday.
    const TMonthGrid june = MonthGrid(2026, 6, 21, 0, false);
    // In a Sunday-first grid June's Monday 1st lands in cell 1, so the 21st lands in cell 21, and
    // 21 mod 7 = 0 puts it in the first column.
    EXPECT_EQ(june.todayCell, 21);
    EXPECT_EQ(june.dayAt(june.todayCell), 21);
    EXPECT_EQ(june.todayCell % 7, 0) << "the Sunday column";
    // Any other month offset, before or after, marks no today cell and answers -1.
    for (int offset : {-1, 1, 5}) {
        const TMonthGrid other = MonthGrid(2026, 6, 21, offset, false);
        EXPECT_EQ(other.todayCell, -1) << offset;
    }
    // Offset -7 from June 2026 steps back across the year start to November 2025, and +2 from
    // November 2026 steps forward to January 2027, so the month arithmetic carries into the year
    // both ways.
    const TMonthGrid december = MonthGrid(2026, 6, 21, -7, false);
    EXPECT_EQ(december.year, 2025);
    EXPECT_EQ(december.month, 11);
    const TMonthGrid next = MonthGrid(2026, 11, 30, 2, false);
    EXPECT_EQ(next.year, 2027);
    EXPECT_EQ(next.month, 1);
}

// The Sunday-first preference holds only while week numbers are hidden; turning them on forces a
// Monday-first grid, matching ISO weeks, which run Monday to Sunday.
TEST(CalendarGrid, WeekNumbersForceMondayFirst) {
    TSettings s(false, TSettingsEnvironment{});
    s.FCalFirstDayOfWeekIsMonday = false;
    s.FCalShowWeekNos = false;
    EXPECT_FALSE(CalendarWeekStartsMonday(s));
    s.FCalShowWeekNos = true;
    EXPECT_TRUE(CalendarWeekStartsMonday(s));
}

// ISO weeks belong to the year that holds their Thursday. Friday 1 January 2027 and Sunday 3
// January still count as week 53 of 2026, Monday 4 January opens week 1, and Monday 30 December
// 2024 already opens week 1 of 2025.
TEST(IsoWeekNumber, YearBoundaries) {
    struct Row {
        int y, m, d, week;
    };
    const Row rows[] = {
        {2027, 1, 1, 53},  {2027, 1, 3, 53}, {2027, 1, 4, 1},   {2026, 12, 31, 53},
        {2024, 12, 30, 1}, {2021, 1, 3, 53}, {2026, 6, 21, 25}, {2026, 1, 1, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(IsoWeekNumber(r.y, r.m, r.d), r.week) << r.y << "-" << r.m << "-" << r.d;
}

// Fills one block size per month offset; the array is indexed by offset + 1, so slot 0 holds last
// month and slot 1 the current one.
std::array<TBlockSize, kMonthOffsets> Sizes(int w, int h) {
    std::array<TBlockSize, kMonthOffsets> sizes;
    sizes.fill({w, h});
    return sizes;
}

TEST(LayoutMonths, EveryOptionArrangementAndCorner) {
    // Blocks 100 x 80 except last month (offset -1) 100 x 60 and the current one 120 x 90;
    // margin 10 on an 800 x 600 monitor.
    auto sizes = Sizes(100, 80);
    sizes[0] = {100, 60};
    sizes[1] = {120, 90};
    // As the rows show, option picks the months: 0 this month, 1 this and next, 2 last and this, 3
    // this and the next two, 4 last, this and next, 5 four, 6 six. Style 0 packs them (an L for
    // three), 1 puts them in a row and 2 in a column. Corner runs top-left, top-right,
    // bottom-left, bottom-right.
    struct Row {
        const char* name;
        int option, style, corner;
        std::vector<TBlockPosition> expected;
    };
    // Expected triples are offset, x, y. For the bottom-right single month, x = 800 - 10 - 120 =
    // 670 and y = 600 - 10 - 90 = 500. In the L top-left row the next month goes below at 10 + 90
    // + 10 = 110 and the one after it to the right at 10 + 120 + 10 = 140.
    const Row rows[] = {
        {"this month, top-left", 0, 0, 0, {{0, 10, 10}}},
        {"this month, bottom-right", 0, 0, 3, {{0, 670, 500}}},
        {"last + this: last month on the left", 2, 0, 0, {{-1, 10, 10}, {0, 120, 10}}},
        {"last + this, bottom: both end at the bottom", 2, 0, 2, {{-1, 10, 530}, {0, 120, 500}}},
        {"last + this in a column: last month above", 2, 2, 0, {{-1, 10, 10}, {0, 10, 80}}},
        {"this + next, row at the right", 1, 1, 1, {{0, 560, 10}, {1, 690, 10}}},
        {"L top-left: next below, the one after to the right",
         3,
         0,
         0,
         {{0, 10, 10}, {1, 10, 110}, {2, 140, 10}}},
        {"L top-right: last to the left, next below",
         4,
         0,
         1,
         {{-1, 560, 10}, {0, 670, 10}, {1, 670, 110}}},
        {"L bottom-left: last above, next to the right",
         4,
         0,
         2,
         {{-1, 10, 430}, {0, 10, 500}, {1, 140, 510}}},
        {"L bottom-right: last to the left, next above",
         4,
         0,
         3,
         {{-1, 560, 530}, {0, 670, 500}, {1, 670, 410}}},
        {"three in a row, bottom-right", 4, 1, 3, {{-1, 450, 530}, {0, 560, 500}, {1, 690, 510}}},
        {"three in a column, bottom-left", 3, 2, 2, {{0, 10, 320}, {1, 10, 420}, {2, 10, 510}}},
        {"four months: two rows of two",
         5,
         0,
         0,
         {{0, 10, 10}, {1, 140, 10}, {2, 10, 110}, {3, 140, 110}}},
        {"six months bottom-right: rows start at their top",
         6,
         0,
         3,
         {{0, 450, 410},
          {1, 580, 410},
          {2, 690, 410},
          {3, 450, 510},
          {4, 580, 510},
          {5, 690, 510}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The arguments after the sizes are the margin, 10, and the monitor's width and height.
        EXPECT_EQ(LayoutMonths(r.option, r.style, r.corner, sizes, 10, 800, 600), r.expected);
    }
}

TEST(LayoutMonths, NeighboursAreOneMarginApartInEveryArrangement) {
    auto sizes = Sizes(100, 80);
    // Enlarging offset 1's slot makes the blocks unequal, so the checks also cover neighbours of
    // different sizes.
    sizes[2] = {130, 95};
    for (int option = 0; option <= 6; ++option)
        for (int style = 0; style <= 2; ++style)
            for (int corner = 0; corner <= 3; ++corner) {
                SCOPED_TRACE(testing::Message() << option << "/" << style << "/" << corner);
                const auto placed = LayoutMonths(option, style, corner, sizes, 7, 1000, 700);
                // Exactly one placed block per offset that the option lists.
                ASSERT_EQ(placed.size(), CalendarOffsets(option).size());
                for (size_t i = 0; i < placed.size(); ++i) {
                    // Block sizes are looked up by offset + 1, the same indexing Sizes uses.
                    const TBlockSize a = sizes[size_t(placed[i].offset + 1)];
                    EXPECT_GE(placed[i].x, 7);
                    EXPECT_GE(placed[i].y, 7);
                    // 993 and 693 are the monitor's width and height less the margin of 7, so
                    // every block keeps a margin to each edge.
                    EXPECT_LE(placed[i].x + a.width, 993);
                    EXPECT_LE(placed[i].y + a.height, 693);
                    for (size_t j = i + 1; j < placed.size(); ++j) {
                        const TBlockSize b = sizes[size_t(placed[j].offset + 1)];
                        // Two blocks count as apart when a gap of at least the margin separates
                        // them along x or along y; they may overlap along one axis only.
                        const bool apartX = placed[i].x + a.width + 7 <= placed[j].x ||
                                            placed[j].x + b.width + 7 <= placed[i].x;
                        const bool apartY = placed[i].y + a.height + 7 <= placed[j].y ||
                                            placed[j].y + b.height + 7 <= placed[i].y;
                        EXPECT_TRUE(apartX || apartY) << "blocks " << i << " and " << j;
                    }
                }
            }
}

// Settings for a single current month at the top-left corner (FCalSide 0) of the first monitor.
// Holidays are drawn as filled green rectangles and circles are off, so a holiday shows up as a
// block of green pixels.
TSettings CalendarSettings() {
    TSettings s(false, TSettingsEnvironment{});
    s.FDrawCalendar = true;
    s.FCalFontName = "Liberation Sans";
    s.FPanelFontName = "Liberation Sans";
    s.FCalDisplayOverride = false;
    s.FCalScaleFactor = 1.0;
    s.FCalMonIdx = 1;
    s.FCalStyle = 0;
    s.FCalSide = 0;
    s.FCalMonths = 0;
    s.FCalShowWeekNos = false;
    s.FCalRectEnabled = true;
    s.FCalRectFill = true;
    s.FCalRectColor = 0x0000FF00; // pure green (0x00BBGGRR)
    s.FCalCircEnabled = false;
    // The holiday callbacks in these tests expect this country code to be passed through
    // unchanged.
    s.FCalHolidaysCountry = "XX";
    s.FCalHolidaysCounty = "";
    return s;
}

// Counts only pixels exactly equal to color.
int CountColor(const TBitmap32& b, TColor32 color) {
    int n = 0;
    for (TColor32 p : b.pixels())
        n += p == color;
    return n;
}

// The callback receives country, county, year, month and day and answers whether that day is a
// holiday; it records every August 2026 day it is asked about.
TEST(CalendarHolidays, TheLastDayOfAMonthIsAskedAndBoxed) {
    const std::vector<TMonitorSize> monitors = {{500, 300}};
    const TPlacementArea area{monitors, 0, 500, 300};
    const double today = SerialOfDate(2026, 8, 10);
    for (const bool lastIsHoliday : {false, true}) {
        SCOPED_TRACE(lastIsHoliday);
        std::set<int> asked;
        TCalendarPanel calendar(
            96, [&](const std::string& country, const std::string&, int y, int m, int d) {
                EXPECT_EQ(country, "XX");
                if (y == 2026 && m == 8)
                    asked.insert(d);
                return lastIsHoliday && m == 8 && d == 31;
            });
        TBitmap32 window(500, 300, 0xFF000000);
        calendar.DrawCalendar(window, CalendarSettings(), today, area);
        // All 31 August days are asked, the 31st included, and the green box appears, over 20
        // pixels, only when the 31st is reported as a holiday.
        EXPECT_EQ(asked.size(), 31u);
        EXPECT_EQ(*asked.rbegin(), 31);
        EXPECT_EQ(CountColor(window, 0xFF00FF00) > 20, lastIsHoliday);
    }
}

// Six months from June 2026 cover June to November, and each of those days is asked about once for
// each day that is today, not once per draw.
TEST(CalendarHolidays, ASixMonthCalendarAsksEachDayOncePerDay) {
    const std::vector<TMonitorSize> monitors = {{1600, 900}};
    const TPlacementArea area{monitors, 0, 1600, 900};
    int calls = 0;
    TCalendarPanel calendar(96, [&](const std::string&, const std::string&, int, int, int) {
        ++calls;
        return false;
    });
    TSettings s = CalendarSettings();
    s.FCalMonths = 6;
    TBitmap32 window(1600, 900, 0xFF000000);
    // The fraction after the serial date is the time of day: .5 and .6 are two times on 21 June,
    // while 22 June .1 starts a new day, so every day is asked again.
    calendar.DrawCalendar(window, s, SerialOfDate(2026, 6, 21) + 0.5, area);
    const int june_to_november = 30 + 31 + 31 + 30 + 31 + 30;
    EXPECT_EQ(calls, june_to_november);
    calendar.DrawCalendar(window, s, SerialOfDate(2026, 6, 21) + 0.6, area);
    EXPECT_EQ(calls, june_to_november) << "the same day: answered from the cache";
    calendar.DrawCalendar(window, s, SerialOfDate(2026, 6, 22) + 0.1, area);
    EXPECT_EQ(calls, 2 * june_to_november) << "a new day asks again";
    ASSERT_EQ(calendar.drawnBlocks().size(), 6u);
}

TEST(CalendarPanel, OffsetsBeyondTheOptionAreMeasuredButNotDrawn) {
    const std::vector<TMonitorSize> monitors = {{900, 400}};
    const TPlacementArea area{monitors, 0, 900, 400};
    // The calendar is built with no holiday callback.
    TCalendarPanel calendar(96, nullptr);
    TBitmap32 window(900, 400, 0xFF000000);
    calendar.DrawCalendar(window, CalendarSettings(), SerialOfDate(2026, 6, 21), area);
    ASSERT_EQ(calendar.drawnBlocks().size(), 1u);
    // Every offset from kFirstMonthOffset to kLastMonthOffset gets a measured size, even though
    // FCalMonths 0 draws only the current month.
    for (int offset = kFirstMonthOffset; offset <= kLastMonthOffset; ++offset)
        EXPECT_GT(calendar.blockSize(offset).height, 0) << offset;
    // August 2026 needs six rows, June five: one row height apart.
    EXPECT_GT(calendar.blockSize(2).height, calendar.blockSize(0).height);
    // Top-left corner, the margin of 10 in from both edges.
    EXPECT_EQ(calendar.drawnBlocks()[0].left, 10);
    EXPECT_EQ(calendar.drawnBlocks()[0].top, 10);
}

TEST(CalendarPanel, AShorterMonitorKeepsTheCalendarInItsCorner) {
    // Monitors stand on a common bottom edge: the second, 200 high, starts 100 down.
    const std::vector<TMonitorSize> monitors = {{400, 300}, {400, 200}};
    // The area spans both monitors: 800 wide and as tall as the taller one.
    const TPlacementArea area{monitors, 0, 800, 300};
    TCalendarPanel calendar(96, nullptr);
    TSettings s = CalendarSettings();
    // FCalMonIdx 2 picks the second monitor. It starts at x 400 and, standing on the common bottom
    // edge, at y 300 - 200 = 100.
    s.FCalMonIdx = 2;
    for (const int corner : {0, 3}) {
        SCOPED_TRACE(corner);
        s.FCalSide = corner;
        TBitmap32 window(800, 300, 0xFF000000);
        calendar.DrawCalendar(window, s, SerialOfDate(2026, 2, 10), area);
        ASSERT_EQ(calendar.drawnBlocks().size(), 1u);
        const TRect b = calendar.drawnBlocks()[0];
        if (corner == 0) {
            // Top-left: 400 + 10 and 100 + 10, the margin inside the shorter monitor rather than
            // from the area's top.
            EXPECT_EQ(b.left, 410);
            EXPECT_EQ(b.top, 110);
        } else {
            // Bottom-right: 800 - 10 and 300 - 10, on the shared bottom edge.
            EXPECT_EQ(b.right, 790);
            EXPECT_EQ(b.bottom, 290);
        }
    }
}

TEST(CalendarNames, EnglishInTheReferenceLocalesAndTheLocalesOwnElsewhere) {
    // All three locales give English names. MonthName is 1-based and answers an empty string
    // outside 1 to 12; WeekdayInitial counts from Sunday at 0.
    for (const char* reference : {"C", "POSIX", "en_US.UTF-8"}) {
        const TLocaleDates english(reference);
        EXPECT_EQ(english.MonthName(1), "January");
        EXPECT_EQ(english.MonthName(12), "December");
        EXPECT_EQ(english.MonthName(13), "");
        const char* initials[7] = {"S", "M", "T", "W", "T", "F", "S"};
        for (int d = 0; d < 7; ++d)
            EXPECT_EQ(english.WeekdayInitial(d), initials[d]);
    }
    // Other locales give their own month names and initials, with Sunday still at index 0.
    const TLocaleDates french("fr_FR.UTF-8");
    EXPECT_EQ(french.MonthName(8), "août");
    EXPECT_EQ(french.WeekdayInitial(0), "D");
    EXPECT_EQ(TLocaleDates("ja_JP.UTF-8").WeekdayInitial(0), "日");
}

} // namespace
} // namespace zonara
