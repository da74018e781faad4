/*
 * Owns a window's calendar, clock and sun-and-moon panels and composes them over the map.
 * composeOverMap clears the shared panel stack and places the clock first in measuring mode, so
 * later panels in its corner stack after it. It then draws the calendar, the caller's weather step
 * and the sun and moon panel, saves the pixels under the clock into m_clockBackground, and draws
 * the clock last. redrawClock reuses that saved background, so it relies on an earlier
 * composeOverMap.
 */
#include "render/FramePanels.h"

#include <algorithm>

namespace zonara {

TFramePanels::TFramePanels(int ppi, std::string dataDir, THolidayQuery holidays)
    : m_calendar(ppi, std::move(holidays)), m_clock(ppi), m_sunMoon(ppi, std::move(dataDir)) {}

void TFramePanels::drawCalendar(TBitmap32& window, const TSettings& settings,
                                const TPanelTime& time, const TPlacementArea& area) {
    m_calendar.DrawCalendar(window, settings, time.local.Serial(), area);
}

void TFramePanels::drawSunMoon(TBitmap32& window, const TSettings& settings, const TPanelTime& time,
                               const TPlacementArea& area, std::optional<TRect> weatherRect) {
    m_sunMoon.DrawSunMoonPanel(window, settings, time, area, weatherRect);
}

TClockRects TFramePanels::clock(TBitmap32& window, const TBitmap32& background,
                                const TSettings& settings, const TPanelTime& time,
                                const TPlacementArea& area, bool placement) {
    if (settings.FClockStyle == 0)
        return m_clock.DrawClockPanel(window, settings, placement, time.local.Serial(), area);
    if (settings.FClockStyle >= 1 && settings.FClockStyle <= 3)
        return m_clock.PlaceImageClock(window, background, settings,
                                       ImageClockParams(settings.FClockStyle), placement,
                                       time.local.Serial(), area);
    return {};
}

void TFramePanels::beginFrame(const TSettings& settings) {
    m_stack.clear();
    // The rectangle of the clock's last placement; before any placement it is empty, and nothing
    // is entered.
    const TRect& placed = m_clock.rects().screen;
    if (settings.FDrawClock && placed.width() > 0 && placed.height() > 0)
        m_stack.enter(placed, settings.FClockPos, settings.FClockMonIdx);
}

void TFramePanels::composeOverMap(TBitmap32& window, const TSettings& settings,
                                  const TPanelTime& time, const TPlacementArea& plainArea,
                                  const TWeatherStep& drawWeather) {
    m_stack.clear();
    // The stacked area points at m_stack, so each panel placed with it reserves its place for the
    // panels placed after it.
    const TPlacementArea area = stacked(plainArea);
    // The clock is placed first, as the saver places it once for the run, and drawn last.
    if (settings.FDrawClock)
        m_clockRects = clock(window, m_clockBackground, settings, time, area, true);
    if (settings.FDrawCalendar)
        drawCalendar(window, settings, time, area);
    std::optional<TRect> weatherRect;
    if (settings.FDrawWeather && drawWeather) {
        const TRect drawn = drawWeather(window, area);
        // Only a non-empty rectangle is passed on, so the sun and moon panel is not widened to a
        // panel that was not drawn.
        if (drawn.width() > 0 && drawn.height() > 0)
            weatherRect = drawn;
    }
    if (settings.FDrawMoon)
        drawSunMoon(window, settings, time, area, weatherRect);
    if (!settings.FDrawClock)
        return;
    // The background is sized to the clock's background rectangle and filled opaque black. The
    // window's pixels under the clock's screen rectangle are then copied to its top-left, so parts
    // of the clock outside the window stay black.
    m_clockBackground.setSize(m_clockRects.background.width(), m_clockRects.background.height());
    m_clockBackground.clear(0xFF000000);
    CopyBitmapRect(window, m_clockRects.screen, m_clockBackground, 0, 0);
    // Must come before the final draw so the clock works from the background just saved, not the
    // previous frame's.
    m_clock.BackgroundChanged();
    clock(window, m_clockBackground, settings, time, area, false);
}

void TFramePanels::redrawClock(TBitmap32& window, const TSettings& settings, const TPanelTime& time,
                               const TPlacementArea& area) {
    if (settings.FDrawClock)
        clock(window, m_clockBackground, settings, time, area, false);
}

void CopyBitmapRect(const TBitmap32& source, const TRect& rect, TBitmap32& target, int x, int y) {
    // Clip the source rectangle to both bitmaps, then copy whole row runs.
    int left = std::max({rect.left, 0, rect.left - x});
    int top = std::max({rect.top, 0, rect.top - y});
    // The third bound keeps the last target column, x + right - rect.left, within target.width().
    const int right = std::min({rect.right, source.width(), rect.left + target.width() - x});
    const int bottom = std::min({rect.bottom, source.height(), rect.top + target.height() - y});
    if (right <= left || bottom <= top)
        return;
    // Source row sy goes to target row y + (sy - rect.top); top was raised so that this row is
    // never negative.
    for (int sy = top; sy < bottom; ++sy)
        std::copy(source.scanLine(sy) + left, source.scanLine(sy) + right,
                  target.scanLine(y + sy - rect.top) + x + (left - rect.left));
}

} // namespace zonara
