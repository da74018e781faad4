#pragma once
// The panels of a frame, as steps the saver window calls in a fixed order. The map layer is
// the window's own; each panel routine plugs in here, and an empty step is not drawn. A step
// may throw: the frame then ends, is reported, and the next minute composes again.

#include "render/Bitmap32.h"
#include "render/PanelPlacement.h"
#include "render/WorldMap.h"
#include "settings/ZRSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace zonara {

// The bitmaps and settings a step draws with.
struct TFrameContext {
    TFrameContext(TBitmap32& window_, TBitmap32& background_, const TSettings& settings_,
                  TPlacementArea placement_ = {},
                  std::function<void(const std::string&)> reportError_ = {})
        : window(window_), background(background_), settings(settings_), placement(placement_),
          reportError(std::move(reportError_)) {}

    TBitmap32& window;     // WBitmap: the whole window's picture
    TBitmap32& background; // SBitmap: the clean background under the clock (may be empty)
    const TSettings& settings;
    // The monitors the panels are placed on (valid during the step).
    TPlacementArea placement;
    // Shows an error of a step that drew on regardless (once per distinct text).
    std::function<void(const std::string& text)> reportError;
    // The minute composition has just copied a new background under the clock.
    bool backgroundRenewed = false;
};

// Where the clock stands: its rectangle on the window and its rectangle inside SBitmap.
struct TClockPlacement {
    TRect screen;
    TRect background;
};

// Face image and hand colours of the image clocks (clock styles 1 to 3).
struct TImageClockStyle {
    const char* faceImage; // Qt resource name, ":/" + this
    TColor32 handColor;    // hour and minute hands
    int handReduction;     // pixels taken off the hand lengths
    TColor32 secondHandColor;
};
std::optional<TImageClockStyle> ImageClockStyle(int clockStyle);

struct TFrameSteps {
    // Starts a minute's panels (before the calendar): panels that share a corner with the
    // clock or with each other then stand one after the other.
    std::function<void(TFrameContext&)> beginPanels;
    std::function<void(TFrameContext&)> drawCalendar;
    // Draws the weather panel, refreshing the weather record first when a refresh is pending.
    std::function<void(TFrameContext&)> drawWeather;
    // Refreshes the weather record without a panel (clocks that show the weather).
    std::function<void(const TSettings&)> updateWeather;
    std::function<void(TFrameContext&)> drawMoonSunInfo;
    // The drawn clock panel (style 0) and the image clocks (styles 1 to 3). With placement
    // set the routine only measures and places (nothing drawn) and returns where the clock
    // stands; otherwise it draws: the panel into the window, an image clock from the
    // background onto the window at its screen rectangle.
    std::function<TClockPlacement(TFrameContext&, bool placement)> clockPanel;
    std::function<TClockPlacement(TFrameContext&, const TImageClockStyle&, bool placement)>
        imageClock;

    // The map composition's cloud image refresh (never in preview).
    TWorldMap::TCloudRefresh refreshClouds;
    // True once a download running beside the frames has ended; the window then composes a
    // frame at once so that the new cache shows.
    std::function<bool()> downloadFinished;
    // The weather panel's rectangle in the latest frame; empty when it was not drawn.
    std::function<TRect()> weatherPanelRect;

    // The routines of the saver: calendar, weather panel and update, sun and moon, both clocks
    // and the cloud refresh; downloads run beside the frames, never inside one. The panels
    // read the computer's local time from localClock (date-time value; default: the system
    // clock in the system zone).
    static TFrameSteps Standard(std::function<double()> localClock = {});
};

} // namespace zonara
