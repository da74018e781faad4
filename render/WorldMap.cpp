#include "render/WorldMap.h"

#include "astro/Moon.h"
#include "astro/Sun.h"
#include "platform/FileRead.h"
#include "platform/Translations.h"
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
#include <future>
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

// MixOpaque of one colour at one weight over a run of pixels.
void MixConstantRun(TColor32 src, uint32_t a, const TColor32* dst, TColor32* out, int n) {
    for (int i = 0; i < n; ++i)
        out[i] = MixOpaque(src, dst[i], a);
}

// Blends a layer row whose alpha says how much of it shows over dst.
void BlendRow(const TColor32* layer, TColor32* dst, int n) {
    for (int x = 0; x < n; ++x)
        dst[x] = MixOpaque(layer[x], dst[x], AlphaOf(layer[x]));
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

// Lends a target's pixels to the composite for one composition, when the composite would be
// drawn onto all of it unchanged: no frame-sized copy at the end and no second frame buffer.
// The pixels go back however the composition ends.
class TCompositeLoan {
public:
    TCompositeLoan(TBitmap32* target, TBitmap32& composite)
        : m_target(target), m_composite(composite) {
        if (m_target == nullptr)
            return;
        m_alpha = m_target->masterAlpha();
        m_draw = m_target->drawMode();
        m_combine = m_target->combineMode();
        m_composite = std::move(*m_target);
        m_composite.setMasterAlpha(0xFF);
        m_composite.setDrawMode(TDrawMode::dmOpaque);
        m_composite.setCombineMode(TCombineMode::cmBlend);
    }
    ~TCompositeLoan() {
        if (m_target == nullptr)
            return;
        *m_target = std::move(m_composite);
        m_target->setMasterAlpha(m_alpha);
        m_target->setDrawMode(m_draw);
        m_target->setCombineMode(m_combine);
        m_composite = TBitmap32();
    }
    TCompositeLoan(const TCompositeLoan&) = delete;
    TCompositeLoan& operator=(const TCompositeLoan&) = delete;
    bool active() const { return m_target != nullptr; }

private:
    TBitmap32* m_target;
    TBitmap32& m_composite;
    uint8_t m_alpha = 0xFF;
    TDrawMode m_draw = TDrawMode::dmOpaque;
    TCombineMode m_combine = TCombineMode::cmBlend;
};

// The cloud layers are kept at least this wide: enough for the widest desktops, and a
// 16384-pixel cloud image is decoded at half size instead of filling 1 GB.
constexpr int kCloudMinWidth = 8192;

std::string MapImageProblem(const std::string& path, const std::string& problem) {
    return platform::FillArgs(
        platform::TranslateText("WorldMap", "The map image %1 cannot be used: %2."),
        {path, problem});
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

namespace {

// The whole map file, or TMapImageError saying why it cannot be used.
std::vector<uint8_t> ReadMapImage(const std::string& path) {
    platform::TFileRead read = platform::ReadWholeFile(path, kMaxJpegFileBytes);
    const std::string problem = read.ok() ? JpegProblem(read.bytes, kMapImageLimits) : read.problem;
    if (!problem.empty())
        throw TMapImageError(MapImageProblem(path, problem));
    return std::move(read.bytes);
}

// Checks the map file as ReadMapImage does, reading only its start when the header lies
// there (it does in any ordinary JPEG); returns the bytes when they are the whole file.
std::vector<uint8_t> CheckMapImageHeader(const std::string& path) {
    constexpr size_t kHeaderBytes = 64 * 1024;
    bool wholeFile = false;
    platform::TFileRead read =
        platform::ReadFileStart(path, kMaxJpegFileBytes, kHeaderBytes, wholeFile);
    if (!read.ok())
        throw TMapImageError(MapImageProblem(path, read.problem));
    if (wholeFile || JpegProblem(read.bytes, kMapImageLimits).empty()) {
        if (std::string problem = JpegProblem(read.bytes, kMapImageLimits); !problem.empty())
            throw TMapImageError(MapImageProblem(path, problem));
        return wholeFile ? std::move(read.bytes) : std::vector<uint8_t>{};
    }
    // Large metadata before the frame header: the whole file decides.
    ReadMapImage(path);
    return {};
}

} // namespace

void TWorldMap::loadMapImages(const std::string& dataDir, const std::string& cloudsPath) {
    m_dataDir = dataDir;
    m_cloudsPath = cloudsPath.empty() ? dataDir + "Clouds.jpg" : cloudsPath;
    // The maps stay compressed (a few MB instead of 128 MB each at 8192 pixels) and are
    // decoded straight into the map-sized layers whenever the size changes; with a layer
    // cache they are only checked here and read again when a size is not in the cache.
    auto load = [&](const char* name) {
        TMapSource source;
        source.path = dataDir + name;
        const auto before = IdentifyMapSource(source.path);
        source.jpeg =
            m_layerCache.enabled() ? CheckMapImageHeader(source.path) : ReadMapImage(source.path);
        // A file that changed while it was read makes no cache entry.
        source.id = IdentifyMapSource(source.path);
        if (!before || !source.id || !(*before == *source.id))
            source.id.reset();
        source.loaded = true;
        return source;
    };
    TMapSource day = load("EarthMapD.jpg");
    TMapSource night = load("EarthMapN.jpg");
    m_day = std::move(day);
    m_night = std::move(night);
    m_layers.clear();
    prepareCloudLayers();
}

void TWorldMap::prepareCloudLayers() {
    std::error_code ec;
    if (!std::filesystem::exists(m_cloudsPath, ec) && !ec)
        return;
    // The cloud layer is optional: a file that cannot be used is left out, said once, and
    // the map is drawn without clouds rather than with stale ones.
    TBitmap32 clouds;
    std::string problem;
    if (!LoadJpegFile(m_cloudsPath, clouds, kCloudMinWidth, &problem)) {
        if (hasClouds())
            ++m_cloudsVersion;
        m_dayClouds = {};
        note(platform::FillArgs(
            platform::TranslateText("WorldMap", "The cloud image %1 cannot be used and is left "
                                                "out: %2."),
            {m_cloudsPath, problem}));
        return;
    }
    // Red alone stands for the cloud density; the night clouds are made from these when a
    // night layer is built.
    for (TColor32& c : clouds.pixels())
        c = (c & 0x00FFFFFFu) | (TColor32(RedOf(c)) << 24);
    m_dayClouds = std::move(clouds);
    ++m_cloudsVersion;
}

std::vector<std::string> TWorldMap::takeNotices() {
    return std::exchange(m_notices, {});
}

void TWorldMap::note(const std::string& text) {
    if (m_said.insert(text).second)
        m_notices.push_back(text);
}

void TWorldMap::freeMapImages() {
    TCloudRefresh refresh = std::move(m_cloudRefresh);
    TMapLayerCache cache = std::move(m_layerCache);
    *this = TWorldMap();
    m_cloudRefresh = std::move(refresh);
    m_layerCache = std::move(cache);
}

const TWorldMap::TMapLayers& TWorldMap::mapLayers(const TMapGeometry& g, bool dayClouds,
                                                  bool withNight, bool nightClouds,
                                                  TBitmap32* dayInto) {
    dayClouds = dayClouds && hasClouds();
    nightClouds = nightClouds && hasClouds();
    ++m_layerClock;
    auto found = std::find_if(m_layers.begin(), m_layers.end(),
                              [&](const TMapLayers& l) { return l.W == g.W && l.Hm == g.Hm; });
    if (found == m_layers.end()) {
        // One set per size: a saver drawing each monitor on its own alternates between up
        // to three sizes, which must not mean decoding the maps on every frame.
        constexpr size_t kMaxSizes = 3;
        if (m_layers.size() >= kMaxSizes)
            m_layers.erase(std::min_element(
                m_layers.begin(), m_layers.end(),
                [](const TMapLayers& a, const TMapLayers& b) { return a.lastUse < b.lastUse; }));
        m_layers.emplace_back();
        found = std::prev(m_layers.end());
        found->W = g.W;
        found->Hm = g.Hm;
    }
    TMapLayers& l = *found;
    l.lastUse = m_layerClock;
    const TBitmap32* dayCloudLayer = dayClouds ? &m_dayClouds : nullptr;
    const TCloudKind nightCloudKind = nightClouds ? TCloudKind::Night : TCloudKind::None;
    const auto buildDay = [&] {
        if (dayInto != nullptr)
            buildLayer(*dayInto, m_day, dayClouds ? TCloudKind::Day : TCloudKind::None, g);
        else
            ensureLayer(l.day, m_day, dayClouds ? TCloudKind::Day : TCloudKind::None, g);
    };
    const auto buildNight = [&] {
        ensureLayer(l.night, m_night, nightCloudKind, g);
    };
    if (!withNight || layerIsCurrent(l.night, nightCloudKind) ||
        (dayInto == nullptr &&
         layerIsCurrent(l.day, dayCloudLayer ? TCloudKind::Day : TCloudKind::None))) {
        buildDay();
        if (withNight)
            buildNight();
        return l;
    }
    // A new size decodes both big maps: on a second core that halves the wait for the first
    // frame. The two layers share nothing but read-only inputs.
    auto night = std::async(std::launch::async, buildNight);
    try {
        buildDay();
    } catch (...) {
        night.wait();
        throw;
    }
    night.get();
    return l;
}

bool TWorldMap::layerIsCurrent(const TLayer& layer, TCloudKind clouds) const {
    const bool withClouds = clouds != TCloudKind::None && hasClouds();
    return layer.built && layer.clouds == withClouds &&
           (!withClouds || layer.cloudsVersion == m_cloudsVersion);
}

void TWorldMap::fillLayer(TBitmap32& pixels, TMapSource& source) {
    if (source.id && m_layerCache.load(*source.id, pixels))
        return;
    if (!source.jpeg.empty()) {
        if (std::string problem; !DecodeJpegStretched(source.jpeg, pixels, &problem))
            throw TMapImageError(MapImageProblem(source.path, problem));
        if (source.id)
            m_layerCache.store(*source.id, pixels);
        return;
    }
    // Read again: the entry is made only when the file stayed the same while being read.
    const auto before = IdentifyMapSource(source.path);
    const std::vector<uint8_t> jpeg = ReadMapImage(source.path);
    source.id = IdentifyMapSource(source.path);
    const bool unchanged = before.has_value() && source.id.has_value() && *before == *source.id;
    if (std::string problem; !DecodeJpegStretched(jpeg, pixels, &problem))
        throw TMapImageError(MapImageProblem(source.path, problem));
    if (unchanged)
        m_layerCache.store(*source.id, pixels);
}

void TWorldMap::buildLayer(TBitmap32& pixels, TMapSource& source, TCloudKind clouds,
                           const TMapGeometry& g) {
    fillLayer(pixels, source);
    if (clouds == TCloudKind::None || !hasClouds())
        return;
    // The cloud layer is stretched row by row straight onto the map. The night clouds are
    // made from the day clouds row by row as the stretch asks for them: red alone stands for
    // the cloud density, and each rounding depends on one byte, so tables do it.
    const TBitmap32& day = m_dayClouds;
    std::array<uint8_t, 256> darker{}, density{};
    for (int v = 0; v < 256; ++v) {
        darker[size_t(v)] = RoundByte(v / 2.5);
        density[size_t(v)] = RoundByte(0.75 * v);
    }
    std::vector<TColor32> nightRow(clouds == TCloudKind::Night ? size_t(day.width()) : 0);
    const auto sourceRow = [&](int r) -> const TColor32* {
        const TColor32* row = day.scanLine(r);
        if (clouds == TCloudKind::Day)
            return row;
        for (size_t x = 0; x < nightRow.size(); ++x) {
            const TColor32 c = row[x];
            nightRow[x] =
                Color32(darker[RedOf(c)], darker[GreenOf(c)], darker[BlueOf(c)], density[RedOf(c)]);
        }
        return nightRow.data();
    };
    StretchBilinearRows(
        day.width(), day.height(), sourceRow, g.W, g.Hm,
        [&](int y, const TColor32* row) { BlendRow(row, pixels.scanLine(y), g.W); });
}

void TWorldMap::ensureLayer(TLayer& layer, TMapSource& source, TCloudKind clouds,
                            const TMapGeometry& g) {
    if (layerIsCurrent(layer, clouds))
        return;
    layer.built = false;
    layer.pixels.setSize(g.W, g.Hm);
    buildLayer(layer.pixels, source, clouds, g);
    layer.built = true;
    layer.clouds = clouds != TCloudKind::None && hasClouds();
    layer.cloudsVersion = m_cloudsVersion;
}

void TWorldMap::composeMap(const TMapGeometry& g, const TBitmap32& dayLayer,
                           const TMapLayers& layers, TShadowKind shadow, TColor32 tint) {
    m_blackRow.assign(size_t(g.W), 0xFF000000u);
    m_alphaRow.resize(size_t(g.W));
    const uint8_t fullAlpha = m_shadeFullAlpha;
    for (int y = 0; y < g.H; ++y) {
        const bool mapRow = y >= g.top && y < g.top + g.Hm;
        const TColor32* day = mapRow ? dayLayer.scanLine(y - g.top) : m_blackRow.data();
        TColor32* out = m_composite.scanLine(y);
        // The day layer may be built in the composite itself: day rows are then in place.
        const bool inPlace = day == out;
        if (shadow == TShadowKind::None) {
            if (!inPlace)
                std::copy(day, day + g.W, out);
            continue;
        }
        const TColor32* night = shadow == TShadowKind::Lights && mapRow
                                    ? layers.night.pixels.scanLine(y - g.top)
                                    : m_blackRow.data();
        m_shading.rowRuns(y, m_runs);
        for (const TShadeRun& run : m_runs) {
            const int b = run.begin, n = run.end - run.begin;
            switch (run.light) {
            case TSunLight::Day:
                if (!inPlace)
                    std::copy(day + b, day + b + n, out + b);
                break;
            case TSunLight::Night:
                if (shadow == TShadowKind::Lights)
                    std::copy(night + b, night + b + n, out + b);
                else
                    MixConstantRun(tint, fullAlpha, day + b, out + b, n);
                break;
            case TSunLight::Band: {
                uint8_t* a = m_alphaRow.data();
                m_shading.bandAlphas(y, run.begin, run.end, a);
                if (shadow == TShadowKind::Lights)
                    for (int i = 0; i < n; ++i)
                        out[b + i] = MixOpaque(night[b + i], day[b + i], a[i]);
                else
                    for (int i = 0; i < n; ++i)
                        out[b + i] = MixOpaque(tint, day[b + i], a[i]);
                break;
            }
            }
        }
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

void TWorldMap::drawIcon(TIconCache& cache, const std::string& archive, const std::string& entry,
                         int x, int y, int size, bool rotate) {
    if (size <= 0)
        return;
    // An icon is optional: one that cannot be read leaves its place empty, said once.
    try {
        // Decoding and resizing the icon is most of its cost; the bytes are still read every
        // frame, so a changed or missing archive shows as before.
        std::vector<uint8_t> png = ExtractArchiveEntry(archive, entry);
        if (cache.png != png || cache.size != size || cache.rotate != rotate) {
            cache = {};
            try {
                cache.bitmap = PreparePngStream(png, size, size, rotate);
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception& e) {
                throw std::runtime_error(DescribeArchiveEntry(archive, entry) +
                                         " cannot be used: " + e.what() + ".");
            }
            cache.png = std::move(png);
            cache.size = size;
            cache.rotate = rotate;
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        cache = {};
        note(std::string(e.what()) + platform::TranslateText("WorldMap", " The icon is left out."));
        return;
    }
    cache.bitmap.drawTo(m_composite, x, y);
    if (x + size > m_geometry.W)
        cache.bitmap.drawTo(m_composite, x - m_geometry.W, y);
}

void TWorldMap::drawWorldMap(TBitmap32& target, bool preview, const TSettings& s, double utc,
                             int ppi, TTimePanelPainter* panels) {
    const TMapGeometry g = ComputeMapGeometry(target.width(), target.height(), s, ppi);
    m_geometry = g;
    if (g.W <= 0 || g.H <= 0 || g.Hm <= 0 || !m_day.loaded)
        return;

    const TSubSolarPoint sun = SubSolarPointAt(utc);
    int xs = g.cx - g.lonToX(sun.hourAngle);
    if (xs < 0)
        xs += g.W;
    if (xs > g.W)
        xs -= g.W;
    const int ys = g.latToY(sun.declination);

    // The day map with its clouds and the night map with its darkened clouds do not change
    // from minute to minute: they are built once per size, and a frame picks, per run of
    // columns, day, night or the twilight mix of the two.
    const bool lights = s.FNightShadowStyle != 1;
    const TShadowKind shadow = !s.FPaintShadow ? TShadowKind::None
                               : lights        ? TShadowKind::Lights
                                               : TShadowKind::Tint;
    if (s.FPaintClouds && !preview && m_cloudRefresh)
        m_cloudRefresh(*this, s);
    if (shadow != TShadowKind::None) {
        const double halfWidth = s.FTerminatorZone ? 3.75 : 0.1;
        m_shadeFullAlpha =
            lights ? 255 : static_cast<uint8_t>(std::clamp<int32_t>(s.FShadowTrans, 0, 255));
        m_shading.prepare({g.W, g.H, g.Hm, sun.hourAngle, sun.declination, halfWidth},
                          m_shadeFullAlpha);
    }
    const int originX = s.FApplyMargins ? s.FLMargin : 0;
    const int originY = s.FApplyMargins ? s.FTMargin : 0;
    const bool inPlace =
        originX == 0 && originY == 0 && target.width() == g.W && target.height() == g.H;
    const TCompositeLoan loan(inPlace ? &target : nullptr, m_composite);
    m_composite.setSize(g.W, g.H);
    // One frame only: the day layer is built in the frame itself instead of being kept.
    const bool dayInFrame = m_singleFrame && loan.active() && g.top == 0 && g.Hm == g.H;
    const TMapLayers& layers =
        mapLayers(g, s.FPaintClouds && !preview, shadow == TShadowKind::Lights, s.FPaintClouds,
                  dayInFrame ? &m_composite : nullptr);
    composeMap(g, dayInFrame ? m_composite : layers.day.pixels, layers, shadow,
               ColorToColor32(s.FShadowTint, 0xFF));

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
        const int x = g.wrapX(g.cx + f - g.lonToX(moon.hourAngle) - g.rm);
        const int y = g.cy - g.latToY(moon.declination) - g.rm;
        char entry[16];
        std::snprintf(entry, sizeof entry, "M%02d.png", MoonPhaseIndex(utc));
        drawIcon(m_moonIcon, m_dataDir + "Images.Moon", entry, x, y, g.moonSize, s.FInvertMoon);
    }
    if (!preview && s.FPaintSunPos && g.rs > 0) {
        const int x = g.wrapX(xs + f - g.rs);
        const int y = g.cy - ys - g.rs;
        drawIcon(m_sunIcon, m_dataDir + "Images.Weather.Colour2", "32.png", x, y, 2 * g.rs, false);
    }

    if (!preview && panels != nullptr)
        panels->drawAll(m_composite, PlaceTimePanels(g, f, panels->places(), s.PlacePosRec));

    if (!loan.active()) {
        m_composite.setDrawMode(TDrawMode::dmOpaque);
        m_composite.drawTo(target, originX, originY);
    }
}

} // namespace zonara
