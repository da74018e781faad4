/*
 * Builds the texts and draws the panel that shows the moon's phase image and name, moonrise and
 * moonset, and a sunrise/sunset line. SunMoonTexts turns the rise/set results of the astronomy
 * layer into ready lines, including the polar and missing-location cases. DrawSunMoonPanel lays
 * those lines out in a column beside the phase image, measures them, places the panel with
 * PlaceStackedPanel, and draws it. The phase image is kept in m_phase and decoded again only when
 * its key (entry, size, inversion, data folder) changes, and m_rect keeps the panel's last
 * rectangle.
 */
#include "render/SunMoonPanel.h"

#include "astro/Moon.h"
#include "astro/Sun.h"
#include "platform/LocaleDates.h"
#include "platform/Translations.h"
#include "render/DpiScale.h"
#include "render/ImageArchive.h"
#include "render/PanelColors.h"
#include "render/PanelText.h"
#include "render/PngImage.h"
#include "render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zonara {

namespace {

using platform::TranslateText;

// These are only marked for translation extraction here; they are translated where they are used,
// through TranslateText with the same context.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("SunMoonPanel", "Moon/Sun Information");
constexpr const char* kMoonRise = QT_TRANSLATE_NOOP("SunMoonPanel", "Moon Rise:");
constexpr const char* kMoonSet = QT_TRANSLATE_NOOP("SunMoonPanel", "Moon Set:");
// Three blanks, as many as FormatEventTime puts before a weekday, so polar-case moon lines start
// in the same column as timed ones.
constexpr const char* kIndent = "   ";

// Under the default rounding mode nearbyint sends halves to the even neighbour: 22.5 gives 22 and
// 13.5 gives 14.
int RoundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

std::string MoonPhaseCaption(std::string_view englishName) {
    // The astronomy layer names the phases in English; their translations live here.
    static constexpr const char* kPhaseNames[] = {
        QT_TRANSLATE_NOOP("MoonPhase", "New Moon"),
        QT_TRANSLATE_NOOP("MoonPhase", "Waxing Crescent"),
        QT_TRANSLATE_NOOP("MoonPhase", "First Quarter Moon"),
        QT_TRANSLATE_NOOP("MoonPhase", "Waxing Gibbous"),
        QT_TRANSLATE_NOOP("MoonPhase", "Full Moon"),
        QT_TRANSLATE_NOOP("MoonPhase", "Waning Gibbous"),
        QT_TRANSLATE_NOOP("MoonPhase", "Last Quarter Moon"),
        QT_TRANSLATE_NOOP("MoonPhase", "Waning Crescent")};
    // A name not in the table is returned as given, untranslated.
    for (const char* name : kPhaseNames)
        if (englishName == name)
            return TranslateText("MoonPhase", name);
    return std::string(englishName);
}

std::string FormatEventTime(bool withWeekday, double value, bool time24) {
    // A value of 0 means the event does not happen, so the result is empty and the panel leaves
    // that line out.
    if (value == 0)
        return {};
    const TCivilTime c = TLocalTime::FromSerial(value).Civil();
    std::string text;
    if (withWeekday)
        text = "   (" + TLocaleDates::Current().WeekdayTag(c.weekday) + ") ";
    text += ClockText(c, {.time24 = time24});
    // A result made only of blanks becomes empty, so the callers' emptiness tests treat it as no
    // event.
    return text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
}

TSunMoonTexts SunMoonTexts(const TSettings& s, const TPanelTime& time) {
    return SunMoonTexts(s, time, HomePosition(s.FLatitude, s.FLongitude));
}

TSunMoonTexts SunMoonTexts(const TSettings& s, const TPanelTime& time,
                           std::optional<TGeoPosition> home) {
    TSunMoonTexts t;
    // Without a position, rise2 and set2 stay empty, so the panel still shows exactly one line
    // under each moon caption.
    if (!home) {
        t.sunLine = TranslateText("SunMoonPanel", "Please enter Lat/Long in Preferences");
        t.rise1 = t.set1 = kIndent + TranslateText("SunMoonPanel", "No Lat/Long");
        return t;
    }
    const double latitude = home->latitude, longitude = home->longitude;
    const bool h24 = s.FShowTime24;
    double rise = 0, set = 0;
    std::string a, z;
    // In the all-day cases z stays empty, so no " - " part is added; rsNoSet gives, for example,
    // "Sun Rise/Set: 6:12 AM - No Sunset".
    switch (SunRiseSet(time.local.Serial(), latitude, longitude, time.tzHours, rise, set)) {
    case rsUpAllDay:
        a = TranslateText("SunMoonPanel", "Up all day");
        break;
    case rsDownAllDay:
        a = TranslateText("SunMoonPanel", "Down all day");
        break;
    case rsNoSet:
        a = FormatEventTime(false, rise, h24);
        z = TranslateText("SunMoonPanel", "No Sunset");
        break;
    case rsNoRise:
        a = TranslateText("SunMoonPanel", "No Sunrise");
        z = FormatEventTime(false, set, h24);
        break;
    default:
        a = FormatEventTime(false, rise, h24);
        z = FormatEventTime(false, set, h24);
        break;
    }
    t.sunLine = TranslateText("SunMoonPanel", "Sun Rise/Set: ") + a;
    if (!z.empty())
        t.sunLine += " - " + z;

    TMoonEvents e;
    // Moon times carry a weekday; a second rise or set is 0 when absent, which FormatEventTime
    // turns into an empty line that is then skipped.
    switch (MoonRiseSet(time.local.Serial(), latitude, longitude, time.tzHours, e)) {
    case rsUpAllDay:
        t.rise1 = t.set1 = kIndent + TranslateText("SunMoonPanel", "Up all day");
        break;
    case rsDownAllDay:
        t.rise1 = t.set1 = kIndent + TranslateText("SunMoonPanel", "Down all day");
        break;
    case rsNoSet:
        t.rise1 = FormatEventTime(true, e.Rise1, h24);
        t.rise2 = FormatEventTime(true, e.Rise2, h24);
        t.set1 = kIndent + TranslateText("SunMoonPanel", "No Moonset");
        break;
    case rsNoRise:
        t.rise1 = kIndent + TranslateText("SunMoonPanel", "No Moonrise");
        t.set1 = FormatEventTime(true, e.Set1, h24);
        t.set2 = FormatEventTime(true, e.Set2, h24);
        break;
    default:
        t.rise1 = FormatEventTime(true, e.Rise1, h24);
        t.rise2 = FormatEventTime(true, e.Rise2, h24);
        t.set1 = FormatEventTime(true, e.Set1, h24);
        t.set2 = FormatEventTime(true, e.Set2, h24);
        break;
    }
    return t;
}

void TSunMoonPanel::DrawSunMoonPanel(TBitmap32& target, const TSettings& s, const TPanelTime& time,
                                     const TPlacementArea& area, std::optional<TRect> weatherRect) {
    // The margin follows the calendar scale factor, while all other sizes here follow the moon
    // scale factor.
    const int margin = ScaleByDpiFactor(10, s.FCalScaleFactor, m_ppi);
    auto sc = [&](int n) {
        return ScaleByDpiFactor(n, s.FMoonScaleFactor, m_ppi);
    };
    const TPanelStyle style = ResolvePanelStyle(s, TPanelKind::MoonInfo);
    const TColor32 phaseText = SettingsColorToColor32(s.FCalWeekendFontColor);
    const TColor32 phaseShadow = ShadowColorOf(s.FCalWeekendFontShadowColor);
    // Font size from the moon scale: at 1.0, 11.25 rounds to 11 and the title gets 13.75, rounded
    // to 14; at 2.0, 22.5 rounds to 22.
    const int V = RoundHalfEven(s.FMoonScaleFactor * 11.25);
    const TPanelFont font{style.fontName, V, false, false};
    const TPanelFont titleFont{style.fontName, RoundHalfEven(1.25 * V), false, false};
    // J is the line pitch of the whole column, measured once from a sample text.
    const int J = PreciseTextHeight("A1", font);
    // P is both the side of the square phase image and the start of the text column (x2 = P + 10).
    const int P = sc(125);

    const TSunMoonTexts t = SunMoonTexts(s, time);
    const std::string phaseName = MoonPhaseCaption(MoonPhaseName(time.utc.Serial()));
    const std::string title = TranslateText("SunMoonPanel", kTitle);

    // The text column, top to bottom (y relative to the panel's top), and where it ends.
    struct TLine {
        std::string text;
        int y;
        bool phase;
    };
    // y1 leaves room for the title above the image and the phase name.
    const int y1 = J + J / 2;
    std::vector<TLine> lines = {{phaseName, y1 + 4, true},
                                {TranslateText("SunMoonPanel", kMoonRise), y1 + 4 + J, false}};
    // M follows the top of the latest line. With J = 14: y1 = 21, phase name 25, "Moon Rise:" 39,
    // rise1 53, rise2 67, "Moon Set:" 81, set1 95, set2 109.
    int M = y1 + 2 * J + 4;
    lines.push_back({t.rise1, M, false});
    if (!t.rise2.empty()) {
        M += J;
        lines.push_back({t.rise2, M, false});
    }
    lines.push_back({TranslateText("SunMoonPanel", kMoonSet), M + J, false});
    M += 2 * J;
    lines.push_back({t.set1, M, false});
    if (!t.set2.empty()) {
        M += J;
        lines.push_back({t.set2, M, false});
    }

    // Measure.
    const int titleWidth = PreciseTextWidth(title, titleFont);
    const int titleHeight = PreciseTextHeight(title, titleFont);
    // The image starts 4 px in from the left, so the text begins 6 px to the right of it.
    const int x2 = P + 10;
    int width = titleWidth;
    for (const TLine& line : lines)
        width = std::max(width, x2 + PreciseTextWidth(line.text, font));
    const int sunHeight = PreciseTextHeight(t.sunLine, font);
    // The title is centred across the whole panel, so its width counts without the x2 offset; 8 px
    // of padding is added at the end.
    width = std::max(width, PreciseTextWidth(t.sunLine, font)) + 8;
    // The height is the larger of the text column plus the sun line and the image plus the title,
    // with 12 px spare in either case.
    int height = J + M + sunHeight + 12;
    height = std::max(height, P + titleHeight + J + 12);
    if (s.FDrawWeather && weatherRect)
        width = std::max(width, weatherRect->width());

    // Draw.
    const TPoint p = PlaceStackedPanel(width, height, s.FMoonPos, s.FMoonMonIdx, s.FMoonXOff,
                                       s.FMoonYOff, margin, margin, area);
    const int x = p.x, y = p.y;
    m_rect = {x, y, x + width, y + height};
    const int phase = MoonPhaseIndex(time.utc.Serial());
    char entry[16];
    // The archive entry is named after the phase index in two digits, e.g. phase 3 gives
    // "M03.png".
    std::snprintf(entry, sizeof entry, "M%02d.png", phase);
    const std::string key = std::string(entry) + "/" + std::to_string(P) +
                            (s.FInvertMoon ? "/inverted" : "") + "/" + m_dataDir;
    // The key is stored only after PreparePngStream returns, so if extraction or decoding throws,
    // the next call tries again.
    if (key != m_phaseKey) {
        m_phase = PreparePngStream(ExtractArchiveEntry(m_dataDir + "Images.Moon", entry), P, P,
                                   s.FInvertMoon);
        m_phaseKey = key;
    }

    DrawRoundRectPanel(target, m_rect, style.outlineColor, style.fillColor, 5, 1);
    // The title is centred horizontally, 4 px below the top edge.
    DrawShadowText(target, titleFont, x + (width - titleWidth) / 2, y + 4, title, style.textColor,
                   style.shadowColor);
    // The image's top is level with y1, so it lines up with the first lines of the column.
    m_phase.drawTo(target, x + 4, y + y1);
    // Only the phase-name line uses the calendar's weekend colours; every other line uses the
    // panel style.
    for (const TLine& line : lines)
        DrawShadowText(target, font, x + x2, y + line.y, line.text,
                       line.phase ? phaseText : style.textColor,
                       line.phase ? phaseShadow : style.shadowColor);
    // The sun line is centred in a strip of sunHeight + 8 px along the bottom of the panel.
    DrawShadowTextInRect(target, font, {x, y + height - sunHeight - 8, x + width, y + height},
                         t.sunLine, style.textColor, style.shadowColor, haCenter, vaCenter, true);
}

} // namespace zonara
