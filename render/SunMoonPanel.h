#pragma once
// The sun and moon information panel: the image and name of the moon's phase, moonrise and
// moonset (with their weekday, as they may fall on the day before or after), and today's
// sunrise and sunset at the home location in the computer's time zone.

#include "render/Bitmap32.h"
#include "render/PanelPlacement.h"
#include "render/PanelTime.h"
#include "services/ZoneLocation.h"
#include "settings/ZRSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonara {

// One event time: "" for 0; with weekday "   (Mo) " (the locale's short weekday) before the
// time; the time "hh:nn" with time24, else "h:nn AM/PM".
std::string FormatEventTime(bool withWeekday, double value, bool time24);

// A moon phase name of the astronomy layer in the installed language.
std::string MoonPhaseCaption(std::string_view englishName);

// The texts of the panel for one day.
struct TSunMoonTexts {
    std::string sunLine;      // "Sun Rise/Set: ..." or the request for a home location
    std::string rise1, rise2; // moon rise lines (rise2 may be empty)
    std::string set1, set2;   // moon set lines (set2 may be empty)
};
// The texts for the local date of time at the home location: the stored one, else the
// principal location of the computer's time zone (HomePosition); a latitude or longitude of
// exactly 0 counts as not stored.
TSunMoonTexts SunMoonTexts(const TSettings& settings, const TPanelTime& time);
// The same at a given home position; none gives the request for one.
TSunMoonTexts SunMoonTexts(const TSettings& settings, const TPanelTime& time,
                           std::optional<TGeoPosition> home);

class TSunMoonPanel {
public:
    // dataDir: the common data folder (ending in "/") that holds Images.Moon.
    TSunMoonPanel(int ppi, std::string dataDir) : m_ppi(ppi), m_dataDir(std::move(dataDir)) {}

    // Measures the panel, widens it to weatherRect's width when FDrawWeather is set and a
    // rectangle is given, places it and draws it onto target. Raises std::runtime_error when
    // Images.Moon or the phase's entry is missing (nothing is drawn then).
    void DrawSunMoonPanel(TBitmap32& target, const TSettings& settings, const TPanelTime& time,
                          const TPlacementArea& area, std::optional<TRect> weatherRect);

    // The rectangle of the last draw.
    const TRect& rect() const { return m_rect; }

private:
    int m_ppi;
    std::string m_dataDir;
    TRect m_rect;
    // The phase image prepared for its size, rebuilt when the phase or the size changes.
    std::string m_phaseKey;
    TBitmap32 m_phase;
};

} // namespace zonara
