// The clock, calendar and sun and moon panels (pinned fonts, the C locale's names) as sheets of
// small frames, and whole frames with every panel over the map (also in German and Japanese,
// whose glyphs come from the CJK fallback font), compared with stored images.
// Regenerate after an intended change with
//   ZONARA_UPDATE_GOLDENS=1 build/<dir>/bin/test_render --gtest_filter='PanelGolden*'
// and look at every changed image in tests/data/render/golden/ before committing it.
#include "RenderTestSupport.h"
#include "render/FramePanels.h"
#include "render/MonitorLayout.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"
#include "services/ZRNetInterface.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zonara {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFont = "Roboto Condensed";
constexpr TColor32 kTileBackground = 0xFF2E4A62;

// The serial date plus the fraction of a day. For example, 15:42:37 adds 56557/86400, about
// 0.6546.
double At(int y, int m, int d, int hour, int minute, int second = 0) {
    return SerialOfDate(y, m, d) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// Montréal's clock (UTC-5 in December, UTC-4 in June) at a local date-time.
TPanelTime Montreal(double local) {
    // Months 4 to 10 take an offset of 4 hours, the rest 5. Adding the offset to local time gives
    // UTC, so 21 June 15:42 local becomes 19:42 UTC.
    const TCivilTime c = TLocalTime::FromSerial(local).Civil();
    const double tz = c.month >= 4 && c.month <= 10 ? 4 : 5;
    return {TUtcTime::FromSerial(local + tz / 24.0), TLocalTime::FromSerial(local), tz};
}

// Every font is pinned to one family, and colours, offsets, monitor indices and the location are
// fixed, so renders depend only on what each case changes. All panels start switched off and are
// enabled per case.
TSettings PanelSettings() {
    TSettings s(false, TSettingsEnvironment{});
    s.FPanelFontName = s.FCalFontName = s.FClockFontName = s.FMoonFontName = kFont;
    s.FTimePanelsFontName = kFont;
    s.FCalDisplayOverride = s.FMoonDisplayOverride = false;
    s.FClockDisplayOverride = false;
    s.FPanelFontColor = 0x00FFFFFF;
    s.FPanelFontShadowColor = 0;
    s.FPanelTintColor = 0;
    s.FPanelTintOutlineColor = 0x00C0C0C0;
    s.FPanelTranslucency = 110;
    s.FCalWeekendFontColor = 0x0066CCFF;
    s.FCalWeekendFontShadowColor = 0;
    s.FShowTime24 = false;
    s.FDrawCalendar = s.FDrawMoon = s.FDrawClock = false;
    s.FDrawWeather = false;
    s.FCalHolidaysCountry = "CA";
    s.FCalHolidaysCounty = "CA-QC";
    s.FCalRectEnabled = s.FCalRectFill = true;
    s.FCalRectColor = 0x000000C0;
    s.FCalCircEnabled = s.FCalCircFill = true;
    s.FCalCircColor = 0x00008000;
    s.FCalWidthScale = s.FCalHeightScale = 100;
    s.FCalMonIdx = s.FMoonMonIdx = s.FClockMonIdx = 1;
    s.FCalCalXOff = s.FCalCalYOff = s.FCalHdrXOff = s.FCalHdrYOff = 0;
    s.FMoonXOff = s.FMoonYOff = s.FClockXOff = s.FClockYOff = 0;
    s.FLatitude = 45.5017;
    s.FLongitude = -73.5673;
    s.FInvertMoon = false;
    s.FClockShowDate = s.FClockShowArrows = true;
    s.FClockHandThickness = 2.0L;
    s.FClockDateXOff = s.FClockDateYOff = 0;
    return s;
}

// Converting to RGB32 gives every stored image the same format regardless of the frame's alpha.
QImage ToImage(TBitmap32& frame) {
    return frame.image().convertToFormat(QImage::Format_RGB32);
}

// Frames laid left to right, a new row where asked, on a dark sheet.
class TSheet {
public:
    void add(const QImage& tile) { m_rows.back().push_back(tile); }
    void newRow() { m_rows.emplace_back(); }
    // Each tile takes its width plus a 2 px gap, and each row takes its tallest tile plus 2 px.
    // For example, tiles of 100x50 and 80x60 in one row give a 184x62 sheet. The same walk then
    // paints the tiles at those positions on black.
    QImage image() const {
        int width = 0, height = 0;
        for (const auto& row : m_rows) {
            int w = 0, h = 0;
            for (const QImage& t : row) {
                w += t.width() + 2;
                h = std::max(h, t.height());
            }
            width = std::max(width, w);
            height += h + 2;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        int y = 0;
        for (const auto& row : m_rows) {
            int x = 0, h = 0;
            for (const QImage& t : row) {
                painter.drawImage(x, y, t);
                x += t.width() + 2;
                h = std::max(h, t.height());
            }
            y += h + 2;
        }
        return sheet;
    }

private:
    // The sheet starts with one empty row, so add works before any newRow call.
    std::vector<std::vector<QImage>> m_rows{1};
};

// The single monitor is both the whole placement area and its first entry, with its own width and
// height.
TPlacementArea OneMonitor(const std::vector<TMonitorSize>& sizes) {
    return {sizes, 0, sizes[0].width, sizes[0].height};
}

QImage ClockSheet(const std::vector<double>& scales) {
    TSheet sheet;
    bool first = true;
    for (const double scale : scales) {
        if (!first)
            sheet.newRow();
        first = false;
        // Each scale gets its own row of four clock styles. Style 0 uses a 330x130 tile and the
        // others 290x290, all scaled; at 0.5 those are 165x65 and 145x145. Only style 2 is drawn
        // in 24-hour time.
        for (int style = 0; style <= 3; ++style) {
            TSettings s = PanelSettings();
            s.FDrawClock = true;
            s.FClockStyle = style;
            s.FClockScaleFactor = scale;
            s.FClockPos = 0;
            s.FShowTime24 = style == 2;
            const int w = int((style == 0 ? 330 : 290) * scale),
                      h = int((style == 0 ? 130 : 290) * scale);
            const std::vector<TMonitorSize> monitor = {{w, h}};
            // No holiday lookup is passed, so clocks draw without one.
            TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", nullptr);
            TBitmap32 frame(w, h, kTileBackground);
            panels.composeOverMap(frame, s, Montreal(At(2026, 12, 21, 15, 42, 37)),
                                  OneMonitor(monitor));
            sheet.add(ToImage(frame));
        }
    }
    return sheet.image();
}

// Calendars of 21 June 2026 with Québec's holidays (24 June, 1 July) in one arrangement: the
// four corners for each of 1, 3 and 6 months, each on a monitor a little larger than needed.
struct TTile {
    int width, height;
};
QImage CalendarSheet(int style, bool weekNumbers, const std::array<TTile, 3>& tiles,
                     int tilesPerRow) {
    TSheet sheet;
    int inRow = 0;
    // The three FCalMonths values each get their own tile size from tiles, in the same order.
    const int options[3] = {0, 4, 6};
    for (int i = 0; i < 3; ++i)
        for (int corner = 0; corner <= 3; ++corner) {
            // inRow counts tiles in the current row. Reaching tilesPerRow starts a new row, so the
            // 12 tiles form 3 rows of 4, or 6 rows of 2.
            if (inRow == tilesPerRow) {
                sheet.newRow();
                inRow = 0;
            }
            ++inRow;
            TSettings s = PanelSettings();
            s.FDrawCalendar = true;
            s.FCalStyle = style;
            s.FCalSide = corner;
            s.FCalMonths = options[i];
            s.FCalScaleFactor = 0.6;
            s.FCalShowWeekNos = weekNumbers;
            const TTile tile = tiles[size_t(i)];
            const std::vector<TMonitorSize> monitor = {{tile.width, tile.height}};
            // The calendar gets the county holiday lookup, so FCalHolidaysCountry and
            // FCalHolidaysCounty take effect.
            TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", NetIsPublicHolidayByCounty);
            TBitmap32 frame(tile.width, tile.height, kTileBackground);
            panels.composeOverMap(frame, s, Montreal(At(2026, 6, 21, 9, 30)), OneMonitor(monitor));
            sheet.add(ToImage(frame));
        }
    return sheet.image();
}

QImage SunMoonSheet() {
    TSheet sheet;
    struct Place {
        double lat, lon, tz;
    };
    // Two places with fixed offsets of 5 and -1 hours. Local noon plus the offset gives the UTC
    // instant passed to the panels.
    for (const Place p : {Place{45.5017, -73.5673, 5}, Place{69.6492, 18.9553, -1}}) {
        TSettings s = PanelSettings();
        s.FDrawMoon = true;
        s.FLatitude = p.lat;
        s.FLongitude = p.lon;
        s.FMoonScaleFactor = 0.8;
        s.FCalScaleFactor = 0.8;
        s.FMoonPos = 0;
        const std::vector<TMonitorSize> monitor = {{300, 190}};
        TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", nullptr);
        TBitmap32 frame(300, 190, kTileBackground);
        const double local = At(2026, 12, 21, 12, 0);
        panels.composeOverMap(
            frame, s,
            {TUtcTime::FromSerial(local + p.tz / 24.0), TLocalTime::FromSerial(local), p.tz},
            OneMonitor(monitor));
        sheet.add(ToImage(frame));
    }
    return sheet.image();
}

TPlaceRec Place(const char* name, double lat, double lon, const char* zone) {
    TPlaceRec p;
    p.Name = name;
    p.Latitude = lat;
    p.Longitude = lon;
    p.TimeZoneId = zone;
    return p;
}

// A whole frame at 21 June 2026 15:42:37 in Montréal: map, two time panels, and the panels.
QImage WholeFrame(TWorldMap& map, int width, int height, const std::vector<TMonitorSize>& monitors,
                  const std::function<void(TSettings&)>& adjust) {
    TSettings s = PanelSettings();
    s.FMapFitToScreen = true;
    s.FPaintShadow = true;
    s.FPaintLines = true;
    s.FPaintSunPos = s.FPaintMoonPos = true;
    s.FPaintClouds = false;
    s.FTimePanelsScaleFactor = 0.6;
    s.FDrawCalendar = s.FDrawMoon = s.FDrawClock = true;
    s.FCalMonths = 4;
    s.FCalStyle = 0;
    s.FCalSide = 0;
    s.FCalScaleFactor = 0.55;
    s.FMoonScaleFactor = 0.6;
    s.FMoonPos = 2;
    s.FClockStyle = 1;
    s.FClockPos = 3;
    s.FClockScaleFactor = 0.5;
    s.PlacePosRec = {TPlacePosRec{1, 0, 0, 0}, TPlacePosRec{2, 0, 0, 0}, TPlacePosRec{},
                     TPlacePosRec{}};
    adjust(s);
    // Static so the place records are built once and shared by every whole-frame case.
    static const std::vector<TPlaceRec> places = {
        Place("Montréal", 45.5017, -73.5673, "America/Toronto"),
        Place("Tokyo", 35.6762, 139.6503, "Asia/Tokyo")};
    const TPanelTime time = Montreal(At(2026, 6, 21, 15, 42, 37));
    // The clock ignores the real time-zone database: Asia/Tokyo is UTC+9 and every other zone
    // UTC-4, from the same fixed instant. The second function returns true for every zone except
    // Asia/Tokyo.
    TPlaceClock clock{[time](const std::string& zone) {
                          return time.utc.Serial() + (zone == "Asia/Tokyo" ? 9.0 : -4.0) / 24.0;
                      },
                      [](const std::string& zone) {
                          return zone != "Asia/Tokyo";
                      }};
    TTimePanelPainter timePanels(s, places, {}, clock, 96);
    const TMonitorLayout layout = TMonitorLayout::SideBySide(monitors);
    TBitmap32 frame(width, height, 0xFF000000);
    DrawMapLayer(frame, layout, map, false, s, time.utc.Serial(), 96, &timePanels);
    TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", NetIsPublicHolidayByCounty);
    panels.composeOverMap(frame, s, time, layout.placementArea());
    return ToImage(frame);
}

struct TPanelGolden {
    std::string name;
    std::function<QImage(TWorldMap&)> render;
};

// Every panel of a whole frame (the drawn clock with its long date) with the names, order and
// ordinals of a named locale; the suite's C locale is back afterwards.
QImage WholeFrameInLocale(TWorldMap& map, const char* locale, bool time24) {
    // The name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string saved = std::setlocale(LC_TIME, nullptr);
    // A missing locale records a failure but still renders, so the comparison also reports the
    // difference.
    if (std::setlocale(LC_TIME, locale) == nullptr)
        ADD_FAILURE() << locale << " is not installed: scripts/setup.sh generates it";
    const QImage frame = WholeFrame(map, 800, 450, {{800, 450}}, [time24](TSettings& s) {
        s.FClockStyle = 0;
        s.FClockScaleFactor = 0.6;
        s.FShowTime24 = time24;
    });
    // The saved LC_TIME is restored even when the locale could not be set.
    std::setlocale(LC_TIME, saved.c_str());
    return frame;
}

// Each name is both the test's parameter name and the stem of its stored PNG, so it must stay a
// valid gtest name and file name.
std::vector<TPanelGolden> Cases() {
    return {
        {"panels_clocks_half_and_one",
         [](TWorldMap&) {
             return ClockSheet({0.5, 1.0});
         }},
        {"panels_clocks_two",
         [](TWorldMap&) {
             return ClockSheet({2.0});
         }},
        {"panels_calendar_corner_weeknos",
         [](TWorldMap&) {
             return CalendarSheet(0, true, {TTile{200, 150}, {360, 260}, {520, 260}}, 4);
         }},
        {"panels_calendar_row",
         [](TWorldMap&) {
             return CalendarSheet(1, false, {TTile{180, 150}, {460, 150}, {880, 150}}, 2);
         }},
        {"panels_calendar_column_weeknos",
         [](TWorldMap&) {
             return CalendarSheet(2, true, {TTile{200, 150}, {200, 380}, {200, 720}}, 4);
         }},
        {"panels_sun_moon_montreal_tromso",
         [](TWorldMap&) {
             return SunMoonSheet();
         }},
        {"panels_all_one_monitor",
         [](TWorldMap& map) {
             return WholeFrame(map, 800, 450, {{800, 450}}, [](TSettings&) {});
         }},
        {"panels_all_german",
         [](TWorldMap& map) {
             return WholeFrameInLocale(map, "de_DE.UTF-8", true);
         }},
        {"panels_all_japanese",
         [](TWorldMap& map) {
             return WholeFrameInLocale(map, "ja_JP.UTF-8", false);
         }},
        {"panels_all_three_monitors",
         [](TWorldMap& map) {
             // Three 400 px monitors, the middle one shorter, with FMapOneMonitorIdx 3 and each
             // panel on its own monitor.
             return WholeFrame(map, 1200, 300, {{400, 300}, {400, 240}, {400, 300}},
                               [](TSettings& s) {
                                   s.FMapOneMonitor = true;
                                   s.FMapOneMonitorIdx = 3;
                                   s.FCalMonIdx = 1;
                                   s.FCalMonths = 1;
                                   s.FCalSide = 2;
                                   s.FMoonMonIdx = 2;
                                   s.FMoonPos = 1;
                                   s.FClockMonIdx = 3;
                                   s.FClockPos = 4;
                                   s.FClockStyle = 0;
                                   s.FClockScaleFactor = 0.7;
                               });
         }},
    };
}

class PanelGolden : public ::testing::TestWithParam<TPanelGolden> {
protected:
    // LC_TIME is switched to C for the whole suite, and one map is loaded once and shared by every
    // case that draws a map.
    static void SetUpTestSuite() {
        s_savedLocale = std::setlocale(LC_TIME, nullptr);
        std::setlocale(LC_TIME, "C");
        s_map = std::make_unique<TWorldMap>();
        s_map->loadMapImages(ZONARA_SOURCE_DIR "/data/", "/nonexistent/Clouds.jpg");
    }
    // The shared map is released before the locale the suite started with is restored.
    static void TearDownTestSuite() {
        s_map.reset();
        std::setlocale(LC_TIME, s_savedLocale.c_str());
    }
    static std::unique_ptr<TWorldMap> s_map;
    static std::string s_savedLocale;
};

// Out-of-class definitions of the suite's static members.
std::unique_ptr<TWorldMap> PanelGolden::s_map;
std::string PanelGolden::s_savedLocale;

TEST_P(PanelGolden, MatchesTheStoredImage) {
    const TPanelGolden& c = GetParam();
    const QImage actual = c.render(*s_map);
    // The stored image is tests data render/golden/<name>.png. The case name labels any mismatch
    // report.
    test::ExpectMatchesGolden(
        actual, fs::path(ZONARA_TEST_DATA_DIR) / "render" / "golden" / (c.name + ".png"), c.name);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelGolden, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TPanelGolden>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace zonara
