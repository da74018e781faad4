/*
 * Lays out, places and draws the weather panel onto the frame bitmap. paint first computes a
 * layout, keeping the previous margins when the position is the centre. It then calls draw in
 * measure-only mode at (0, 0), which only adds up fixed layout steps, turns the margins into
 * signed offsets by corner, asks PlaceStackedPanel for the corner, and draws again for real. draw
 * picks the full panel or the no-data band by the record's Parsed flag. m_layout, m_lastRect and
 * m_reported persist between frames. Exceptions thrown while drawing go to report, which hands
 * them to the error sink or shows each distinct text once.
 */
#include "weather/WeatherPanel.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "render/DpiScale.h"
#include "render/ImageArchive.h"
#include "render/PanelColors.h"
#include "render/PanelText.h"
#include "render/PngImage.h"
#include "render/Shapes.h"
#include "weather/WeatherProviders.h"

#include <QPainter>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace zonara {

namespace {

using platform::TranslateText;

// The lower bound of ShrunkFontSize: the condition phrase never drops below this size, even if it
// still overflows.
constexpr int kMinConditionFontSize = 6;
constexpr int kPanelRounding = 5;
constexpr double kPanelPen = 1.25;

// Compares byte by byte after std::tolower, so "CALM" equals "calm"; texts of different lengths
// never match.
bool equalsIgnoringCase(const std::string& a, const char* b) {
    const std::string_view v(b);
    if (a.size() != v.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(v[i])))
            return false;
    return true;
}

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Colours and fonts of one draw.
struct TWeatherStyle {
    TPanelStyle panel;
    TColor32 keyText = 0;
    TColor32 keyShadow = NoShadow;
    bool keyBold = false, keyItalic = false, keyUnderline = false;

    TPanelFont plain(int size) const { return {panel.fontName, size, false, false, false}; }
    TPanelFont key(int size) const {
        return {panel.fontName, size, keyBold, keyItalic, keyUnderline};
    }
};

TWeatherStyle styleFor(const TSettings& s) {
    TWeatherStyle style;
    style.panel = ResolvePanelStyle(s, TPanelKind::Weather);
    style.keyText = SettingsColorToColor32(s.FWeatherCityFontColorT);
    style.keyShadow = ShadowColorOf(s.FWeatherCityFontColorS);
    style.keyBold = s.FWeatherCityFontBold;
    style.keyItalic = s.FWeatherCityFontItalic;
    style.keyUnderline = s.FWeatherrCityFontUnderline;
    return style;
}

// The painter draws a 1-pixel antialiased line and finishes when it leaves scope at the end of the
// function.
void drawHorizontalLine(TBitmap32& bitmap, int x0, int x1, int y, TColor32 color) {
    QImage image = bitmap.image();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(color), 1.0));
    painter.drawLine(QPointF(x0, y), QPointF(x1, y));
}

// Text placed at x inside a column: centred in cw, moved right by half a degree sign so
// that the numbers (not the numbers with their sign) line up under the icons.
int columnTextX(int columnX, int cw, const std::string& text, const TPanelFont& font) {
    // With cw 56, a text 30 wide and a degree sign 6 wide, x is columnX + 13 + 3.
    return columnX + (cw - PreciseTextWidth(text, font)) / 2 + PreciseTextWidth("°", font) / 2;
}

// "-" and an empty code both map to the "na" icon.
std::string orNa(const std::string& code) {
    return code.empty() || code == "-" ? "na" : code;
}

} // namespace

int TWeatherLayout::S(int n) const {
    return ScaleByDpiFactor(n, factor, ppi);
}

// With S(n) = n, cw 56, x1 14, x2 84, x3 154 and pw 224 give four gaps of 14 around three columns.
// Then line1 = 78, mid = 112, line2 = 146 and iconSize = 112. fontSize is scaled by the factor
// only, not by S.
TWeatherLayout WeatherLayoutFor(const TSettings& settings, int ppi,
                                const TWeatherLayout& previous) {
    TWeatherLayout l;
    l.factor = settings.FWeatherScaleFactor;
    l.ppi = ppi;
    l.cw = l.S(56);
    l.x1 = l.S(14);
    l.x2 = l.cw + 2 * l.x1;
    l.x3 = 2 * l.cw + 3 * l.x1;
    l.pw = 3 * l.cw + 4 * l.x1;
    switch (settings.FWeatherPos) {
    case 0:
        // The top-left margins S(36) and S(34) equal the main icon's overhang in drawPanel, so the
        // icon stays on the bitmap.
        l.mx = l.S(36), l.my = l.S(34);
        break;
    case 1:
        l.mx = l.S(10), l.my = l.S(34);
        break;
    case 2:
        l.mx = l.S(36), l.my = l.S(10);
        break;
    case 3:
        l.mx = l.S(10), l.my = l.S(10);
        break;
    default:
        // Centred: the margins of the draw before; at the first draw those of the top-left
        // position, so the main icon never starts off the picture.
        if (previous.pw > 0)
            l.mx = previous.mx, l.my = previous.my;
        else
            l.mx = l.S(36), l.my = l.S(34);
        break;
    }
    l.line1 = roundHalfEven(l.cw * 1.4);
    l.mid = roundHalfEven(l.cw * 2.0);
    l.line2 = roundHalfEven(l.cw * 2.6);
    l.iconSize = roundHalfEven(l.cw * 2.0);
    l.fontSize = roundHalfEven(settings.FWeatherScaleFactor * 12);
    return l;
}

// "calm" is matched in any case. A text longer than two letters keeps its second and third: "NNE"
// gives "NE". Any longer text is cut the same way.
std::string WindSymbolDirection(const std::string& compass) {
    if (compass.empty() || equalsIgnoringCase(compass, "calm"))
        return "N";
    if (compass.size() > 2)
        return compass.substr(1, 2);
    return compass;
}

std::string WindSymbolEntry(const std::string& compass, int windIconColor) {
    return "Wind_" + WindSymbolDirection(compass) + (windIconColor != 0 ? "_B.png" : ".png");
}

// font is a copy, so the caller's size is unchanged; the loop steps down one point at a time.
int ShrunkFontSize(const std::string& text, TPanelFont font, int maxWidth) {
    while (PreciseTextWidth(text, font) > maxWidth && font.sizePt > kMinConditionFontSize)
        --font.sizePt;
    return font.sizePt;
}

std::string WeatherIconEntry(const std::string& code) {
    return orNa(code) + ".png";
}

TWeatherPanel::TWeatherPanel(std::string iconFolder, int ppi, TErrorSink errors)
    : m_iconFolder(std::move(iconFolder)), m_ppi(ppi), m_errors(std::move(errors)) {}

// A given sink receives every report; without one, m_reported keeps each shown text so that a
// repeat is silent.
void TWeatherPanel::report(const std::string& text) {
    if (m_errors) {
        m_errors(text);
        return;
    }
    // A broken icon set would otherwise ask for an answer every minute.
    if (m_reported.insert(text).second)
        platform::showMessage(platform::MessageKind::Error, text, "Zonara");
}

TRect TWeatherPanel::paint(TBitmap32& bitmap, const TSettings& settings,
                           const TWeatherAPIRec& record, const TPlacementArea& area) {
    // Cleared first so that every early return leaves lastRect empty.
    m_lastRect = {};
    // The previous layout is passed so the centre position keeps its margins from the last frame.
    m_layout = WeatherLayoutFor(settings, m_ppi, m_layout);
    const TWeatherLayout& l = m_layout;
    TRect measured;
    try {
        measured = draw(bitmap, settings, record, 0, 0, true);
    } catch (const std::exception& e) {
        report(TranslateText("WeatherPanel", "Error drawing weather panel: ") + e.what());
        return {};
    }
    // Placement uses the measured height, not what the real draw ends up covering.
    const int ph = measured.height();
    // Margins act as signed offsets from the monitor's edges; the centre has none.
    int offsetX = settings.FWeatherXOff, offsetY = settings.FWeatherYOff;
    // Positions 1 and 3 subtract the x margin and positions 2 and 3 subtract the y margin; the
    // centre adds none.
    switch (settings.FWeatherPos) {
    case 0:
        offsetX += l.mx, offsetY += l.my;
        break;
    case 1:
        offsetX -= l.mx, offsetY += l.my;
        break;
    case 2:
        offsetX += l.mx, offsetY -= l.my;
        break;
    case 3:
        offsetX -= l.mx, offsetY -= l.my;
        break;
    default:
        break;
    }
    const TPoint at = PlaceStackedPanel(l.pw, ph, settings.FWeatherPos, settings.FWeatherMonIdx,
                                        offsetX, offsetY, 0, l.S(10), area);
    try {
        m_lastRect = draw(bitmap, settings, record, at.x, at.y, false);
    } catch (const std::exception& e) {
        report(TranslateText("WeatherPanel", "Error drawing weather panel: ") + e.what());
        // What was drawn still stands; the sun and moon panel widens to the panel's place.
        m_lastRect = {std::max(at.x, l.mx), std::max(at.y, l.my), std::max(at.x, l.mx) + l.pw,
                      std::max(at.y, l.my) + ph};
    }
    return m_lastRect;
}

TRect TWeatherPanel::draw(TBitmap32& bitmap, const TSettings& settings,
                          const TWeatherAPIRec& record, int x, int y, bool measureOnly) {
    // A pw of 0 means no layout has been made yet, as when draw is called without paint.
    if (m_layout.pw == 0)
        m_layout = WeatherLayoutFor(settings, m_ppi, m_layout);
    return record.Parsed ? drawPanel(bitmap, settings, record, x, y, measureOnly)
                         : drawNoData(bitmap, settings, x, y, measureOnly);
}

TRect TWeatherPanel::drawPanel(TBitmap32& bitmap, const TSettings& settings,
                               const TWeatherAPIRec& record, int x, int y, bool measureOnly) {
    const TWeatherLayout& l = m_layout;
    const TWeatherStyle style = styleFor(settings);
    const TPanelStyle& ps = style.panel;
    const int F = l.fontSize;
    const TPanelFont plain = style.plain(F);
    const int lineHeight = MeasureTextHeight("Ay", plain);
    const int columns[3] = {l.x1, l.x2, l.x3};

    if (measureOnly) {
        // The height is built from fixed steps: line2, then S(8), then day name, day icon (cw),
        // high, night icon (cw), low and S(8). With S(n) = n and a line height of 15 the result is
        // 146+8+15+56+15+56+15+8 = 319.
        const int r = y + l.line2 + l.S(8) + lineHeight + l.cw + lineHeight + l.cw;
        return {x, y, x + l.pw, r + lineHeight + l.S(8)};
    }

    const std::string archive = m_iconFolder + settings.GetWeatherIconSetFile();
    // Each call extracts one entry from the archive; a missing archive or entry throws and ends
    // the panel at that step.
    auto icon = [&](const std::string& entry) {
        return ExtractArchiveEntry(archive, entry);
    };

    // 1. Background and separators.
    x = std::max(x, l.mx);
    // Clamps the corner to at least the margins; with the top-left margins the icon drawn at x -
    // S(36), y - S(34) starts at 0 or beyond.
    y = std::max(y, l.my);
    // The box size comes from the measure pass, so the box matches what paint placed.
    const TRect measured = drawPanel(bitmap, settings, record, 0, 0, true);
    const TRect box{x, y, x + measured.width(), y + measured.height()};
    DrawRoundRectPanel(bitmap, box, ps.outlineColor, ps.fillColor, kPanelRounding, kPanelPen);
    drawHorizontalLine(bitmap, x, x + l.pw, y + l.line1, ps.outlineColor);
    drawHorizontalLine(bitmap, x, x + l.pw, y + l.line2, ps.outlineColor);

    // 2. The main icon, sticking out of the top-left corner.
    DrawPngStream(icon(WeatherIconEntry(record.CCIcon)), bitmap, x - l.S(36), y - l.S(34),
                  l.iconSize, l.iconSize, false);

    // 3. Header band: place, temperature, feels-like.
    const TRect header{x + l.iconSize - l.mx, y + l.S(4), x + l.pw, y + l.line1 - l.S(4)};
    const std::string place = settings.FWeatherCityNameOverride.empty()
                                  ? record.PlaceName
                                  : settings.FWeatherCityNameOverride;
    // The padding spaces keep the place name off the box's edges.
    DrawShadowTextInRect(bitmap, plain, header, "  " + place + "  ", ps.textColor, ps.shadowColor,
                         haCenter, vaTop, true);
    const int bigSize = roundHalfEven(F * 1.8);
    DrawShadowTextInRect(bitmap, style.key(bigSize), header, record.CCTemperature, style.keyText,
                         style.keyShadow, haCenter, vaCenter, true);
    DrawShadowTextInRect(bitmap, plain, header,
                         TranslateText("WeatherPanel", "Feels like ") + record.CCTemperatureFL,
                         ps.textColor, ps.shadowColor, haCenter, vaBottom, true);

    // 4. Wind symbol.
    const std::vector<uint8_t> wind =
        icon(WindSymbolEntry(record.CCWindDirectionC, settings.FWeatherWindIconColor));
    const TPngSize windSize = PngStreamSize(wind);
    // The symbol's own pixel size is scaled by S.
    const int ww = l.S(windSize.width), wh = l.S(windSize.height);
    // The symbol is right-aligned with a gap of S(8) and centred between the two separators.
    const int wx = x + l.pw - ww - l.S(8);
    const int wy = y + l.line1 + (l.line2 - l.line1 - wh) / 2;
    DrawPngStream(wind, bitmap, wx, wy, ww, wh, false);

    // 5. Condition phrase, shrunk until it fits beside the wind symbol.
    const TRect condition{x, y + l.line1, wx, y + l.mid + l.S(4)};
    const int conditionSize =
        ShrunkFontSize(record.CCConditions, style.key(bigSize), condition.width() - l.S(16));
    DrawShadowTextInRect(bitmap, style.key(conditionSize), condition, record.CCConditions,
                         style.keyText, style.keyShadow, haCenter, vaCenter, true);

    // 6. Wind speed over the symbol.
    const bool calm = equalsIgnoringCase(record.CCWindSpeedSNU, "calm");
    // The word calm gets the smaller F * 1.25 size; a speed number gets the large size.
    const TPanelFont speedFont = style.key(calm ? roundHalfEven(F * 1.25) : bigSize);
    // FWeatherWindXOff and FWeatherWindYOff shift the speed text off the symbol's centre; the left
    // edge also moves 2 pixels right.
    const TRect speed{wx + 2 + settings.FWeatherWindXOff, wy + settings.FWeatherWindYOff,
                      wx + ww + settings.FWeatherWindXOff, wy + wh + settings.FWeatherWindYOff};
    DrawShadowTextInRect(bitmap, speedFont, speed, record.CCWindSpeedSNU, style.keyText,
                         style.keyShadow, haCenter, vaCenter, true);

    // 7. Humidity and precipitation chance.
    const TRect details{x, y + l.mid - l.S(3), wx + l.S(8), y + l.line2};
    DrawShadowTextInRect(bitmap, plain, details,
                         TranslateText("WeatherPanel", "Humidity: ") + record.CCHumidity,
                         ps.textColor, ps.shadowColor, haCenter, vaTop, false);
    DrawShadowTextInRect(bitmap, plain, details,
                         TranslateText("WeatherPanel", "Precipitation: ") + record.CCPOP,
                         ps.textColor, ps.shadowColor, haCenter, vaBottom, false);

    // 8. Three forecast columns: day name, day icon, high, night icon, low.
    for (size_t k = 0; k < 3; ++k) {
        const int cx = x + columns[k];
        int r = y + l.line2 + l.S(8);
        const std::string& day = record.FCDOW[k];
        DrawShadowText(bitmap, plain, cx + (l.cw - PreciseTextWidth(day, plain)) / 2, r, day,
                       ps.textColor, ps.shadowColor);
        r += lineHeight;
        DrawPngStream(icon(WeatherIconEntry(record.FCDayIcon[k])), bitmap, cx, r, l.cw, l.cw,
                      false);
        r += l.cw;
        std::string high = record.FCDayHigh[k];
        // Only the first column is labelled: an empty high becomes "High N/A", while the low is
        // prefixed "Low " even when empty.
        if (k == 0)
            high = high.empty() ? TranslateText("WeatherPanel", "High N/A")
                                : TranslateText("WeatherPanel", "High ") + high;
        DrawShadowText(bitmap, plain, columnTextX(cx, l.cw, high, plain), r, high, ps.textColor,
                       ps.shadowColor);
        r += lineHeight;
        DrawPngStream(icon(WeatherIconEntry(record.FCNightIcon[k])), bitmap, cx, r, l.cw, l.cw,
                      false);
        r += l.cw;
        const std::string low = k == 0
                                    ? TranslateText("WeatherPanel", "Low ") + record.FCNightLow[k]
                                    : record.FCNightLow[k];
        DrawShadowText(bitmap, plain, columnTextX(cx, l.cw, low, plain), r, low, ps.textColor,
                       ps.shadowColor);
    }
    return box;
}

TRect TWeatherPanel::drawNoData(TBitmap32& bitmap, const TSettings& settings, int x, int y,
                                bool measureOnly) {
    const TWeatherLayout& l = m_layout;
    // Measured as the band it is, so that a box at the bottom of a monitor stays on it.
    if (measureOnly)
        return {x, y, x + l.pw, y + l.line1};
    const TPanelStyle ps = ResolvePanelStyle(settings, TPanelKind::Weather);
    x = std::max(x, l.mx);
    y = std::max(y, l.my);
    // The box reaches mx to the left of the clamped x and is one band (line1) high.
    const TRect box{x - l.mx, y, x + l.pw, y + l.line1};
    DrawRoundRectPanel(bitmap, box, ps.outlineColor, ps.fillColor, kPanelRounding, kPanelPen);
    const TPanelFont font{ps.fontName, l.fontSize, false, false, false};
    auto line = [&](TRect rect, const std::string& text, TVertAlign v) {
        DrawShadowTextInRect(bitmap, font, rect, text, ps.textColor, ps.shadowColor, haCenter, v,
                             true);
    };
    line({box.left, box.top + l.S(4), box.right, box.bottom},
         TranslateText("WeatherPanel", "Failed to parse weather data"), vaTop);
    // Raising the top by S(8) moves the centred line up by S(4); the bottom line is raised S(8) by
    // shrinking the rectangle.
    line({box.left, box.top - l.S(8), box.right, box.bottom},
         TranslateText("WeatherPanel", "Possibly due to no internet access"), vaCenter);
    line({box.left, box.top, box.right, box.bottom - l.S(8)},
         TranslateText("WeatherPanel", "Cannot display weather"), vaBottom);
    return box;
}

TRect PaintWeatherPanel(TWeatherPanel& panel, TBitmap32& bitmap, const TSettings& settings,
                        const TPlacementArea& area, const std::function<bool()>& update) {
    // The refresh flag is set on every frame, before update decides.
    WeatherRefreshPending = true;
    // When update is absent the panel is always painted; when it returns false, lastRect is
    // emptied and nothing is drawn.
    if (update && !update()) {
        panel.forget();
        return {};
    }
    return panel.paint(bitmap, settings, WeatherData, area);
}

} // namespace zonara
