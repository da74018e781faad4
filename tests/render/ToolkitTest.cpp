// Scaling, colours, panel styles, shapes, string and calendar helpers, panel placement.
#include "RenderTestSupport.h"
#include "render/CalendarMath.h"
#include "render/DpiScale.h"
#include "render/PanelColors.h"
#include "render/PanelPlacement.h"
#include "render/PanelStack.h"
#include "render/Shapes.h"
#include "render/TextHelpers.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace zonara {
namespace {

// The rows expect ScaleByDpi to round n * ppi / 96 away from zero and ScaleByDpiFactor to round n
// * ppi / 96 * factor half to even. For example, 3 at 144 ppi is 4.5, which gives 5 and 4, and 5
// at 192 ppi times 0.75 is 7.5, which gives 8.
TEST(DpiScale, MultiplyDivideRoundsAwayFromZeroFactorRoundsHalfToEven) {
    struct Row {
        const char* name;
        int n, ppi;
        double factor;
        int byDpi, byFactor;
    };
    const Row rows[] = {
        {"100 %", 10, 96, 1.0, 10, 10},
        {"150 % half up", 1, 144, 1.0, 2, 2},     // 1.5: away from zero and to even agree
        {"150 % odd half", 3, 144, 1.0, 5, 4},    // 4.5: MulDiv 5, Round 4
        {"150 % negative", -1, 144, 1.0, -2, -2}, // -1.5
        {"125 % factor 2", 5, 120, 2.0, 6, 12},
        {"200 % factor 0.75", 5, 192, 0.75, 10, 8}, // 7.5 -> 8
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ScaleByDpi(r.n, r.ppi), r.byDpi);
        EXPECT_EQ(ScaleByDpiFactor(r.n, r.factor, r.ppi), r.byFactor);
    }
    // The reverse of ScaleByDpi: 15 * 96 / 144 = 10.
    EXPECT_EQ(UnscaleByDpi(15, 144), 10);
    EXPECT_EQ(MulDiv(7, 3, 0), 0) << "no division by zero";
    // The rows above take 96 ppi as the unscaled base, so this pins the screen the test runs on.
    EXPECT_EQ(ScreenPpi(), 96) << "the offscreen screen is 96 ppi";
}

TEST(PanelColors, SettingsColoursBecomeArgb) {
    // Settings colours are 0x00BBGGRR and the result is 0xAARRGGBB, so 0x00332211 with alpha 0x80
    // becomes 0x80112233.
    EXPECT_EQ(ColorToColor32(0x00332211, 0x80), 0x80112233u) << "red and blue swap";
    EXPECT_EQ(SettingsColorToColor32(0x00FF0000), 0xFF0000FFu);
    // A high byte of FF turns the low bits into a system colour index instead of a colour.
    EXPECT_EQ(SettingsColorToColor32(0xFF000005), 0xFFFFFFFFu) << "system colour 5, window";
    // NoColor and black must stay apart: only NoColor yields NoShadow.
    EXPECT_EQ(ShadowColorOf(NoColor), NoShadow);
    EXPECT_EQ(ShadowColorOf(0), 0xFF000000u) << "black is a real shadow";
}

class PanelStyleTest : public test::TPrivateFoldersTest {};

// The calendar takes the master panel's font and colours unless its override flag is set.
// Translucency becomes the fill alpha after clamping to 0..255. For example, master tint
// 0x00FF0000 with 300 gives 0xFF0000FF, and the calendar's tint 0x00000080 with -4 gives
// 0x00800000.
TEST_F(PanelStyleTest, OverrideFlagChoosesOwnOrMasterValues) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPanelFontName = "Master";
    s.FPanelFontColor = 0x000000FF;
    s.FPanelFontShadowColor = NoColor;
    s.FPanelTintColor = 0x00FF0000;
    s.FPanelTranslucency = 300;
    s.FPanelTintOutlineColor = 0x0000FF00;
    s.FCalFontName = "Own";
    s.FCalFontColor = 0x00FFFFFF;
    s.FCalFontShadowColor = 0;
    s.FCalTintColor = 0x00000080;
    s.FCalTranslucency = -4;
    s.FCalTintOutlineColor = 0;

    s.FCalDisplayOverride = false;
    TPanelStyle master = ResolvePanelStyle(s, TPanelKind::Calendar);
    EXPECT_EQ(master.fontName, "Master");
    EXPECT_EQ(master.textColor, 0xFFFF0000u);
    EXPECT_EQ(master.shadowColor, NoShadow);
    EXPECT_EQ(master.fillColor, 0xFF0000FFu) << "translucency 300 clamps to 255";
    EXPECT_EQ(master.outlineColor, 0xFF00FF00u);

    s.FCalDisplayOverride = true;
    TPanelStyle own = ResolvePanelStyle(s, TPanelKind::Calendar);
    EXPECT_EQ(own.fontName, "Own");
    EXPECT_EQ(own.textColor, 0xFFFFFFFFu);
    EXPECT_EQ(own.shadowColor, 0xFF000000u);
    EXPECT_EQ(own.fillColor, 0x00800000u) << "translucency -4 clamps to 0";
    // Only the calendar's own fields were set, so the clock's font name must not come from them.
    EXPECT_EQ(ResolvePanelStyle(s, TPanelKind::Clock).fontName, s.FClockFontName);
}

// Rounding is first held to 5..90 %. At 200x40 and 8 %, rx is 8 % of 100 = 8, and the short side's
// 1.6 is raised to 8. At 90 %, rx is 90 but ry stops at 18, which is 90 % of 20.
TEST(Shapes, RoundRectRadiiClampAndRaiseTheShortSide) {
    struct Row {
        const char* name;
        double w, h;
        int rounding;
        double rx, ry;
    };
    const Row rows[] = {
        {"wide, 8 %", 200, 40, 8, 8, 8},       {"wide, 90 %", 200, 40, 90, 90, 18},
        {"3 % counts as 5", 200, 40, 3, 5, 5}, {"95 % counts as 90", 200, 40, 95, 90, 18},
        {"tall, 8 %", 40, 200, 8, 8, 8},       {"square", 100, 100, 25, 12.5, 12.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TCornerRadii c = RoundRectRadii(r.w, r.h, r.rounding);
        EXPECT_DOUBLE_EQ(c.rx, r.rx);
        EXPECT_DOUBLE_EQ(c.ry, r.ry);
    }
}

// With rounding 25 the corner pixel falls outside the curve. The blue channel is allowed 1 of
// slack for blending the half-transparent fill.
TEST(Shapes, PanelFillsInsideAndLeavesCornersClear) {
    TBitmap32 b(100, 40, 0);
    DrawRoundRectPanel(b, {0, 0, 100, 40}, 0xFFFFFFFF, 0x80000080, 25, 1.0);
    EXPECT_EQ(AlphaOf(b.pixel(50, 20)), 0x80) << "fill colour with its alpha";
    EXPECT_NEAR(BlueOf(b.pixel(50, 20)), 0x80, 1);
    EXPECT_EQ(AlphaOf(b.pixel(0, 0)), 0) << "rounded corner stays transparent";
    EXPECT_GT(AlphaOf(b.pixel(50, 0)), 0) << "outline on the top edge";

    TBitmap32 e(40, 40, 0);
    DrawEllipsePanel(e, {0, 0, 40, 40}, 0xFFFFFFFF, 0xFF00FF00, 1.0);
    EXPECT_EQ(e.pixel(20, 20), 0xFF00FF00u);
    // Pixel (2, 2) lies outside the circle inscribed in the 40x40 box.
    EXPECT_EQ(AlphaOf(e.pixel(2, 2)), 0);
}

TEST(TextHelpers, DigitsSplitAndPad) {
    EXPECT_EQ(DigitsOnly("+1 (555) 010-99x"), "155501099");
    EXPECT_EQ(DigitsOnly("none"), "");

    std::vector<std::string> list{"stale"};
    // The list's old content is replaced. The split cuts at every comma, keeps spaces, and gives
    // an empty item for each empty field, including the one after the trailing comma: six items
    // here.
    SplitDelimited("a, b,\"c,d\",,", ',', list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", " b", "\"c", "d\"", "", ""}))
        << "quotes and blanks are ordinary characters";
    // Empty input gives an empty list, not one empty item.
    SplitDelimited("", ';', list);
    EXPECT_TRUE(list.empty());

    // Padding adds leading spaces up to the width, counts the minus sign, and never cuts a longer
    // number.
    EXPECT_EQ(PadIntToWidth(7, 3), "  7");
    EXPECT_EQ(PadIntToWidth(-12, 2), "-12");
    EXPECT_EQ(PadIntToWidth(1234, 2), "1234");
}

// Leap years follow the Gregorian rule: 1900 is not one, 2000 is. A month outside 1..12 gives 0
// days.
TEST(CalendarMath, LeapYearsMonthLengthsAndFirstWeekdays) {
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 2024), 29);
    EXPECT_EQ(DaysInMonth(2, 2026), 28);
    EXPECT_EQ(DaysInMonth(12, 2026), 31);
    EXPECT_EQ(DaysInMonth(13, 2026), 0);

    struct Row {
        int year, month, sundayFirst, mondayFirst;
    };
    // The weekday is a 1..7 column number. With Sunday first, Sunday is 1 and Saturday 7. With
    // Monday first, Monday is 1 and Sunday 7.
    const Row rows[] = {
        {2026, 2, 1, 7}, // starts on a Sunday
        {2026, 6, 2, 1}, // Monday
        {2026, 8, 7, 6}, // Saturday
        {2000, 1, 7, 6}, // Saturday
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.year) + "-" + std::to_string(r.month));
        EXPECT_EQ(FirstWeekdayOfMonth(r.year, r.month, false), r.sundayFirst);
        EXPECT_EQ(FirstWeekdayOfMonth(r.year, r.month, true), r.mondayFirst);
    }
}

TEST(PanelPlacement, CornersMonitorsOffsetsAndDesktopClamps) {
    // Monitors side by side: 1920x1080, 2560x1440 (primary height), 1920x1080.
    const std::array<TMonitorSize, 3> monitors{{{1920, 1080}, {2560, 1440}, {1920, 1080}}};
    // The area spans 6400 across and 1440 down. The 1080-high monitors therefore start 360 lower,
    // so monitor 1's top-left with margin 10 lands at y 370.
    const TPlacementArea area{monitors, 0, 6400, 1440};
    struct Row {
        const char* name;
        int position, monitor, dx, dy;
        TPoint expected;
    };
    // Codes 0 to 3 are top-left, top-right, bottom-left and bottom-right; 9 centres. Offsets are
    // clamped to the desktop's left and right edges, to the monitor's top (270 rises only to 360),
    // and to the desktop's bottom (1380 + 500 stops at 1440 - 50 = 1390).
    const Row rows[] = {
        {"top-left of a short monitor, bottom-aligned", 0, 1, 0, 0, {10, 370}},
        {"top-right of monitor 2", 1, 2, 0, 0, {1920 + 2560 - 100 - 10, 10}},
        {"bottom-left of monitor 3", 2, 3, 0, 0, {4480 + 10, 1440 - 50 - 10}},
        {"bottom-right of a short monitor", 3, 1, 0, 0, {1920 - 110, 1380}},
        {"pushed above a short monitor", 0, 1, 0, -100, {10, 360}},
        {"centred", 9, 2, 0, 0, {1920 + 1230, 695}},
        {"monitor 7 counts as the third", 0, 7, 0, 0, {4490, 370}},
        {"pushed off the left edge", 0, 1, -500, 0, {0, 370}},
        {"pushed off the right edge", 1, 3, 500, 0, {6300, 370}},
        {"pushed below the bottom", 3, 2, 0, 500, {4370, 1390}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(PlacePanel(100, 50, r.position, r.monitor, r.dx, r.dy, 10, area), r.expected);
    }
}

// Spans are measured down from the tallest monitor's top, not from the area's 1080. Monitor 2's
// bottom-right therefore lands at 1440 - 60 = 1380 and is not clamped to 1080.
TEST(PanelPlacement, AMonitorTallerThanThePrimaryOneKeepsItsPanelsOnIt) {
    // The primary monitor is the short one; the second reaches 360 pixels higher.
    const std::array<TMonitorSize, 2> monitors{{{1920, 1080}, {2560, 1440}}};
    const TPlacementArea area{monitors, 0, 4480, 1080};
    EXPECT_EQ(MonitorVerticalSpan(area, 2).top, 0);
    EXPECT_EQ(MonitorVerticalSpan(area, 1).top, 360);
    EXPECT_EQ(MonitorVerticalSpan(area, 1).bottom, 1440);
    EXPECT_EQ(PlacePanel(100, 50, 0, 2, 0, 0, 10, area), (TPoint{1930, 10}));
    EXPECT_EQ(PlacePanel(100, 50, 3, 2, 0, 0, 10, area), (TPoint{4370, 1380}));
    EXPECT_EQ(PlacePanel(100, 50, 0, 1, 0, 0, 10, area), (TPoint{10, 370}));
    EXPECT_EQ(PlacePanel(100, 50, 2, 1, 0, 0, 10, area), (TPoint{10, 1380}));
}

// The stack remembers panels by place and monitor and moves each new one past the earlier ones
// with a 10-pixel gap. For example, 10 + 100 + 10 gives 120 and 120 + 80 + 10 gives 210. A
// 500-high panel that would end past 600 is set at 600 - 500 = 100.
TEST(PanelStack, PanelsAtOnePlaceStandOneAfterTheOther) {
    const std::array<TMonitorSize, 2> monitors{{{800, 600}, {800, 600}}};
    TPanelStack stack;
    TPlacementArea area{monitors, 0, 1600, 600};
    area.stack = &stack;
    struct Row {
        const char* name;
        int w, h, position, monitor;
        TPoint expected;
    };
    // Gap 10, margin 10.
    const Row rows[] = {
        {"first top-left", 200, 100, 0, 1, {10, 10}},
        {"second top-left goes below", 150, 80, 0, 1, {10, 120}},
        {"third top-left below both", 300, 50, 0, 1, {10, 210}},
        {"top-left of the other monitor is its own", 200, 100, 0, 2, {810, 10}},
        {"first bottom-right", 200, 100, 3, 1, {590, 490}},
        {"second bottom-right goes above", 100, 60, 3, 1, {690, 420}},
        {"first centre", 200, 100, 4, 1, {300, 250}},
        {"another centre code is the same place", 100, 100, 7, 1, {350, 360}},
        {"more than the monitor holds stops at its edge", 200, 500, 0, 1, {10, 100}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(PlaceStackedPanel(r.w, r.h, r.position, r.monitor, 0, 0, 10, 10, area),
                  r.expected);
    }
    // Without a stack nothing moves.
    area.stack = nullptr;
    EXPECT_EQ(PlaceStackedPanel(200, 100, 0, 1, 0, 0, 10, 10, area), (TPoint{10, 10}));
}

// Stacking only moves panels that would overlap. Moved right by 300, the second panel covers x
// 310..510, clear of the first at 10..210. The third at rows 160..260 clears both.
TEST(PanelStack, APanelThatOverlapsNothingKeepsItsPlace) {
    const std::array<TMonitorSize, 1> monitors{{{800, 600}}};
    TPanelStack stack;
    TPlacementArea area{monitors, 0, 800, 600};
    area.stack = &stack;
    EXPECT_EQ(PlaceStackedPanel(200, 100, 0, 1, 0, 0, 10, 10, area), (TPoint{10, 10}));
    // The same corner, moved clear by its offsets.
    EXPECT_EQ(PlaceStackedPanel(200, 100, 0, 1, 300, 0, 10, 10, area), (TPoint{310, 10}));
    EXPECT_EQ(PlaceStackedPanel(200, 100, 0, 1, 0, 150, 10, 10, area), (TPoint{10, 160}));
    // After clear the stack holds no entries for that place, so the next panel there starts at the
    // corner again.
    stack.clear();
    EXPECT_TRUE(stack.at(0, 1).empty());
}

} // namespace
} // namespace zonara
