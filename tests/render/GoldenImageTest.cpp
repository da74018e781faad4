// Whole map frames (the shipped earth images, pinned fonts) at fixed instants, compared with
// stored images. After an intended change of the picture, regenerate them with
//   ZONARA_UPDATE_GOLDENS=1 build/<dir>/bin/test_render --gtest_filter='*Golden*'
// and look at every changed image in tests/data/render/golden/ before committing it.
#include "RenderTestSupport.h"
#include "render/DpiScale.h"
#include "render/MonitorLayout.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"

#include <QFontDatabase>
#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zonara {
namespace {

namespace fs = std::filesystem;

double At(int y, int m, int d, int hour, int minute) {
    using namespace std::chrono;
    const auto days = sys_days{year{y} / m / d} - sys_days{year{1899} / 12 / 30};
    return days.count() + (hour * 60 + minute) / 1440.0;
}

TPlaceRec Place(const char* name, const char* iso, const char* state, double lat, double lon,
                const char* zone) {
    TPlaceRec p;
    p.Name = name;
    p.ISO3166Code = iso;
    p.StateCode = state;
    p.Latitude = lat;
    p.Longitude = lon;
    p.TimeZoneId = zone;
    return p;
}

const std::vector<TPlaceRec>& Places() {
    static const std::vector<TPlaceRec> places = {
        Place("London", "GB", "", 51.5074, -0.1278, "Europe/London"),
        Place("New York", "US", "NY", 40.7128, -74.006, "America/New_York"),
        Place("Tokyo", "JP", "", 35.6762, 139.6503, "Asia/Tokyo"),
        Place("Sydney", "AU", "NSW", -33.8688, 151.2093, "Australia/Sydney"),
    };
    return places;
}

// One country with a flag (three stripes), so both panel backgrounds appear.
const std::vector<TCountryRec>& Countries() {
    static const std::vector<TCountryRec> countries = [] {
        QImage flag(60, 30, QImage::Format_RGB32);
        flag.fill(qRgb(200, 16, 46));
        for (int y = 10; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                flag.setPixel(x, y, qRgb(255, 255, 255));
        TCountryRec gb;
        gb.ISO3166Code = "GB";
        gb.FlagBytes = test::PngBytes(flag);
        gb.FlagSize = static_cast<int32_t>(gb.FlagBytes.size());
        return std::vector<TCountryRec>{gb};
    }();
    return countries;
}

// Fixed offsets instead of the zone database: the images test drawing, not time zones.
TPlaceClock FixedClock(double utc) {
    static const std::map<std::string, double> offsets = {{"Europe/London", 0},
                                                          {"America/New_York", -5},
                                                          {"Asia/Tokyo", 9},
                                                          {"Australia/Sydney", 10}};
    return {[utc](const std::string& zone) { return utc + offsets.at(zone) / 24.0; },
            [](const std::string& zone) {
                return zone == "America/New_York";
            }};
}

void BaseSettings(TSettings& s) {
    s.FPanelFontName = "Roboto Condensed";
    s.FTimePanelsFontName = "Roboto Condensed";
    s.FTimePanelsDisplayOverride = false;
    s.FTimePanelsScaleFactor = 0.75;
    s.FTimePanelsUseFlag = true;
    s.FTimePanelsColorize = true;
    s.FShowTime24 = false;
    s.FMapFitToScreen = true;
    s.FApplyMargins = false;
    s.FPaintShadow = true;
    s.FNightShadowStyle = 0;
    s.FTerminatorZone = true;
    s.FPaintLines = true;
    s.FPaintSunPos = true;
    s.FPaintMoonPos = true;
    s.FInvertMoon = false;
    s.FPaintClouds = false;
    s.FSunRadius = 25;
    s.FMoonRadius = 25;
    s.FMapCenterIdx = 0;
    s.FMapCenterZon = 0;
    s.FMapOneMonitor = false;
    s.FMapOneMonitorIdx = 0;
    // London at its place, New York moved away, Tokyo hanging by its top-right corner, Sydney
    // at its place (near the right edge on most frames).
    s.PlacePosRec = {TPlacePosRec{1, 0, 0, 0}, TPlacePosRec{2, 0, 12.0, -40.0},
                     TPlacePosRec{3, 2, 0, 0}, TPlacePosRec{4, 0, 0, 0}};
}

struct TGoldenCase {
    std::string name;
    int width, height;
    double utc;
    std::function<void(TSettings&)> adjust;
    std::vector<TMonitorSize> monitors; // empty: one monitor of the frame's size
    bool preview = false;
    int ppi = 96; // 192: a screen at a scale factor of 200 %, composed at device pixels
};

void NoChange(TSettings&) {}

TGoldenCase Make(std::string name, int width, int height, double utc,
                 std::function<void(TSettings&)> adjust, std::vector<TMonitorSize> monitors = {},
                 bool preview = false) {
    return {std::move(name), width, height, utc, std::move(adjust), std::move(monitors), preview};
}

std::vector<TGoldenCase> Cases() {
    const double solstice = At(2026, 6, 21, 12, 0);
    const double equinox = At(2026, 3, 20, 18, 0);
    const double sunAtEdge = At(2026, 12, 21, 23, 50);
    auto tinted = [](TSettings& s) {
        s.FNightShadowStyle = 1;
        s.FShadowTrans = 160;
        s.FShadowTint = 0x00402010;
    };
    std::vector<TGoldenCase> cases = {
        Make("solstice_noon", 640, 360, solstice, NoChange),
        Make("solstice_noon_letterbox", 480, 270, solstice,
             [](TSettings& s) { s.FMapFitToScreen = false; }),
        Make("equinox_1800", 640, 360, equinox, NoChange),
        Make("equinox_1800_lights_sharp", 480, 270, equinox,
             [](TSettings& s) { s.FTerminatorZone = false; }),
        Make("equinox_1800_tinted", 480, 270, equinox, tinted),
        Make("december_2350_sun_at_edge", 480, 270, sunAtEdge, NoChange),
        Make("margins", 480, 270, solstice,
             [](TSettings& s) {
                 s.FApplyMargins = true;
                 s.FLMargin = 12;
                 s.FTMargin = 20;
                 s.FRMargin = 28;
                 s.FBMargin = 8;
             }),
        Make("one_of_three_monitors", 960, 180, equinox,
             [](TSettings& s) {
                 s.FMapOneMonitor = true;
                 s.FMapOneMonitorIdx = 1;
             },
             {{320, 180}, {320, 180}, {320, 180}}),
        Make("all_monitors_mixed_heights", 560, 120, equinox,
             [](TSettings& s) {
                 s.FMapOneMonitor = true;
                 s.FMapOneMonitorIdx = 3;
                 s.FTimePanelsScaleFactor = 0.5;
             },
             {{200, 120}, {160, 90}, {200, 120}}),
        Make("preview", 320, 180, equinox, NoChange, {}, true),
    };
    // solstice_noon on a screen at 200 %: the same picture in twice the pixels each way, the
    // panels and icons scaled by the screen, nothing stretched up from half resolution.
    TGoldenCase sharp = Make("solstice_noon_dpr2", 1280, 720, solstice, NoChange);
    sharp.ppi = 192;
    cases.push_back(std::move(sharp));
    // Every centre option, the sun near the edge so Noon, Midnight and the rest differ.
    for (int idx = 1; idx <= 10; ++idx)
        cases.push_back(
            Make("centre_" + std::to_string(idx), 240, 135, sunAtEdge, [idx](TSettings& s) {
                s.FMapCenterIdx = idx;
                s.FMapCenterZon = 9;
                s.FTimePanelsScaleFactor = 0.5;
                s.FSunRadius = 20;
                s.FMoonRadius = 20;
            }));
    return cases;
}

QImage Render(const TGoldenCase& c, TWorldMap& map) {
    const ScopedScreenPpiForTesting screen(c.ppi);
    TSettings settings(false, TSettingsEnvironment{});
    BaseSettings(settings);
    c.adjust(settings);
    const std::vector<TMonitorSize> whole = {{c.width, c.height}};
    const TMonitorLayout layout =
        TMonitorLayout::SideBySide(c.monitors.empty() ? whole : c.monitors);
    TTimePanelPainter panels(settings, Places(), Countries(), FixedClock(c.utc), c.ppi);
    TBitmap32 frame(c.width, c.height, 0xFF000000);
    DrawMapLayer(frame, layout, map, c.preview, settings, c.utc, c.ppi, &panels);
    // A converted copy: converting the temporary view would reuse the frame's buffer.
    const QImage view = frame.image();
    return view.convertToFormat(QImage::Format_RGB32);
}

class GoldenImages : public ::testing::TestWithParam<TGoldenCase> {
protected:
    static void SetUpTestSuite() {
        s_map = std::make_unique<TWorldMap>();
        s_map->loadMapImages(ZONARA_SOURCE_DIR "/data/", "/nonexistent/Clouds.jpg");
    }
    static void TearDownTestSuite() { s_map.reset(); }
    static std::unique_ptr<TWorldMap> s_map;
};

std::unique_ptr<TWorldMap> GoldenImages::s_map;

TEST(GoldenFonts, OnlyThePackagedFontsAreVisible) {
    EXPECT_TRUE(QFontDatabase::hasFamily("Roboto Condensed"));
    EXPECT_TRUE(QFontDatabase::hasFamily("Liberation Sans"));
    EXPECT_FALSE(QFontDatabase::hasFamily("DejaVu Sans")) << "fontconfig is not pinned";
}

TEST_P(GoldenImages, FrameMatchesTheStoredImage) {
    const TGoldenCase& c = GetParam();
    const QImage actual = Render(c, *s_map);
    test::ExpectMatchesGolden(
        actual, fs::path(ZONARA_TEST_DATA_DIR) / "render" / "golden" / (c.name + ".png"), c.name);
}

INSTANTIATE_TEST_SUITE_P(Frames, GoldenImages, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TGoldenCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace zonara
