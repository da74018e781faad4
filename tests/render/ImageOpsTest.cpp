// PNG, JPEG and archive operations.
#include "RenderTestSupport.h"
#include "render/ImageArchive.h"
#include "render/JpegFile.h"
#include "render/PngImage.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace zonara {
namespace {

using test::PngBytes;
using test::TTempFile;

// Encodes the image to PNG with the test helper, then decodes it with the code under test.
TPngImage Decode(const QImage& image) {
    return TPngImage::decode(PngBytes(image));
}

// A black left column and an opaque red right column in both rows, so any horizontal resize gives
// a red ramp.
QImage RedRamp2x2() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, 0xFF000000);
    img.setPixel(1, 0, 0xFFFF0000);
    img.setPixel(0, 1, 0xFF000000);
    img.setPixel(1, 1, 0xFFFF0000);
    return img;
}

TEST(PngImage, DecodeKeepsColourTypeAndAlpha) {
    QImage argb(3, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, 0x80FF0000);
    argb.setPixel(1, 0, 0x00000000);
    argb.setPixel(2, 0, 0xFF00FF00);
    const TPngImage a = Decode(argb);
    EXPECT_EQ(a.colorType(), TPngColorType::RGBAlpha);
    // Half alpha (0x80) and full alpha both survive decoding unchanged.
    EXPECT_EQ(a.pixel(0, 0), 0x80FF0000u);
    EXPECT_EQ(a.pixel(2, 0), 0xFF00FF00u);

    const TPngImage rgb = Decode(RedRamp2x2());
    EXPECT_EQ(rgb.colorType(), TPngColorType::RGB);
    EXPECT_EQ(rgb.pixel(1, 1), 0xFFFF0000u);

    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(100);
    EXPECT_EQ(Decode(grey).colorType(), TPngColorType::Gray);
    // Grey 100 decodes with all three channels at 100.
    EXPECT_EQ(Decode(grey).pixel(0, 0), Color32(100, 100, 100));

    // The size comes from the stream alone, without a full decode.
    EXPECT_EQ(PngStreamSize(PngBytes(argb)), (TPngSize{3, 1}));
}

TEST(PngImage, RejectsWhatIsNotAPng) {
    // Starts with no PNG signature. Half of a valid stream and eight zero bytes must also throw.
    const std::vector<uint8_t> html{'<', 'h', 't', 'm', 'l', '>', 0, 0, 0, 0};
    EXPECT_THROW(TPngImage::decode(html), std::runtime_error);
    std::vector<uint8_t> truncated = PngBytes(RedRamp2x2());
    truncated.resize(truncated.size() / 2);
    EXPECT_THROW(TPngImage::decode(truncated), std::runtime_error);
    EXPECT_THROW(PngStreamSize(std::vector<uint8_t>(8, 0)), std::runtime_error);
}

TEST(PngImage, BilinearResizeUsesSizeOverSizeLessOneAndRoundsHalfToEven) {
    TPngImage image = Decode(RedRamp2x2());
    ResizePngBilinear(image, 4, 2);
    // sx = 4 / 1: fx = 0, 0.25, 0.5, 0.75 of 255 -> 0, 63.75, 127.5, 191.25.
    const int expected[] = {0, 64, 128, 191};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(RedOf(image.pixel(x, 0)), expected[x]) << "x " << x;
        EXPECT_EQ(AlphaOf(image.pixel(x, 0)), 0xFF);
    }
}

TEST(PngImage, ResizeOfOnePixelSideStaysInBounds) {
    QImage line(1, 1, QImage::Format_ARGB32);
    line.setPixel(0, 0, 0x80FFFFFF);
    TPngImage image = Decode(line);
    // A 1×1 source stretched to 3×3: even the far corner reads the single source pixel, including
    // its 0x80 alpha.
    ResizePngBilinear(image, 3, 3);
    EXPECT_EQ(image.pixel(2, 2), 0x80FFFFFFu);
}

TEST(PngImage, ResizeRejectsOtherColourTypesUnchanged) {
    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(7);
    TPngImage image = Decode(grey);
    try {
        ResizePngBilinear(image, 4, 4);
        FAIL() << "grey image resized";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    }
    // The rejected image keeps its original width of 2.
    EXPECT_EQ(image.width(), 2);
}

TEST(PngImage, RotationMovesEveryPixelWithItsAlpha) {
    QImage img(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgba(x * 50, y * 100, 7, 10 + x + 3 * y));
    TPngImage image = Decode(img);
    const TPngImage original = image;
    RotatePng180(image);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.pixel(x, y), original.pixel(2 - x, 1 - y)) << x << "," << y;
}

TEST(PngImage, FixedPointStretchTruncatesAndSkipsInvisibleTargets) {
    const TPngImage ramp = Decode(RedRamp2x2());
    TBitmap32 target(4, 2, 0xFF0000FF);
    // The only fully transparent target pixel, which the stretch must leave at zero.
    target.setPixel(3, 1, 0x00000000);
    StretchPngOntoBitmap(ramp, target, 200, true);
    // The stretch stores 200 as the target's master alpha.
    EXPECT_EQ(target.masterAlpha(), 200);
    // step = 32768 / 4: weights 0, 1/4, 1/2, 3/4 of 255, shifted down (truncated).
    const int expected[] = {0, 63, 127, 191};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(target.pixel(x, 0), Color32(uint8_t(expected[x]), 0, 0)) << "x " << x;
    EXPECT_EQ(target.pixel(3, 1), 0u) << "transparent target pixel kept";
}

TEST(PngImage, SameSizeStretchBlendsEverywhere) {
    QImage half(2, 1, QImage::Format_ARGB32);
    half.fill(0x80FF0000);
    TBitmap32 target(2, 1, 0x00000000);
    StretchPngOntoBitmap(Decode(half), target, 255, true);
    // When sizes match, even a transparent target pixel receives the half-alpha red.
    EXPECT_NE(target.pixel(0, 0), 0u) << "invisible targets are blended too";
    EXPECT_GT(RedOf(target.pixel(1, 0)), 100);
}

TEST(PngImage, NamedImagesComeFromResourcesOrFiles) {
    TBitmap32 glyph;
    // "PANELCH" resolves to a 16×16 image. An unknown name and a missing path both throw.
    LoadPngIntoBitmap("PANELCH", glyph);
    EXPECT_EQ(glyph.width(), 16);
    EXPECT_EQ(glyph.height(), 16);
    EXPECT_THROW(LoadNamedImageBytes("NOSUCHIMAGE"), std::runtime_error);
    EXPECT_THROW(LoadNamedImageBytes("/nonexistent/x.png"), std::runtime_error);

    const std::vector<uint8_t> bytes = PngBytes(RedRamp2x2());
    TTempFile file("ramp.PNG", std::string(bytes.begin(), bytes.end()));
    TBitmap32 canvas(6, 6, 0xFF0000FF);
    // Draws into the 4×4 box at (1, 1). Pixels outside it, such as (0, 0) and (5, 5), keep the
    // blue fill.
    DrawPngNamed(file.path(), canvas, 1, 1, 4, 4, true);
    EXPECT_EQ(canvas.pixel(0, 0), 0xFF0000FFu);
    EXPECT_GT(RedOf(canvas.pixel(1, 1)), RedOf(canvas.pixel(4, 1)))
        << "rotated: the red side is on the left";
    EXPECT_EQ(canvas.pixel(5, 5), 0xFF0000FFu);
}

TEST(ImageArchive, ExtractsEntriesAndRaisesForMissingOnes) {
    const std::string moon = ZONARA_SOURCE_DIR "/data/Images.Moon";
    const std::vector<uint8_t> m00 = ExtractArchiveEntry(moon, "M00.png");
    EXPECT_GT(PngStreamSize(m00).width, 0);
    // Both a missing entry in an existing archive and a missing archive throw.
    EXPECT_THROW(ExtractArchiveEntry(moon, "M99.png"), std::runtime_error);
    EXPECT_THROW(ExtractArchiveEntry("/nonexistent/Images.Moon", "M00.png"), std::runtime_error);
}

TEST(JpegFile, HeaderTest) {
    struct Row {
        const char* name;
        std::string bytes;
        bool valid;
    };
    const std::string jfif("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01", 16);
    const std::string exif("\xFF\xD8\xFF\xE1\x00\x10"
                           "Exif\x00\x00\x4D\x4D\x00\x2A",
                           16);
    // Both 16-byte headers pass. HTML, empty input, 15 bytes and a non-zero byte after the tag all
    // fail.
    const Row rows[] = {
        {"JFIF", jfif, true},
        {"Exif in mixed case", exif, true},
        {"HTML error page", "<!DOCTYPE html><html><body>503</body></html>", false},
        {"empty", "", false},
        {"15 bytes", jfif.substr(0, 15), false},
        {"no zero after the tag", std::string(jfif).replace(10, 1, "X"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TTempFile file("jpeg-test.jpg", r.bytes);
        EXPECT_EQ(IsValidJpegFile(file.path()), r.valid);
    }
    // A file that cannot be opened counts as invalid rather than throwing.
    EXPECT_FALSE(IsValidJpegFile("/nonexistent/file.jpg"));
}

TEST(JpegFile, DecodesWithDctScaling) {
    const std::string clouds = ZONARA_SOURCE_DIR "/data/testing/Clouds.jpg";
    TBitmap32 full, scaled;
    ASSERT_TRUE(LoadJpegFile(clouds, full));
    EXPECT_EQ(full.width(), 1024);
    EXPECT_EQ(AlphaOf(full.pixel(10, 10)), 0xFF);
    // Asking for 300 gives a width of at least 300 but below the full 1024.
    ASSERT_TRUE(LoadJpegFile(clouds, scaled, 300));
    EXPECT_GE(scaled.width(), 300);
    EXPECT_LT(scaled.width(), 1024);
    TBitmap32 untouched(1, 1, 7);
    TTempFile junk("junk.jpg", "not a jpeg at all");
    // A failed load returns false and leaves the target bitmap's pixel at 7.
    EXPECT_FALSE(LoadJpegFile(junk.path(), untouched));
    EXPECT_EQ(untouched.pixel(0, 0), 7u);
}

} // namespace
} // namespace zonara
