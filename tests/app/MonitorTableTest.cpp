#include "app/MonitorTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace zonara {
namespace {

TSystemMonitor monitorAt(int left, int top, int width, int height, bool primary = false) {
    const TRect bounds{left, top, left + width, top + height};
    return {bounds, {bounds.left, bounds.top, bounds.right, bounds.bottom - 40}, primary};
}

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
    EXPECT_EQ(table[2].BoundsRect, (TRect{1920, 0, 4480, 1440}));
    EXPECT_EQ(table[2].WorkareaRect, (TRect{1920, 0, 4480, 1400}));
}

TEST(BuildMonitorTable, EqualLeftEdgesKeepOrderAndAFourthMonitorIsLeftOut) {
    const std::vector<TSystemMonitor> system = {
        monitorAt(0, 1080, 800, 600), monitorAt(0, 0, 1920, 1080), monitorAt(-500, 0, 500, 400),
        monitorAt(-9000, 0, 640, 480)}; // fourth in the system's list: not in the table
    const TMonitorTable table = BuildMonitorTable(system);
    EXPECT_EQ(table[0].Left, -500);
    EXPECT_EQ(table[1].Top, 1080); // listed first among the two at x = 0
    EXPECT_EQ(table[2].Top, 0);
}

TEST(BuildMonitorTable, MissingMonitorsLeaveZeroRows) {
    const std::vector<TSystemMonitor> system = {monitorAt(0, 0, 1920, 1080, true)};
    const TMonitorTable table = BuildMonitorTable(system);
    EXPECT_TRUE(table[0].exists());
    EXPECT_EQ(table[1], TMonitorEntry{});
    EXPECT_EQ(table[2], TMonitorEntry{});
}

TEST(MapLayerRects, OneMonitorLayoutsStandSideBySideAlignedAtTheBottom) {
    // 1280x1024, 1920x1080 and 2560x1440 from left to right: desktop 5760 x 1440.
    const TMonitorTable table = BuildMonitorTable(
        std::vector<TSystemMonitor>{monitorAt(0, 0, 1280, 1024), monitorAt(1280, 0, 1920, 1080),
                                    monitorAt(3200, 0, 2560, 1440)});
    struct Row {
        const char* name;
        bool oneMonitor;
        int index;
        std::vector<TRect> expected;
    };
    const Row rows[] = {
        {"whole window", false, 2, {{0, 0, 5760, 1440}}},
        {"first", true, 0, {{0, 416, 1280, 1440}}},
        {"second", true, 1, {{1280, 360, 3200, 1440}}},
        {"third", true, 2, {{3200, 0, 5760, 1440}}},
        {"all", true, 3, {{0, 416, 1280, 1440}, {1280, 360, 3200, 1440}, {3200, 0, 5760, 1440}}},
        {"beyond the table", true, 4, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MapLayerRects(table, row.oneMonitor, row.index, 5760, 1440), row.expected);
    }
}

TEST(MapLayerRects, AMonitorThatDoesNotExistGivesNoMap) {
    const TMonitorTable table =
        BuildMonitorTable(std::vector<TSystemMonitor>{monitorAt(0, 0, 1920, 1080)});
    EXPECT_TRUE(MapLayerRects(table, true, 2, 1920, 1080).empty());
    EXPECT_EQ(MapLayerRects(table, true, 3, 1920, 1080), (std::vector<TRect>{{0, 0, 1920, 1080}}));
}

} // namespace
} // namespace zonara
