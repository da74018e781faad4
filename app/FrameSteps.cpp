/*
 * Turns the saver's panel routines into the frame steps. Every step is a lambda that holds shared
 * pointers to two objects, so all copies of the returned TFrameSteps work on the same state.
 * TSaverPanels holds the monitor layout and the panel painter. TDownloadSteps holds the weather
 * and cloud downloads and the weather panel. Both objects create their GUI parts at first use, so
 * building the steps does no drawing work. The sun-and-moon step reads the weather panel's
 * rectangle from the latest drawWeather, and the frame runs that step before it.
 */
#include "app/FrameSteps.h"

#include "app/MonitorTable.h"
#include "astro/Sun.h"
#include "render/CloudImageDownload.h"
#include "render/DpiScale.h"
#include "render/FramePanels.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"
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
    // drawWeather replaces this at each call, and the panel's callback reads it through the
    // struct, so errors reach the reporter of the frame being drawn and not the frame that created
    // the panel.
    std::function<void(const std::string&)> reportError; // the current frame's

    TWeatherPanel& weatherPanel() {
        // The callback captures this struct, which owns the panel through the unique_ptr.
        if (!panel)
            panel = std::make_unique<TWeatherPanel>(GetCommonDataPath(), ScreenPpi(),
                                                    [this](const std::string& text) {
                                                        // Empty until the first drawWeather call, so a
                                                        // report that comes earlier is dropped.
                                                        if (reportError)
                                                            reportError(text);
                                                    });
        return *panel;
    }
};

} // namespace

// Clock styles 1 to 3 select a face image and hand colours. Every other value gives nullopt,
// including 0 (the drawn panel) and the weather styles 5 and 6. Callers use nullopt to skip the
// image clock. Style 3, for example, shortens the hands by 10 pixels.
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

namespace {

// The panels of one saver window over the system's monitors, made at their first use (the
// GUI application exists by then).
class TSaverPanels {
public:
    explicit TSaverPanels(std::function<double()> localClock)
        : m_localClock(std::move(localClock)) {}
    TFramePanels& panels() {
        prepare();
        return *m_panels;
    }
    const TPlacementArea& area() {
        prepare();
        return m_area;
    }
    // The zone's offset comes from the system zone at the instant.
    TPanelTime now() const {
        // All fields come from the system zone. An injected local clock replaces only the local
        // time, so tests can move the panels' time without touching UTC.
        TPanelTime t = ComputerTimeAt(TUtcTime::FromSerial(UtcNow()));
        if (m_localClock)
            t.local = TLocalTime::FromSerial(m_localClock());
        return t;
    }

private:
    void prepare() {
        // m_panels is assigned last and marks the work as done. If the TFramePanels constructor
        // throws, the next call builds the layout and area again.
        if (m_panels)
            return;
        m_layout = std::make_unique<TMonitorLayout>(MonitorLayoutOf(SystemMonitors()));
        m_area = m_layout->placementArea();
        m_panels = std::make_unique<TFramePanels>(ScreenPpi(), GetCommonDataPath(),
                                                  NetIsPublicHolidayByCounty);
    }
    std::function<double()> m_localClock;
    std::unique_ptr<TMonitorLayout> m_layout;
    TPlacementArea m_area;
    std::unique_ptr<TFramePanels> m_panels;
};

TClockPlacement ToPlacement(const TClockRects& rects) {
    return {rects.screen, rects.background};
}

} // namespace

TFrameSteps TFrameSteps::Standard(std::function<double()> localClock) {
    TFrameSteps steps;
    auto saver = std::make_shared<TSaverPanels>(std::move(localClock));
    // One instance of each is shared by the lambdas below. Steps that capture both see the same
    // panels and download state.
    const auto state = std::make_shared<TDownloadSteps>();
    steps.beginPanels = [saver](TFrameContext& c) {
        saver->panels().beginFrame(c.settings);
    };
    steps.drawCalendar = [saver](TFrameContext& c) {
        TFramePanels& panels = saver->panels();
        panels.drawCalendar(c.window, c.settings, saver->now(), panels.stacked(saver->area()));
    };
    steps.updateWeather = [state](const TSettings& settings) {
        UpdateWeather(settings, &state->weather);
    };
    steps.drawWeather = [saver, state](TFrameContext& context) {
        state->reportError = context.reportError;
        // The refresh lambda captures context by reference, so it is only valid while
        // PaintWeatherPanel runs inside this call.
        PaintWeatherPanel(state->weatherPanel(), context.window, context.settings,
                          saver->panels().stacked(context.placement),
                          [&] { return UpdateWeather(context.settings, &state->weather); });
    };
    steps.weatherPanelRect = [state] {
        // Before the first weather draw there is no panel, and an empty rectangle is returned.
        return state->panel ? state->panel->lastRect() : TRect{};
    };
    steps.refreshClouds = [state](TWorldMap& map, const TSettings& settings) {
        state->clouds.RefreshCloudImage(settings, map);
    };
    steps.downloadFinished = [state] {
        // Either download counts. The window composes one frame for each finished spell, not one
        // for each poll.
        return state->weather.finished() || state->clouds.finished();
    };
    steps.drawMoonSunInfo = [saver, state](TFrameContext& c) {
        // The weather panel of this frame, when it was drawn, sets the panel's least width.
        std::optional<TRect> weatherRect;
        // The drawing-enabled check ignores a rectangle left over from an earlier frame once
        // weather drawing has been turned off. The zero-width check ignores a panel that was
        // created but did not draw.
        if (c.settings.FDrawWeather && state->panel && state->panel->lastRect().width() > 0)
            weatherRect = state->panel->lastRect();
        TFramePanels& panels = saver->panels();
        panels.drawSunMoon(c.window, c.settings, saver->now(), panels.stacked(saver->area()),
                           weatherRect);
    };
    steps.clockPanel = [saver](TFrameContext& c, bool placement) {
        return ToPlacement(saver->panels().clockPanel().DrawClockPanel(
            c.window, c.settings, placement, saver->now().local.Serial(), saver->area()));
    };
    steps.imageClock = [saver](TFrameContext& c, const TImageClockStyle& style, bool placement) {
        // Starts from the defaults for the clock style, then the face and hand values of the image
        // style overwrite them.
        TImageClockParams params = ImageClockParams(c.settings.FClockStyle);
        params.faceImage = style.faceImage;
        params.handColor = style.handColor;
        params.handReduction = style.handReduction;
        params.secondHandColor = style.secondHandColor;
        // Runs before placing the clock, so the clock panel learns that SBitmap has just been
        // copied fresh from the window.
        if (c.backgroundRenewed)
            saver->panels().clockPanel().BackgroundChanged();
        return ToPlacement(saver->panels().clockPanel().PlaceImageClock(
            c.window, c.background, c.settings, params, placement, saver->now().local.Serial(),
            saver->area()));
    };
    return steps;
}

} // namespace zonara
