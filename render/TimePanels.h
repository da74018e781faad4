#pragma once
// The time panels on the map: for up to four places a panel with the place's name, date and
// local time, a crosshair on the place, and (for moved panels) a leader line and colours.

#include "render/Bitmap32.h"
#include "render/PanelText.h"
#include "render/PngImage.h"
#include "render/WorldMap.h"
#include "services/PlaceDatabase.h"
#include "settings/ZRSettings.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zonara {

struct TPanelEntry {
    int placeIdx = 0; // 1-based
    int corner = 0;
    int px = 0, py = 0; // place point
    int ax = 0, ay = 0; // anchor point
    bool relocated = false;
};

// Where local times come from; the defaults ask ZRNet.
struct TPlaceClock {
    std::function<double(const std::string& zoneId)> localTime;
    std::function<bool(const std::string& zoneId)> isDaylightSaving;
    static TPlaceClock Net();
};

// One entry per slot whose PlaceIdx lies in 1..places.size(), in slot order.
std::vector<TPanelEntry> PlaceTimePanels(const TMapGeometry& g, int shift,
                                         std::span<const TPlaceRec> places,
                                         const std::array<TPlacePosRec, 4>& posRecs);

// The marker colour of the n-th moved or anchored panel of a pass when colouring is on.
TColor32 TimePanelColorizeColor(int n);

// The date line in the locale's medium form ("Sun Jun 21, 2026", "So., 21. Juni 2026") and
// "09:15 PM" / "21:15" of a wall-clock date-time value.
std::string TimePanelDate(double t);
std::string TimePanelTime(double t, bool time24);

// Top-left corner of a w x h panel for an entry: by its corner, else at its anchor.
TPoint PanelOrigin(const TPanelEntry& e, int w, int h);
// The origin moved as little as needed for a w x h panel to lie inside a frameW x frameH
// frame (left and top win when the panel is the larger). A panel next to its place keeps the
// place inside or on its edge.
TPoint KeepPanelInside(TPoint origin, int w, int h, int frameW, int frameH);

class TTimePanelPainter {
public:
    TTimePanelPainter(const TSettings& settings, std::span<const TPlaceRec> places,
                      std::span<const TCountryRec> countries, TPlaceClock clock, int ppi);
    // Draws every entry in order onto the composite; the colour counter restarts here.
    void drawAll(TBitmap32& composite, const std::vector<TPanelEntry>& entries);
    std::span<const TPlaceRec> places() const { return m_places; }

private:
    void drawPanel(TBitmap32& composite, const TPanelEntry& e);
    // The country's decoded flag, decoded once; null when it has none or it is damaged.
    const TPngImage* flagOf(const TCountryRec& country);
    const TSettings& m_settings;
    std::span<const TPlaceRec> m_places;
    std::span<const TCountryRec> m_countries;
    TPlaceClock m_clock;
    int m_ppi;
    int m_colorCounter = 0;
    TBitmap32 m_work;
    TBitmap32 m_crosshair;
    std::map<std::string, std::optional<TPngImage>> m_flags; // by ISO 3166 code
};

} // namespace zonara
