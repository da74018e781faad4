// The panels over the map at 7680 x 1440: the analogue clock's per-second redraw (scale 1 and
// 4), a whole minute's composition with every panel on, and the holiday lookups of a
// six-month calendar. Each checks its output once before the timed loop.
#include "astro/Sun.h"
#include "render/FramePanels.h"
#include "render/MonitorLayout.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"
#include "services/ZRNetInterface.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace zonara {
namespace {

// Benchmarks the map panels for three side-by-side 2560 x 1440 monitors. EnsureApplication gives
// every benchmark one shared offscreen Qt application, PanelSettings builds the settings with all
// panels on, and Time turns a UTC serial into the panel time. Each benchmark composes once and
// throws if the result is not what the settings ask for, so a wrong frame never produces a timing.
constexpr int kWidth = 7680, kHeight = 1440;
constexpr double kUtc = 46194.5; // 2026-06-21 12:00 UTC

// The static locals build the application only on the first call, and later benchmarks reuse it.
// Passing 0 to setenv keeps any QT_QPA_PLATFORM already set in the environment.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_render";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
}

// The XDG variables are overwritten before TSettings is built, so it finds the temporary
// directories in them. Each call returns a new copy, and callers change that copy freely.
TSettings PanelSettings() {
    const auto root = std::filesystem::temp_directory_path() / "zonara-bench-panels";
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root / "etc").c_str(), 1);
    TSettings s(false, TSettingsEnvironment{});
    s.FPaintClouds = true;
    s.FPaintShadow = s.FPaintLines = s.FPaintSunPos = s.FPaintMoonPos = true;
    s.FTerminatorZone = true;
    s.FDrawCalendar = s.FDrawMoon = s.FDrawClock = true;
    s.FCalMonths = 6;
    s.FCalShowWeekNos = true;
    s.FCalHolidaysCountry = "CA";
    s.FCalHolidaysCounty = "CA-QC";
    s.FLatitude = 45.5017;
    s.FLongitude = -73.5673;
    s.FClockStyle = 1;
    s.FClockPos = 3;
    s.FMoonPos = 2;
    return s;
}

const std::vector<TMonitorSize>& Monitors() {
    static const std::vector<TMonitorSize> monitors = {{2560, 1440}, {2560, 1440}, {2560, 1440}};
    return monitors;
}

// The local time is four hours behind UTC, with an offset of 4.0. For example, kUtc 46194.5 gives
// a local serial of 46194.5 - 0.1667 = 46194.3333.
TPanelTime Time(double utc) {
    return {TUtcTime::FromSerial(utc), TLocalTime::FromSerial(utc - 4.0 / 24.0), 4.0};
}

void BM_ImageClockRedraw(benchmark::State& state) {
    EnsureApplication();
    TSettings s = PanelSettings();
    s.FDrawCalendar = s.FDrawMoon = false;
    s.FClockScaleFactor = double(state.range(0));
    const TMonitorLayout layout = TMonitorLayout::SideBySide(Monitors());
    TBitmap32 frame(kWidth, kHeight, 0xFF204060);
    TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", nullptr);
    // This first full composition places the clock panel. The check that follows expects its width
    // to be 260 times the scale (1040 at scale 4) and its right edge to lie within the frame.
    panels.composeOverMap(frame, s, Time(kUtc), layout.placementArea());
    const TRect r = panels.clockPanel().rects().screen;
    if (r.width() != int(260 * s.FClockScaleFactor) || r.right > kWidth)
        throw std::runtime_error("the clock was not placed on the frame");
    int second = 0;
    for (auto _ : state) {
        // second runs 1, 2, ..., 59, 0, so each iteration draws a different second. second /
        // 86400.0 turns it into a fraction of a day added to the serial.
        second = (second + 1) % 60;
        panels.redrawClock(frame, s, Time(kUtc + second / 86400.0), layout.placementArea());
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_ImageClockRedraw)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Map with four time panels, a six-month calendar with holidays, the sun and moon panel and
// the silver clock: one minute's frame.
void BM_MinuteComposition(benchmark::State& state) {
    EnsureApplication();
    const TSettings s = PanelSettings();
    // The map is static, so the images are loaded only once for all runs of this benchmark.
    static TWorldMap map = [] {
        TWorldMap m;
        m.loadMapImages(ZONARA_SOURCE_DIR "/data/", ZONARA_SOURCE_DIR "/data/testing/Clouds.jpg");
        return m;
    }();
    static const std::vector<TPlaceRec> places = [] {
        std::vector<TPlaceRec> p(4);
        const double coords[4][2] = {{51.5, -0.13}, {40.7, -74.0}, {35.7, 139.7}, {-33.9, 151.2}};
        for (size_t i = 0; i < 4; ++i) {
            p[i].Name = "Place " + std::to_string(i + 1);
            p[i].Latitude = coords[i][0];
            p[i].Longitude = coords[i][1];
            p[i].TimeZoneId = "Etc/UTC";
        }
        return p;
    }();
    TSettings withPanels = s;
    withPanels.PlacePosRec = {TPlacePosRec{1, 0, 0, 0}, TPlacePosRec{2, 0, 0, 0},
                              TPlacePosRec{3, 0, 0, 0}, TPlacePosRec{4, 0, 0, 0}};
    // The first function returns kUtc for any zone id, so the time panels do not depend on the
    // wall clock while the benchmark runs.
    TPlaceClock clock{[](const std::string&) { return kUtc; },
                      [](const std::string&) {
                          return false;
                      }};
    TTimePanelPainter timePanels(withPanels, places, {}, clock, 96);
    const TMonitorLayout layout = TMonitorLayout::SideBySide(Monitors());
    TBitmap32 frame(kWidth, kHeight, 0xFF000000);
    TFramePanels panels(96, ZONARA_SOURCE_DIR "/data/", NetIsPublicHolidayByCounty);
    auto compose = [&] {
        // The frame is cleared to opaque black before each composition, so every iteration starts
        // from the same pixels.
        frame.clear(0xFF000000);
        DrawMapLayer(frame, layout, map, false, withPanels, kUtc, 96, &timePanels);
        panels.composeOverMap(frame, withPanels, Time(kUtc), layout.placementArea());
    };
    compose();
    // Six drawn blocks match FCalMonths = 6. A zero-width sun and moon panel means that panel was
    // not drawn.
    if (panels.calendar().drawnBlocks().size() != 6 || panels.sunMoon().rect().width() == 0)
        throw std::runtime_error("the panels were not all drawn");
    for (auto _ : state) {
        compose();
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_MinuteComposition)->Unit(benchmark::kMillisecond);

// What the calendar asks the library once a day: every day of June to November 2026.
void BM_SixMonthHolidayLookups(benchmark::State& state) {
    int holidays = 0;
    for (auto _ : state) {
        holidays = 0;
        // Six months times 31 days makes 186 lookups per iteration.
        for (int month = 6; month <= 11; ++month)
            for (int day = 1; day <= 31; ++day)
                holidays += NetIsPublicHolidayByCounty("CA", "CA-QC", 2026, month, day);
        benchmark::DoNotOptimize(holidays);
    }
    // This check runs after timing and uses the count from the last iteration.
    if (holidays < 5)
        throw std::runtime_error("Québec has more holidays from June to November");
}
BENCHMARK(BM_SixMonthHolidayLookups)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zonara
