/*
 * Turns settings colours into ARGB drawing colours and resolves each panel kind's style. OwnValues
 * picks the kind's own font, colour and translucency fields. ResolvePanelStyle uses those fields
 * when the kind's override flag is set and the master panel fields otherwise. Every colour passes
 * through ResolveSystemColor, so a system colour reference becomes its palette value.
 */
#include "render/PanelColors.h"

#include <algorithm>
#include <array>

namespace zonara {

namespace {

// The classic desktop palette, indexed by system colour number (0x00BBGGRR).
constexpr std::array<TColor, 31> kSystemColors = {
    0x00C8D0D4, 0x00A56E3A, 0x006A240A, 0x00808080, 0x00F0F0F0, 0x00FFFFFF, 0x00000000, 0x00000000,
    0x00000000, 0x00FFFFFF, 0x00B4B4B4, 0x00DBCDBF, 0x00ABABAB, 0x00D77800, 0x00FFFFFF, 0x00F0F0F0,
    0x00A0A0A0, 0x006D6D6D, 0x00000000, 0x00000000, 0x00FFFFFF, 0x00696969, 0x00E3E3E3, 0x00000000,
    0x00E1FFFF, 0x00000000, 0x00CC6600, 0x00EAD1B9, 0x00F2E4D7, 0x00D77800, 0x00F0F0F0};

// One panel kind's settings; fontName points into the TSettings it came from and is read only
// while that object lives.
struct TOwnValues {
    bool override;
    const std::string* fontName;
    TColor fontColor, shadowColor, tintColor, outlineColor;
    int32_t translucency;
};

// Weather, and any value outside the listed cases, falls through to the weather fields after the
// switch.
TOwnValues OwnValues(const TSettings& s, TPanelKind kind) {
    switch (kind) {
    case TPanelKind::TimePanels:
        return {s.FTimePanelsDisplayOverride, &s.FTimePanelsFontName, s.FPanelFontColor,
                s.FPanelFontShadowColor,      s.FTimePanelsTintColor, s.FTimePanelsTintOutlineColor,
                s.FTimePanelsTranslucency};
    case TPanelKind::Calendar:
        return {s.FCalDisplayOverride, &s.FCalFontName, s.FCalFontColor,
                s.FCalFontShadowColor, s.FCalTintColor, s.FCalTintOutlineColor,
                s.FCalTranslucency};
    case TPanelKind::Clock:
        return {s.FClockDisplayOverride, &s.FClockFontName, s.FClockFontColor,
                s.FClockFontShadowColor, s.FClockTintColor, s.FClockTintOutlineColor,
                s.FClockTranslucency};
    case TPanelKind::MoonInfo:
        return {s.FMoonDisplayOverride, &s.FMoonFontName, s.FMoonFontColor,
                s.FMoonFontShadowColor, s.FMoonTintColor, s.FMoonTintOutlineColor,
                s.FMoonTranslucency};
    case TPanelKind::Weather:
        break;
    }
    return {s.FWeatherDisplayOverride, &s.FWeatherFontName, s.FWeatherFontColor,
            s.FWeatherFontShadowColor, s.FWeatherTintColor, s.FWeatherTintOutlineColor,
            s.FWeatherTranslucency};
}

TColor ResolveSystemColor(TColor color) {
    // Only a top byte of 0xFF marks a system colour: 0xFF000005 looks up index 5, while NoColor
    // (top byte 0x1F) passes through unchanged.
    return (color >> 24) == 0xFF ? SystemColorValue(static_cast<int>(color & 0xFF)) : color;
}

TColor32 FillColor(TColor tint, int32_t translucency) {
    // Translucency is clamped into a byte before it becomes alpha: 300 gives 255 and -5 gives 0.
    return ColorToColor32(ResolveSystemColor(tint),
                          static_cast<uint8_t>(std::clamp(translucency, 0, 255)));
}

} // namespace

TColor SystemColorValue(int index) {
    // Indices outside the table give 0, black.
    if (index < 0 || index >= static_cast<int>(kSystemColors.size()))
        return 0;
    return kSystemColors[static_cast<size_t>(index)];
}

TColor32 ColorToColor32(TColor color, uint8_t alpha) {
    // Bytes are taken from the low end: bits 0..7 (red in 0x00BBGGRR) first, then 8..15 and
    // 16..23; bits 24..31 are dropped.
    return Color32(static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8),
                   static_cast<uint8_t>(color >> 16), alpha);
}

TColor32 SettingsColorToColor32(TColor color) {
    return ColorToColor32(ResolveSystemColor(color), 0xFF);
}

TColor32 ShadowColorOf(TColor color) {
    // Without this test NoColor would lose its top byte and give an opaque white shadow
    // (0xFFFFFF).
    return color == NoColor ? NoShadow : SettingsColorToColor32(color);
}

TPanelStyle ResolvePanelStyle(const TSettings& s, TPanelKind kind) {
    const TOwnValues own = OwnValues(s, kind);
    TPanelStyle style;
    if (own.override) {
        style.fontName = *own.fontName;
        style.textColor = SettingsColorToColor32(own.fontColor);
        style.shadowColor = ShadowColorOf(own.shadowColor);
        // Only the fill carries the translucency; text, shadow and outline are opaque in both
        // branches.
        style.fillColor = FillColor(own.tintColor, own.translucency);
        style.outlineColor = SettingsColorToColor32(own.outlineColor);
    } else {
        style.fontName = s.FPanelFontName;
        style.textColor = SettingsColorToColor32(s.FPanelFontColor);
        style.shadowColor = ShadowColorOf(s.FPanelFontShadowColor);
        style.fillColor = FillColor(s.FPanelTintColor, s.FPanelTranslucency);
        style.outlineColor = SettingsColorToColor32(s.FPanelTintOutlineColor);
    }
    return style;
}

} // namespace zonara
