/*
 * Checks three monitor helpers against monitor lists built by hand. BuildMonitorTable turns the
 * system's list into a three-row table ordered by left edge. MonitorsCovering maps a window
 * rectangle onto the monitors it overlaps, in coordinates relative to the window. MonitorLayoutOf
 * yields the desktop rectangle and one row per monitor. Every monitor comes from monitorAt, so
 * each expected value can be traced from a position and a size alone.
 */
#include "app/MonitorTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace zonara {
namespace {

// Bounds run from left/top over width/height, and the work area is the same rectangle 40 pixels
// shorter at the bottom. For example, monitorAt(1920, 0, 2560, 1440) gives bounds {1920, 0, 4480,
// 1440} and work area {1920, 0, 4480, 1400}.
TSystemMonitor monitorAt(int left, int top, int width, int height, bool primary = false) {
    const TRect bounds{left, top, left + width, top + height};
    return {bounds, {bounds.left, bounds.top, bounds.right, bounds.bottom - 40}, primary};
}

// The system lists the primary monitor first, yet the rows come out by left edge: -1280, 0, 1920.
// MonitorNum of row 0 is 1, the zero-based place of the -1280 monitor in the system's list.
TEST(BuildMonitorTable, SortsByLeftEdgeKeepingSystemNumbers) {
    const std::vector<TSystemMonitor> system = {monitorAt(1920, 0, 2560, 1440, true),
                                                monitorAt(-1280, 200, 1280, 1024),
                                                monitorAt(0, 0, 1920, 1080)};
    const TMonitorTable table = BuildMonitorTable(system);
    EXPECT_EQ(table[0].Left, -1280);
    EXPECT_EQ(table[0].MonitorNum, 1);
    EXPECT_EQ(table[0].Top, 200);
    EXPECT_EQ(table[0].Height, 1024);
    EXPECT_EQ(table[1].Left, 0);
    EXPECT_EQ(table[2].Left, 1920);
    EXPECT_TRUE(table[2].Primary);
    // Both rectangles reach the row unchanged, including the 40-pixel cut that monitorAt makes in
    // the work area.
    EXPECT_EQ(table[2].BoundsRect, (TRect{1920, 0, 4480, 1440}));
    EXPECT_EQ(table[2].WorkareaRect, (TRect{1920, 0, 4480, 1400}));
}

// Two monitors share x = 0 and keep their list order, so the sort is stable. The -9000 monitor
// would sort first, but only the first three system entries reach the table.
TEST(BuildMonitorTable, EqualLeftEdgesKeepOrderAndAFourthMonitorIsLeftOut) {
    const std::vector<TSystemMonitor> system = {
        monitorAt(0, 1080, 800, 600), monitorAt(0, 0, 1920, 1080), monitorAt(-500, 0, 500, 400),
        monitorAt(-9000, 0, 640, 480)}; // fourth in the system's list: not in the table
    const TMonitorTable table = BuildMonitorTable(system);
    EXPECT_EQ(table[0].Left, -500);
    EXPECT_EQ(table[1].Top, 1080); // listed first among the two at x = 0
    EXPECT_EQ(table[2].Top, 0);
}

// With a single monitor, rows 1 and 2 equal a default-constructed entry, and only row 0 reports
// exists().
TEST(BuildMonitorTable, MissingMonitorsLeaveZeroRows) {
    const std::vector<TSystemMonitor> system = {monitorAt(0, 0, 1920, 1080, true)};
    const TMonitorTable table = BuildMonitorTable(system);
    EXPECT_TRUE(table[0].exists());
    EXPECT_EQ(table[1], TMonitorEntry{});
    EXPECT_EQ(table[2], TMonitorEntry{});
}

TEST(MonitorsCovering, WindowCoordinatesClippedAndThePrimaryKept) {
    const std::vector<TSystemMonitor> system = {monitorAt(0, 0, 1920, 1080),
                                                monitorAt(1920, 0, 2560, 1440, true),
                                                monitorAt(4480, 0, 1280, 1024)};
    struct TCase {
        const char* name;
        TRect window;
        std::vector<TSystemMonitor> expected;
    };
    // Results are clipped to the window and shifted by its top-left corner. For the two-monitor
    // case, monitor 0 clipped to {1000, 500, 2920, 1000} is {1000, 500, 1920, 1000}, and minus
    // (1000, 500) that becomes {0, 0, 920, 500}. The primary gives {1920, 500, 2920, 1000}, which
    // becomes {920, 0, 1920, 500}. When the primary is not covered, the covered monitor is marked
    // primary.
    const TCase cases[] = {
        {"one monitor's window (one hack per monitor)",
         {1920, 0, 4480, 1440},
         {{{0, 0, 2560, 1440}, {0, 0, 2560, 1400}, true}}},
        {"window over the whole desktop",
         {0, 0, 5760, 1440},
         {monitorAt(0, 0, 1920, 1080), monitorAt(1920, 0, 2560, 1440, true),
          monitorAt(4480, 0, 1280, 1024)}},
        {"window over part of two monitors: clipped, the primary kept",
         {1000, 500, 2920, 1000},
         {{{0, 0, 920, 500}, {0, 0, 920, 500}}, {{920, 0, 1920, 500}, {920, 0, 1920, 500}, true}}},
        {"window on a secondary monitor: that one becomes primary",
         {0, 0, 1920, 1080},
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}}},
        {"window outside every monitor: one of its own size",
         {9000, 0, 9800, 600},
         {{{0, 0, 800, 600}, {0, 0, 800, 600}, true}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TSystemMonitor> covered = MonitorsCovering(system, c.window);
        // ASSERT stops a case with the wrong count before the loop could index past either vector.
        ASSERT_EQ(covered.size(), c.expected.size());
        for (size_t i = 0; i < covered.size(); ++i) {
            EXPECT_EQ(covered[i].bounds, c.expected[i].bounds) << i;
            EXPECT_EQ(covered[i].workArea, c.expected[i].workArea) << i;
            EXPECT_EQ(covered[i].primary, c.expected[i].primary) << i;
        }
    }
}

TEST(MonitorLayoutOf, KeepsRealRectanglesAndThePrimaryMonitor) {
    // A tall monitor left of the primary one, and one standing above it.
    const std::vector<TSystemMonitor> system = {monitorAt(0, 1080, 1920, 1080, true),
                                                monitorAt(-1200, 0, 1200, 1920),
                                                monitorAt(0, 0, 1920, 1080)};
    const TMonitorLayout layout = MonitorLayoutOf(system);
    // The left edge -1200 comes from the tall monitor, and the bottom edge 2160 comes from the
    // primary (1080 + 1080).
    EXPECT_EQ(layout.desktop(), (TRect{-1200, 0, 1920, 2160}));
    ASSERT_EQ(layout.rows().size(), 3u);
    EXPECT_EQ(layout.rows()[0], (TRect{-1200, 0, 0, 1920}));
    // This is 1080, the height of the primary's bounds; its work area is only 1040 high.
    EXPECT_EQ(layout.placementArea().primaryHeight, 1080);
}

} // namespace
} // namespace zonara
