#pragma once
// Anti-aliased panel shapes drawn through QPainter onto a TBitmap32.

#include "render/Bitmap32.h"

namespace zonara {

struct TCornerRadii {
    double rx = 0.0;
    double ry = 0.0;
};

// Corner radii of a rounded rectangle: rounding percent clamped to 5..90, c = r / 200,
// rx = c * w, ry = c * h, then the smaller one raised to the larger, capped at 0.45 of its
// side, so wide panels get round rather than flat corners.
TCornerRadii RoundRectRadii(double width, double height, int roundingPercent);

void DrawRoundRectOutline(TBitmap32& bitmap, const TRect& rect, TColor32 color, int roundingPercent,
                          double penWidth);
// Fills the rounded rectangle, then strokes its outline over it.
void DrawRoundRectPanel(TBitmap32& bitmap, const TRect& rect, TColor32 outlineColor,
                        TColor32 fillColor, int roundingPercent, double penWidth);
void DrawEllipseOutline(TBitmap32& bitmap, const TRect& rect, TColor32 color, double penWidth);
void DrawEllipsePanel(TBitmap32& bitmap, const TRect& rect, TColor32 outlineColor,
                      TColor32 fillColor, double penWidth);

} // namespace zonara
