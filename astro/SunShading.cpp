/*
 * Shades the world map by the sun's elevation into night, day and a twilight band halfWidth
 * degrees either side of the horizon, across which the alpha fades linearly. prepare must run
 * before any row call. It splits each pixel's elevation sine into per-row sine and cosine terms
 * and a per-column cosine, checks whether the column cosines form one rising and one falling arc,
 * sorts the columns by cosine and fills a lookup of band alphas by sine. Rows then come out as
 * runs, band alphas, alpha rows or light classes, the last two through fillRow.
 */
#include "astro/SunShading.h"

#include "astro/AstroMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zonara {

using astro_detail::kMapDegToRad;

namespace {

// Equal sine cells across the band; more cells leave fewer straddling ones for the exact fallback.
constexpr int kBandCells = 8192;
// Safety margins far above the rounding error of the sums (about 1e-16), far below any step.
constexpr double kSineMargin = 1.0e-9;
constexpr double kElevationMargin = 1.0e-9;

} // namespace

double ElevationOfSine(double s) {
    return std::asin(std::clamp(s, -1.0, 1.0)) / kMapDegToRad;
}

TSunLight SunLightOf(double elevation, double halfWidth) {
    // Night below -halfWidth and day from +halfWidth on; a NaN elevation fails both tests and
    // lands in the band.
    if (elevation < -halfWidth) {
        return TSunLight::Night;
    }
    return elevation >= halfWidth ? TSunLight::Day : TSunLight::Band;
}

uint8_t ShadeAlpha(double elevation, double halfWidth, uint8_t fullAlpha) {
    switch (SunLightOf(elevation, halfWidth)) {
    case TSunLight::Night:
        return fullAlpha;
    case TSunLight::Day:
        return 0;
    case TSunLight::Band:
        break;
    }
    // With fullAlpha 200, halfWidth 6 and elevation 3, lit = round(200 * 9 / 12) = 150 and the
    // alpha is 50.
    double lit = std::nearbyint(fullAlpha * (halfWidth + elevation) / (2.0 * halfWidth));
    if (!(lit >= 0.0)) { // also NaN
        lit = 0.0;
    }
    return static_cast<uint8_t>(fullAlpha - std::min(lit, static_cast<double>(fullAlpha)));
}

void TSunShading::prepare(const TShadingFrame& frame, uint8_t fullAlpha) {
    // An unusable frame leaves every table empty and keeps the previous half-width and alpha.
    const bool usable =
        frame.width > 0 && frame.height > 0 && frame.mapHeight > 0 && frame.halfWidth > 0.0;
    const int width = usable ? frame.width : 0;
    const int height = usable ? frame.height : 0;
    m_rowSin.resize(height);
    m_rowCos.resize(height);
    m_colCos.resize(width);
    m_sortedCos.resize(width);
    m_sortedColumns.resize(width);
    if (!usable) {
        return;
    }
    m_halfWidth = frame.halfWidth;
    m_fullAlpha = fullAlpha;

    // Same expressions, in the same order, as SunElevation: the sums come out bit for bit.
    const double decRad = frame.declination * kMapDegToRad;
    for (int y = 0; y < height; ++y) {
        // With height equal to a mapHeight of 180, y = 0 gives latitude 90 and each row steps one
        // degree down; taller frames run past +-90.
        const double lat = static_cast<double>((height / 2 - y) * 180) / frame.mapHeight;
        m_rowSin[y] = std::sin(decRad) * std::sin(lat * kMapDegToRad);
        m_rowCos[y] = std::cos(decRad) * std::cos(lat * kMapDegToRad);
    }
    for (int x = 0; x < width; ++x) {
        // Longitude runs from -180 at x = 0 in steps of 360 / width; plus the hour angle, it is
        // SunElevation's cosine argument.
        const double lon = static_cast<double>((x - width / 2) * 360) / width;
        m_colCos[x] = std::cos((frame.hourAngle + lon) * kMapDegToRad);
    }
    findArcs();
    sortColumns();

    // The band's cells depend on the half-width and the alpha alone: kept from frame to frame.
    if (!m_bandCells.empty() && m_cellsHalfWidth == m_halfWidth && m_cellsAlpha == fullAlpha) {
        return;
    }
    // Band edges as sines, widened by kSineMargin so that sines at the edges still land in the
    // table.
    m_bandLow = std::sin(-m_halfWidth * kMapDegToRad) - kSineMargin;
    m_bandHigh = std::sin(m_halfWidth * kMapDegToRad) + kSineMargin;
    m_cellsPerSine = kBandCells / (m_bandHigh - m_bandLow);
    m_cellsHalfWidth = m_halfWidth;
    m_cellsAlpha = fullAlpha;
    m_bandCells.resize(kBandCells);
    const double cellSize = 1.0 / m_cellsPerSine;
    for (int i = 0; i < kBandCells; ++i) {
        const double low = ElevationOfSine(m_bandLow + i * cellSize) - kElevationMargin;
        const double high = ElevationOfSine(m_bandLow + (i + 1) * cellSize) + kElevationMargin;
        const uint8_t alphaLow = ShadeAlpha(low, m_halfWidth, fullAlpha);
        const uint8_t alphaHigh = ShadeAlpha(high, m_halfWidth, fullAlpha);
        // ShadeAlpha falls monotonically with elevation, so a cell whose widened ends shade alike
        // has one alpha throughout; otherwise -1 sends bandAlpha to the exact computation.
        m_bandCells[i] = alphaLow == alphaHigh ? alphaLow : -1;
    }
}

void TSunShading::findArcs() {
    const int width = static_cast<int>(m_colCos.size());
    // Counting from the smallest cosine, m_riseLength is the length of the non-decreasing run, and
    // m_unimodal holds when the rest, up to the wrap, never rises.
    const auto start = std::min_element(m_colCos.begin(), m_colCos.end());
    m_arcStart = static_cast<int>(start - m_colCos.begin());
    auto at = [&](int i) {
        return m_colCos[static_cast<size_t>((m_arcStart + i) % width)];
    };
    int i = 1;
    while (i < width && at(i) >= at(i - 1))
        ++i;
    m_riseLength = i;
    while (i < width && at(i) <= at(i - 1))
        ++i;
    m_unimodal = i == width;
}

void TSunShading::sortColumns() {
    const int width = static_cast<int>(m_colCos.size());
    if (m_unimodal) {
        // Both arcs are already in order: the rising one forwards, the falling one backwards,
        // so a merge does what a sort would.
        auto column = [&](int position) {
            return (m_arcStart + position) % width;
        };
        int rise = 0;
        int fall = width - 1;
        for (int i = 0; i < width; ++i) {
            // The rising arc is read from the front and the falling arc from its end. With
            // positions -1, 0, 1 rising and 0.5, -0.5 falling, the merge yields -1, -0.5, 0, 0.5,
            // 1; once fall reaches the rising arc, only rise is left.
            const bool takeRise =
                fall < m_riseLength ||
                (rise < m_riseLength && m_colCos[column(rise)] <= m_colCos[column(fall)]);
            m_sortedColumns[i] = takeRise ? column(rise++) : column(fall--);
        }
    } else {
        std::iota(m_sortedColumns.begin(), m_sortedColumns.end(), 0);
        std::sort(m_sortedColumns.begin(), m_sortedColumns.end(),
                  [this](int a, int b) { return m_colCos[a] < m_colCos[b]; });
    }
    for (int i = 0; i < width; ++i) {
        // Kept alongside the columns so fillRow can binary-search cosines and map hits back to
        // columns.
        m_sortedCos[i] = m_colCos[m_sortedColumns[i]];
    }
}

int TSunShading::lightRank(double rowSin, double rowCos, int x) const {
    const double s = rowSin + rowCos * m_colCos[static_cast<size_t>(x)];
    return s < m_bandLow ? 0 : (s < m_bandHigh ? 1 : 2);
}

void TSunShading::rowRuns(int y, std::vector<TShadeRun>& runs) const {
    runs.clear();
    if (y < 0 || y >= height())
        return;
    const int width = this->width();
    // Without two monotone arcs, the row is classified pixel by pixel and fused into runs.
    if (!m_unimodal) {
        std::vector<TSunLight> light(static_cast<size_t>(width));
        classifyRow(y, light);
        for (int x = 0; x < width; ++x) {
            if (runs.empty() || runs.back().light != light[x])
                runs.push_back({x, x, light[x]});
            runs.back().end = x + 1;
        }
        return;
    }
    const double rowSin = m_rowSin[y];
    const double rowCos = m_rowCos[y];
    // The elevation sine is monotone in colCos (the product and the sum round monotonically),
    // so along each arc the class only steps one way: two binary searches split an arc.
    auto rankAt = [&](int position) {
        return lightRank(rowSin, rowCos, (m_arcStart + position) % width);
    };
    // Returns the first position in [lo, hi) whose rank passes pred, or hi when none does; this
    // works only because rank is monotone along the arc.
    auto firstWhere = [&](int lo, int hi, auto pred) {
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (pred(rankAt(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    auto addPositions = [&](int lo, int hi, TSunLight light) {
        if (lo >= hi)
            return;
        const int begin = (m_arcStart + lo) % width;
        const int end = begin + (hi - lo);
        if (end <= width) {
            runs.push_back({begin, end, light});
        } else {
            runs.push_back({begin, width, light});
            runs.push_back({0, end - width, light});
        }
    };
    auto splitArc = [&](int lo, int hi) {
        if (lo >= hi)
            return;
        // Compares the ranks at the arc's ends to learn which way the class steps; equal ends take
        // the first branch, whose searches then find a single class.
        if (rankAt(lo) <= rankAt(hi - 1)) {
            const int band = firstWhere(lo, hi, [](int r) { return r >= 1; });
            const int day = firstWhere(band, hi, [](int r) { return r >= 2; });
            addPositions(lo, band, TSunLight::Night);
            addPositions(band, day, TSunLight::Band);
            addPositions(day, hi, TSunLight::Day);
        } else {
            const int band = firstWhere(lo, hi, [](int r) { return r <= 1; });
            const int night = firstWhere(band, hi, [](int r) { return r <= 0; });
            addPositions(lo, band, TSunLight::Day);
            addPositions(band, night, TSunLight::Band);
            addPositions(night, hi, TSunLight::Night);
        }
    };
    splitArc(0, m_riseLength);
    splitArc(m_riseLength, width);
    // Arcs and wrapped pieces come out of column order; sorting by begin and fusing touching runs
    // of one class gives the row left to right.
    std::sort(runs.begin(), runs.end(),
              [](const TShadeRun& a, const TShadeRun& b) { return a.begin < b.begin; });
    size_t kept = 0;
    for (const TShadeRun& run : runs) {
        if (kept > 0 && runs[kept - 1].light == run.light && runs[kept - 1].end == run.begin)
            runs[kept - 1].end = run.end;
        else
            runs[kept++] = run;
    }
    runs.resize(kept);
}

void TSunShading::bandAlphas(int y, int begin, int end, uint8_t* out) const {
    if (y < 0 || y >= height())
        return;
    const double rowSin = m_rowSin[y];
    const double rowCos = m_rowCos[y];
    for (int x = std::max(begin, 0); x < std::min(end, width()); ++x)
        out[x - begin] = bandAlpha(rowSin + rowCos * m_colCos[static_cast<size_t>(x)]);
}

uint8_t TSunShading::bandAlpha(double elevationSine) const {
    // Cell index from the sine's offset above m_bandLow; min and max clamp sines past the table to
    // its end cells.
    const int cell =
        std::min(static_cast<int>((elevationSine - m_bandLow) * m_cellsPerSine), kBandCells - 1);
    const int16_t alpha = m_bandCells[std::max(cell, 0)];
    return alpha >= 0 ? static_cast<uint8_t>(alpha)
                      : ShadeAlpha(ElevationOfSine(elevationSine), m_halfWidth, m_fullAlpha);
}

template <typename T, typename BandValue>
void TSunShading::fillRow(int y, std::span<T> out, T night, T day, BandValue band) const {
    if (y < 0 || y >= height()) {
        return;
    }
    const int count = static_cast<int>(std::min(out.size(), m_colCos.size()));
    const double rowSin = m_rowSin[y];
    const double rowCos = m_rowCos[y];
    const double* colCos = m_colCos.data();
    T* dst = out.data();
    const double bandLow = m_bandLow;

    // Pass 1, vectorisable: night or day by the band's lower edge.
    for (int x = 0; x < count; ++x) {
        const double s = rowSin + rowCos * colCos[x];
        // Everything at or above the lower edge is marked day for now; pass 2 overwrites the band
        // columns.
        dst[x] = s < bandLow ? night : day;
    }

    // Pass 2: the band. s = rowSin + rowCos * c is monotone in c, so the band's columns are
    // one run of the columns ordered by c; find it with a safety margin, then test exactly.
    const double bound = std::abs(rowCos);
    // |rowCos| bounds the column term, so if even its extremes miss the band, no column can hit
    // it.
    if (rowSin + bound < m_bandLow || rowSin - bound >= m_bandHigh) {
        return; // the whole row is night or day
    }
    auto first = m_sortedCos.begin();
    auto last = m_sortedCos.end();
    // For a nearly zero rowCos the division is skipped and every column is tested exactly.
    if (bound > 1.0e-6) {
        // These are the cosines at which the sine reaches each band edge; a negative rowCos swaps
        // them, hence min and max.
        const double c1 = (m_bandLow - rowSin) / rowCos;
        const double c2 = (m_bandHigh - rowSin) / rowCos;
        first = std::lower_bound(m_sortedCos.begin(), m_sortedCos.end(),
                                 std::min(c1, c2) - kSineMargin);
        last = std::upper_bound(first, m_sortedCos.end(), std::max(c1, c2) + kSineMargin);
    }
    const int* columns = m_sortedColumns.data() + (first - m_sortedCos.begin());
    for (auto it = first; it != last; ++it, ++columns) {
        const int x = *columns;
        const double s = rowSin + rowCos * *it; // *it == colCos[x]
        // The exact test drops columns the margin let in; x < count skips columns that out cannot
        // hold.
        if (x < count && s >= m_bandLow && s < m_bandHigh) {
            dst[x] = band(s);
        }
    }
}

void TSunShading::shadeRow(int y, std::span<uint8_t> alpha) const {
    fillRow<uint8_t>(y, alpha, m_fullAlpha, uint8_t{0}, [this](double s) { return bandAlpha(s); });
}

void TSunShading::classifyRow(int y, std::span<TSunLight> light) const {
    // Band pixels are judged by their exact elevation, so a sine inside the widened band but
    // beyond halfWidth becomes Night or Day.
    fillRow<TSunLight>(y, light, TSunLight::Night, TSunLight::Day,
                       [this](double s) { return SunLightOf(ElevationOfSine(s), m_halfWidth); });
}

} // namespace zonara
