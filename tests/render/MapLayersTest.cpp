// The map's cached layers: row-streamed stretching and decoding give the pixels of the
// whole-image path, and a map reused across sizes and options draws what a fresh one draws.

#include "RenderTestSupport.h"
#include "render/Bitmap32.h"
#include "render/JpegFile.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace zonara {
namespace {

// Fills each channel from a different mix of x and y, wrapped to a byte by the uint8_t casts, so
// neighbouring pixels differ in all four channels, alpha included. For example, x=2, y=1 gives 85,
// 7, 51 and 17.
TBitmap32 Pattern(int w, int h) {
    TBitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y,
                       Color32(uint8_t(x * 37 + y * 11), uint8_t(x * y + 5), uint8_t(y * 53 - x),
                               uint8_t(x * 7 + y * 3)));
    return b;
}

// A 37x23 source is stretched to wide-flat, tall, equal, very tall and 1x1 targets. The row-fed
// stretch must match StretchBilinear exactly, pixel for pixel.
TEST(StretchRows, SameAsTheWholeImageStretchAskingEachSampledRowOnce) {
    const TBitmap32 src = Pattern(37, 23);
    const std::pair<int, int> sizes[] = {{80, 9}, {10, 50}, {37, 23}, {5, 100}, {1, 1}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        TBitmap32 whole(w, h), rows(w, h);
        StretchBilinear(src, whole);
        std::vector<int> asked;
        // The callback hands back a pointer to the asked source row and records each index, so the
        // order and count of requests can be checked afterwards.
        ASSERT_TRUE(StretchBilinearRows(
            src.width(), src.height(),
            [&](int r) {
                asked.push_back(r);
                return src.scanLine(r);
            },
            rows));
        EXPECT_TRUE(
            std::equal(whole.pixels().begin(), whole.pixels().end(), rows.pixels().begin()));
        // Strictly increasing indices prove both the order and that no row is asked twice.
        for (size_t i = 1; i < asked.size(); ++i)
            EXPECT_LT(asked[i - 1], asked[i]) << "rows in increasing order, each once";
        // For targets of at most 9 rows from a 23-row source, fewer rows are asked than the source
        // has, so the stretch skips rows it never samples.
        if (h <= 9) {
            EXPECT_LT(asked.size(), size_t(src.height())) << "unsampled rows are skipped";
        }
    }
    // Rows 5 and above come back as nullptr. A 10-row target needs at least one of them, so the
    // stretch has to report false.
    TBitmap32 dst(10, 10);
    EXPECT_FALSE(StretchBilinearRows(
        37, 23, [&](int r) { return r < 5 ? src.scanLine(r) : nullptr; }, dst))
        << "a row that cannot be had stops the stretch";
}

// The decoded-then-stretched Clouds.jpg is the reference each row-decoded result must equal.
TEST(JpegStretch, RowDecodingGivesTheWholeDecodePlusStretch) {
    const std::string path = ZONARA_SOURCE_DIR "/data/testing/Clouds.jpg";
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    ASSERT_TRUE(IsDecodableJpeg(bytes));
    TBitmap32 decoded;
    ASSERT_TRUE(LoadJpegFile(path, decoded));
    // Down (rows skipped), up, the image's own size, and one of each.
    const std::pair<int, int> sizes[] = {{300, 150}, {1500, 700}, {1024, 512}, {77, 911}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        TBitmap32 whole(w, h), rows(w, h);
        StretchBilinear(decoded, whole);
        // DecodeJpegStretched takes its target size from rows and decodes straight into it, with
        // no whole-size image in between.
        ASSERT_TRUE(DecodeJpegStretched(bytes, rows));
        EXPECT_TRUE(
            std::equal(whole.pixels().begin(), whole.pixels().end(), rows.pixels().begin()));
    }
    TBitmap32 dst(100, 50);
    // Keeping only the first half of the bytes leaves the header intact. IsDecodableJpeg still
    // accepts it, but the full decode must fail.
    const std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
    EXPECT_TRUE(IsDecodableJpeg(truncated)) << "the header is intact";
    EXPECT_FALSE(DecodeJpegStretched(truncated, dst));
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'};
    EXPECT_FALSE(IsDecodableJpeg(junk));
    EXPECT_FALSE(DecodeJpegStretched(junk, dst));
    // A missing file yields an empty vector rather than an exception.
    EXPECT_TRUE(ReadFileBytes("/nonexistent/map.jpg").empty());
}

// Each test gets day, night and cloud maps of different sizes in m_dataDir. A layer stretched from
// the wrong file or size then gives different pixels.
class MapLayersTest : public test::TMapFolderTest {
protected:
    void SetUp() override {
        TMapFolderTest::SetUp();
        writeJpeg("EarthMapD.jpg", 300, 150, 0);
        writeJpeg("EarthMapN.jpg", 256, 128, 1);
        writeJpeg("Clouds.jpg", 200, 100, 2);
    }
    // Structured images, so a stretch from the wrong source or at the wrong size shows.
    void writeJpeg(const std::string& name, int w, int h, int seed) {
        // The seed changes the slopes of all three channel formulas, so the three maps, and a
        // rewritten one, never share a picture.
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y,
                             qRgb((x * (3 + seed) + y) & 255, (y * (5 - seed) + x / 2) & 255,
                                  ((x ^ y) * (seed + 1)) & 255));
        ASSERT_TRUE(img.save(QString::fromStdString(m_dataDir + name), "JPG", 90));
    }
};

// Each case sets the frame size, the preview argument of drawWorldMap, FPaintClouds,
// FNightShadowStyle (0 when lights is set, otherwise 1) and FInvertMoon.
struct TFrameCase {
    int w, h;
    bool preview, clouds, lights, invertMoon;
};

TEST_F(MapLayersTest, AReusedMapDrawsWhatAFreshMapDraws) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPaintShadow = true;
    s.FPaintLines = true;
    s.FPaintSunPos = true;
    s.FPaintMoonPos = true;
    s.FMapFitToScreen = false;
    s.FShadowTrans = 140;
    s.FShadowTint = 0x00204060;
    // Alternating sizes (one monitor at a time), then preview, clouds and style switches.
    const TFrameCase cases[] = {
        {640, 360, false, true, true, false},  {320, 240, false, true, true, false},
        {640, 360, false, true, true, true},   {320, 240, true, true, true, false},
        {640, 360, false, false, true, false}, {640, 360, false, true, false, false},
        {640, 360, false, true, true, false},  {500, 300, false, true, true, false},
        {200, 100, false, true, true, false},  {640, 360, false, true, true, false},
    };
    // A single map is loaded once and drawn with every case in turn. Layers built for earlier
    // sizes and options are still present when a later case runs.
    TWorldMap reused;
    reused.loadMapImages(m_dataDir);
    const double utc = 46101.0 + 15.5 / 24;
    // The lambda writes the case's options into the shared settings before drawing, so the fresh
    // and reused maps of one step see identical settings.
    auto draw = [&](TWorldMap& map, const TFrameCase& c) {
        s.FPaintClouds = c.clouds;
        s.FNightShadowStyle = c.lights ? 0 : 1;
        s.FInvertMoon = c.invertMoon;
        TBitmap32 frame(c.w, c.h, 0xFF000000);
        map.drawWorldMap(frame, c.preview, s, utc, 96);
        return frame;
    };
    int step = 0;
    for (const TFrameCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << step++);
        // A new map per step has no earlier layers and serves as the reference.
        TWorldMap fresh;
        fresh.loadMapImages(m_dataDir);
        const TBitmap32 expected = draw(fresh, c);
        const TBitmap32 got = draw(reused, c);
        EXPECT_TRUE(
            std::equal(expected.pixels().begin(), expected.pixels().end(), got.pixels().begin()));
    }

    // New clouds reach the layers already built for a size.
    writeJpeg("Clouds.jpg", 120, 60, 3);
    // The cloud file has been rewritten at another size. The reused map rebuilds its cloud layers,
    // while the fresh one reads the new file on load.
    reused.prepareCloudLayers();
    TWorldMap fresh;
    fresh.loadMapImages(m_dataDir);
    const TBitmap32 expected = draw(fresh, cases[0]);
    const TBitmap32 got = draw(reused, cases[0]);
    EXPECT_TRUE(
        std::equal(expected.pixels().begin(), expected.pixels().end(), got.pixels().begin()));
}

TEST_F(MapLayersTest, DamagedMapBodyFailsEachFrameWithoutHarm) {
    // The night map is cut to its first third. Its header survives, but the image body does not.
    const std::vector<uint8_t> bytes = ReadFileBytes(m_dataDir + "EarthMapN.jpg");
    {
        std::ofstream out(m_dataDir + "EarthMapN.jpg", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size() / 3));
    }
    TSettings s(false, TSettingsEnvironment{});
    s.FPaintShadow = true;
    s.FNightShadowStyle = 0;
    TWorldMap map;
    map.loadMapImages(m_dataDir); // the header is whole
    TBitmap32 frame(320, 160, 0xFF000000);
    // Drawing twice checks that the failure repeats on each frame and that nothing kept from the
    // first attempt changes the second.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(map.drawWorldMap(frame, false, s, 46101.5, 96), std::runtime_error);
    // The second shadow style draws a tint without the night map, so the damaged file is never
    // decoded.
    s.FNightShadowStyle = 1; // the tint needs no night map
    EXPECT_NO_THROW(map.drawWorldMap(frame, false, s, 46101.5, 96));

    // With the day map gone, loading itself has to throw.
    std::filesystem::remove(m_dataDir + "EarthMapD.jpg");
    TWorldMap missing;
    EXPECT_THROW(missing.loadMapImages(m_dataDir), std::runtime_error);
}

// The composite borrows the target's pixels when the map covers it; a frame that fails half
// way gives them back with the target's own modes, and the next frame is whole.
TEST_F(MapLayersTest, AFailedFrameLeavesTheTargetUsable) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPaintShadow = true;
    s.FPaintMoonPos = true;
    s.FMapFitToScreen = true;
    s.PlacePosRec = {TPlacePosRec{1, 0, 0, 0}, {}, {}, {}};
    // The last step of the map, the time panels, fails: the composite has the pixels then.
    std::vector<TPlaceRec> places(1);
    places[0].Name = "Nowhere";
    places[0].TimeZoneId = "Broken/Zone";
    // The first function throws for any zone, so the time-panel step fails after the map is
    // already in the frame.
    const TPlaceClock failing{
        [](const std::string&) -> double { throw std::runtime_error("no such zone"); },
        [](const std::string&) {
            return false;
        }};
    TTimePanelPainter panels(s, places, {}, failing, 96);
    TWorldMap map;
    map.loadMapImages(m_dataDir);
    TBitmap32 frame(320, 160, 0xFF000000);
    // Non-default master alpha, draw mode and combine mode make it visible whether the failed
    // frame returns the target with its own modes.
    frame.setMasterAlpha(77);
    frame.setDrawMode(TDrawMode::dmBlend);
    frame.setCombineMode(TCombineMode::cmMerge);
    EXPECT_THROW(map.drawWorldMap(frame, false, s, 46101.5, 96, &panels), std::runtime_error);
    EXPECT_EQ(frame.width(), 320);
    EXPECT_EQ(frame.pixels().size(), size_t(320 * 160));
    EXPECT_EQ(frame.masterAlpha(), 77);
    EXPECT_EQ(frame.drawMode(), TDrawMode::dmBlend);
    EXPECT_EQ(frame.combineMode(), TCombineMode::cmMerge);

    // A following frame without panels must equal a fresh map's frame, so the failure left no
    // partial state in the map.
    map.drawWorldMap(frame, false, s, 46101.5, 96);
    TWorldMap fresh;
    fresh.loadMapImages(m_dataDir);
    TBitmap32 expected(320, 160, 0xFF000000);
    fresh.drawWorldMap(expected, false, s, 46101.5, 96);
    EXPECT_TRUE(
        std::equal(expected.pixels().begin(), expected.pixels().end(), frame.pixels().begin()));
    EXPECT_EQ(frame.masterAlpha(), 77);
}

} // namespace
} // namespace zonara
