#pragma once
// The weather panel: a translucent rounded box over the map with the place, a large
// condition icon sticking out of its top-left corner, temperature, feels-like, the condition
// phrase, a wind symbol with the speed, humidity and precipitation chance, and a three-day
// forecast. Without parsed weather a one-band box with three lines of explanation stands in
// its place. Every value comes display-ready from the weather record; the images come from
// the icon-set archive the settings name, in the icon folder given at construction.
//
// A failure while drawing (a missing archive or icon entry) ends the panel where it
// happened; the rest of the frame goes on and the error is shown once per distinct text.

#include "render/Bitmap32.h"
#include "render/PanelPlacement.h"
#include "render/PanelText.h"
#include "settings/ZRSettings.h"
#include "weather/WeatherModel.h"

#include <functional>
#include <set>
#include <string>

namespace zonara {

// Sizes of one draw, in pixels at the panel's scale (S(n) = n scaled by FWeatherScaleFactor
// and the screen's ppi); F is the base font size in points.
struct TWeatherLayout {
    int cw = 0;                 // forecast column width, S(56)
    int x1 = 0, x2 = 0, x3 = 0; // forecast column offsets
    int pw = 0;                 // panel width
    int mx = 0, my = 0;         // margins from the monitor's edges; also the box's least x, y
    int line1 = 0;              // first separator, below the header band
    int mid = 0;                // bottom of the condition band
    int line2 = 0;              // second separator, above the forecast
    int iconSize = 0;           // main icon side
    int fontSize = 0;           // F
    double factor = 1.0;        // FWeatherScaleFactor
    int ppi = 96;
    int S(int n) const;
};

// The layout for the settings. Margins follow FWeatherPos (0..3); any other position (the
// centre) keeps those of previous, or takes the top-left ones when previous is empty.
TWeatherLayout WeatherLayoutFor(const TSettings& settings, int ppi, const TWeatherLayout& previous);

// The wind symbol's compass text for CCWindDirectionC: "N" for an empty or calm direction,
// the second and third letters of a sixteen-point direction ("SSW" gives "SW"), else as is.
std::string WindSymbolDirection(const std::string& compass);
// The archive entry of the wind symbol: "Wind_" + direction + ("_B" for the black symbols,
// FWeatherWindIconColor not 0) + ".png".
std::string WindSymbolEntry(const std::string& compass, int windIconColor);
// The condition phrase's size: from font.sizePt down, the first at which text is at most
// maxWidth wide (PreciseTextWidth), but never below 6.
int ShrunkFontSize(const std::string& text, TPanelFont font, int maxWidth);
// The icon entry of a condition code: code + ".png", "na.png" for an empty code or "-".
std::string WeatherIconEntry(const std::string& code);

class TWeatherPanel {
public:
    using TErrorSink = std::function<void(const std::string& text)>;

    // iconFolder ends in "/" and holds the "Images.Weather.*" archives. errors receives the
    // text of each failed draw; by default it is shown in a message box, once per text.
    explicit TWeatherPanel(std::string iconFolder, int ppi, TErrorSink errors = {});

    // Lays out, places and draws the panel for the record on the monitors of area (the
    // record's Parsed decides between the panel and the no-data box). Returns the panel's
    // rectangle on bitmap, also kept as lastRect().
    TRect paint(TBitmap32& bitmap, const TSettings& settings, const TWeatherAPIRec& record,
                const TPlacementArea& area);

    // Draws the panel with its top-left corner at (x, y), or with measureOnly draws nothing
    // and returns the extent of a panel at (0, 0). The no-data box measures as one band.
    // Raises std::runtime_error for a missing archive or entry (drawing only).
    TRect draw(TBitmap32& bitmap, const TSettings& settings, const TWeatherAPIRec& record, int x,
               int y, bool measureOnly);

    // The rectangle of the latest paint of this frame; empty after forget() or when the
    // panel was not drawn.
    const TRect& lastRect() const { return m_lastRect; }
    void forget() { m_lastRect = {}; }
    const TWeatherLayout& layout() const { return m_layout; }

private:
    TRect drawPanel(TBitmap32& bitmap, const TSettings& settings, const TWeatherAPIRec& record,
                    int x, int y, bool measureOnly);
    TRect drawNoData(TBitmap32& bitmap, const TSettings& settings, int x, int y, bool measureOnly);
    void report(const std::string& text);

    std::string m_iconFolder;
    int m_ppi;
    TErrorSink m_errors;
    std::set<std::string> m_reported;
    TWeatherLayout m_layout;
    TRect m_lastRect;
};

// The frame's weather step: asks for a refresh (WeatherRefreshPending, then update, which
// returns whether the panel may be drawn) and paints the panel from WeatherData. Returns the
// panel's rectangle, empty when it was not drawn.
TRect PaintWeatherPanel(TWeatherPanel& panel, TBitmap32& bitmap, const TSettings& settings,
                        const TPlacementArea& area, const std::function<bool()>& update);

} // namespace zonara
