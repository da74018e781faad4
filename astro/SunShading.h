#pragma once
// Day/night shading of an equirectangular map frame by the sun's elevation, without the five
// trigonometric calls per pixel of SunElevation: the elevation sine of a pixel is
// rowSin[y] + rowCos[y] * colCos[x], and asin is taken only inside the twilight band. The
// alpha of every pixel is identical to the per-pixel formula
//     ShadeAlpha(SunElevation(hourAngle, lon(x), lat(y), declination), halfWidth, fullAlpha)
// with lon(x) = (x - width div 2) * 360 / width and lat(y) = (height div 2 - y) * 180 / mapHeight.

#include <cstdint>
#include <span>
#include <vector>

namespace zonara {

// Elevation in degrees of a sun whose elevation sine is s (clamped to [-1, 1] against rounding).
double ElevationOfSine(double s);

enum class TSunLight : uint8_t { Night, Band, Day };

// Night below -halfWidth degrees, day from +halfWidth up, the twilight band in between.
TSunLight SunLightOf(double elevation, double halfWidth);

// Shading alpha of the night layer or tint at a sun elevation: fullAlpha at night, 0 by day,
// fullAlpha - Round(fullAlpha * (halfWidth + elevation) / (2 * halfWidth)) in the band (round
// half to even), kept within 0..fullAlpha.
uint8_t ShadeAlpha(double elevation, double halfWidth, uint8_t fullAlpha);

// Columns [begin, end) of one row that share a light class.
struct TShadeRun {
    int begin = 0;
    int end = 0;
    TSunLight light = TSunLight::Day;
    bool operator==(const TShadeRun&) const = default;
};

struct TShadingFrame {
    int width;          // W: columns, the map spans longitude -180..180
    int height;         // H: rows of the shaded bitmap, letterbox bands included
    int mapHeight;      // Hm: rows of the map rectangle (latitude -90..90)
    double hourAngle;   // the sun's Greenwich hour angle, degrees (SunHourAngle)
    double declination; // the sun's declination, degrees (SunDeclination)
    double halfWidth;   // half-width of the twilight band, degrees (> 0)
};

// Per-frame tables for shading; keeps its buffers between frames of the same size.
class TSunShading {
public:
    // Fills the row and column tables. A frame with a non-positive size or half-width leaves the
    // shading empty (shadeRow writes nothing).
    void prepare(const TShadingFrame& frame, uint8_t fullAlpha);

    // Writes the alpha of row y into alpha[0 .. min(width, alpha.size())). Rows outside
    // 0..height-1 write nothing.
    void shadeRow(int y, std::span<uint8_t> alpha) const;

    // Writes the light class of row y into light[0 .. min(width, light.size())), the same
    // classes SunLightOf gives per pixel.
    void classifyRow(int y, std::span<TSunLight> light) const;

    // Row y as runs of night, band and day columns in column order, covering 0..width-1
    // with the classes classifyRow gives. The night side is one arc of the cosine of the
    // columns, so a row has a handful of runs: whole runs of night or day need no per-pixel
    // work. Rows outside 0..height-1 give no runs.
    void rowRuns(int y, std::vector<TShadeRun>& runs) const;
    // The alpha shadeRow gives to the band columns begin..end-1 of row y, into out[0..).
    void bandAlphas(int y, int begin, int end, uint8_t* out) const;

    int width() const { return static_cast<int>(m_colCos.size()); }
    int height() const { return static_cast<int>(m_rowSin.size()); }

private:
    uint8_t bandAlpha(double elevationSine) const;
    void findArcs();
    void sortColumns();
    int lightRank(double rowSin, double rowCos, int x) const; // 0 night, 1 band, 2 day
    template <typename T, typename BandValue>
    void fillRow(int y, std::span<T> out, T night, T day, BandValue band) const;

    std::vector<double> m_rowSin; // sin(declination) * sin(latitude of the row)
    std::vector<double> m_rowCos; // cos(declination) * cos(latitude of the row)
    std::vector<double> m_colCos; // cos(hour angle + longitude of the column)
    // Columns ordered by colCos, so the band's columns of a row are one run of this order.
    std::vector<double> m_sortedCos;
    std::vector<int> m_sortedColumns;
    // colCos read cyclically from column m_arcStart rises (never falls) for m_riseLength
    // columns and falls (never rises) over the rest; false when rounding broke that shape.
    bool m_unimodal = false;
    int m_arcStart = 0;
    int m_riseLength = 0;
    // Alpha of elevation sines in [m_bandLow, m_bandHigh), one cell each; -1 where the cell
    // holds an alpha step and needs the exact asin.
    std::vector<int16_t> m_bandCells;
    double m_bandLow = 0.0;
    double m_bandHigh = 0.0;
    double m_cellsPerSine = 0.0;
    double m_cellsHalfWidth = 0.0; // what m_bandCells were made for
    uint8_t m_cellsAlpha = 0;
    double m_halfWidth = 0.0;
    uint8_t m_fullAlpha = 0;
};

} // namespace zonara
