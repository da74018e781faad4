// Time to shade every pixel of a 7680 x 1440 frame (three 2560 x 1440 monitors) by the sun's
// elevation: the per-pixel formula against the row/column tables.

#include "astro/Sun.h"
#include "astro/SunShading.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zonara {
namespace {

constexpr int kWidth = 7680;
constexpr int kHeight = 1440;

TShadingFrame EquinoxFrame(double halfWidth) {
    // 2026-03-20 15:00 UT. A 7680 x 1440 desktop is wider than 2:1, so the map has no black
    // bands: mapHeight = height.
    const TSubSolarPoint sun = SubSolarPointAt(46101.625);
    return {kWidth, kHeight, kHeight, sun.hourAngle, sun.declination, halfWidth};
}

void NaiveFrame(const TShadingFrame& f, uint8_t fullAlpha, std::vector<uint8_t>& out) {
    for (int y = 0; y < f.height; ++y) {
        const double lat = static_cast<double>((f.height / 2 - y) * 180) / f.mapHeight;
        uint8_t* row = out.data() + static_cast<size_t>(y) * f.width;
        for (int x = 0; x < f.width; ++x) {
            const double lon = static_cast<double>((x - f.width / 2) * 360) / f.width;
            const double e = SunElevation(f.hourAngle, lon, lat, f.declination);
            row[x] = ShadeAlpha(e, f.halfWidth, fullAlpha);
        }
    }
}

void TabledFrame(TSunShading& shading, const TShadingFrame& f, uint8_t fullAlpha,
                 std::vector<uint8_t>& out) {
    shading.prepare(f, fullAlpha);
    for (int y = 0; y < f.height; ++y) {
        shading.shadeRow(
            y, {out.data() + static_cast<size_t>(y) * f.width, static_cast<size_t>(f.width)});
    }
}

// Compares once before timing, so a fast but wrong version cannot report a figure.
void CheckSame(const TShadingFrame& f) {
    std::vector<uint8_t> naive(static_cast<size_t>(kWidth) * kHeight);
    std::vector<uint8_t> tabled(naive.size());
    TSunShading shading;
    NaiveFrame(f, 255, naive);
    TabledFrame(shading, f, 255, tabled);
    if (naive != tabled) {
        std::fprintf(stderr, "tabled shading differs from the per-pixel formula\n");
        std::abort();
    }
}

void BM_ShadeFramePerPixel(benchmark::State& state) {
    const TShadingFrame f = EquinoxFrame(state.range(0) / 100.0);
    std::vector<uint8_t> out(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        NaiveFrame(f, 255, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_ShadeFrameTabled(benchmark::State& state) {
    const TShadingFrame f = EquinoxFrame(state.range(0) / 100.0);
    CheckSame(f);
    std::vector<uint8_t> out(static_cast<size_t>(kWidth) * kHeight);
    TSunShading shading;
    for (auto _ : state) {
        TabledFrame(shading, f, 255, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// Argument: twilight half-width in hundredths of a degree (3.75 band, 0.1 hard edge).
BENCHMARK(BM_ShadeFramePerPixel)->Arg(375)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeFrameTabled)->Arg(375)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zonara
