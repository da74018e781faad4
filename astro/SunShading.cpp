#include "astro/SunShading.h"

#include "astro/AstroMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zonara {

using astro_detail::kMapDegToRad;

namespace {

constexpr int kBandCells = 8192;
// Safety margins far above the rounding error of the sums (about 1e-16), far below any step.
constexpr double kSineMargin = 1.0e-9;
constexpr double kElevationMargin = 1.0e-9;

} // namespace

double ElevationOfSine(double s) {
    return std::asin(std::clamp(s, -1.0, 1.0)) / kMapDegToRad;
}

TSunLight SunLightOf(double elevation, double halfWidth) {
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
    double lit = std::nearbyint(fullAlpha * (halfWidth + elevation) / (2.0 * halfWidth));
    if (!(lit >= 0.0)) { // also NaN
        lit = 0.0;
    }
    return static_cast<uint8_t>(fullAlpha - std::min(lit, static_cast<double>(fullAlpha)));
}

void TSunShading::prepare(const TShadingFrame& frame, uint8_t fullAlpha) {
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
        const double lat = static_cast<double>((height / 2 - y) * 180) / frame.mapHeight;
        m_rowSin[y] = std::sin(decRad) * std::sin(lat * kMapDegToRad);
        m_rowCos[y] = std::cos(decRad) * std::cos(lat * kMapDegToRad);
    }
    for (int x = 0; x < width; ++x) {
        const double lon = static_cast<double>((x - width / 2) * 360) / width;
        m_colCos[x] = std::cos((frame.hourAngle + lon) * kMapDegToRad);
    }
    std::iota(m_sortedColumns.begin(), m_sortedColumns.end(), 0);
    std::sort(m_sortedColumns.begin(), m_sortedColumns.end(),
              [this](int a, int b) { return m_colCos[a] < m_colCos[b]; });
    for (int i = 0; i < width; ++i) {
        m_sortedCos[i] = m_colCos[m_sortedColumns[i]];
    }

    m_bandLow = std::sin(-m_halfWidth * kMapDegToRad) - kSineMargin;
    m_bandHigh = std::sin(m_halfWidth * kMapDegToRad) + kSineMargin;
    m_cellsPerSine = kBandCells / (m_bandHigh - m_bandLow);
    m_bandCells.resize(kBandCells);
    const double cellSize = 1.0 / m_cellsPerSine;
    for (int i = 0; i < kBandCells; ++i) {
        const double low = ElevationOfSine(m_bandLow + i * cellSize) - kElevationMargin;
        const double high = ElevationOfSine(m_bandLow + (i + 1) * cellSize) + kElevationMargin;
        const uint8_t alphaLow = ShadeAlpha(low, m_halfWidth, fullAlpha);
        const uint8_t alphaHigh = ShadeAlpha(high, m_halfWidth, fullAlpha);
        m_bandCells[i] = alphaLow == alphaHigh ? alphaLow : -1;
    }
}

uint8_t TSunShading::bandAlpha(double elevationSine) const {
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
        dst[x] = s < bandLow ? night : day;
    }

    // Pass 2: the band. s = rowSin + rowCos * c is monotone in c, so the band's columns are
    // one run of the columns ordered by c; find it with a safety margin, then test exactly.
    const double bound = std::abs(rowCos);
    if (rowSin + bound < m_bandLow || rowSin - bound >= m_bandHigh) {
        return; // the whole row is night or day
    }
    auto first = m_sortedCos.begin();
    auto last = m_sortedCos.end();
    if (bound > 1.0e-6) {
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
        if (x < count && s >= m_bandLow && s < m_bandHigh) {
            dst[x] = band(s);
        }
    }
}

void TSunShading::shadeRow(int y, std::span<uint8_t> alpha) const {
    fillRow<uint8_t>(y, alpha, m_fullAlpha, uint8_t{0}, [this](double s) { return bandAlpha(s); });
}

void TSunShading::classifyRow(int y, std::span<TSunLight> light) const {
    fillRow<TSunLight>(y, light, TSunLight::Night, TSunLight::Day,
                       [this](double s) { return SunLightOf(ElevationOfSine(s), m_halfWidth); });
}

} // namespace zonara
