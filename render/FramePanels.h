#pragma once
// The panels drawn over the map, one object per saver window (or render): calendar, sun and
// moon information and clock, with the state each keeps between frames (the clock's place
// and its saved background, the holiday answers of the shown months, the prepared images).
// The weather panel, drawn between the calendar and the sun and moon panel, is the caller's:
// composeOverMap calls it back and widens the sun and moon panel to the rectangle it drew.

#include "render/Bitmap32.h"
#include "render/CalendarPanel.h"
#include "render/ClockPanel.h"
#include "render/PanelPlacement.h"
#include "render/PanelStack.h"
#include "render/PanelTime.h"
#include "render/SunMoonPanel.h"
#include "settings/ZRSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace zonara {

class TFramePanels {
public:
    // dataDir: the common data folder (ending in "/"); holidays answers the calendar's
    // holiday questions (normally NetIsPublicHolidayByCounty).
    TFramePanels(int ppi, std::string dataDir, THolidayQuery holidays);

    void drawCalendar(TBitmap32& window, const TSettings& settings, const TPanelTime& time,
                      const TPlacementArea& area);
    // weatherRect: the weather panel drawn in this frame, which the panel is never narrower
    // than when FDrawWeather is set.
    void drawSunMoon(TBitmap32& window, const TSettings& settings, const TPanelTime& time,
                     const TPlacementArea& area, std::optional<TRect> weatherRect = std::nullopt);
    // The clock of FClockStyle: 0 the drawn panel, 1 to 3 the image clocks, others nothing
    // (empty rectangles). With placement only measures and places.
    TClockRects clock(TBitmap32& window, const TBitmap32& background, const TSettings& settings,
                      const TPanelTime& time, const TPlacementArea& area, bool placement);

    // Draws the weather panel placed in area and returns its rectangle (empty when none was
    // drawn).
    using TWeatherStep = std::function<TRect(TBitmap32& window, const TPlacementArea& area)>;
    // Everything after the map layer as the saver composes a minute's frame: calendar (when
    // FDrawCalendar), weather (FDrawWeather, through drawWeather), sun and moon (FDrawMoon),
    // then the clock (FDrawClock) over the background saved from under it. Panels that share
    // a corner stand one after the other: clock, calendar, weather, sun and moon. Raises what
    // the panels raise.
    void composeOverMap(TBitmap32& window, const TSettings& settings, const TPanelTime& time,
                        const TPlacementArea& area, const TWeatherStep& drawWeather = {});
    // The per-second redraw of an image clock after composeOverMap.
    void redrawClock(TBitmap32& window, const TSettings& settings, const TPanelTime& time,
                     const TPlacementArea& area);

    // Starts a frame's panels for callers that draw them one by one: forgets the last
    // frame's places and enters the clock where it was placed (FDrawClock).
    void beginFrame(const TSettings& settings);
    // area with this frame's panel stack.
    TPlacementArea stacked(const TPlacementArea& area) {
        TPlacementArea a = area;
        a.stack = &m_stack;
        return a;
    }

    TCalendarPanel& calendar() { return m_calendar; }
    TClockPanel& clockPanel() { return m_clock; }
    TSunMoonPanel& sunMoon() { return m_sunMoon; }
    const TBitmap32& clockBackground() const { return m_clockBackground; }

private:
    TCalendarPanel m_calendar;
    TClockPanel m_clock;
    TSunMoonPanel m_sunMoon;
    TBitmap32 m_clockBackground;
    TClockRects m_clockRects;
    TPanelStack m_stack;
};

// Copies rect of source into target with its top-left at (x, y), clipped to both.
void CopyBitmapRect(const TBitmap32& source, const TRect& rect, TBitmap32& target, int x, int y);

} // namespace zonara
