// The clock: face sizes from PNG headers, hand directions and lengths, keeping the face on the
// window, the per-second redraw from the saved background, and the clock panel's texts.
#include "render/ClockPanel.h"

#include "RenderTestSupport.h"
#include "render/FramePanels.h"
#include "render/PanelStack.h"
#include "render/PanelTime.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace zonara {
namespace {

// Serial time of a local date and clock time: the day's serial plus seconds since midnight over
// 86400, so 10:08:37 adds 36517 / 86400.
double At(int y, int m, int d, int hour, int minute, int second = 0) {
    return SerialOfDate(y, m, d) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// The computer's wall clock at a local time; the clock panels read nothing else.
TPanelTime LocalAt(double local) {
    return {TUtcTime{}, TLocalTime::FromSerial(local), 0};
}

// Clock settings shared by the tests: scale 1, monitor 1, position 0, no offsets, date and hand
// arrows shown, hand thickness 2.4. Each test changes only what it needs.
TSettings ClockSettings() {
    TSettings s(false, TSettingsEnvironment{});
    s.FPanelFontName = "Liberation Sans";
    s.FClockFontName = "Liberation Sans";
    s.FClockScaleFactor = 1.0;
    s.FClockPos = 0;
    s.FClockMonIdx = 1;
    s.FClockXOff = 0;
    s.FClockYOff = 0;
    s.FClockShowDate = true;
    s.FClockShowArrows = true;
    s.FClockHandThickness = 2.4L;
    s.FDrawClock = true;
    return s;
}

// One or more monitors side by side: the area's width sums theirs and its height is the tallest,
// so {400, 300} and {400, 200} make 800 x 300.
struct TArea {
    std::vector<TMonitorSize> monitors;
    TPlacementArea area() const {
        int w = 0, h = 0;
        for (const TMonitorSize& m : monitors) {
            w += m.width;
            h = std::max(h, m.height);
        }
        return {monitors, 0, w, h};
    }
};

// Counts pixels that differ from color; a count of 0 means nothing was drawn.
int CountNot(const TBitmap32& b, TColor32 color) {
    int n = 0;
    for (TColor32 p : b.pixels())
        n += p != color;
    return n;
}

// The first four calls take named inputs and answer fixed square sizes; the rest read a raw
// header.
TEST(PngHeaderSize, ReadsTheLowHalvesOfTheHeaderAndRejectsOtherData) {
    EXPECT_EQ(PngHeaderSize(std::string("LHCLOCKS")), (TPngSize{260, 260}));
    EXPECT_EQ(PngHeaderSize(std::string("LHCLOCKB")), (TPngSize{263, 263}));
    EXPECT_EQ(PngHeaderSize(std::string("LHCLOCKW")), (TPngSize{267, 267}));
    EXPECT_EQ(PngHeaderSize(std::string("LHWELLW")), (TPngSize{26, 26}));

    // An 8-byte PNG signature, the IHDR chunk's length 13 and type, then width 0x00010104 and
    // height 0x00000020, both big-endian.
    std::vector<uint8_t> header = {137, 80,  78,  71,  13, 10, 26,   10,   0, 0, 0,    13,
                                   'I', 'H', 'D', 'R', 0,  1,  0x01, 0x04, 0, 0, 0x00, 0x20};
    // Width 0x00010104 is 65796, whose low 16 bits are 65796 - 65536 = 260; the height, 32, fits
    // as it is.
    EXPECT_EQ(PngHeaderSize(header), (TPngSize{260, 32})) << "65796 wide reads its low half";
    std::vector<uint8_t> notPng = header;
    // Changing one signature byte makes the data not PNG, which is answered with an empty size.
    notPng[1] = 'Q';
    EXPECT_EQ(PngHeaderSize(notPng), (TPngSize{}));
    // Twenty bytes end just after the width and before the height, so the header is rejected.
    EXPECT_EQ(PngHeaderSize(std::span(header).first(20)), (TPngSize{})) << "cut short";
}

// HourHandPosition returns a position on a 60-step dial: 3:30 gives 3 x 5 + 30 / 12 = 17.5, and
// 15:30 gives 77.5, exactly 60 more.
TEST(ClockHands, HalfPastThreeAndHalfPastFifteenPointTheSameWay) {
    EXPECT_DOUBLE_EQ(HourHandPosition(3, 30), 17.5);
    EXPECT_DOUBLE_EQ(HourHandPosition(15, 30), 77.5);
    // Hand length 50 about the centre given as 100, 100; the expected tips below show the centre
    // drawn at 100.5, half a pixel in.
    const THandGeometry morning = ClockHandGeometry(17.5, 50, 100, 100);
    const THandGeometry afternoon = ClockHandGeometry(77.5, 50, 100, 100);
    // Position 17.5 of 60 is 105 degrees, and 77.5 is a whole turn further, so both tips coincide.
    EXPECT_NEAR(morning.tipX, afternoon.tipX, 1e-9);
    EXPECT_NEAR(morning.tipY, afternoon.tipY, 1e-9);
    // Halfway between 3 and 4: 105 degrees clockwise from twelve, below the centre line.
    EXPECT_NEAR(morning.tipX, 100.5 + 50 * std::sin(105 * M_PI / 180), 1e-9);
    // A tip below the centre line means y grows downward, as on screen.
    EXPECT_GT(morning.tipY, 100.5);
    // The tail overhangs the centre by 30 % on the other side.
    EXPECT_NEAR(morning.tailX, 100.5 - 15 * std::sin(105 * M_PI / 180), 1e-9);
}

// The topmost lit pixel of column x, or -1.
int TopmostLit(const TBitmap32& b, int x, int fromY, int toY) {
    // Lit means any colour bits are set; alpha is masked off, so an opaque black pixel does not
    // count.
    for (int y = fromY; y < toY; ++y)
        if ((b.pixel(x, y) & 0x00FFFFFF) != 0)
            return y;
    return -1;
}

TEST(ImageClock, WhiteFaceHandsAreTenPixelsShorter) {
    // A clear face of the silver clock's size shows the hands alone; at midnight all three
    // point up and the second hand (1 pixel, red) marks the length.
    QImage clear(260, 260, QImage::Format_ARGB32);
    // A fully transparent face leaves only the hands drawn on the black window.
    clear.fill(Qt::transparent);
    const auto bytes = test::PngBytes(clear);
    // The face is written to a temporary PNG file, whose path replaces the style's own face image.
    const test::TTempFile face("clear-face.png", std::string(bytes.begin(), bytes.end()));
    TSettings s = ClockSettings();
    s.FClockShowDate = false;
    s.FClockShowArrows = false;

    // Styles 1 and 3, each with the handReduction that ImageClockParams gives it.
    for (const int style : {1, 3}) {
        SCOPED_TRACE(style);
        TImageClockParams params = ImageClockParams(style);
        params.faceImage = face.path();
        TBitmap32 window(400, 300, 0xFF000000), background(260, 260, 0xFF000000);
        TClockPanel clock(96);
        // The last two arguments are the clock's top and left in the window, here 20 and 30.
        clock.DrawImageClock(window, background, s, params, At(2026, 6, 21, 0, 0, 0), 20, 30);
        const TRect r = clock.rects().screen;
        const int top = TopmostLit(window, r.left + 130, r.top, r.bottom);
        // The centre row is r.top + 130 on a 260 face, and the second hand reaches up 0.37 x 260 =
        // 96.2 pixels less the reduction, within a tolerance of 2 pixels.
        const double expected = r.top + 130 - (0.37 * 260 - params.handReduction);
        EXPECT_NEAR(top, expected, 2.0) << "hand length 0.37 S less the reduction";
    }
}

TEST(ImageClock, TheWhiteFaceHasNoWeekdayTab) {
    // The tab lies left of the date window: style 1 draws into it, style 3 leaves the face.
    for (const int style : {1, 2, 3}) {
        SCOPED_TRACE(style);
        // Two renders differing only in FClockShowDate, on Monday 22 June.
        TSettings with = ClockSettings(), without = ClockSettings();
        without.FClockShowDate = false;
        const TImageClockParams params = ImageClockParams(style);
        auto render = [&](const TSettings& s) {
            // The background colour differs from the window's, and each render builds a fresh
            // panel, so nothing carries over between them.
            TBitmap32 window(300, 300, 0xFF000000), background(270, 270, 0xFF203040);
            TClockPanel clock(96);
            clock.DrawImageClock(window, background, s, params, At(2026, 6, 22, 10, 8, 37), 0, 0);
            return window;
        };
        const TBitmap32 a = render(with), b = render(without);
        int changed = 0;
        const int left = style == 3 ? 145 : 154, right = style == 3 ? 170 : 180;
        for (int y = 125; y < 137; ++y)
            for (int x = left; x < right; ++x)
                changed += a.pixel(x, y) != b.pixel(x, y);
        // Style 3 leaves the box unchanged whether or not the date is shown.
        if (style == 3)
            EXPECT_EQ(changed, 0);
        else
            EXPECT_GT(changed, 20) << "MON in the tab";
    }
}

// Worked rows on a 640 x 360 window with a 260 face. A left of 600 would end at 860, so the face
// moves to 640 - 260 = 380. A top of 300 moves to 360 - 260 = 100. Negative coordinates clamp to
// 0.
TEST(ImageClock, AClockPastAnEdgeIsMovedInside) {
    struct Row {
        const char* name;
        int left, top;
        TRect expected; // on a 640 x 360 window, face 260
    };
    const Row rows[] = {
        {"inside", 100, 50, {100, 50, 360, 310}},
        {"past the right edge", 600, 50, {380, 50, 640, 310}},
        {"past the bottom edge", 10, 300, {10, 100, 270, 360}},
        {"left of the window", -40, -5, {0, 0, 260, 260}},
    };
    const TSettings s = ClockSettings();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TBitmap32 window(640, 360, 0xFF000000), background(260, 260, 0xFF000000);
        TClockPanel clock(96);
        clock.DrawImageClock(window, background, s, ImageClockParams(1), At(2026, 6, 21, 3, 30),
                             row.top, row.left);
        EXPECT_EQ(clock.rects().screen, row.expected);
        // The background rectangle stays the face's own box at the origin, wherever the face lands
        // on screen.
        EXPECT_EQ(clock.rects().background, (TRect{0, 0, 260, 260}));
    }

    // The placement keeps an offset clock on the desktop too.
    TSettings far = ClockSettings();
    // An x offset of 5000 pushes the face far past the right edge: it ends flush with the window's
    // right edge while its top keeps the margin of 10.
    far.FClockXOff = 5000;
    const TArea area{{{640, 360}}};
    TBitmap32 window(640, 360, 0xFF000000), none;
    TClockPanel clock(96);
    // Placement only: the style 3 face is 267 square, so it spans x 373 to 640.
    const TClockRects placed = clock.PlaceImageClock(window, none, far, ImageClockParams(3), true,
                                                     At(2026, 6, 21, 12, 0), area.area());
    EXPECT_EQ(placed.screen, (TRect{640 - 267, 10, 640, 277}));
}

// composeOverMap draws the whole frame; redrawClock then repaints only the clock's rectangle from
// what was saved behind it.
TEST(ImageClock, EachSecondRedrawsOnlyTheClockFromTheSavedBackground) {
    TSettings s = ClockSettings();
    s.FClockStyle = 1;
    s.FClockPos = 3;
    const TArea area{{{640, 360}}};
    TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", nullptr);
    TBitmap32 window(640, 360, 0xFF336699);
    const TPanelTime t0 = LocalAt(At(2026, 6, 21, 10, 8, 37));
    panels.composeOverMap(window, s, t0, area.area());
    const TBitmap32 first = window;
    const TRect r = panels.clockPanel().rects().screen;
    // FClockPos 3 puts the 260 face in the bottom-right corner with margin 10: 640 - 10 - 260 =
    // 370 and 360 - 10 - 260 = 90.
    ASSERT_EQ(r, (TRect{370, 90, 630, 350}));

    // Fifteen seconds later, within the same minute.
    const TPanelTime t1 = LocalAt(At(2026, 6, 21, 10, 8, 52));
    panels.redrawClock(window, s, t1, area.area());
    int inside = 0, outside = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            (in ? inside : outside) += window.pixel(x, y) != first.pixel(x, y);
        }
    // Not one pixel outside the clock's rectangle may change.
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 30) << "the second hand moved";

    // Back to the first second: the same picture, no trace of the later hand.
    panels.redrawClock(window, s, t0, area.area());
    // Redrawing t0 reproduces the first frame exactly, which needs the saved background to hold
    // the map without any hand on it.
    EXPECT_TRUE(std::equal(first.pixels().begin(), first.pixels().end(), window.pixels().begin()));
    // Every pixel also ends fully opaque.
    for (TColor32 p : window.pixels())
        ASSERT_EQ(AlphaOf(p), 255);

    // The next minute over a different map: the clock stands on the new background, as a
    // fresh composition draws it, not on the face cached over the old one.
    TBitmap32 next(640, 360, 0xFF996633), fresh = next;
    // This panel set has already drawn over the old map. Its result must match a brand-new set
    // composing over the new map, so what it saved behind the clock before must not be reused.
    panels.composeOverMap(next, s, t0, area.area());
    TFramePanels(96, ZONARA_SOURCE_DIR "/data/", nullptr).composeOverMap(fresh, s, t0, area.area());
    EXPECT_TRUE(std::equal(fresh.pixels().begin(), fresh.pixels().end(), next.pixels().begin()));
}

TEST(ImageClock, RedrawingOnlyTheHandsLeavesTheSamePictureAsAWholeDraw) {
    // Thick hands with arrows at scale 2, seconds and minutes passing without a new
    // composition: whatever the last second drew must be gone.
    TSettings s = ClockSettings();
    s.FClockStyle = 2;
    s.FClockPos = 3;
    s.FClockScaleFactor = 2.0;
    s.FClockHandThickness = 5;
    s.FClockShowArrows = true;
    const TArea area{{{800, 600}}};
    TFramePanels ticking(96, ZONARA_SOURCE_DIR "/data/", nullptr);
    TBitmap32 window(800, 600, 0xFF336699);
    // 10:58:50 plus 12 steps of 23 seconds reaches 11:03:26, crossing several minutes and the
    // hour.
    const double start = At(2026, 6, 21, 10, 58, 50);
    ticking.composeOverMap(window, s, LocalAt(start), area.area());
    for (int step = 1; step <= 12; ++step) {
        const double t = start + step * 23.0 / 86400.0;
        SCOPED_TRACE(step);
        ticking.redrawClock(window, s, LocalAt(t), area.area());
        TBitmap32 whole(800, 600, 0xFF336699);
        TFramePanels fresh(96, ZONARA_SOURCE_DIR "/data/", nullptr);
        fresh.composeOverMap(whole, s, LocalAt(t), area.area());
        // Each tick is compared with a full composition at the same time by a fresh panel set;
        // ASSERT stops at the first step that differs.
        ASSERT_TRUE(
            std::equal(whole.pixels().begin(), whole.pixels().end(), window.pixels().begin()));
    }
}

TEST(ImageClock, FlipStylesDrawNothing) {
    const TArea area{{{640, 360}}};
    for (int style = 4; style <= 7; ++style) {
        SCOPED_TRACE(style);
        TSettings s = ClockSettings();
        s.FClockStyle = style;
        TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", nullptr);
        TBitmap32 window(640, 360, 0xFF336699);
        panels.composeOverMap(window, s, LocalAt(At(2026, 6, 21, 10, 8, 37)), area.area());
        panels.redrawClock(window, s, LocalAt(At(2026, 6, 21, 10, 8, 38)), area.area());
        EXPECT_EQ(CountNot(window, 0xFF336699), 0);
        EXPECT_EQ(panels.clockPanel().rects().screen.width(), 0);
    }
}

// 12-hour times drop the leading zero and show midnight and noon as 12 with AM and PM; 24-hour
// times pad the hour to two digits and leave the suffix empty.
TEST(ClockPanel, TwelveAndTwentyFourHourTimes) {
    struct Row {
        int hour, minute;
        bool time24;
        const char* time;
        const char* suffix;
    };
    const Row rows[] = {
        {9, 5, false, "9:05", "AM"},   {9, 5, true, "09:05", ""},     {21, 5, false, "9:05", "PM"},
        {0, 30, false, "12:30", "AM"}, {12, 0, false, "12:00", "PM"}, {0, 30, true, "00:30", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hour) + ":" + std::to_string(row.minute));
        // Every row falls on 22 June 2026; only the hour and minute vary.
        const TClockPanelTime t = ClockPanelTime(At(2026, 6, 22, row.hour, row.minute), row.time24);
        EXPECT_EQ(t.time, row.time);
        EXPECT_EQ(t.suffix, row.suffix);
    }
}

// DrawClockPanel is called first with true, the pass that sets the panel's place, then with false
// to draw a later time; each call returns the panel's rectangles.
TEST(ClockPanel, ALongerDateLaterInTheRunStaysInsideThePanel) {
    TSettings s = ClockSettings();
    s.FClockStyle = 0;
    // FClockPos 1 is the top-right corner, as the right edge of 800 - 10 = 790 shows.
    s.FClockPos = 1;
    const TArea area{{{800, 300}}};
    constexpr TColor32 kBackground = 0xFF808080;
    TClockPanel clock(96);
    // A short date at creation ("Friday May 1st"), a long one a later minute
    // ("Wednesday September 23rd"): the panel widens from its corner.
    TBitmap32 window(800, 300, kBackground);
    const TClockRects measured =
        clock.DrawClockPanel(window, s, true, At(2026, 5, 1, 9, 5), area.area());
    ASSERT_GT(measured.background.width(), 0);
    EXPECT_EQ(measured.screen.right, 790) << "top-right, margin 10";
    const TClockRects drawn =
        clock.DrawClockPanel(window, s, false, At(2026, 9, 23, 21, 5), area.area());
    // The longer text widens the panel toward the left, while its right edge and top stay put.
    EXPECT_GT(drawn.screen.width(), measured.screen.width());
    EXPECT_EQ(drawn.screen.right, 790) << "still in its corner";
    EXPECT_EQ(drawn.screen.top, measured.screen.top);
    EXPECT_NE(window.pixel(drawn.screen.left + 20, drawn.screen.top + 20), kBackground)
        << "the tinted panel";
    // Nothing of the date spills out of the panel.
    int outside = 0;
    // A non-background pixel more than 2 pixels outside the drawn rectangle counts as spill; any
    // count above 0 fails.
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (window.pixel(x, y) != kBackground &&
                (x < drawn.screen.left - 2 || x >= drawn.screen.right + 2 ||
                 y < drawn.screen.top - 2 || y >= drawn.screen.bottom + 2))
                ++outside;
    EXPECT_EQ(outside, 0);
}

// FClockPos 2 is the bottom-left corner, where the stack already holds a panel.
TEST(ClockPanel, PlacedAmongTheFramesPanelsAndDrawnWhereItWasPlaced) {
    TSettings s = ClockSettings();
    s.FClockStyle = 0;
    s.FClockPos = 2;
    const TArea monitors{{{800, 300}}};
    TPanelStack stack;
    TPlacementArea area = monitors.area();
    // Pointing the area at the stack makes placement take account of panels already entered there.
    area.stack = &stack;
    // A panel entered before the clock at the bottom-left corner: the clock stands above it.
    stack.enter({10, 200, 300, 290}, 2, 1);
    TBitmap32 window(800, 300, 0xFF808080);
    TClockPanel clock(96);
    const TClockRects placed = clock.DrawClockPanel(window, s, true, At(2026, 5, 1, 9, 5), area);
    // The clock's bottom sits the margin of 10 above that panel's top at 200.
    EXPECT_EQ(placed.screen.bottom, 200 - 10) << "a gap of the margin";
    EXPECT_EQ(placed.screen.left, 10);
    const TClockRects drawn = clock.DrawClockPanel(window, s, false, At(2026, 5, 1, 9, 6), area);
    EXPECT_EQ(drawn.screen, placed.screen) << "the draw pass keeps the place";
    // The stack holds the earlier panel and the clock from the placement pass; the draw pass adds
    // no entry of its own.
    EXPECT_EQ(stack.at(2, 1).size(), 2u) << "only the placement pass is entered";
}

} // namespace
} // namespace zonara
