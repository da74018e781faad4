// Full map composition (day and night maps, both cloud layers, twilight shading, lines, sun
// and moon icons) at desktop sizes, with the shipped 8192-pixel maps. The first call decodes
// the maps into frame-sized layers; the timed ones are the per-minute cost.
// BM_FirstFrame times what a new frame size costs once.
#include "render/WorldMap.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace zonara {
namespace {

TWorldMap& SharedMap() {
    static TWorldMap map = [] {
        TWorldMap m;
        m.loadMapImages(ZONARA_SOURCE_DIR "/data/", ZONARA_SOURCE_DIR "/data/testing/Clouds.jpg");
        return m;
    }();
    return map;
}

TSettings& BenchSettings() {
    static TSettings* settings = [] {
        const auto root = std::filesystem::temp_directory_path() / "zonara-bench-render";
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root / "etc").c_str(), 1);
        auto* s = new TSettings(false, TSettingsEnvironment{});
        s->FPaintClouds = true;
        s->FPaintShadow = true;
        s->FPaintLines = true;
        s->FPaintSunPos = true;
        s->FPaintMoonPos = true;
        s->FTerminatorZone = true;
        return s;
    }();
    return *settings;
}

void BM_DrawWorldMap(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_render";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    TWorldMap& map = SharedMap();
    TBitmap32 frame(int(state.range(0)), int(state.range(1)));
    const double utc = 46194.5; // 2026-06-21 12:00 UTC
    map.drawWorldMap(frame, false, BenchSettings(), utc, 96);
    if (GreenOf(frame.pixel(frame.width() / 2, frame.height() / 2)) == 0 &&
        RedOf(frame.pixel(frame.width() / 2, frame.height() / 2)) == 0)
        throw std::runtime_error("the sub-solar region came out black");
    for (auto _ : state) {
        map.drawWorldMap(frame, false, BenchSettings(), utc, 96);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_DrawWorldMap)->Args({1920, 1080})->Args({7680, 1440})->Unit(benchmark::kMillisecond);

// What a new size costs once: reading the maps, decoding them into map-sized layers with the
// clouds, and the first frame.
void BM_FirstFrame(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_render";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    TBitmap32 frame(int(state.range(0)), int(state.range(1)));
    const double utc = 46194.5;
    for (auto _ : state) {
        TWorldMap map;
        map.loadMapImages(ZONARA_SOURCE_DIR "/data/", ZONARA_SOURCE_DIR "/data/testing/Clouds.jpg");
        map.drawWorldMap(frame, false, BenchSettings(), utc, 96);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_FirstFrame)
    ->Args({1920, 1080})
    ->Args({7680, 1440})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zonara
