#pragma once
// The map layer of every frame: the day image, clouds, the night side (city lights or a
// tint) with a gradual or sharp terminator, world lines, the centre roll and the sun and
// moon icons. Decoded and stretched images are kept between frames and rebuilt only when
// the map size or a source image changes; a frame then costs a few passes over memory.

#include "astro/SunShading.h"
#include "render/Bitmap32.h"
#include "render/MapLayerCache.h"
#include "settings/ZRSettings.h"

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zonara {

struct TMapGeometry {
    int W = 0, H = 0;   // composite size (margins taken off when they apply)
    int top = 0;        // rows of the black band above (and below) the map
    int Hm = 0;         // map rows: H - 2 * top
    int cx = 0, cy = 0; // W div 2, H div 2
    int rs = 0;         // sun radius, pixels
    int rm = 0;         // moon radius, pixels
    int moonSize = 0;   // min(2 * rm, 125)
    int g = 0;          // tropic row offset from cy
    int lonToX(double lon) const { return static_cast<int>(W * lon / 360.0); }
    int latToY(double lat) const { return static_cast<int>(Hm * lat / 180.0); }
    // A column at most one map width off, brought back onto the map.
    int wrapX(int x) const { return x >= W ? x - W : x < 0 ? x + W : x; }
};

TMapGeometry ComputeMapGeometry(int targetWidth, int targetHeight, const TSettings& settings,
                                int ppi);

// Map-width fraction of the centre of whole-hour UTC offset k, -12..12 (clamped).
double ZoneCentreFraction(int k);

struct TCentreInputs {
    int centreIdx = 0;         // FMapCenterIdx
    int customZone = 0;        // FMapCenterZon
    int homeBiasMinutes = 0;   // positive west; no source yet, 0
    double selectedOffset = 0; // hours; no source yet, 0
    int sunColumn = 0;         // xs
    double riseFraction = 0;   // Frac of today's sunrise at 0/0, day fraction
    double setFraction = 0;
};

// Horizontal shift f in pixels (positive moves the picture right) of a centre option.
int MapCentreShift(const TMapGeometry& g, const TCentreInputs& in);

class TTimePanelPainter;

// An earth map that cannot be used (unreadable, not a JPEG, too large, damaged picture data).
// The maps never change while the program runs, so no later frame can draw them either.
class TMapImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TWorldMap {
public:
    // Loads EarthMapD.jpg and EarthMapN.jpg of dataDir (ending in "/") and the cloud layers
    // when Clouds.jpg exists there (or cloudsPath when given). Raises TMapImageError
    // naming the file and what is wrong with it when a map image is missing, unreadable,
    // damaged or declares more than 16384 x 8192 pixels.
    void loadMapImages(const std::string& dataDir, const std::string& cloudsPath = {});
    // Where map layers stretched to a size are kept between runs (see TMapLayerCache).
    // Without one, each new size decodes the maps. With one, the compressed maps are not
    // kept in memory either: a size missing from the cache reads its map file again.
    void setLayerCache(TMapLayerCache cache) { m_layerCache = std::move(cache); }
    // For a program that draws one frame and ends: a map that covers its whole target is
    // built in the target itself instead of in a day layer kept for later frames, so the
    // frame needs one frame-sized bitmap less. Later frames still come out right.
    void setSingleFrame(bool single) { m_singleFrame = single; }
    // Rebuilds the cloud layers from the clouds file; keeps the old ones when it is missing.
    // Never throws: a clouds file that cannot be used drops the cloud layers and leaves a
    // notice (see takeNotices).
    void prepareCloudLayers();
    void freeMapImages();
    bool hasClouds() const { return !m_dayClouds.empty(); }
    // The clouds file the layers come from ("" before loadMapImages).
    const std::string& cloudsPath() const { return m_cloudsPath; }
    // Runs at each composition that shows clouds, outside preview, before the layers are
    // chosen: the cloud refresh, which may call prepareCloudLayers.
    using TCloudRefresh = std::function<void(TWorldMap& map, const TSettings& settings)>;
    void setCloudRefresh(TCloudRefresh refresh) { m_cloudRefresh = std::move(refresh); }

    // Composes the map for the UTC instant and draws it onto target. Raises TMapImageError
    // for a map image that fails to decode; a target the map covers whole
    // then holds the frame as far as it was composed. A sun or moon icon that cannot be read
    // is left out with a notice.
    // The time panels are drawn when panels is given (and not in preview).
    void drawWorldMap(TBitmap32& target, bool preview, const TSettings& settings, double utc,
                      int ppi, TTimePanelPainter* panels = nullptr);

    const TMapGeometry& geometry() const { return m_geometry; }

    // What the map left out since the last call (an unusable cloud image or icon), each
    // distinct text once per map: the caller tells the user.
    std::vector<std::string> takeNotices();

private:
    // A map-sized layer: a map stretched to the map rectangle, with its clouds when asked.
    struct TLayer {
        TBitmap32 pixels;
        bool built = false;
        bool clouds = false;
        unsigned cloudsVersion = 0;
    };
    // The day layer (day map, with the day clouds unless in preview) and the night layer
    // (night map with the night clouds, built only for the night lights) of one size.
    struct TMapLayers {
        int W = 0, Hm = 0;
        TLayer day, night;
        uint64_t lastUse = 0;
    };
    struct TIconCache {
        std::vector<uint8_t> png;
        int size = 0;
        bool rotate = false;
        TBitmap32 bitmap;
    };
    enum class TShadowKind : uint8_t { None, Lights, Tint };
    enum class TCloudKind : uint8_t { None, Day, Night };
    // One earth map file: checked at load, decoded whenever a layer size is new.
    struct TMapSource {
        std::string path;
        std::optional<TMapSourceId> id; // what the file was when last read
        std::vector<uint8_t> jpeg;      // kept only without a layer cache
        bool loaded = false;
    };

    const TMapLayers& mapLayers(const TMapGeometry& g, bool dayClouds, bool withNight,
                                bool nightClouds, TBitmap32* dayInto);
    bool layerIsCurrent(const TLayer& layer, TCloudKind clouds) const;
    void ensureLayer(TLayer& layer, TMapSource& source, TCloudKind clouds, const TMapGeometry& g);
    void buildLayer(TBitmap32& pixels, TMapSource& source, TCloudKind clouds,
                    const TMapGeometry& g);
    void fillLayer(TBitmap32& pixels, TMapSource& source);
    void composeMap(const TMapGeometry& g, const TBitmap32& dayLayer, const TMapLayers& layers,
                    TShadowKind shadow, TColor32 tint);
    void drawLines(const TMapGeometry& g);
    void drawIcon(TIconCache& cache, const std::string& archive, const std::string& entry, int x,
                  int y, int size, bool rotate);
    void note(const std::string& text);

    std::string m_dataDir;
    std::string m_cloudsPath;
    TCloudRefresh m_cloudRefresh;
    TMapLayerCache m_layerCache;
    TMapSource m_day, m_night;
    TBitmap32 m_dayClouds; // alpha = red; the night clouds are made from it as needed
    bool m_singleFrame = false;
    unsigned m_cloudsVersion = 0;
    std::vector<TMapLayers> m_layers;
    uint64_t m_layerClock = 0;
    TBitmap32 m_composite;
    TSunShading m_shading;
    uint8_t m_shadeFullAlpha = 255;
    std::vector<TShadeRun> m_runs;
    std::vector<uint8_t> m_alphaRow;
    std::vector<TColor32> m_blackRow;
    TIconCache m_moonIcon, m_sunIcon;
    TMapGeometry m_geometry;
    std::vector<std::string> m_notices;
    std::set<std::string> m_said;
};

} // namespace zonara
