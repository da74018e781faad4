#include "render/WorldMap.h"

#include "astro/Moon.h"
#include "astro/Sun.h"
#include "render/DpiScale.h"
#include "render/ImageArchive.h"
#include "render/JpegFile.h"
#include "render/PanelColors.h"
#include "render/PngImage.h"
#include "render/TimePanels.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace zonara {

namespace {

constexpr TColor32 kLineColor = 0xFF7F7F7F;

constexpr std::array<double, 25> kZoneCentre = {
    0.016, 0.048, 0.088, 0.13,  0.17,  0.212, 0.252, 0.292, 0.334, 0.374, 0.416, 0.458, 0.496,
    0.54,  0.58,  0.62,  0.662, 0.704, 0.744, 0.784, 0.826, 0.866, 0.906, 0.946, 0.98};

int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

uint8_t RoundByte(double v) {
    return static_cast<uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

// Straight mix of two opaque pixels: a = 0 keeps dst, 255 gives src.
inline TColor32 MixOpaque(TColor32 src, TColor32 dst, uint32_t a) {
    const uint32_t na = 255 - a;
    const uint32_t rb =
        (((src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na + 0x00800080u) >> 8) & 0x00FF00FFu;
    const uint32_t g =
        (((src & 0x0000FF00u) * a + (dst & 0x0000FF00u) * na + 0x00008000u) >> 8) & 0x0000FF00u;
    return 0xFF000000u | rb | g;
}

void CopyRows(const TBitmap32& src, TBitmap32& dst, int top) {
    for (int y = 0; y < src.height() && top + y < dst.height(); ++y)
        std::copy(src.scanLine(y), src.scanLine(y) + std::min(src.width(), dst.width()),
                  dst.scanLine(top + y));
}

// Blends a layer whose alpha says how much of it shows over the map rows of dst.
void BlendRows(const TBitmap32& layer, TBitmap32& dst, int top) {
    for (int y = 0; y < layer.height() && top + y < dst.height(); ++y) {
        const TColor32* s = layer.scanLine(y);
        TColor32* d = dst.scanLine(top + y);
        const int w = std::min(layer.width(), dst.width());
        for (int x = 0; x < w; ++x)
            d[x] = MixOpaque(s[x], d[x], AlphaOf(s[x]));
    }
}

// The ecliptic seen from the earth at an instant: the sun's yearly path across the sky, drawn
// as a sine of amplitude 23.5 degrees of latitude that passes under the sun.
void DrawEclipticCurve(TBitmap32& composite, const TMapGeometry& g, double utc) {
    const double amplitude = g.Hm * 23.5 / 180.0;
    const double pixelsPerDegree = g.W / 360.0;
    const double d = 180.0 - 15.0 * GreenwichSiderealHours(utc);
    constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;
    auto row = [&](int column) {
        return g.cy - RoundEven(amplitude * std::sin((column / pixelsPerDegree - d) * kRadPerDeg));
    };
    QPolygonF curve;
    curve.reserve(g.W + 1);
    for (int i = 0; i <= g.W; ++i)
        curve.append(QPointF(i, row(i)));
    QImage image = composite.image();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor::fromRgba(kLineColor));
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.drawPolyline(curve);
}

int WrapOnce(int x, int w) {
    if (x >= w)
        return x - w;
    if (x < 0)
        return x + w;
    return x;
}

} // namespace

TMapGeometry ComputeMapGeometry(int targetWidth, int targetHeight, const TSettings& s, int ppi) {
    TMapGeometry g;
    g.W = targetWidth;
    g.H = targetHeight;
    if (s.FApplyMargins) {
        g.W -= s.FLMargin + s.FRMargin;
        g.H -= s.FTMargin + s.FBMargin;
    }
    g.W = std::max(g.W, 0);
    g.H = std::max(g.H, 0);
    g.top = s.FMapFitToScreen ? 0 : std::max(0, RoundEven((g.H - g.W / 2.0) / 2.0));
    g.Hm = g.H - 2 * g.top;
    g.cx = g.W / 2;
    g.cy = g.H / 2;
    g.rs = ScaleByDpiFactor(s.FSunRadius, s.FTimePanelsScaleFactor, ppi);
    g.rm = ScaleByDpiFactor(s.FMoonRadius, s.FTimePanelsScaleFactor, ppi);
    g.moonSize = std::min(2 * g.rm, 125);
    g.g = RoundEven(g.Hm * 23.5 / 180.0);
    return g;
}

double ZoneCentreFraction(int k) {
    return kZoneCentre[size_t(std::clamp(k, -12, 12) + 12)];
}

int MapCentreShift(const TMapGeometry& g, const TCentreInputs& in) {
    const int W = g.W, cx = g.cx;
    auto zone = [&](int k) {
        return cx - RoundEven(W * ZoneCentreFraction(k));
    };
    auto riseSet = [&](double frac) {
        int J = RoundEven(W * frac) + cx + in.sunColumn;
        if (J > W)
            J -= W;
        else if (J < 0)
            J += W;
        return cx - J;
    };
    switch (in.centreIdx) {
    case 1:
        return RoundEven(0.25 * W);
    case 2:
        return RoundEven(-0.05 * W);
    case 3:
        return RoundEven(-0.25 * W);
    case 4:
        return zone(-(in.homeBiasMinutes / 60));
    case 5:
        return zone(static_cast<int>(in.selectedOffset));
    case 6:
        return cx + g.rs - in.sunColumn;
    case 7:
        return W + g.rs - in.sunColumn;
    case 8:
        return riseSet(in.riseFraction);
    case 9:
        return riseSet(in.setFraction);
    case 10:
        return zone(in.customZone);
    default:
        return 0;
    }
}

void TWorldMap::loadMapImages(const std::string& dataDir, const std::string& cloudsPath) {
    m_dataDir = dataDir;
    m_cloudsPath = cloudsPath.empty() ? dataDir + "Clouds.jpg" : cloudsPath;
    if (!LoadJpegFile(dataDir + "EarthMapD.jpg", m_dayMap))
        throw std::runtime_error("cannot load " + dataDir + "EarthMapD.jpg");
    if (!LoadJpegFile(dataDir + "EarthMapN.jpg", m_nightMap))
        throw std::runtime_error("cannot load " + dataDir + "EarthMapN.jpg");
    m_stretchW = m_stretchHm = -1;
    prepareCloudLayers();
}

void TWorldMap::prepareCloudLayers() {
    std::error_code ec;
    if (!std::filesystem::exists(m_cloudsPath, ec))
        return;
    TBitmap32 clouds;
    if (!LoadJpegFile(m_cloudsPath, clouds))
        return;
    m_nightClouds.setSize(clouds.width(), clouds.height());
    // Red alone stands for the cloud density.
    auto day = clouds.pixels();
    auto night = m_nightClouds.pixels();
    for (size_t i = 0; i < day.size(); ++i) {
        const TColor32 c = day[i];
        night[i] = Color32(RoundByte(RedOf(c) / 2.5), RoundByte(GreenOf(c) / 2.5),
                           RoundByte(BlueOf(c) / 2.5), RoundByte(0.75 * RedOf(c)));
        day[i] = (c & 0x00FFFFFFu) | (TColor32(RedOf(c)) << 24);
    }
    m_dayClouds = std::move(clouds);
    ++m_cloudsVersion;
}

void TWorldMap::freeMapImages() {
    *this = TWorldMap();
}

void TWorldMap::refreshStretched(const TMapGeometry& g) {
    if (g.W != m_stretchW || g.Hm != m_stretchHm) {
        m_dayStretched.setSize(g.W, g.Hm);
        StretchBilinear(m_dayMap, m_dayStretched);
        m_nightStretched.setSize(g.W, g.Hm);
        StretchBilinear(m_nightMap, m_nightStretched);
        m_stretchW = g.W;
        m_stretchHm = g.Hm;
        m_stretchedCloudsVersion = ~0u;
    }
    if (m_stretchedCloudsVersion != m_cloudsVersion && hasClouds()) {
        m_dayCloudsStretched.setSize(g.W, g.Hm);
        StretchBilinear(m_dayClouds, m_dayCloudsStretched);
        m_nightCloudsStretched.setSize(g.W, g.Hm);
        StretchBilinear(m_nightClouds, m_nightCloudsStretched);
        m_stretchedCloudsVersion = m_cloudsVersion;
    }
}

void TWorldMap::shadeNightLights(const TMapGeometry& g) {
    m_alphaRow.resize(size_t(g.W));
    for (int y = 0; y < g.H; ++y) {
        m_shading.shadeRow(y, m_alphaRow);
        const TColor32* night = m_nightLayer.scanLine(y);
        TColor32* d = m_composite.scanLine(y);
        const uint8_t* a = m_alphaRow.data();
        for (int x = 0; x < g.W; ++x)
            d[x] = MixOpaque(night[x], d[x], a[x]);
    }
}

void TWorldMap::shadeTinted(const TMapGeometry& g, TColor32 tint) {
    m_alphaRow.resize(size_t(g.W));
    for (int y = 0; y < g.H; ++y) {
        m_shading.shadeRow(y, m_alphaRow);
        TColor32* d = m_composite.scanLine(y);
        const uint8_t* a = m_alphaRow.data();
        for (int x = 0; x < g.W; ++x)
            d[x] = MixOpaque(tint, d[x], a[x]);
    }
}

void TWorldMap::drawLines(const TMapGeometry& g) {
    auto hline = [&](int y, bool dashed) {
        if (y < 0 || y >= g.H)
            return;
        TColor32* row = m_composite.scanLine(y);
        for (int x = 0; x < g.W; ++x)
            if (!dashed || (x & 2) == 0)
                row[x] = kLineColor;
    };
    hline(g.cy, false);
    for (int y = std::max(g.top, 0); y < std::min(g.top + g.Hm, g.H); ++y)
        if (g.cx < g.W)
            m_composite.scanLine(y)[g.cx] = kLineColor;
    hline(g.cy - g.g, true);
    hline(g.cy + g.g, true);
}

void TWorldMap::drawIcon(const std::vector<uint8_t>& png, int x, int y, int size, bool rotate) {
    if (size <= 0)
        return;
    DrawPngStream(png, m_composite, x, y, size, size, rotate);
    if (x + size > m_geometry.W)
        DrawPngStream(png, m_composite, x - m_geometry.W, y, size, size, rotate);
}

void TWorldMap::drawWorldMap(TBitmap32& target, bool preview, const TSettings& s, double utc,
                             int ppi, TTimePanelPainter* panels) {
    const TMapGeometry g = ComputeMapGeometry(target.width(), target.height(), s, ppi);
    m_geometry = g;
    if (g.W <= 0 || g.H <= 0 || g.Hm <= 0 || m_dayMap.empty())
        return;

    const TSubSolarPoint sun = SubSolarPointAt(utc);
    int xs = g.cx - g.lonToX(sun.hourAngle);
    if (xs < 0)
        xs += g.W;
    if (xs > g.W)
        xs -= g.W;
    const int ys = g.latToY(sun.declination);

    refreshStretched(g);
    m_composite.setSize(g.W, g.H);
    m_composite.clear(0xFF000000);
    CopyRows(m_dayStretched, m_composite, g.top);
    const bool clouds = s.FPaintClouds && hasClouds();
    if (clouds && !preview)
        BlendRows(m_dayCloudsStretched, m_composite, g.top);

    if (s.FPaintShadow) {
        const double halfWidth = s.FTerminatorZone ? 3.75 : 0.1;
        const bool lights = s.FNightShadowStyle != 1;
        const uint8_t fullAlpha =
            lights ? 255 : static_cast<uint8_t>(std::clamp<int32_t>(s.FShadowTrans, 0, 255));
        m_shading.prepare({g.W, g.H, g.Hm, sun.hourAngle, sun.declination, halfWidth}, fullAlpha);
        if (lights) {
            m_nightLayer.setSize(g.W, g.H);
            m_nightLayer.clear(0xFF000000);
            CopyRows(m_nightStretched, m_nightLayer, g.top);
            if (clouds)
                BlendRows(m_nightCloudsStretched, m_nightLayer, g.top);
            shadeNightLights(g);
        } else {
            shadeTinted(g, ColorToColor32(s.FShadowTint, 0xFF));
        }
    }

    if (s.FPaintLines) {
        drawLines(g);
        if (s.FPaintSunPos)
            DrawEclipticCurve(m_composite, g, utc);
    }

    TCentreInputs centre;
    centre.centreIdx = s.FMapCenterIdx;
    centre.customZone = s.FMapCenterZon;
    centre.sunColumn = xs;
    if (s.FMapCenterIdx == 8 || s.FMapCenterIdx == 9) {
        double rise = 0, set = 0;
        SunRiseSet(std::floor(utc), 0, 0, 0, rise, set);
        centre.riseFraction = rise - std::floor(rise);
        centre.setFraction = set - std::floor(set);
    }
    const int f = MapCentreShift(g, centre);
    if (f != 0 && std::abs(f) < g.W)
        m_composite.rollHorizontal(f);

    if (!preview && s.FPaintMoonPos && g.moonSize > 0) {
        const TSubLunarPoint moon = SubLunarPoint(utc);
        const int x = WrapOnce(g.cx + f - g.lonToX(moon.hourAngle) - g.rm, g.W);
        const int y = g.cy - g.latToY(moon.declination) - g.rm;
        char entry[16];
        std::snprintf(entry, sizeof entry, "M%02d.png", MoonPhaseIndex(utc));
        drawIcon(ExtractArchiveEntry(m_dataDir + "Images.Moon", entry), x, y, g.moonSize,
                 s.FInvertMoon);
    }
    if (!preview && s.FPaintSunPos && g.rs > 0) {
        const int x = WrapOnce(xs + f - g.rs, g.W);
        const int y = g.cy - ys - g.rs;
        drawIcon(ExtractArchiveEntry(m_dataDir + "Images.Weather.Colour2", "32.png"), x, y,
                 2 * g.rs, false);
    }

    if (!preview && panels != nullptr)
        panels->drawAll(m_composite, PlaceTimePanels(g, f, panels->places(), s.PlacePosRec));

    m_composite.setDrawMode(TDrawMode::dmOpaque);
    m_composite.drawTo(target, s.FApplyMargins ? s.FLMargin : 0, s.FApplyMargins ? s.FTMargin : 0);
}

} // namespace zonara
