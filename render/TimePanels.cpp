/*
 * Turns up to four position slots into panel entries (the place's pixel and an anchor) and draws a
 * time panel for each entry. For each panel, TTimePanelPainter builds the background (the
 * country's flag or the style's fill) in m_work, blends it onto the composite, marks the place
 * with a crosshair and, for a panel moved by offset, draws a leader line, then adds the outline,
 * the daylight-saving badge, and the name, date and time lines. Decoded flags and the crosshair
 * image are kept across passes, while the colour counter restarts with each drawAll.
 */
#include "render/TimePanels.h"

#include "platform/LocaleDates.h"
#include "render/DpiScale.h"
#include "render/PanelColors.h"
#include "render/PanelText.h"
#include "render/PngImage.h"
#include "render/Shapes.h"
#include "services/ZRNetInterface.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zonara {

namespace {

// Marker colours are taken in turn and repeat after the eighth.
constexpr std::array<TColor32, 8> kColorizeTable = {0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF00FFFF,
                                                    0xFFFF00FF, 0xFFFF6600, 0xFFFFCCCC, 0xFFCC0000};

} // namespace

TPlaceClock TPlaceClock::Net() {
    return {NetTimeZoneLocalTime, NetIsDaylightSavingTime};
}

TColor32 TimePanelColorizeColor(int n) {
    // The index wraps modulo the table size: n = 9 gives the same colour as n = 1.
    return kColorizeTable[size_t(n) % kColorizeTable.size()];
}

std::vector<TPanelEntry> PlaceTimePanels(const TMapGeometry& g, int shift,
                                         std::span<const TPlaceRec> places,
                                         const std::array<TPlacePosRec, 4>& posRecs) {
    std::vector<TPanelEntry> entries;
    for (const TPlacePosRec& slot : posRecs) {
        // A PlaceIdx of 0 or one past the list leaves the slot without a panel.
        if (slot.PlaceIdx < 1 || slot.PlaceIdx > static_cast<int>(places.size()))
            continue;
        const TPlaceRec& place = places[size_t(slot.PlaceIdx - 1)];
        TPanelEntry e;
        e.placeIdx = slot.PlaceIdx;
        e.corner = slot.Corner;
        // The map shift is added before wrapping, so the place stays on the column where the
        // rolled map shows its longitude; the y axis grows downward, so a positive latitude is
        // subtracted from cy.
        e.px = g.wrapX(g.lonToX(place.Longitude) + g.cx + shift);
        e.py = g.cy - g.latToY(place.Latitude);
        e.ax = e.px;
        e.ay = e.py;
        // Only a corner below 1 uses the stored offsets; corners 1 to 4 put the panel next to the
        // place itself.
        if (slot.Corner < 1) {
            e.ax += g.lonToX(slot.OffLon);
            e.ay += g.latToY(slot.OffLat);
        }
        // Only corner 0 with a non-zero pixel offset counts as relocated; a negative corner moves
        // the anchor but is never relocated.
        e.relocated = slot.Corner == 0 && (e.ax != e.px || e.ay != e.py);
        entries.push_back(e);
    }
    return entries;
}

std::string TimePanelDate(double t) {
    return TLocaleDates::Current().MediumDate(TLocalTime::FromSerial(t).Civil());
}

std::string TimePanelTime(double t, bool time24) {
    return ClockText(TLocalTime::FromSerial(t).Civil(),
                     {.time24 = time24, .hourDigits = THourDigits::Two});
}

// Corner 1 puts the panel's top-left on the place, 2 its top-right, 3 its bottom-left, 4 its
// bottom-right; any other value puts its top-left at the anchor.
TPoint PanelOrigin(const TPanelEntry& e, int w, int h) {
    switch (e.corner) {
    case 1:
        return {e.px, e.py};
    case 2:
        return {e.px - w, e.py};
    case 3:
        return {e.px, e.py - h};
    case 4:
        return {e.px - w, e.py - h};
    default:
        return {e.ax, e.ay};
    }
}

TPoint KeepPanelInside(TPoint origin, int w, int h, int frameW, int frameH) {
    // min comes before max, so a panel wider than the frame ends at 0. In an 800-px frame, a
    // 120-px panel at x = 750 moves to 680.
    return {std::max(0, std::min(origin.x, frameW - w)),
            std::max(0, std::min(origin.y, frameH - h))};
}

TTimePanelPainter::TTimePanelPainter(const TSettings& settings, std::span<const TPlaceRec> places,
                                     std::span<const TCountryRec> countries, TPlaceClock clock,
                                     int ppi)
    : m_settings(settings), m_places(places), m_countries(countries), m_clock(std::move(clock)),
      m_ppi(ppi) {}

void TTimePanelPainter::drawAll(TBitmap32& composite, const std::vector<TPanelEntry>& entries) {
    // The counter restarts so the same panels get the same colours in every frame.
    m_colorCounter = 0;
    for (const TPanelEntry& e : entries)
        drawPanel(composite, e);
}

const TPngImage* TTimePanelPainter::flagOf(const TCountryRec& country) {
    // try_emplace adds an empty slot the first time a code is seen; a failed decode leaves it
    // empty, and later calls find it already there, so they do not decode again.
    auto [entry, added] = m_flags.try_emplace(country.ISO3166Code);
    if (added) {
        try {
            // No more than the stored FlagSize is decoded, and never more than the bytes the
            // record holds.
            const size_t n = std::min(country.FlagBytes.size(), size_t(country.FlagSize));
            entry->second = TPngImage::decode({country.FlagBytes.data(), n});
        } catch (const std::exception&) {
            // Damaged: remembered as no flag.
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

void TTimePanelPainter::drawPanel(TBitmap32& composite, const TPanelEntry& e) {
    const TSettings& s = m_settings;
    const TPlaceRec& place = m_places[size_t(e.placeIdx - 1)];
    const double t = m_clock.localTime(place.TimeZoneId);
    const std::string name = PlaceDisplayName(place);
    const std::string date = TimePanelDate(t);
    const std::string time = TimePanelTime(t, s.FShowTime24);

    const TPanelStyle style = ResolvePanelStyle(s, TPanelKind::TimePanels);
    const TPanelFont font{style.fontName,
                          static_cast<int>(std::nearbyint(s.FTimePanelsScaleFactor * 12)), false,
                          false};
    auto sc = [&](int n) {
        return ScaleByDpiFactor(n, s.FTimePanelsScaleFactor, m_ppi);
    };
    // The width comes from the wider of the date and the name, plus sc(20); the height is the
    // three line heights plus sc(4).
    const int w = std::max(PreciseTextWidth(date, font), PreciseTextWidth(name, font)) + sc(20);
    const int h = PreciseTextHeight(name, font) + PreciseTextHeight(date, font) +
                  PreciseTextHeight(time, font) + sc(4);
    // m_work is shared by every panel, so it is resized and cleared to transparent each time.
    m_work.setSize(w, h);
    m_work.clear(0);

    // A place near the frame's edge would push its panel partly out of sight.
    const TPoint o =
        KeepPanelInside(PanelOrigin(e, w, h), w, h, composite.width(), composite.height());
    // R is where the panel lands after the clamp; the outline, the texts and the leader line all
    // use it.
    const TRect R{o.x, o.y, o.x + w, o.y + h};
    const TRect whole{0, 0, w, h};

    const TPngImage* flag = nullptr;
    if (s.FTimePanelsUseFlag)
        for (const TCountryRec& c : m_countries)
            if (c.ISO3166Code == place.ISO3166Code && c.FlagSize > 0 && !c.FlagBytes.empty()) {
                flag = flagOf(c);
                break;
            }
    // A damaged flag image falls back to the tinted background.
    const bool flagDrawn = flag != nullptr;
    // On a black rounded base the flag is stretched at the translucency byte, and a second, partly
    // transparent rounded rectangle is laid over it.
    if (flagDrawn) {
        DrawRoundRectPanel(m_work, whole, 0xFF000000, 0xFF000000, 8, 1.25);
        StretchPngOntoBitmap(*flag, m_work, uint8_t(s.FTimePanelsTranslucency & 0xFF), true);
        DrawRoundRectPanel(m_work, whole, 0x60000000, 0x60000000, 8, 1.25);
    }
    if (!flagDrawn) {
        DrawRoundRectPanel(m_work, whole, style.outlineColor, style.fillColor, 8, 1.25);
        m_work.setMasterAlpha(255);
    }
    // Blend mode leaves the map visible through the transparent corners around the rounded
    // rectangle.
    m_work.setDrawMode(TDrawMode::dmBlend);
    m_work.drawTo(composite, o.x, o.y);

    // Panels at a corner or moved by offset are marked; only these draw a colour from the counter,
    // so unmarked panels do not use up colours.
    const bool marked = e.relocated || e.corner > 0;
    TColor32 c = style.outlineColor;
    if (marked && s.FTimePanelsColorize)
        c = TimePanelColorizeColor(m_colorCounter++);

    // The crosshair is loaded on first use; each panel works on a copy, so recolouring leaves the
    // cached image unchanged.
    if (m_crosshair.empty())
        LoadPngIntoBitmap("PANELCH", m_crosshair);
    TBitmap32 cross = m_crosshair;
    cross.setDrawMode(TDrawMode::dmBlend);
    if (marked) {
        // Only pixels whose colour bits equal the key value are recoloured, and they become opaque
        // in the marker colour.
        for (TColor32& p : cross.pixels())
            if ((p & 0x00FFFFFFu) == 0x00D0D0D0u)
                p = (c & 0x00FFFFFFu) | 0xFF000000u;
        if (e.corner == 0) {
            // For a coordinate outside the panel this gives the nearer edge, and for one inside
            // its range the midpoint. With R 100..220 and px = 150 inside but py above the top,
            // the line ends at (160, R.top), the middle of the top edge.
            auto towards = [](int p, int lo, int hi) {
                return p < lo ? lo : p > hi ? hi : lo + (hi - lo) / 2;
            };
            const bool inside =
                e.px >= R.left && e.px <= R.right && e.py >= R.top && e.py <= R.bottom;
            const int ex = inside ? e.px : towards(e.px, R.left, R.right);
            const int ey = inside ? e.py : towards(e.py, R.top, R.bottom);
            {
                QImage image = composite.image();
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                QPen pen(QColor::fromRgba(c));
                pen.setWidthF(1.4);
                painter.setPen(pen);
                painter.drawLine(QPointF(e.px + 1, e.py), QPointF(ex + 1, ey));
            }
            // A second crosshair marks where the leader line meets the panel.
            cross.drawTo(composite, ex - 7, ey - 7);
        }
    }
    // Every panel gets a crosshair on its place; it is recoloured only when the panel is marked.
    cross.drawTo(composite, e.px - 7, e.py - 7);

    DrawRoundRectOutline(composite, R, c, 8, 1.2);
    // The daylight-saving badge sits 8 px up and to the left of the panel's top-left corner.
    if (m_clock.isDaylightSaving(place.TimeZoneId))
        DrawPngNamedNatural("PANELDST", composite, R.left - 8, R.top - 8, false);

    const TColor32 nameColor = SettingsColorToColor32(s.FTimePanelsNameColorT);
    const TColor32 nameShadow = ShadowColorOf(s.FTimePanelsNameColorS);
    // The name is aligned to the top, the date to the centre and the time to the bottom of R, each
    // rectangle nudged by a pixel or a few.
    DrawShadowTextInRect(composite, font, {R.left, R.top + 1, R.right, R.bottom + 1}, name,
                         nameColor, nameShadow, haCenter, vaTop, true);
    DrawShadowTextInRect(composite, font, {R.left, R.top - 1, R.right, R.bottom - 1}, date,
                         SettingsColorToColor32(s.FTimePanelsTimeColorT),
                         ShadowColorOf(s.FTimePanelsTimeColorS), haCenter, vaCenter, true);
    DrawShadowTextInRect(composite, font, {R.left, R.top - 3, R.right, R.bottom - 3}, time,
                         nameColor, nameShadow, haCenter, vaBottom, true);
}

} // namespace zonara
