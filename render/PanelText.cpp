/*
 * Turns panel font settings into QFonts and uses them to measure and draw text on panel bitmaps.
 * Every measure and draw builds its font through MakeQFont, so all sizes follow the same
 * point-to-pixel rule; the precise measures build the font at 16 times the size and scale the
 * result back. DrawShadowTextInRect chains the rest: it measures the text, places it in a
 * rectangle with TextOriginInRect, then draws a shadow copy one pixel down and right before the
 * text itself.
 */
#include "render/PanelText.h"

#include "render/DpiScale.h"
#include "render/PanelColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace zonara {

namespace {

int MeasuredWidth(const QFont& f, const QString& text) {
    return QFontMetrics(f).horizontalAdvance(text);
}

int MeasuredHeight(const QFont& f) {
    return QFontMetrics(f).height();
}

// y is the top of the text cell, but QPainter::drawText puts the baseline at the given point, so
// the ascent is added to push the baseline down.
void DrawTextAt(QPainter& painter, int x, int y, const QString& text, TColor32 color, int ascent) {
    painter.setPen(QColor::fromRgba(color));
    painter.drawText(QPoint(x, y + ascent), text);
}

} // namespace

QFont MakeQFont(const TPanelFont& font, int sizeMultiplier, int ppi) {
    QFont f;
    // A chosen font that is not installed (settings from another machine, a removed
    // package) falls back to the default panel font or a plain sans font, never to
    // whatever the system substitutes for an unknown name.
    f.setFamilies({QString::fromStdString(font.name), QStringLiteral("Roboto Condensed"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    // Pixel size is points times multiplier times ppi over 72, e.g. 12 pt at 96 ppi gives 16 px,
    // or 256 px at multiplier 16; a ppi of 0 or below uses the screen's, and the floor of 1 keeps
    // a zero or tiny size a valid font.
    f.setPixelSize(
        std::max(1, MulDiv(font.sizePt * sizeMultiplier, ppi > 0 ? ppi : ScreenPpi(), 72)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int MeasureTextWidth(const std::string& text, const TPanelFont& font) {
    return MeasuredWidth(MakeQFont(font), QString::fromStdString(text));
}

int MeasureTextHeight(const std::string& text, const TPanelFont& font) {
    // An empty text has no height; otherwise the result is the font's line height and does not
    // depend on the text.
    return text.empty() ? 0 : MeasuredHeight(MakeQFont(font));
}

int PreciseTextWidth(const std::string& text, const TPanelFont& font) {
    if (text.empty())
        return 1;
    // The division truncates and the +1 rounds up, so the width never falls short; e.g. a 16x
    // width of 330 gives 330 / 16 = 20, plus 1 = 21.
    return MeasuredWidth(MakeQFont(font, 16), QString::fromStdString(text)) / 16 + 1;
}

int PreciseTextHeight(const std::string& text, const TPanelFont& font) {
    if (text.empty())
        return 1;
    // Same rounding as the width: the 16x line height divided by 16, plus 1.
    return MeasuredHeight(MakeQFont(font, 16)) / 16 + 1;
}

int FontDescent(const TPanelFont& font) {
    return QFontMetrics(MakeQFont(font)).descent();
}

void DrawShadowText(TBitmap32& bitmap, const TPanelFont& font, int x, int y,
                    const std::string& text, TColor32 textColor, TColor32 shadowColor) {
    if (bitmap.empty() || text.empty())
        return;
    QImage image = bitmap.image();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont f = MakeQFont(font);
    painter.setFont(f);
    // Measured once so the shadow and the text share the same baseline offset.
    const int ascent = QFontMetrics(f).ascent();
    const QString q = QString::fromStdString(text);
    // The shadow is drawn first so the text colour lands on top where the two overlap.
    if (shadowColor != NoShadow)
        DrawTextAt(painter, x + 1, y + 1, q, shadowColor, ascent);
    DrawTextAt(painter, x, y, q, textColor, ascent);
}

TPoint TextOriginInRect(const TRect& rect, int tw, int th, THorzAlign h, TVertAlign v,
                        bool descentAdjust, int descent) {
    // Left and top alignment keep these coordinates; e.g. centring a 30-wide text in a 100-wide
    // rectangle at left 0 gives x = (100 - 30) / 2 = 35.
    TPoint p{rect.left, rect.top};
    if (h == haRight)
        p.x = rect.right - tw;
    else if (h == haCenter)
        p.x = rect.left + (rect.width() - tw) / 2;
    if (v == vaBottom)
        p.y = rect.bottom - th;
    else if (v == vaCenter)
        p.y = rect.top + (rect.height() - th) / 2;
    // Top-aligned text never moves; bottom and centred text move down by half the descent.
    if (descentAdjust && v != vaTop)
        p.y += descent / 2;
    return p;
}

void DrawShadowTextInRect(TBitmap32& bitmap, const TPanelFont& font, const TRect& rect,
                          const std::string& text, TColor32 textColor, TColor32 shadowColor,
                          THorzAlign h, TVertAlign v, bool descentAdjust, int offsetX,
                          int offsetY) {
    // Placement uses the precise measures, and the descent is only measured when descentAdjust
    // asks for it; the offsets are added after placement, so they shift the text without changing
    // its alignment.
    const TPoint origin =
        TextOriginInRect(rect, PreciseTextWidth(text, font), PreciseTextHeight(text, font), h, v,
                         descentAdjust, descentAdjust ? FontDescent(font) : 0);
    DrawShadowText(bitmap, font, origin.x + offsetX, origin.y + offsetY, text, textColor,
                   shadowColor);
}

} // namespace zonara
