// The weather panel: its layout table, the wind symbol choice, placement and the main icon
// that sticks out of the box, the no-data box, the shrinking condition phrase, failures of
// the icon archive, and golden images of whole panels (one fixture per provider, both unit
// systems, scale 1 and 2, every position on one and on three monitors). After an intended
// change of the picture, regenerate the images with
//   ZONARA_UPDATE_GOLDENS=1 build/<dir>/bin/test_render --gtest_filter='WeatherPanelGolden*'
// and look at every changed image in tests/data/render/golden/ before committing it.
#include "weather/WeatherPanel.h"

#include "RenderTestSupport.h"
#include "render/DpiScale.h"
#include "render/FramePanels.h"
#include "render/PanelText.h"
#include "render/WorldMap.h"
#include "weather/WeatherTestSupport.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zonara {
namespace {

namespace fs = std::filesystem;

const std::string kIconFolder = ZONARA_SOURCE_DIR "/data/";
constexpr TColor32 kBackdrop = 0xFF1E2A3A;

TEST(WeatherWindSymbol, DirectionAndEntry) {
    struct Row {
        const char* compass;
        int color;
        const char* entry;
    };
    const Row rows[] = {
        {"CALM", 0, "Wind_N.png"},  {"calm", 1, "Wind_N_B.png"}, {"", 0, "Wind_N.png"},
        {"SSW", 0, "Wind_SW.png"},  {"NNE", 1, "Wind_NE_B.png"}, {"W", 0, "Wind_W.png"},
        {"NE", 2, "Wind_NE_B.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.compass);
        EXPECT_EQ(WindSymbolEntry(row.compass, row.color), row.entry);
    }
}

TEST(WeatherIcons, EmptyOrDashCodeShowsNotAvailable) {
    EXPECT_EQ(WeatherIconEntry(""), "na.png");
    EXPECT_EQ(WeatherIconEntry("-"), "na.png");
    EXPECT_EQ(WeatherIconEntry("32"), "32.png");
}

TEST(WeatherLayout, TableAtBothScales) {
    struct Row {
        double factor;
        int cw, x2, x3, pw, line1, mid, line2, icon, font;
    };
    // line1 = Round(cw * 1.4), line2 = Round(cw * 2.6): 78.4, 145.6 and 156.8, 291.2.
    const Row rows[] = {{1.0, 56, 84, 154, 224, 78, 112, 146, 112, 12},
                        {2.0, 112, 168, 308, 448, 157, 224, 291, 224, 24}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.factor);
        TSettings s(false, TSettingsEnvironment{});
        s.FWeatherScaleFactor = row.factor;
        const TWeatherLayout l = WeatherLayoutFor(s, 96, {});
        EXPECT_EQ(l.cw, row.cw);
        EXPECT_EQ(l.x2, row.x2);
        EXPECT_EQ(l.x3, row.x3);
        EXPECT_EQ(l.pw, row.pw);
        EXPECT_EQ(l.line1, row.line1);
        EXPECT_EQ(l.mid, row.mid);
        EXPECT_EQ(l.line2, row.line2);
        EXPECT_EQ(l.iconSize, row.icon);
        EXPECT_EQ(l.fontSize, row.font);
    }
}

TEST(WeatherLayout, MarginsByPositionAndCentreKeepsThePrevious) {
    TSettings s(false, TSettingsEnvironment{});
    const std::pair<int, int> expected[] = {{36, 34}, {10, 34}, {36, 10}, {10, 10}};
    TWeatherLayout previous;
    for (int pos = 0; pos < 4; ++pos) {
        s.FWeatherPos = pos;
        previous = WeatherLayoutFor(s, 96, previous);
        EXPECT_EQ(std::make_pair(previous.mx, previous.my), expected[pos]) << "position " << pos;
    }
    s.FWeatherPos = 4;
    const TWeatherLayout centre = WeatherLayoutFor(s, 96, previous);
    EXPECT_EQ(std::make_pair(centre.mx, centre.my), expected[3]);
    // The very first draw, centred, keeps the icon on the picture.
    const TWeatherLayout first = WeatherLayoutFor(s, 96, {});
    EXPECT_EQ(std::make_pair(first.mx, first.my), expected[0]);
}

TEST(WeatherConditionPhrase, ShrinksUntilItFitsButNotBelowSix) {
    const TPanelFont font = test::PinnedFont(22);
    EXPECT_EQ(ShrunkFontSize("Sunny", font, 200), 22);
    EXPECT_EQ(ShrunkFontSize(std::string(120, 'W'), font, 200), 6);
    const std::string phrase = "Light Freezing Rain Showers";
    const int size = ShrunkFontSize(phrase, font, 200);
    ASSERT_LT(size, 22);
    TPanelFont fitted = font, larger = font;
    fitted.sizePt = size;
    larger.sizePt = size + 1;
    EXPECT_LE(PreciseTextWidth(phrase, fitted), 200);
    EXPECT_GT(PreciseTextWidth(phrase, larger), 200);
}

// Panels drawn from the providers' fixtures.
class WeatherPanelDrawing : public test::WeatherTest {
protected:
    WeatherPanelDrawing() {
        settings().FPanelFontName = "Liberation Sans";
        settings().FWeatherDisplayOverride = false;
        settings().FWeatherIconSet = 1;
    }

    void parseProvider(TWeatherAPI provider) {
        settings().FWeatherAPI = provider;
        WeatherData = TWeatherAPIRec{};
        switch (provider) {
        case waOpenWeatherMap:
            useDocuments(test::fixtureText("owm_current.json"),
                         test::fixtureText("owm_forecast.json"));
            break;
        case waTheWeatherCompany:
            useDocuments(test::fixtureText("twc_current.json"),
                         test::fixtureText("twc_forecast.json"));
            break;
        case waTomorrowIo:
            useDocuments(test::fixtureText("tio_current.json"),
                         test::fixtureText("tio_daily.json"));
            break;
        default:
            useXml(test::fixtureText("xoap.xml"));
            break;
        }
        ParseWeather(settings());
        ASSERT_TRUE(WeatherData.Parsed) << "provider " << int(provider);
    }

    static std::vector<TMonitorSize> oneMonitor(int w, int h) { return {{w, h}}; }

    // Paints onto frame with its monitors side by side, bottom-aligned, the first primary.
    TRect paint(TWeatherPanel& panel, TBitmap32& frame, const std::vector<TMonitorSize>& monitors,
                const TWeatherAPIRec& record) {
        int width = 0;
        for (const TMonitorSize& m : monitors)
            width += m.width;
        const TPlacementArea area{monitors, 0, width, monitors.front().height};
        return panel.paint(frame, settings(), record, area);
    }

    std::vector<std::string> m_errors;
    TWeatherPanel m_panel{kIconFolder, 96, [this](const std::string& text) {
                              m_errors.push_back(text);
                          }};
};

int LitPixels(const TBitmap32& bitmap, const TRect& r, TColor32 background) {
    int lit = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, bitmap.height()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, bitmap.width()); ++x)
            lit += bitmap.pixel(x, y) != background;
    return lit;
}

TEST_F(WeatherPanelDrawing, MainIconSticksOutOfTheTopLeftCorner) {
    parseProvider(waTomorrowIo);
    settings().FWeatherPos = 0;
    TBitmap32 frame(800, 600, kBackdrop);
    const TRect rect = paint(m_panel, frame, oneMonitor(800, 600), WeatherData);
    EXPECT_EQ(rect.left, 36);
    EXPECT_EQ(rect.top, 34);
    EXPECT_EQ(rect.width(), 224);
    // The 112-pixel icon starts at the frame's corner: part of it stands above the box and
    // part left of it.
    EXPECT_GT(LitPixels(frame, {0, 0, 112, 34}, kBackdrop), 100) << "no icon above the box";
    EXPECT_GT(LitPixels(frame, {0, 34, 36, 112}, kBackdrop), 100) << "no icon left of the box";
    EXPECT_EQ(LitPixels(frame, {112, 0, 800, 32}, kBackdrop), 0);
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();
}

TEST_F(WeatherPanelDrawing, NoDataBoxStaysOnTheMonitorAtTheBottom) {
    WeatherData.Parsed = false;
    settings().FWeatherPos = 3;
    TBitmap32 frame(800, 600, kBackdrop);
    const TRect rect = paint(m_panel, frame, oneMonitor(800, 600), WeatherData);
    EXPECT_EQ(rect, (TRect{556, 512, 790, 590}));
    EXPECT_GT(LitPixels(frame, rect, kBackdrop), 1000);
}

TEST_F(WeatherPanelDrawing, MissingArchiveEndsThePanelButNotTheFrame) {
    parseProvider(waTomorrowIo);
    TWeatherPanel panel(m_folders.root().string() + "/", 96,
                        [this](const std::string& text) { m_errors.push_back(text); });
    TBitmap32 frame(800, 600, kBackdrop);
    const TRect rect = paint(panel, frame, oneMonitor(800, 600), WeatherData);
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0].rfind("Error drawing weather panel: ", 0), 0u) << m_errors[0];
    // The box was drawn before the first icon was asked for; the sun and moon panel still
    // gets the panel's place.
    EXPECT_EQ(rect.width(), 224);
    EXPECT_GT(LitPixels(frame, rect, kBackdrop), 1000);
}

// The panel over a map leaves the map alone outside the panel and its icon. With
// ZONARA_WRITE_DOCS=1 the frame becomes the documentation's picture of the panel.
TEST_F(WeatherPanelDrawing, OverTheMapTouchesOnlyItsPlace) {
    parseProvider(waTomorrowIo);
    settings().FWeatherPos = 1;
    settings().FPaintShadow = true;
    settings().FPaintClouds = false;
    TWorldMap map;
    map.loadMapImages(ZONARA_SOURCE_DIR "/data/", "/nonexistent/Clouds.jpg");
    TBitmap32 frame(1280, 720, 0xFF000000);
    map.drawWorldMap(frame, false, settings(), test::kMondayTenAmUtc, 96);
    const TBitmap32 before = frame;
    const TRect rect = paint(m_panel, frame, oneMonitor(1280, 720), WeatherData);
    ASSERT_TRUE(m_errors.empty()) << m_errors.front();
    // The main icon reaches S(36) left of and S(34) above the box.
    const TRect touched{rect.left - 36, rect.top - 34, rect.right + 1, rect.bottom + 1};
    int changedOutside = 0, changedInside = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const bool inside =
                x >= touched.left && x < touched.right && y >= touched.top && y < touched.bottom;
            const bool changed = frame.pixel(x, y) != before.pixel(x, y);
            (inside ? changedInside : changedOutside) += changed;
        }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_GT(changedInside, rect.width() * rect.height() / 2);
    if (const char* docs = std::getenv("ZONARA_WRITE_DOCS"); docs && *docs == '1') {
        TBitmap32 copy = frame;
        EXPECT_TRUE(copy.image()
                        .convertToFormat(QImage::Format_RGB32)
                        .save(ZONARA_SOURCE_DIR "/docs/images/zonara-weather-panel.png"));
    }
}

// --- Golden images ------------------------------------------------------------------------

void ExpectGolden(const TBitmap32& frame, const std::string& name) {
    TBitmap32 copy = frame;
    test::ExpectMatchesGolden(
        copy.image(), fs::path(ZONARA_TEST_DATA_DIR) / "render" / "golden" / (name + ".png"), name);
}

class WeatherPanelGolden : public WeatherPanelDrawing {};

// Every provider's fixture in both unit systems: one column per provider, metric above.
TEST_F(WeatherPanelGolden, Providers) {
    constexpr int kTileW = 270, kTileH = 380;
    const TWeatherAPI providers[] = {waOpenWeatherMap, waTheWeatherCompany, waTomorrowIo,
                                     waTheWeatherChannel};
    TBitmap32 frame(4 * kTileW, 2 * kTileH, kBackdrop);
    for (int units = 0; units < 2; ++units)
        for (int p = 0; p < 4; ++p) {
            settings().FWeatherUnitsIdx = 1 - units;
            parseProvider(providers[p]);
            TWeatherPanel panel(kIconFolder, 96);
            TBitmap32 tile(kTileW, kTileH, kBackdrop);
            settings().FWeatherPos = 0;
            paint(panel, tile, oneMonitor(kTileW, kTileH), WeatherData);
            tile.drawTo(frame, p * kTileW, units * kTileH);
        }
    ExpectGolden(frame, "weather_providers");
}

// Scale 2, the no-data box at both scales, a condition phrase that must shrink and calm wind.
TEST_F(WeatherPanelGolden, ScalesAndSpecialCases) {
    TBitmap32 frame(1100, 780, kBackdrop);
    parseProvider(waTomorrowIo);
    settings().FWeatherPos = 0;
    settings().FWeatherScaleFactor = 2.0;
    TBitmap32 big(540, 780, kBackdrop);
    TWeatherPanel scaled(kIconFolder, 96);
    paint(scaled, big, oneMonitor(540, 780), WeatherData);
    big.drawTo(frame, 0, 0);

    TWeatherAPIRec record = WeatherData;
    record.CCConditions = "Light Freezing Drizzle And Heavy Snow Showers";
    record.CCWindSpeedSNU = "Calm";
    record.CCWindDirectionC = "CALM";
    record.FCDayHigh[0] = "";
    record.FCNightLow[0] = "";
    settings().FWeatherScaleFactor = 1.0;
    settings().FWeatherWindIconColor = 1;
    TBitmap32 special(270, 380, kBackdrop);
    TWeatherPanel plain(kIconFolder, 96);
    paint(plain, special, oneMonitor(270, 380), record);
    special.drawTo(frame, 560, 0);

    record.Parsed = false;
    TBitmap32 none1(270, 120, kBackdrop), none2(540, 240, kBackdrop);
    TWeatherPanel small(kIconFolder, 96), large(kIconFolder, 96);
    paint(small, none1, oneMonitor(270, 120), record);
    settings().FWeatherScaleFactor = 2.0;
    paint(large, none2, oneMonitor(540, 240), record);
    none1.drawTo(frame, 830, 0);
    none2.drawTo(frame, 560, 400);
    ExpectGolden(frame, "weather_scales_and_cases");
}

// Each position, on one monitor and on the monitors of a three-monitor desk (monitors of
// different heights standing on a common bottom edge). The panels of one desk share a frame.
TEST_F(WeatherPanelGolden, PositionsOnOneAndThreeMonitors) {
    parseProvider(waTheWeatherCompany);
    TBitmap32 one(1000, 800, kBackdrop);
    for (int pos = 0; pos <= 4; ++pos) {
        settings().FWeatherPos = pos;
        settings().FWeatherMonIdx = 1;
        TWeatherPanel panel(kIconFolder, 96);
        paint(panel, one, oneMonitor(1000, 800), WeatherData);
    }
    ExpectGolden(one, "weather_positions_one_monitor");

    // The primary (first) monitor is the tallest, as the placement takes it to be.
    const std::vector<TMonitorSize> desk = {{700, 460}, {560, 420}, {560, 400}};
    TBitmap32 three(1820, 460, kBackdrop);
    for (int m = 0, left = 0; m < 3; left += desk[size_t(m)].width, ++m)
        for (int y = 460 - desk[size_t(m)].height; y < 460; ++y)
            for (int x = 0; x < desk[size_t(m)].width; ++x)
                three.setPixel(left + x, y, 0xFF2A3A4E);
    struct Placed {
        int pos, monitor, xoff, yoff;
    };
    const Placed placed[] = {
        {0, 1, 0, 0}, {3, 1, 0, 0}, {4, 2, 0, 0}, {1, 3, 0, 0}, {2, 3, -40, -20}};
    for (const Placed& p : placed) {
        settings().FWeatherPos = p.pos;
        settings().FWeatherMonIdx = p.monitor;
        settings().FWeatherXOff = p.xoff;
        settings().FWeatherYOff = p.yoff;
        TWeatherPanel panel(kIconFolder, 96);
        WeatherData.Parsed = p.pos % 2 == 0;
        paint(panel, three, desk, WeatherData);
    }
    ExpectGolden(three, "weather_positions_three_monitors");
}

// The weather and the sun and moon panels in one corner stand one above the other, at scale 1
// and 2: top-left on one monitor; on a three-monitor desk bottom-right on the short middle
// monitor and top-left on the third, with a taller second monitor than the primary at scale 2.
class StackedPanelsGolden : public WeatherPanelDrawing {
protected:
    void compose(TBitmap32& frame, const std::vector<TMonitorSize>& monitors, int pos, int monitor,
                 double scale) {
        settings().FWeatherPos = settings().FMoonPos = pos;
        settings().FWeatherMonIdx = settings().FMoonMonIdx = monitor;
        settings().FWeatherScaleFactor = settings().FMoonScaleFactor = scale;
        settings().FCalScaleFactor = scale;
        int width = 0, primary = monitors.front().height;
        for (const TMonitorSize& m : monitors)
            width += m.width;
        TWeatherPanel weather(kIconFolder, 96);
        TFramePanels panels(96, kIconFolder, nullptr);
        const double local = TLocalTime::FromDate(2026, 12, 21).Serial() + 0.5;
        panels.composeOverMap(
            frame, settings(),
            {TUtcTime::FromSerial(local + 5 / 24.0), TLocalTime::FromSerial(local), 5},
            {monitors, 0, width, primary}, [&](TBitmap32& window, const TPlacementArea& area) {
                return weather.paint(window, settings(), WeatherData, area);
            });
        const TRect w = weather.lastRect(), m = panels.sunMoon().rect();
        EXPECT_TRUE(w.bottom <= m.top || m.bottom <= w.top)
            << "weather " << w.top << ".." << w.bottom << ", sun and moon " << m.top << ".."
            << m.bottom;
    }
    static void paintDesk(TBitmap32& frame, const std::vector<TMonitorSize>& desk) {
        int bottom = 0;
        for (const TMonitorSize& m : desk)
            bottom = std::max(bottom, m.height);
        for (int i = 0, left = 0; i < int(desk.size()); left += desk[size_t(i)].width, ++i)
            for (int y = bottom - desk[size_t(i)].height; y < bottom; ++y)
                for (int x = 0; x < desk[size_t(i)].width; ++x)
                    frame.setPixel(left + x, y, 0xFF2A3A4E);
    }

    void SetUp() override {
        parseProvider(waTheWeatherCompany);
        settings().FDrawWeather = settings().FDrawMoon = true;
        settings().FDrawCalendar = settings().FDrawClock = false;
        settings().FLatitude = 45.5017;
        settings().FLongitude = -73.5673;
        settings().FMoonFontName = "Liberation Sans";
        settings().FMoonDisplayOverride = false;
        settings().FMoonXOff = settings().FMoonYOff = 0;
        settings().FWeatherXOff = settings().FWeatherYOff = 0;
    }
};

TEST_F(StackedPanelsGolden, OneMonitor) {
    for (const double scale : {1.0, 2.0}) {
        const int w = int(300 * scale), h = int(640 * scale);
        TBitmap32 frame(w, h, kBackdrop);
        compose(frame, {{w, h}}, 0, 1, scale);
        ExpectGolden(frame, "stacked_weather_sun_moon_one_monitor_x" + std::to_string(int(scale)));
    }
}

TEST_F(StackedPanelsGolden, ThreeMonitors) {
    for (const double scale : {1.0, 2.0}) {
        const int w = int(300 * scale);
        const std::vector<TMonitorSize> desk =
            scale == 1.0 ? std::vector<TMonitorSize>{{w, 660}, {w, 620}, {w, 660}}
                         : std::vector<TMonitorSize>{{w, 1280}, {w, 1320}, {w, 1240}};
        int height = 0;
        for (const TMonitorSize& m : desk)
            height = std::max(height, m.height);
        TBitmap32 frame(3 * w, height, kBackdrop);
        paintDesk(frame, desk);
        compose(frame, desk, 3, 2, scale);
        compose(frame, desk, 0, 3, scale);
        ExpectGolden(frame,
                     "stacked_weather_sun_moon_three_monitors_x" + std::to_string(int(scale)));
    }
}

} // namespace
} // namespace zonara
