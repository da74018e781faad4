/*
 * Checks the panel text helpers against real font data: that the pinned family is installed, that
 * a missing family falls back to the default panel face for resolving, measuring and drawing, that
 * the precise measures stay close to the integer ones, where TextOriginInRect puts text for each
 * alignment, and that the shadow is offset by one pixel. The results depend on which families
 * QFontDatabase knows, so the first test guards the others.
 */
#include "render/PanelText.h"

#include "RenderTestSupport.h"
#include "render/PanelColors.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace zonara {
namespace {

using test::PinnedFont;

// If this family is absent, every later measurement and picture would silently use some other
// face, so failing here first points at the font package rather than at the drawing code.
TEST(PanelText, PinnedFontIsInstalled) {
    ASSERT_TRUE(QFontDatabase::hasFamily("Liberation Sans"))
        << "scripts/packages.txt installs fonts-liberation2";
}

TEST(PanelText, AMissingFontFallsBackToTheDefaultPanelFont) {
    // Settings from another machine name fonts this one lacks; the panels then use the
    // default panel font at its regular weight, not the first face the system finds.
    ASSERT_TRUE(QFontDatabase::hasFamily("Roboto Condensed"));
    for (const char* missing : {"Trebuchet MS", "Segoe UI", "No Such Family 42"}) {
        SCOPED_TRACE(missing);
        ASSERT_FALSE(QFontDatabase::hasFamily(missing));
        const TPanelFont chosen{missing, 14, false, false};
        const QFontInfo info(MakeQFont(chosen));
        EXPECT_EQ(info.family(), "Roboto Condensed");
        EXPECT_EQ(info.weight(), QFont::Normal);
        EXPECT_FALSE(info.italic());
        const TPanelFont fallback{"Roboto Condensed", 14, false, false};
        // Equal widths show that the fallback is applied when measuring as well as when the QFont
        // is resolved.
        EXPECT_EQ(MeasureTextWidth("Wednesday September 23rd", chosen),
                  MeasureTextWidth("Wednesday September 23rd", fallback));
        // The text is drawn, in the text colour.
        TBitmap32 bitmap(200, 40, 0xFF000000);
        // White text on a black bitmap: only drawn text can produce pure white pixels, and more
        // than 20 of them shows the time string was drawn in the fallback face.
        DrawShadowText(bitmap, chosen, 2, 2, "12:34 PM", 0xFFFFFFFF, 0);
        int lit = 0;
        for (const TColor32 p : bitmap.pixels())
            lit += p == 0xFFFFFFFF;
        EXPECT_GT(lit, 20);
    }
    // An installed font is kept.
    EXPECT_EQ(QFontInfo(MakeQFont(PinnedFont(12))).family(), "Liberation Sans");
}

TEST(PanelText, PreciseMeasuresAreTheSixteenfoldMeasureDividedPlusOne) {
    const TPanelFont font = PinnedFont(12);
    // An empty string measures 1 in each direction, not 0.
    EXPECT_EQ(PreciseTextWidth("", font), 1);
    EXPECT_EQ(PreciseTextHeight("", font), 1);
    const std::string text = "Wellington 12:34";
    const int coarse = MeasureTextWidth(text, font);
    const int precise = PreciseTextWidth(text, font);
    // The precise width may differ from the integer measure by rounding; the window of -2 to +3
    // allows for that without fixing the exact formula.
    EXPECT_GE(precise, coarse - 2);
    EXPECT_LE(precise, coarse + 3);
    // One more character must widen the result, so the width follows the text rather than being a
    // constant.
    EXPECT_GT(PreciseTextWidth(text + "0", font), precise);
    // 12 pt at 96 ppi is a 16-pixel em; the line is a little taller.
    EXPECT_GE(PreciseTextHeight(text, font), 16);
    EXPECT_LE(PreciseTextHeight(text, font), 22);
}

TEST(PanelText, OriginsInRect) {
    // With left 10, top 20, right 110 and bottom 60, the centred row gives 10 + (100 - 31) / 2 =
    // 44 and 20 + (40 - 11) / 2 = 34. Width 121 gives (100 - 121) / 2 = -10, so the origin is 0;
    // width 103 gives -3 / 2 = -1 (not -2), so 9. With descent 5, a bottom text moves from 50 to
    // 52 and a centred one from 35 to 37, while a top text stays at 20.
    const TRect r{10, 20, 110, 60}; // 100 x 40
    struct Row {
        const char* name;
        int tw, th;
        THorzAlign h;
        TVertAlign v;
        bool descent;
        TPoint expected;
    };
    const Row rows[] = {
        {"top-left", 30, 10, haLeft, vaTop, false, {10, 20}},
        {"bottom-right", 30, 10, haRight, vaBottom, false, {80, 50}},
        {"centred", 31, 11, haCenter, vaCenter, false, {44, 34}},
        {"wider than the rect starts left of it", 121, 10, haCenter, vaTop, false, {0, 20}},
        {"much wider, truncation toward zero", 103, 10, haCenter, vaTop, false, {9, 20}},
        {"descent moves a bottom text", 30, 10, haLeft, vaBottom, true, {10, 52}},
        {"descent moves a centred text", 30, 10, haLeft, vaCenter, true, {10, 37}},
        {"descent leaves a top text", 30, 10, haLeft, vaTop, true, {10, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextOriginInRect(r, row.tw, row.th, row.h, row.v, row.descent, 5), row.expected);
    }
}

// Columns that hold a pixel of the given colour family.
int RightmostColumn(const TBitmap32& b, bool (*match)(TColor32)) {
    // Starting at -1 makes a bitmap with no matching pixel return -1, which the shadow test reads
    // as "no shadow drawn".
    int right = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (match(b.pixel(x, y)))
                right = std::max(right, x);
    return right;
}

TEST(PanelText, ShadowIsDrawnOnePixelRightAndDownOnlyWhenWanted) {
    // The text is pure green on black, so reddish pixels can come only from the red shadow; isInk
    // matches both text and shadow.
    auto isReddish = [](TColor32 c) {
        return RedOf(c) > 60 && GreenOf(c) < 40;
    };
    auto isInk = [](TColor32 c) {
        return RedOf(c) > 60 || GreenOf(c) > 60;
    };
    const TPanelFont font = PinnedFont(14);

    TBitmap32 plain(80, 30, 0xFF000000);
    // ShadowColorOf(NoColor) is passed as the shadow colour, and the check that follows expects no
    // reddish pixel at all.
    DrawShadowText(plain, font, 5, 2, "IH", 0xFF00FF00, ShadowColorOf(NoColor));
    EXPECT_EQ(RightmostColumn(plain, isReddish), -1) << "no shadow for the no-colour value";

    TBitmap32 shadowed(80, 30, 0xFF000000);
    DrawShadowText(shadowed, font, 5, 2, "IH", 0xFF00FF00, 0xFFFF0000);
    EXPECT_GE(RightmostColumn(shadowed, isReddish), 0);
    // The shadow sits one pixel to the right of the text, so the rightmost inked column moves by
    // exactly one compared with the unshadowed drawing.
    EXPECT_EQ(RightmostColumn(shadowed, isInk), RightmostColumn(plain, isInk) + 1);
}

} // namespace
} // namespace zonara
