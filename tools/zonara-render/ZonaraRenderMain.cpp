// zonara-render: composes a saver frame (day and night maps, clouds, shading, lines, sun,
// moon, time panels, then calendar, weather, sun and moon information and clock) for the
// user's settings and writes it as PNG or BMP. The weather comes from the caches in the data
// folder as they are: nothing is downloaded, and without a cache the panel shows its no-data
// box.
#include "astro/Sun.h"
#include "platform/DateTime.h"
#include "platform/Translations.h"
#include "render/BmpFile.h"
#include "render/DpiScale.h"
#include "render/FramePanels.h"
#include "render/MonitorLayout.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"
#include "services/PlaceDatabase.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"
#include "settings/ZRSettings.h"
#include "tools/zonara-render/RenderOptions.h"
#include "tools/zonara-render/SettingsSnapshot.h"
#include "tools/zonara-render/Wallpaper.h"
#include "weather/WeatherPanel.h"
#include "weather/WeatherProviders.h"

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <memory>

namespace {

using namespace zonara;

// Local civil time of a zone at a fixed instant from the system's zoneinfo: the library's
// binding only answers for the present moment.
struct TZoneAtInstant {
    double utc;
    std::tm at(const std::string& zone) const {
        const char* old = std::getenv("TZ");
        const std::string saved = old ? old : "";
        setenv("TZ", zone.c_str(), 1);
        tzset();
        const std::time_t t =
            static_cast<std::time_t>(std::llround(TUtcTime::FromSerial(utc).UnixSeconds()));
        std::tm local{};
        localtime_r(&t, &local);
        if (old)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        return local;
    }
    double localTime(const std::string& zone) const {
        const std::tm l = at(zone);
        return TLocalTime::FromCivil({.year = l.tm_year + 1900,
                                      .month = l.tm_mon + 1,
                                      .day = l.tm_mday,
                                      .hour = l.tm_hour,
                                      .minute = l.tm_min,
                                      .second = l.tm_sec})
            .Serial();
    }
};

TMonitorLayout LayoutOf(const cli::TRenderOptions& o) {
    if (o.monitors.empty()) {
        const TMonitorSize whole[] = {{o.width, o.height}};
        return TMonitorLayout::SideBySide(whole);
    }
    return TMonitorLayout::SideBySide(o.monitors);
}

// The weather panel from the cached documents; forecast days count from the frame's instant.
// Returns where the panel was drawn.
TRect DrawWeatherFromCache(TBitmap32& frame, const TPlacementArea& area, const TSettings& settings,
                           double utc) {
    std::unique_ptr<ScopedUtcNowOverride> at;
    if (utc != 0.0)
        at = std::make_unique<ScopedUtcNowOverride>(utc);
    SelectWeatherCache(settings);
    TWeatherDownloads offline(TWeatherDownloads::Mode::Offline);
    TWeatherPanel panel(GetCommonDataPath(), ScreenPpi(), [](const std::string& text) {
        std::fprintf(stderr, "zonara-render: %s\n", text.c_str());
    });
    PaintWeatherPanel(panel, frame, settings, area,
                      [&] { return UpdateWeather(settings, &offline); });
    return panel.lastRect();
}

int Render(const cli::TRenderOptions& o) {
    const TMonitorLayout layout = LayoutOf(o);
    const TSettings settings = cli::LoadSettingsSnapshot(
        o.monitors.empty() ? 1 : static_cast<int>(o.monitors.size()), o.overrides);
    const double utc = o.at ? *o.at : UtcNow();
    const std::string dataDir = GetCommonDataPath();
    TWorldMap map;
    map.setLayerCache(TMapLayerCache(TMapLayerCache::DefaultFolder()));
    map.setSingleFrame(true);
    map.loadMapImages(dataDir, o.clouds);
    // The frame needs the places' names, positions and zones, not the offsets that the
    // preferences' lists show: the zones' offsets are not worked out for every place.
    LoadPlaceDatabase(dataDir + "Zonara.db", {});

    const TZoneAtInstant zones{utc};
    TPlaceClock clock{[zones](const std::string& z) { return zones.localTime(z); },
                      [zones](const std::string& z) {
                          return zones.at(z).tm_isdst > 0;
                      }};
    TTimePanelPainter panels(settings, PlaceList, CountryList, clock, ScreenPpi());
    TBitmap32 frame(o.width, o.height, 0xFF000000);
    if (layout.mapTargets(settings, o.preview).empty())
        std::fprintf(stderr,
                     "zonara-render: the settings show the map on monitor %d only, which the "
                     "frame does not have; the map layer stays black\n",
                     settings.FMapOneMonitorIdx + 1);
    DrawMapLayer(frame, layout, map, o.preview, settings, utc, ScreenPpi(), &panels);
    // Left-out optional layers (clouds, icons) do not stop the frame; say what was left out.
    for (const std::string& notice : map.takeNotices())
        std::fprintf(stderr, "zonara-render: %s\n", notice.c_str());
    // One frame only: the map's layers are not needed for the panels over it.
    map.freeMapImages();
    if (!o.preview) {
        // What the saver draws over the map at that minute, with the computer's clock then.
        TFramePanels over(ScreenPpi(), dataDir, NetIsPublicHolidayByCounty);
        over.composeOverMap(
            frame, settings, ComputerTimeAt(TUtcTime::FromSerial(utc)), layout.placementArea(),
            [&](TBitmap32& window, const TPlacementArea& area) {
                return DrawWeatherFromCache(window, area, settings, o.at.has_value() ? utc : 0.0);
            });
    }

    const bool written = cli::WritesBmp(o.output) ? SaveBmpFile(frame, o.output)
                                                  : frame.image()
                                                        .convertToFormat(QImage::Format_RGB32)
                                                        .save(QString::fromStdString(o.output));
    if (!written) {
        std::fprintf(stderr, "zonara-render: cannot write %s\n", o.output.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (zonara::cli::AsksForWallpaper(args)) {
        const auto wallpaper = zonara::cli::ParseWallpaperOptions(args, error);
        if (!wallpaper) {
            std::fprintf(stderr, "zonara-render: %s (see --help)\n", error.c_str());
            return 2;
        }
        return zonara::cli::RunWallpaper(*wallpaper);
    }
    const auto options = zonara::cli::ParseRenderOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "zonara-render: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(zonara::cli::kRenderUsage, stdout);
        return 0;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // The panels' captions in the user's language, as the screen saver draws them.
    const zonara::platform::TTranslations translations;
    try {
        return Render(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zonara-render: %s\n", e.what());
        return 1;
    }
}
