#pragma once
// Text measurement and shadowed text for the panels. Sizes are in points at the screen's
// ppi (pixel size = MulDiv(points, ppi, 72)); hinting is off so measurements and pixels do
// not depend on the machine's font configuration beyond the font files themselves.

#include "render/Bitmap32.h"

#include <QFont>
#include <string>

namespace zonara {

struct TPanelFont {
    std::string name;
    int sizePt = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The QFont of a panel font; sizeMultiplier scales the point size (the precise measures).
QFont MakeQFont(const TPanelFont& font, int sizeMultiplier = 1, int ppi = 0);

int MeasureTextWidth(const std::string& text, const TPanelFont& font);
int MeasureTextHeight(const std::string& text, const TPanelFont& font);
// Measured at 16 times the size: m div 16 + 1; an empty text gives 1.
int PreciseTextWidth(const std::string& text, const TPanelFont& font);
int PreciseTextHeight(const std::string& text, const TPanelFont& font);
// Font descent in pixels.
int FontDescent(const TPanelFont& font);

// The text with its cell's top-left at (x, y): first at (x + 1, y + 1) in the shadow colour
// unless it is NoShadow (or fully transparent white), then at (x, y) in the text colour,
// both anti-aliased and blended by the colours' alpha.
void DrawShadowText(TBitmap32& bitmap, const TPanelFont& font, int x, int y,
                    const std::string& text, TColor32 textColor, TColor32 shadowColor);

enum THorzAlign : uint8_t { haLeft = 0, haRight = 1, haCenter = 2 };
enum TVertAlign : uint8_t { vaTop = 0, vaBottom = 1, vaCenter = 2 };

struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

// Where a text of tw x th starts inside rect; with descentAdjust a bottom or centred text
// moves down by descent div 2. Divisions truncate toward zero, so text wider than the
// rectangle starts left of it when centred.
TPoint TextOriginInRect(const TRect& rect, int tw, int th, THorzAlign h, TVertAlign v,
                        bool descentAdjust, int descent);

void DrawShadowTextInRect(TBitmap32& bitmap, const TPanelFont& font, const TRect& rect,
                          const std::string& text, TColor32 textColor, TColor32 shadowColor,
                          THorzAlign h, TVertAlign v, bool descentAdjust, int offsetX = 0,
                          int offsetY = 0);

} // namespace zonara
