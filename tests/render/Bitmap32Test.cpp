/*
 * These tests pin the pixel arithmetic and the bitmap operations of TBitmap32, whose colours carry
 * alpha in the top byte and then red, green and blue. BlendPixel and MergePixel combine a source
 * colour with a target under a master alpha. MixOpaque is checked against the exactly rounded mix
 * for every channel value and weight. The bitmap tests cover clipped drawing, wrapping horizontal
 * rolls, bilinear stretching and the QImage view that shares the bitmap's memory.
 */
#include "render/Bitmap32.h"

#include <gtest/gtest.h>

namespace zonara {
namespace {

constexpr TColor32 kBlue = 0xFF0000FF;
constexpr TColor32 kRed = 0xFFFF0000;

TEST(Bitmap32Blend, HalfAlphaMixesColourAndKeepsTargetOpaque) {
    // Worked example: a source of alpha 128 and red 255 over opaque blue gives red of about
    // 255·128/255 = 128 and blue of about 255·127/255 = 127. Alpha stays 255 because the target
    // was opaque.
    const TColor32 c = BlendPixel(0x80FF0000, kBlue, 255);
    EXPECT_EQ(AlphaOf(c), 0xFF);
    EXPECT_NEAR(RedOf(c), 128, 1);
    EXPECT_NEAR(BlueOf(c), 127, 1);
    EXPECT_EQ(BlendPixel(kRed, kBlue, 0), kBlue) << "master alpha 0 leaves the target";
    EXPECT_EQ(BlendPixel(0x00FF0000, kBlue, 255), kBlue)
        << "a transparent source leaves the target";
}

// Every pair of channel values at every weight: the nearest level to the true mix, and the
// channels do not disturb one another.
TEST(Bitmap32Blend, MixOpaqueIsTheRoundedExactMix) {
    // A weight of 255 yields the first colour and a weight of 0 the second. Being static_asserts,
    // these also require MixOpaque to be usable in constant expressions.
    static_assert(MixOpaque(0xFFC8FA81, 0xFF000000, 255) == 0xFFC8FA81);
    static_assert(MixOpaque(0xFF000000, 0xFFC8FA81, 0) == 0xFFC8FA81);
    // Mismatches are counted rather than each one asserted, because the loop runs 256³ (about 16.7
    // million) cases.
    int wrong = 0;
    for (uint32_t a = 0; a <= 255; ++a) {
        for (uint32_t s = 0; s <= 255; ++s) {
            for (uint32_t d = 0; d <= 255; ++d) {
                // Worked example: s = 200, d = 0, a = 128 gives (25600 + 127) / 255 = 100, the
                // nearest level to the true value of 100.39.
                const uint32_t expected = (s * a + d * (255 - a) + 127) / 255;
                // Each channel gets its own pair, so a carry between channels would show.
                const TColor32 mixed =
                    MixOpaque(Color32(uint8_t(s), uint8_t(255 - s), uint8_t(s)),
                              Color32(uint8_t(d), uint8_t(255 - d), uint8_t(d)), a);
                const uint32_t expectedG = ((255 - s) * a + (255 - d) * (255 - a) + 127) / 255;
                wrong += RedOf(mixed) != expected || BlueOf(mixed) != expected ||
                         GreenOf(mixed) != expectedG || AlphaOf(mixed) != 255;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Bitmap32Blend, MergeOverTransparentTakesSourceAndAddsAlpha) {
    // Over a fully transparent backdrop the source comes out exactly as it was, alpha included.
    EXPECT_EQ(MergePixel(0x80FF0000, 0x00000000, 255), 0x80FF0000u);
    const TColor32 c = MergePixel(0x80FF0000, 0x800000FF, 255);
    // Worked example: 128 + 128·(255 − 128)/255 ≈ 191.7, so the alpha comes out near 192.
    EXPECT_NEAR(AlphaOf(c), 192, 1);
    EXPECT_GT(RedOf(c), BlueOf(c)) << "the source lies over the backdrop";
}

TEST(Bitmap32, DrawToClipsAtEveryEdgeAndAppliesMasterAlpha) {
    TBitmap32 target(4, 4, kBlue);
    TBitmap32 src(3, 3, kRed);
    // The 3×3 source crosses the left edge and the bottom edge at once, so both clips are
    // exercised together.
    src.drawTo(target, -1, 2); // covers columns 0..1, rows 2..3
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.pixel(x, y), (x <= 1 && y >= 2) ? kRed : kBlue) << x << "," << y;

    TBitmap32 faded(1, 1, kRed);
    // With a master alpha of 0, drawing must leave the target pixel untouched.
    faded.setMasterAlpha(0);
    faded.drawTo(target, 3, 0);
    EXPECT_EQ(target.pixel(3, 0), kBlue);
    src.drawTo(target, 10, 10); // wholly outside: nothing, no fault
}

TEST(Bitmap32, RollHorizontalWrapsBothWays) {
    TBitmap32 b(5, 2);
    for (int x = 0; x < 5; ++x) {
        b.setPixel(x, 0, TColor32(x));
        b.setPixel(x, 1, TColor32(10 + x));
    }
    b.rollHorizontal(2);
    // A roll of 2 moves each pixel from x to (x + 2) mod 5. So the old pixel 3 lands at 0, and
    // pixel 0 lands at 2 in both rows.
    EXPECT_EQ(b.pixel(0, 0), 3u);
    EXPECT_EQ(b.pixel(2, 0), 0u);
    EXPECT_EQ(b.pixel(2, 1), 10u);
    b.rollHorizontal(-7); // back by 2 modulo the width
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(b.pixel(x, 0), TColor32(x));
}

TEST(Bitmap32, StretchBilinearKeepsUniformColourAndOrderOfAGradient) {
    TBitmap32 flat(3, 2, 0xFF336699);
    TBitmap32 big(17, 9);
    // Stretching a single colour must reproduce it exactly, with no rounding drift at any pixel.
    StretchBilinear(flat, big);
    for (TColor32 c : big.pixels())
        ASSERT_EQ(c, 0xFF336699u);

    TBitmap32 ramp(2, 1);
    ramp.setPixel(0, 0, 0xFF000000);
    ramp.setPixel(1, 0, 0xFFFFFFFF);
    TBitmap32 wide(8, 1);
    // Stretching a 2-pixel black-to-white ramp to 8 pixels must keep both end colours and rise
    // without dipping anywhere.
    StretchBilinear(ramp, wide);
    EXPECT_EQ(wide.pixel(0, 0), 0xFF000000u) << "edges clamp to the end pixels";
    EXPECT_EQ(wide.pixel(7, 0), 0xFFFFFFFFu);
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(RedOf(wide.pixel(x, 0)), RedOf(wide.pixel(x - 1, 0)));
}

TEST(Bitmap32, ImageViewSharesThePixels) {
    TBitmap32 b(2, 2, 0);
    // The QImage shares the bitmap's memory, so a pixel written through the view shows up in
    // pixel().
    QImage view = b.image();
    view.setPixel(1, 1, 0xFF123456);
    EXPECT_EQ(b.pixel(1, 1), 0xFF123456u);
}

} // namespace
} // namespace zonara
