// The tabled frame shading gives exactly what the per-pixel formula gives.

#include "astro/SunShading.h"

#include "AstroTestSupport.h"
#include "astro/Sun.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace zonara {
namespace {

using namespace astro_test;

// The map's per-pixel evaluation: column and row to longitude and latitude, then SunElevation.
double PixelElevation(const TShadingFrame& f, int x, int y) {
    // width / 2 is an integer half, so for the odd width 1001, column 500 is longitude 0 and
    // column 0 is -500 * 360 / 1001 = -179.82.
    const double lon = static_cast<double>((x - f.width / 2) * 360) / f.width;
    // Latitude scales by mapHeight rather than height, so in a letterboxed frame the outer rows go
    // past +-90; e.g. height 1080 and mapHeight 960 put row 0 at 540 * 180 / 960 = 101.25.
    const double lat = static_cast<double>((f.height / 2 - y) * 180) / f.mapHeight;
    return SunElevation(f.hourAngle, lon, lat, f.declination);
}

// Frame geometry plus the UTC instant whose sub-solar point drives the shading; mapHeight, the
// rows the map spans, may be less than height.
struct FrameCase {
    const char* name;
    int width;
    int height;
    int mapHeight;
    double utc;
};

// The cases mix even and odd widths, letterboxed and fitted heights, and a sub-solar point near
// longitude +-180 at the frame's side edges.
const FrameCase kFrames[] = {
    // 1920 x 1080 with 60-row black bands: rows beyond the poles and rows at exactly +-90.
    {"letterboxed, June solstice", 1920, 1080, 960, DateTime(2026, 6, 21, 8, 24)},
    {"fitted, March equinox", 1600, 900, 900, DateTime(2026, 3, 20, 14, 46)},
    {"odd width, December evening", 1001, 333, 333, DateTime(2026, 12, 21, 20, 50, 17)},
    {"narrow, sun over the date line", 640, 480, 320, DateTime(2026, 9, 23, 0, 5)},
};

TEST(SunShading, MatchesThePerPixelFormula) {
    for (const FrameCase& fc : kFrames) {
        // A wide twilight band and a band only a fraction of a degree wide, so that band-edge
        // classification is exercised at both scales.
        for (double halfWidth : {3.75, 0.1}) {
            // A full alpha of 170 checks that band alphas scale with the given full alpha rather
            // than with 255.
            for (uint8_t fullAlpha : {uint8_t{255}, uint8_t{170}}) {
                SCOPED_TRACE(::testing::Message() << fc.name << ", half-width " << halfWidth
                                                  << ", alpha " << int{fullAlpha});
                const TSubSolarPoint sun = SubSolarPointAt(fc.utc);
                const TShadingFrame frame{fc.width,      fc.height,       fc.mapHeight,
                                          sun.hourAngle, sun.declination, halfWidth};
                TSunShading shading;
                // prepare runs once per frame, half-width and alpha, before any row is shaded or
                // classified.
                shading.prepare(frame, fullAlpha);
                std::vector<uint8_t> alpha(fc.width);
                std::vector<TSunLight> light(fc.width);
                std::array<int, 3> counts{};
                int mismatches = 0;
                // Every pixel of every row must equal the per-pixel formula exactly, in both class
                // and alpha.
                for (int y = 0; y < fc.height; ++y) {
                    shading.shadeRow(y, alpha);
                    shading.classifyRow(y, light);
                    for (int x = 0; x < fc.width; ++x) {
                        const double e = PixelElevation(frame, x, y);
                        const TSunLight expectedLight = SunLightOf(e, halfWidth);
                        const uint8_t expectedAlpha = ShadeAlpha(e, halfWidth, fullAlpha);
                        ++counts[static_cast<int>(expectedLight)];
                        if (light[x] != expectedLight || alpha[x] != expectedAlpha) {
                            // Only the first five mismatches are printed, which keeps the output
                            // short; the total is checked after the loops.
                            if (++mismatches <= 5) {
                                ADD_FAILURE()
                                    << "pixel " << x << "," << y << " elevation " << e << ": alpha "
                                    << int{alpha[x]} << " expected " << int{expectedAlpha};
                            }
                        }
                    }
                }
                EXPECT_EQ(mismatches, 0);
                // Night, band and day all present, so every path was exercised.
                EXPECT_GT(counts[static_cast<int>(TSunLight::Night)], 0);
                // The band pixels must outnumber the rows, so the band is more than a sliver
                // touching a few rows.
                EXPECT_GT(counts[static_cast<int>(TSunLight::Band)], fc.height);
                EXPECT_GT(counts[static_cast<int>(TSunLight::Day)], 0);
            }
        }
    }
}

// The runs of a row cover it without gaps, in order, with exactly the per-column classes and
// band alphas; whole night and day runs are what lets the map copy instead of mixing.
TEST(SunShading, RowRunsMatchTheColumnClasses) {
    for (const FrameCase& fc : kFrames) {
        for (double halfWidth : {3.75, 0.1}) {
            SCOPED_TRACE(::testing::Message() << fc.name << ", half-width " << halfWidth);
            const TSubSolarPoint sun = SubSolarPointAt(fc.utc);
            TSunShading shading;
            shading.prepare(
                {fc.width, fc.height, fc.mapHeight, sun.hourAngle, sun.declination, halfWidth},
                200);
            std::vector<TSunLight> light(fc.width);
            std::vector<uint8_t> alpha(fc.width), bandAlpha(fc.width);
            std::vector<TShadeRun> runs;
            size_t mostRuns = 0;
            int mismatches = 0;
            for (int y = 0; y < fc.height; ++y) {
                shading.classifyRow(y, light);
                shading.shadeRow(y, alpha);
                // rowRuns refills the vector; the checks below require the runs to tile [0, width)
                // in order, with no gaps.
                shading.rowRuns(y, runs);
                mostRuns = std::max(mostRuns, runs.size());
                ASSERT_FALSE(runs.empty());
                EXPECT_EQ(runs.front().begin, 0);
                EXPECT_EQ(runs.back().end, fc.width);
                for (size_t i = 0; i < runs.size(); ++i) {
                    const TShadeRun& r = runs[i];
                    ASSERT_LT(r.begin, r.end) << "row " << y;
                    if (i > 0) {
                        EXPECT_EQ(r.begin, runs[i - 1].end) << "row " << y;
                        // Adjacent runs of the same class would be a split that should have been
                        // one run.
                        EXPECT_NE(r.light, runs[i - 1].light) << "row " << y << ": not merged";
                    }
                    // bandAlphas writes only the run's columns, placed at the run's offset in the
                    // row buffer.
                    if (r.light == TSunLight::Band)
                        shading.bandAlphas(y, r.begin, r.end, bandAlpha.data() + r.begin);
                    for (int x = r.begin; x < r.end; ++x) {
                        // Night and Day runs carry no alpha, so alpha is compared with shadeRow
                        // only inside band runs.
                        const bool same = light[x] == r.light &&
                                          (r.light != TSunLight::Band || bandAlpha[x] == alpha[x]);
                        if (!same && ++mismatches <= 5)
                            ADD_FAILURE() << "pixel " << x << "," << y;
                    }
                }
            }
            EXPECT_EQ(mismatches, 0);
            // Night, two bands, day and the pieces cut at the edges: a handful, never per pixel.
            EXPECT_LE(mostRuns, 7u);
        }
    }
    TSunShading shading;
    // A separate 100 x 50 frame with zero hour angle and declination, for asking rowRuns about row
    // 50, one past the last row.
    shading.prepare({100, 50, 50, 0, 0, 3.75}, 255);
    // Pre-filled with a run, so the check shows rowRuns clears the vector instead of leaving stale
    // runs.
    std::vector<TShadeRun> runs{{1, 2, TSunLight::Day}};
    shading.rowRuns(50, runs);
    EXPECT_TRUE(runs.empty()) << "rows outside the frame give no runs";
}

TEST(SunShading, AlphaAcrossTheBand) {
    struct Row {
        double elevation;
        uint8_t expected;
    };
    // Half-width 3.75 and full alpha 255: 255 - Round((3.75 + e) * 255 / 7.5).
    const Row rows[] = {{-90, 255},  {-3.76, 255}, {-3.75, 255}, {0, 127}, // 127.5 rounds to 128
                        {1.875, 64}, {3.7499, 0},  {3.75, 0},    {45, 0}};
    // Worked example: e = 1.875 gives (3.75 + 1.875) * 255 / 7.5 = 191.25, which rounds to 191, so
    // the alpha is 255 - 191 = 64.
    for (const Row& r : rows) {
        EXPECT_EQ(ShadeAlpha(r.elevation, 3.75, 255), r.expected) << r.elevation;
    }
    // Tint with alpha 100: 100 at night, 100 - Round(100 * (w + e) / 2w) in the band.
    EXPECT_EQ(ShadeAlpha(-10, 3.75, 100), 100);
    // (3.75 + 0) * 100 / 7.5 = 50, so 100 - 50 = 50.
    EXPECT_EQ(ShadeAlpha(0, 3.75, 100), 50);
    // Above the band the alpha is 0 whatever the full alpha.
    EXPECT_EQ(ShadeAlpha(10, 3.75, 100), 0);
}

TEST(SunShading, OutOfRangeRowsAndShortBuffersAreLeftAlone) {
    const TSubSolarPoint sun = SubSolarPointAt(DateTime(2026, 3, 20, 12));
    TSunShading shading;
    shading.prepare({100, 50, 50, sun.hourAngle, sun.declination, 3.75}, 255);
    // 120 entries of 7, wider than the 100-column frame, so any entry still 7 was left alone.
    std::vector<uint8_t> row(120, 7);
    // Rows -1 and 50 lie outside a 50-row frame and must leave the buffer unchanged.
    shading.shadeRow(-1, row);
    shading.shadeRow(50, row);
    EXPECT_EQ(row, std::vector<uint8_t>(120, 7));
    // A 30-entry span: shadeRow writes no further than the span, so entry 30 keeps its 7.
    shading.shadeRow(25, std::span<uint8_t>(row).first(30));
    EXPECT_EQ(row[30], 7); // nothing beyond the given span
    // A 120-entry buffer on a 100-wide frame: entries from 100 on stay 7.
    shading.shadeRow(25, row);
    EXPECT_EQ(row[100], 7); // nothing beyond the frame width

    // A zero-width frame reports width 0.
    shading.prepare({0, 50, 50, sun.hourAngle, sun.declination, 3.75}, 255);
    EXPECT_EQ(shading.width(), 0);
    // A zero half-width gives height 0, after which shadeRow on row 0 writes nothing.
    shading.prepare({100, 50, 50, sun.hourAngle, sun.declination, 0.0}, 255);
    EXPECT_EQ(shading.height(), 0);
    std::fill(row.begin(), row.end(), 7);
    shading.shadeRow(0, row);
    EXPECT_EQ(row, std::vector<uint8_t>(120, 7));
}

} // namespace
} // namespace zonara
