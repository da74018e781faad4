#include "app/FrameSteps.h"

#include "render/CloudImageDownload.h"
#include "render/DpiScale.h"
#include "services/ZRGlobal.h"
#include "weather/WeatherPanel.h"
#include "weather/WeatherProviders.h"

#include <memory>

namespace zonara {

namespace {

// What the weather and cloud steps keep from frame to frame.
struct TDownloadSteps {
    TWeatherDownloads weather{TWeatherDownloads::Mode::Background};
    TCloudImageDownload clouds;
    std::unique_ptr<TWeatherPanel> panel; // made at the first draw, when the GUI exists
    std::function<void(const std::string&)> reportError; // the current frame's

    TWeatherPanel& weatherPanel() {
        if (!panel)
            panel = std::make_unique<TWeatherPanel>(GetCommonDataPath(), ScreenPpi(),
                                                    [this](const std::string& text) {
                                                        if (reportError)
                                                            reportError(text);
                                                    });
        return *panel;
    }
};

} // namespace

std::optional<TImageClockStyle> ImageClockStyle(int clockStyle) {
    switch (clockStyle) {
    case 1:
        return TImageClockStyle{"LHCLOCKS", 0xFF404040, 0, 0xFFFF0000};
    case 2:
        return TImageClockStyle{"LHCLOCKB", 0xFF62B5CA, 0, 0xFF62B5CA};
    case 3:
        return TImageClockStyle{"LHCLOCKW", 0xFF000000, 10, 0xFFFF0000};
    default:
        return std::nullopt;
    }
}

TFrameSteps TFrameSteps::Standard() {
    TFrameSteps steps;
    const auto state = std::make_shared<TDownloadSteps>();
    steps.updateWeather = [state](const TSettings& settings) {
        UpdateWeather(settings, &state->weather);
    };
    steps.drawWeather = [state](TFrameContext& context) {
        state->reportError = context.reportError;
        PaintWeatherPanel(state->weatherPanel(), context.window, context.settings,
                          context.placement,
                          [&] { return UpdateWeather(context.settings, &state->weather); });
    };
    steps.weatherPanelRect = [state] {
        return state->panel ? state->panel->lastRect() : TRect{};
    };
    steps.refreshClouds = [state](TWorldMap& map, const TSettings& settings) {
        state->clouds.RefreshCloudImage(settings, map);
    };
    steps.downloadFinished = [state] {
        return state->weather.finished() || state->clouds.finished();
    };
    return steps;
}

} // namespace zonara
