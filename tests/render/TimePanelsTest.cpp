/*
 * Tests the world-map time panels on a 1000 × 500 map. PlaceTimePanels turns stored slots into
 * pixel entries with an anchor point. PanelOrigin and KeepPanelInside then choose where each panel
 * goes and keep it inside the frame, and TimePanelDate and TimePanelTime build its texts.
 * TTimePanelPainter draws the entries: a crosshair colour is handed out per marked panel, with a
 * flag when the country has one, and with a TPlaceClock supplying each place's local time.
 */
#include "render/TimePanels.h"

#include "RenderTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace zonara {
namespace {

// The centre (cx, cy) is the origin that longitudes and latitudes are measured from; Hm equals H
// here.
TMapGeometry Map1000x500() {
    TMapGeometry g;
    g.W = 1000;
    g.H = 500;
    g.Hm = 500;
    g.cx = 500;
    g.cy = 250;
    return g;
}

std::vector<TPlaceRec> Places() {
    std::vector<TPlaceRec> places(2);
    places[0].Name = "Wellington";
    places[0].ISO3166Code = "NZ";
    places[0].Latitude = -41.29;
    places[0].Longitude = 174.78;
    places[0].TimeZoneId = "Pacific/Auckland";
    places[1].Name = "Quito";
    places[1].ISO3166Code = "ZZ"; // no country record
    places[1].Latitude = -0.22;
    places[1].Longitude = -78.5;
    places[1].TimeZoneId = "America/Guayaquil";
    return places;
}

TEST(TimePanels, PlacementSkipsEmptySlotsWrapsAndDetectsRelocation) {
    const auto places = Places();
    // The first field picks a place by 1-based number. 0 is an empty slot and 3 is past the two
    // places, so only two entries come back.
    std::array<TPlacePosRec, 4> posRecs{};
    posRecs[0] = {1, 0, 0.2, 0.2}; // offsets below one pixel
    posRecs[1] = {0, 0, 0, 0};
    posRecs[2] = {2, 0, 10.0, 20.0};
    posRecs[3] = {3, 0, 0, 0}; // beyond the list
    const auto entries = PlaceTimePanels(Map1000x500(), 250, places, posRecs);
    ASSERT_EQ(entries.size(), 2u);
    // 174.78 E: 485 + 500 + 250 = 1235, wrapped to 235.
    EXPECT_EQ(entries[0].px, 235);
    // Latitude -41.29 gives 41.29 × 500 / 180 ≈ 114.7 pixels below the centre; the fraction is
    // dropped, giving 114.
    EXPECT_EQ(entries[0].py, 250 + 114);
    EXPECT_FALSE(entries[0].relocated) << "sub-pixel offsets do not count";
    EXPECT_TRUE(entries[1].relocated);
    // At 1000 / 360 ≈ 2.78 pixels per degree, the longitude offset of 20 gives 55 pixels across
    // and the latitude offset of 10 gives 27 down. Offsets of 0.2 round down to 0 pixels, so that
    // entry is not relocated.
    EXPECT_EQ(entries[1].ax, entries[1].px + 55);
    EXPECT_EQ(entries[1].ay, entries[1].py + 27) << "OffLat is positive downward";
}

TEST(TimePanels, CornersPlaceThePanel) {
    TPanelEntry e;
    e.px = 100;
    e.py = 50;
    e.ax = 130;
    e.ay = 70;
    struct Row {
        int corner;
        TPoint expected;
    };
    // The panel is 40 × 20. Corner 0 puts it at the anchor (130, 70) and corner 1 at the place
    // (100, 50). Corner 2 moves it left by its width to 60, corner 3 moves it up by its height to
    // 30, and corner 4 does both.
    for (const Row& r : {Row{0, {130, 70}}, Row{1, {100, 50}}, Row{2, {60, 50}}, Row{3, {100, 30}},
                         Row{4, {60, 30}}}) {
        e.corner = r.corner;
        EXPECT_EQ(PanelOrigin(e, 40, 20), r.expected) << "corner " << r.corner;
    }
}

TEST(TimePanels, PanelsStayInsideTheFrame) {
    struct Row {
        const char* name;
        TPoint origin;
        TPoint expected;
    };
    const Row rows[] = {
        {"inside stays", {10, 20}, {10, 20}},
        {"past the right edge", {290, 20}, {200, 20}},
        {"past the bottom edge", {10, 180}, {10, 150}},
        {"left of the frame", {-30, 20}, {0, 20}},
        {"above the frame", {10, -5}, {10, 0}},
        {"past the bottom-right corner", {250, 190}, {200, 150}},
    };
    // The origin is clamped between 0 and the frame size minus the panel size: 300 - 100 = 200
    // across and 200 - 50 = 150 down.
    for (const Row& r : rows)
        EXPECT_EQ(KeepPanelInside(r.origin, 100, 50, 300, 200), r.expected) << r.name;
    // When the panel is larger than the frame, the lower bound of 0 wins over frame minus size.
    EXPECT_EQ(KeepPanelInside({50, 50}, 400, 300, 300, 200), (TPoint{0, 0}))
        << "a panel larger than the frame starts at its top-left";
}

TEST(TimePanels, DateAndTimeTexts) {
    const double evening = 46194.0 + (21 * 60 + 15) / 1440.0; // 2026-06-21 21:15
    EXPECT_EQ(TimePanelDate(evening), "Sun Jun 21, 2026");
    // Unlike FormatEventTime, the 12-hour time here pads the hour to two digits.
    EXPECT_EQ(TimePanelTime(evening, false), "09:15 PM");
    EXPECT_EQ(TimePanelTime(evening, true), "21:15");
    EXPECT_EQ(TimePanelTime(46194.0, false), "12:00 AM");
    EXPECT_EQ(TimePanelTime(46194.5, false), "12:00 PM");
    EXPECT_EQ(TimePanelTime(46194.0 + 59.0 / 1440.0, true), "00:59") << "no rounding up";
}

class TimePanelDrawTest : public test::TPrivateFoldersTest {};

TEST_F(TimePanelDrawTest, RelocatedPanelsTakeColorizeColoursInOrder) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPanelFontName = "Liberation Sans";
    s.FTimePanelsColorize = true;
    s.FTimePanelsUseFlag = true;
    s.FTimePanelsScaleFactor = 1.0;
    const auto places = Places();
    std::vector<TCountryRec> countries(1);
    countries[0].ISO3166Code = "NZ";
    QImage flag(30, 20, QImage::Format_RGB32);
    flag.fill(qRgb(0, 0, 255));
    countries[0].FlagBytes = test::PngBytes(flag);
    countries[0].FlagSize = int32_t(countries[0].FlagBytes.size());

    // The clock gives every place noon of serial 46194, and its second function answers true only
    // for Wellington's zone.
    TPlaceClock clock{[](const std::string&) { return 46194.5; },
                      [](const std::string& zone) {
                          return zone == "Pacific/Auckland";
                      }};
    TTimePanelPainter painter(s, places, countries, clock, 96);
    std::vector<TPanelEntry> entries(2);
    entries[0] = {1, 1, 100, 100, 100, 100, false}; // anchored: marked
    entries[1] = {2, 0, 400, 300, 450, 200, true};  // moved: leader line
    TBitmap32 frame(800, 500, 0xFF000000);
    painter.drawAll(frame, entries);

    // Alpha is ignored, so only the colour channels are compared.
    auto isPure = [](TColor32 c, TColor32 want) {
        return (c | 0xFF000000u) == want;
    };
    // The 15 × 15 boxes surround each entry's place point, (100, 100) and (400, 300), where the
    // crosshairs are expected: red for the first marked panel and green for the second.
    int red = 0, green = 0;
    for (int y = 93; y < 108; ++y)
        for (int x = 93; x < 108; ++x)
            red += isPure(frame.pixel(x, y), 0xFFFF0000);
    for (int y = 293; y < 308; ++y)
        for (int x = 393; x < 408; ++x)
            green += isPure(frame.pixel(x, y), 0xFF00FF00);
    EXPECT_GT(red, 4) << "first marked panel: red crosshair";
    EXPECT_GT(green, 4) << "second marked panel: green crosshair";
    // The flag (blue) shows inside the first panel; the second has no country: tint only.
    EXPECT_GT(BlueOf(frame.pixel(115, 112)), RedOf(frame.pixel(115, 112)) + 20);
}

// Places at the frame's edges: the whole panel is drawn inside the frame, next to its place.
TEST_F(TimePanelDrawTest, PanelsAtTheEdgesAreDrawnWhole) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPanelFontName = "Liberation Sans";
    s.FTimePanelsDisplayOverride = false;
    // The tint's green byte sits in the middle, so this value is green in either byte order.
    s.FPanelTintColor = 0x0000FF00; // green, 0x00BBGGRR
    s.FPanelTranslucency = 255;
    s.FTimePanelsUseFlag = false;
    s.FTimePanelsScaleFactor = 1.0;
    const auto places = Places();
    TPlaceClock clock{[](const std::string&) { return 46194.5; },
                      [](const std::string&) {
                          return false;
                      }};
    TTimePanelPainter painter(s, places, {}, clock, 96);
    struct Case {
        const char* name;
        TPanelEntry entry;
        TPoint insidePanel; // left of or above the place: black without the correction
    };
    // Each case would put part of the panel outside the 300 × 200 frame: corner 0 at x 296, corner
    // 4 at (4, 4) extending up and left, and an anchor at y 190. The chosen point lies in the
    // panel only after it is moved back inside the frame.
    const Case cases[] = {
        {"top-left at a place near the right edge", {1, 0, 296, 100, 296, 100, false}, {276, 110}},
        {"bottom-right at a place near the top-left corner", {1, 4, 4, 4, 4, 4, false}, {20, 20}},
        {"moved past the bottom edge", {1, 0, 150, 100, 150, 190, true}, {160, 170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws on a fresh black frame, so green at the point can only come from that
        // case's panel.
        TBitmap32 frame(300, 200, 0xFF000000);
        painter.drawAll(frame, {c.entry});
        const TColor32 p = frame.pixel(c.insidePanel.x, c.insidePanel.y);
        EXPECT_GT(GreenOf(p), 150) << std::hex << p;
    }
}

} // namespace
} // namespace zonara
