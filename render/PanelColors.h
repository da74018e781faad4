#pragma once
// Settings colours (0x00BBGGRR, system colour with top byte 0xFF, 0x1FFFFFFF for none) turned
// into drawing colours, and the colours and font every panel kind resolves before drawing.

#include "render/Bitmap32.h"
#include "settings/ZRSettings.h"

#include <string>

namespace zonara {

// Shadow colour that means: draw no shadow.
constexpr TColor32 NoShadow = 0x00FFFFFF;
// The settings value for no colour.
constexpr TColor NoColor = 0x1FFFFFFF;

// The colour of a system colour index (the low byte of a 0xFF...... value), as the usual
// desktop defaults; unknown indices give black.
TColor SystemColorValue(int index);

// ARGB from a plain 0x00BBGGRR value (no system colour lookup) with the given alpha.
TColor32 ColorToColor32(TColor color, uint8_t alpha);
// Opaque ARGB of a settings colour, resolving a system colour first.
TColor32 SettingsColorToColor32(TColor color);
// NoShadow for NoColor, otherwise the opaque ARGB of the colour.
TColor32 ShadowColorOf(TColor color);

struct TPanelStyle {
    std::string fontName;
    TColor32 textColor = 0;
    TColor32 shadowColor = NoShadow;
    TColor32 fillColor = 0; // tint with the translucency (0..255) as alpha
    TColor32 outlineColor = 0;
};

enum class TPanelKind : uint8_t { TimePanels, Calendar, Clock, MoonInfo, Weather };

// The panel's own values when its display-override flag is set, the master panel values
// otherwise. Time panels take text and shadow colours from their own colour settings, so
// the style's text colours are the master ones for them.
TPanelStyle ResolvePanelStyle(const TSettings& settings, TPanelKind kind);

} // namespace zonara
