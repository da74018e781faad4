/*
 * Tests the world-map renderer in two ways. ComputeMapGeometry and MapCentreShift are checked
 * directly against worked numbers. TWorldMap::drawWorldMap is checked by drawing into small frames
 * and sampling single pixels. SetUp writes flat day and night JPEGs into the fixture's data
 * folder, and each drawing test must call loadMapImages on a fresh TWorldMap before drawWorldMap.
 * Times are passed as fractional day counts from DateValue's epoch, and pixel positions follow
 * from the frame being exactly twice as wide as it is high.
 */
#include "render/WorldMap.h"

#include "RenderTestSupport.h"
#include "astro/Sun.h"
#include "render/JpegFile.h"

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace zonara {
namespace {

double DateValue(int y, int m, int d, double hours) {
    using namespace std::chrono;
    // sys_days arithmetic takes care of month lengths and leap years, and the difference of two
    // sys_days is a duration in days whose count() is an integer.
    const auto days = sys_days{year{y} / m / d} - sys_days{year{1899} / 12 / 30};
    return days.count() + hours / 24.0;
}

class WorldMapTest : public test::TMapFolderTest {
protected:
    void SetUp() override {
        // The base fixture's SetUp runs before anything is written into m_dataDir.
        TMapFolderTest::SetUp();
        // Flat maps make day and night pixels easy to tell apart.
        writeJpeg("EarthMapD.jpg", qRgb(40, 200, 90));
        writeJpeg("EarthMapN.jpg", qRgb(20, 20, 20));
    }
    void writeJpeg(const std::string& name, QRgb colour) {
        // The map images are 256 x 128, the same 2:1 shape as every frame drawn here, and are
        // filled with one colour.
        QImage img(256, 128, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(QString::fromStdString(m_dataDir + name), "JPG", 95));
    }
    // Shadow style 0 with both icons off, so a sampled pixel shows only the day/night blend.
    // Fit-to-screen removes letterbox bands, so the map covers the whole frame.
    static TSettings gradualShadowWithoutIcons() {
        TSettings s(false, TSettingsEnvironment{});
        s.FPaintShadow = true;
        s.FNightShadowStyle = 0;
        s.FPaintSunPos = false;
        s.FPaintMoonPos = false;
        s.FMapFitToScreen = true;
        return s;
    }
    // A 720 x 360 frame at the June solstice's noon UTC.
    TBitmap32 drawSolsticeNoon(const TSettings& s, bool preview = false) const {
        // A new TWorldMap on each call, so no loaded or drawn state carries over between frames.
        TWorldMap map;
        map.loadMapImages(m_dataDir);
        TBitmap32 frame(720, 360);
        map.drawWorldMap(frame, preview, s, DateValue(2026, 6, 21, 12.0), 96);
        return frame;
    }
};

// The day map is (40, 200, 90), which passes with green 200 > 150 and red 40 < 90. The night map
// (20, 20, 20) passes IsNight. A blended terminator pixel fails both tests.
bool IsDay(TColor32 c) {
    return GreenOf(c) > 150 && RedOf(c) < 90;
}
bool IsNight(TColor32 c) {
    return GreenOf(c) < 40 && RedOf(c) < 40;
}

// Unfitted 1920 x 1080: Hm = 1920 / 2 = 960, so top = (1080 - 960) / 2 = 60. At 3000 x 1000 the
// map would be 1500 high, so it is clamped to 0 and never goes negative. With margins, W = 1920 -
// 10 - 20 = 1890 and H = 1080 - 5 - 15 = 1060.
TEST(MapGeometry, LetterboxBandsOnlyWhenNotFitted) {
    TSettings s(false, TSettingsEnvironment{});
    s.FMapFitToScreen = false;
    TMapGeometry g = ComputeMapGeometry(1920, 1080, s, 96);
    EXPECT_EQ(g.top, 60);
    EXPECT_EQ(g.Hm, 960);
    g = ComputeMapGeometry(3000, 1000, s, 96);
    EXPECT_EQ(g.top, 0) << "wider than 2:1 gets no negative band";
    s.FMapFitToScreen = true;
    EXPECT_EQ(ComputeMapGeometry(1920, 1080, s, 96).top, 0);

    s.FApplyMargins = true;
    s.FLMargin = 10;
    s.FRMargin = 20;
    s.FTMargin = 5;
    s.FBMargin = 15;
    g = ComputeMapGeometry(1920, 1080, s, 96);
    EXPECT_EQ(g.W, 1890);
    EXPECT_EQ(g.H, 1060);

    s.FMoonRadius = 80;
    s.FTimePanelsScaleFactor = 1.0;
    g = ComputeMapGeometry(1920, 1080, s, 96);
    EXPECT_EQ(g.rm, 80);
    EXPECT_EQ(g.moonSize, 125);
}

// With W = 1000, Americas shifts by +W/4 = 250 and Asia by -250. Noon expects cx + rs - sunColumn
// = 225, and midnight with the sun at column 10 expects W + rs - 10 = 1015. An index that matches
// no case gives 0.
TEST(MapGeometry, CentreShifts) {
    TMapGeometry g;
    g.W = 1000;
    g.cx = 500;
    g.rs = 25;
    struct Row {
        const char* name;
        int idx, zone, sunColumn;
        int expected;
    };
    const Row rows[] = {
        {"Standard", 0, 0, 0, 0},
        {"Americas", 1, 0, 0, 250},
        {"Europe & Africa", 2, 0, 0, -50},
        {"Asia", 3, 0, 0, -250},
        {"Custom -5", 10, -5, 0, 208},
        {"Custom +12", 10, 12, 0, 500 - 980},
        {"Noon", 6, 0, 300, 500 + 25 - 300},
        {"Midnight, sun near the left edge", 7, 0, 10, 1000 + 25 - 10},
        {"unknown index", 42, 0, 0, 0},
    };
    // SCOPED_TRACE names the failing row, because every row shares one EXPECT.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TCentreInputs in;
        in.centreIdx = r.idx;
        in.customZone = r.zone;
        in.sunColumn = r.sunColumn;
        EXPECT_EQ(MapCentreShift(g, in), r.expected);
    }
}

TEST_F(WorldMapTest, SolsticeNoonLightsTheArcticAndDarkensAntarctica) {
    const TBitmap32 frame = drawSolsticeNoon(gradualShadowWithoutIcons());

    // At 2 px per degree, column 360 is 0 degrees of longitude. Column 5 on row 180 lies near 180
    // degrees, opposite the noon meridian.
    EXPECT_TRUE(IsDay(frame.pixel(360, 112))) << "sub-solar point near 0 E, 23.4 N";
    EXPECT_TRUE(IsNight(frame.pixel(5, 180))) << "180 degrees on the equator";
    // Rows 5 and 354 lie within about 3 degrees of the poles. At the June solstice they are lit
    // (north) or dark (south) all the way round, so every twelfth column is sampled.
    for (int x = 0; x < 720; x += 60) {
        EXPECT_TRUE(IsDay(frame.pixel(x, 5))) << "arctic column " << x;
        EXPECT_TRUE(IsNight(frame.pixel(x, 354))) << "antarctic column " << x;
    }
}

TEST_F(WorldMapTest, CentreRollMovesTheSunAndIconsWrap) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPaintShadow = true;
    s.FPaintSunPos = true;
    s.FPaintMoonPos = false;
    s.FMapFitToScreen = true;
    s.FSunRadius = 25;
    s.FTimePanelsScaleFactor = 1.0;
    // In a 720-wide frame, W/4 is 180 px, so the noon meridian moves from column 360 to 540 and
    // the dark side moves with it.
    s.FMapCenterIdx = 1; // Americas: +W/4
    TWorldMap map;
    map.loadMapImages(m_dataDir);
    TBitmap32 frame(720, 360);
    map.drawWorldMap(frame, false, s, DateValue(2026, 3, 20, 12.0), 96);
    EXPECT_TRUE(IsDay(frame.pixel(360 + 180, 250))) << "noon meridian moved right by W/4";
    EXPECT_TRUE(IsNight(frame.pixel(360 - 180 + 5, 250)));

    // Sun over 180 degrees: the icon straddles the edges and shows at both.
    s.FMapCenterIdx = 0;
    TBitmap32 edge(720, 360);
    // At 0 hours the sun is over 180 degrees, which the standard centre puts at the seam. The same
    // frame is drawn with the icon off so the two can be compared pixel by pixel.
    map.drawWorldMap(edge, false, s, DateValue(2026, 3, 20, 0.0), 96);
    TBitmap32 bare(720, 360);
    s.FPaintSunPos = false;
    map.drawWorldMap(bare, false, s, DateValue(2026, 3, 20, 0.0), 96);
    // Any difference at columns 2 and 717 can only come from the sun icon, because the map and the
    // shadow are the same in both frames.
    EXPECT_NE(edge.pixel(2, 180), bare.pixel(2, 180)) << "icon at the left edge";
    EXPECT_NE(edge.pixel(717, 180), bare.pixel(717, 180)) << "icon at the right edge";
}

TEST_F(WorldMapTest, SharpTerminatorIsNarrowerThanTheGradualOne) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPaintShadow = true;
    s.FPaintSunPos = false;
    s.FMapFitToScreen = true;
    TWorldMap map;
    map.loadMapImages(m_dataDir);
    // The lambda captures s by reference and sets FTerminatorZone before each draw. The 1440 x 720
    // frame gives 4 px per degree, and row 360 is the equator, which the terminator crosses twice.
    auto bandColumns = [&](bool gradual) {
        s.FTerminatorZone = gradual;
        TBitmap32 frame(1440, 720);
        map.drawWorldMap(frame, false, s, DateValue(2026, 3, 20, 12.0), 96);
        int band = 0;
        for (int x = 0; x < 1440; ++x)
            band += !IsDay(frame.pixel(x, 360)) && !IsNight(frame.pixel(x, 360));
        return band;
    };
    const int gradual = bandColumns(true);
    const int sharp = bandColumns(false);
    EXPECT_GT(gradual, 20) << "7.5 degrees at 4 px per degree, both sides";
    EXPECT_LE(sharp, 4);
}

TEST_F(WorldMapTest, TintedShadingAndPreviewLeaveOutIcons) {
    TSettings s(false, TSettingsEnvironment{});
    s.FPaintShadow = true;
    s.FNightShadowStyle = 1;
    // Style 1 lays a tint of translucency 128 over the day map instead of blending in the night
    // map. With a black tint, the day green of 200 drops to about half.
    s.FShadowTrans = 128;
    s.FShadowTint = 0x00000000;
    s.FPaintSunPos = true;
    s.FMapFitToScreen = true;
    // preview is true here, so FPaintSunPos has no effect: the pixel near the sun stays plain day.
    const TBitmap32 frame = drawSolsticeNoon(s, true);
    const TColor32 night = frame.pixel(5, 180);
    EXPECT_NEAR(GreenOf(night), 100, 6) << "half-translucent black over the day map";
    EXPECT_TRUE(IsDay(frame.pixel(360, 112))) << "no sun icon in preview";
}

// Full day and full night show the maps' own pixels, not a level darker: the mix divides
// by 255, as its weights are out of 255.
TEST_F(WorldMapTest, FullyLitAndFullyDarkPixelsAreTheMapsOwnPixels) {
    // Red runs 0 to 255 across the image, green is its complement and blue is 2 * y. The night map
    // is shifted by 100 so that it differs from the day map in every column.
    auto writeGradient = [&](const std::string& name, int shift) {
        QImage img(256, 128, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb((x + shift) & 255, 255 - ((x + shift) & 255), y * 2));
        ASSERT_TRUE(img.save(QString::fromStdString(m_dataDir + name), "JPG", 95));
    };
    writeGradient("EarthMapD.jpg", 0);
    writeGradient("EarthMapN.jpg", 100);
    // JPEG is lossy, so the expected pixels come from decoding the written files to 720 x 360 and
    // not from the generated values.
    auto stretched = [&](const std::string& name) {
        std::ifstream in(m_dataDir + name, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        TBitmap32 map(720, 360);
        EXPECT_TRUE(DecodeJpegStretched(bytes, map));
        return map;
    };
    const TBitmap32 day = stretched("EarthMapD.jpg");
    const TBitmap32 night = stretched("EarthMapN.jpg");

    const TBitmap32 frame = drawSolsticeNoon(gradualShadowWithoutIcons());
    int brightChannels = 0;
    for (int x = 0; x < 720; ++x) {
        // ASSERT stops at the first bad column instead of reporting up to 720 failures.
        ASSERT_EQ(frame.pixel(x, 5), day.pixel(x, 5)) << "arctic column " << x;
        ASSERT_EQ(frame.pixel(x, 354), night.pixel(x, 354)) << "antarctic column " << x;
        // Roughly half of the 720 columns have day red above 128, and those are counted.
        brightChannels += RedOf(day.pixel(x, 5)) > 128;
    }
    EXPECT_GT(brightChannels, 300) << "the fixture has channels where a division by 256 shows";
}

// The ecliptic passes under the sun: at a solstice it peaks (June) or dips (December) at the
// sun's column and lies A * cos(angle from the sun) off the equator elsewhere.
TEST_F(WorldMapTest, EclipticFollowsTheSunsPathAndNeedsTheSunOption) {
    TSettings s(false, TSettingsEnvironment{});
    // With no shadow the background is the flat day map, whose red is 40, so only drawn lines
    // raise the red above 80.
    s.FPaintShadow = false;
    s.FPaintLines = true;
    s.FPaintMoonPos = false;
    s.FMapFitToScreen = true;
    s.FMapCenterIdx = 0;
    s.FSunRadius = 10;
    s.FTimePanelsScaleFactor = 1.0;
    TWorldMap map;
    map.loadMapImages(m_dataDir);
    // 720 x 360: 2 px per degree, amplitude 360 * 23.5 / 180 = 47 rows.
    auto brightestRow = [](const TBitmap32& frame, int x) {
        int best = -1, bestRed = 0;
        for (int y = 0; y < frame.height(); ++y) {
            if (std::abs(y - 180) <= 1) // equator
                continue;
            if (RedOf(frame.pixel(x, y)) > bestRed) {
                bestRed = RedOf(frame.pixel(x, y));
                best = y;
            }
        }
        return std::pair{best, bestRed};
    };
    struct Case {
        const char* name;
        double when;
        int sign; // +1: peak above the equator under the sun
    };
    const Case cases[] = {{"June solstice", DateValue(2026, 6, 21, 12.0), +1},
                          {"December solstice", DateValue(2026, 12, 21, 12.0), -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.FPaintSunPos = true;
        TBitmap32 frame(720, 360);
        map.drawWorldMap(frame, false, s, c.when, 96);
        const TSubSolarPoint sun = SubSolarPointAt(c.when);
        // The hour angle in degrees becomes columns at 2 px per degree, measured from centre
        // column 360. Adding 720 keeps sunX positive, so the later % 720 wraps correctly.
        const double sunX = 360.0 - 720.0 * sun.hourAngle / 360.0 + 720.0;
        // A column that many degrees from the sun, off the tropics' dashes.
        auto column = [&](int degrees) {
            // Rounds, wraps to 0..719, then ORs in 2, which moves the column by 0 or 2 px (365
            // becomes 367, 366 stays 366). The expected row uses this final x, so the shift is
            // allowed for.
            return static_cast<int>(std::lround(sunX + 2.0 * degrees)) % 720 | 2;
        };
        for (int degrees : {-150, -120, -60, -30, 30, 60, 120, 150}) {
            SCOPED_TRACE(degrees);
            const int x = column(degrees);
            // For 60 degrees from the sun, cos = 0.5 gives 23.5 rows, so the June line is expected
            // near row 156.5 and the December line near row 203.5.
            const double expected =
                180.0 - c.sign * 47.0 * std::cos((x - sunX) / 2.0 * 3.14159265358979 / 180.0);
            const auto [row, red] = brightestRow(frame, x);
            EXPECT_GT(red, 80) << "a grey line crosses column " << x;
            EXPECT_NEAR(row, expected, 2.0);
        }
        s.FPaintSunPos = false;
        TBitmap32 bare(720, 360);
        map.drawWorldMap(bare, false, s, c.when, 96);
        // Without the sun option, column(60) shows only day-map red of about 40.
        EXPECT_LT(brightestRow(bare, column(60)).second, 60)
            << "no ecliptic without the sun option";
    }
}

} // namespace
} // namespace zonara
