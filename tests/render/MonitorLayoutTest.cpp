#include "render/MonitorLayout.h"

#include <gtest/gtest.h>

namespace zonara {
namespace {

TSettings OneMonitorSettings(bool oneMonitor, int idx) {
    TSettings s(false, TSettingsEnvironment{});
    s.FMapOneMonitor = oneMonitor;
    s.FMapOneMonitorIdx = idx;
    return s;
}

TEST(MonitorLayout, RowsAreTheFirstThreeSortedByLeftEdge) {
    // System order: centre, left, right, then a fourth monitor below the left one.
    const TMonitorLayout layout(
        {{1920, 0, 3840, 1080}, {0, 0, 1920, 1080}, {3840, 0, 5760, 1080}, {0, 1080, 1920, 2160}},
        0);
    ASSERT_EQ(layout.rows().size(), 3u);
    EXPECT_EQ(layout.rows()[0].left, 0);
    EXPECT_EQ(layout.rows()[1].left, 1920);
    EXPECT_EQ(layout.rows()[2].left, 3840);
    EXPECT_EQ(layout.desktop(), (TRect{0, 0, 5760, 2160})) << "the fourth still widens the window";
}

TEST(MonitorLayout, MapTargetsFollowTheOneMonitorSettings) {
    const TMonitorSize three[] = {{2560, 1440}, {2560, 1440}, {2560, 1440}};
    const TMonitorSize mixed[] = {{1920, 1080}, {2560, 1440}};
    const TMonitorSize single[] = {{1920, 1080}};
    const auto sideBySide = TMonitorLayout::SideBySide(three);
    const auto bottomAligned = TMonitorLayout::SideBySide(mixed);
    const auto one = TMonitorLayout::SideBySide(single);
    // Top-aligned monitors of different heights, the left one at negative x.
    const TMonitorLayout topAligned({{0, 0, 2560, 1440}, {-1920, 0, 0, 1080}}, 0);

    struct Case {
        const char* name;
        const TMonitorLayout& layout;
        bool oneMonitor;
        int idx;
        bool preview;
        std::vector<TRect> expected;
    };
    const Case cases[] = {
        {"whole desktop", sideBySide, false, 1, false, {{0, 0, 7680, 1440}}},
        {"middle monitor", sideBySide, true, 1, false, {{2560, 0, 5120, 1440}}},
        {"third monitor", sideBySide, true, 2, false, {{5120, 0, 7680, 1440}}},
        {"All",
         sideBySide,
         true,
         3,
         false,
         {{0, 0, 2560, 1440}, {2560, 0, 5120, 1440}, {5120, 0, 7680, 1440}}},
        {"preview ignores one-monitor", sideBySide, true, 2, true, {{0, 0, 7680, 1440}}},
        {"index out of range counts as the first",
         sideBySide,
         true,
         7,
         false,
         {{0, 0, 2560, 1440}}},
        {"missing monitor leaves the map black", one, true, 2, false, {}},
        {"All on one monitor", one, true, 3, false, {{0, 0, 1920, 1080}}},
        {"shorter monitor stands on the common bottom edge",
         bottomAligned,
         true,
         0,
         false,
         {{0, 360, 1920, 1440}}},
        {"All, mixed heights",
         bottomAligned,
         true,
         3,
         false,
         {{0, 360, 1920, 1440}, {1920, 0, 4480, 1440}}},
        // The map goes where the monitor really is, not 360 rows below its top.
        {"top-aligned, negative left edge", topAligned, true, 0, false, {{0, 0, 1920, 1080}}},
        {"top-aligned, second row", topAligned, true, 1, false, {{1920, 0, 4480, 1440}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layout.mapTargets(OneMonitorSettings(c.oneMonitor, c.idx), c.preview),
                  c.expected);
    }
}

TEST(MonitorLayout, PlacementAreaPlacesPanelsPerMonitor) {
    const TMonitorSize mixed[] = {{1920, 1080}, {2560, 1440}};
    const auto layout = TMonitorLayout::SideBySide(mixed);
    const TPlacementArea area = layout.placementArea();
    EXPECT_EQ(area.desktopWidth, 4480);
    EXPECT_EQ(area.primaryHeight, 1080) << "the first monitor is the primary one";
    // The second monitor is taller than the primary one and reaches the window's bottom and
    // top. Bottom-right of the second monitor, 10 px margin.
    EXPECT_EQ(PlacePanel(200, 100, 3, 2, 0, 0, 10, area), (TPoint{4480 - 210, 1440 - 110}));
    // Top-left of the first monitor, which starts 360 pixels down.
    EXPECT_EQ(PlacePanel(200, 100, 0, 1, 0, 0, 10, area), (TPoint{10, 360 + 10}));
    EXPECT_EQ(layout.rows()[0].top, 360);
}

} // namespace
} // namespace zonara
