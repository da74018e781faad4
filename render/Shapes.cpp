/*
 * Draws rounded rectangles and ellipses, outlined or filled, onto panel bitmaps as anti-aliased
 * QPainter paths. Each public function builds a QPainterPath and hands it to Paint, which fills
 * first and strokes after, so the outline sits on top of the fill.
 */
#include "render/Shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zonara {

namespace {

QColor ToQColor(TColor32 c) {
    return QColor::fromRgba(c);
}

QRectF ToRectF(const TRect& r) {
    return QRectF(r.left, r.top, r.width(), r.height());
}

QPainterPath RoundRectPath(const TRect& rect, int roundingPercent) {
    const TCornerRadii radii = RoundRectRadii(rect.width(), rect.height(), roundingPercent);
    QPainterPath path;
    // addRoundedRect takes absolute radii by default, which matches the pixel radii from
    // RoundRectRadii.
    path.addRoundedRect(ToRectF(rect), radii.rx, radii.ry);
    return path;
}

void Paint(TBitmap32& bitmap, const QPainterPath& path, TColor32 outline, TColor32 fill,
           bool filled, double penWidth) {
    if (bitmap.empty())
        return;
    QImage image = bitmap.image();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Outline-only shapes pass 0 as the fill colour but skip filling entirely; the stroke is drawn
    // every time.
    if (filled)
        painter.fillPath(path, ToQColor(fill));
    QPen pen(ToQColor(outline));
    pen.setWidthF(penWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(path, pen);
}

} // namespace

TCornerRadii RoundRectRadii(double width, double height, int roundingPercent) {
    // E.g. 20 percent on 200 x 50: c = 0.1 gives radii 20 and 5, then ry is raised to min(20, 0.45
    // * 50 = 22.5) = 20.
    const double c = std::clamp(roundingPercent, 5, 90) / 200.0;
    TCornerRadii r{c * width, c * height};
    if (r.ry > r.rx)
        r.rx = std::min(r.ry, 0.45 * width);
    else if (r.rx > r.ry)
        r.ry = std::min(r.rx, 0.45 * height);
    return r;
}

void DrawRoundRectOutline(TBitmap32& bitmap, const TRect& rect, TColor32 color, int roundingPercent,
                          double penWidth) {
    Paint(bitmap, RoundRectPath(rect, roundingPercent), color, 0, false, penWidth);
}

void DrawRoundRectPanel(TBitmap32& bitmap, const TRect& rect, TColor32 outlineColor,
                        TColor32 fillColor, int roundingPercent, double penWidth) {
    Paint(bitmap, RoundRectPath(rect, roundingPercent), outlineColor, fillColor, true, penWidth);
}

void DrawEllipseOutline(TBitmap32& bitmap, const TRect& rect, TColor32 color, double penWidth) {
    QPainterPath path;
    path.addEllipse(ToRectF(rect));
    Paint(bitmap, path, color, 0, false, penWidth);
}

void DrawEllipsePanel(TBitmap32& bitmap, const TRect& rect, TColor32 outlineColor,
                      TColor32 fillColor, double penWidth) {
    QPainterPath path;
    path.addEllipse(ToRectF(rect));
    Paint(bitmap, path, outlineColor, fillColor, true, penWidth);
}

} // namespace zonara
