/*
 * Draws the clock over the map in two forms: a drawn panel with the large time, its suffix and the
 * long date, and analogue clocks built from a face PNG. For the analogue clocks, dial() composes
 * background, face, date box and the hour and minute hands into one cached bitmap, and
 * DrawImageClock copies that dial to the target and adds the second hand and hub. m_hands records
 * which target rectangles the second hand and hub covered. When the target, the face rectangle and
 * the dial generation are all unchanged, the next second restores only those rectangles. Both
 * kinds are placed through placeClock, whose placement pass must run before draw passes so that
 * m_stackShift holds the stacking offset.
 */
#include "render/ClockPanel.h"

#include "platform/LocaleDates.h"
#include "render/DpiScale.h"
#include "render/PanelColors.h"
#include "render/PanelText.h"
#include "render/PanelTime.h"
#include "render/Shapes.h"
#include "services/ZRNetInterface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace zonara {

namespace {

constexpr uint8_t kPngSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr const char* kWeekdayTabs[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr TColor32 kHubColor = 0xFFF90B05;

// Per style 1..3: arrow fill, date window in face pixels, weekday tab colour.
struct TFaceLayout {
    TColor32 arrowFill;
    TRect dateWindow;
    TColor32 weekdayColor;
};
// Clamps the style into 1..3 before indexing, so style 0 reads the silver layout and style 7 reads
// the third. The date window is in unscaled face pixels and is passed through s() by the caller.
const TFaceLayout& FaceLayout(int style) {
    static const TFaceLayout kLayouts[3] = {
        {0xFFF1F5EF, {184, 117, 216, 143}, 0xFFFF0000},
        {0x00000000, {185, 118, 217, 144}, 0xFF62B5CA},
        {0xFFEEF0F1, {175, 122, 201, 148}, 0},
    };
    return kLayouts[std::clamp(style, 1, 3) - 1];
}

// std::nearbyint under the default rounding mode rounds halves to the even neighbour: 2.5 gives 2,
// 3.5 gives 4, and 34.5 gives 34.
int RoundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

QColor ToQColor(TColor32 c) {
    return QColor::fromRgba(c);
}

int FontAscent(const TPanelFont& font) {
    return QFontMetrics(MakeQFont(font)).ascent();
}

// Copies the overlap of source into target at (0, 0).
void CopyTopLeft(const TBitmap32& source, TBitmap32& target) {
    const int w = std::min(source.width(), target.width());
    const int h = std::min(source.height(), target.height());
    for (int y = 0; y < h; ++y)
        std::copy_n(source.scanLine(y), w, target.scanLine(y));
}

// Copies the part of dirty (target coordinates) that lies on the face from the dial, which
// stands at face on the target.
void CopyDialRect(const TBitmap32& dial, const TRect& face, const TRect& dirty, TBitmap32& target) {
    // The copied span is the intersection of the dirty rectangle, the dial's area at face and the
    // target. With face at (100, 50) and dirty (90, 40, 120, 60), rows 50..59 and columns 100..119
    // come from dial rows 0..9 and columns 0..19.
    const int left = std::max({dirty.left, face.left, 0});
    const int top = std::max({dirty.top, face.top, 0});
    const int right = std::min({dirty.right, face.left + dial.width(), target.width()});
    const int bottom = std::min({dirty.bottom, face.top + dial.height(), target.height()});
    for (int y = top; y < bottom; ++y) {
        const TColor32* row = dial.scanLine(y - face.top);
        std::copy(row + (left - face.left), row + (right - face.left), target.scanLine(y) + left);
    }
}

// Sets the top (alpha) byte of each ARGB pixel, the same layout QColor::fromRgba reads, so
// antialiased edges and text leave no translucent pixels on the dial.
void MakeOpaque(TBitmap32& bitmap) {
    for (TColor32& p : bitmap.pixels())
        p |= 0xFF000000u;
}

} // namespace

// Style 1 and any value other than 2 or 3 fall to the default branch. Only style 3 shortens its
// hands, by 10 pixels.
TImageClockParams ImageClockParams(int style) {
    switch (style) {
    case 2:
        return {2, "LHCLOCKB", 0xFF62B5CA, 0, 0xFF62B5CA};
    case 3:
        return {3, "LHCLOCKW", 0xFF000000, 10, 0xFFFF0000};
    default:
        return {1, "LHCLOCKS", 0xFF404040, 0, 0xFFFF0000};
    }
}

TPngSize PngHeaderSize(std::span<const uint8_t> bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, 8) != 0)
        return {};
    // The width is the low 16 bits of the big-endian 32-bit width at offset 16. Bytes 0x01 and
    // 0x2C at offsets 18 and 19 give 300.
    return {(bytes[18] << 8) | bytes[19], (bytes[22] << 8) | bytes[23]};
}

TPngSize PngHeaderSize(const std::string& faceName) {
    const std::vector<uint8_t> bytes = LoadNamedImageBytes(faceName);
    return PngHeaderSize(bytes);
}

double HourHandPosition(int hour, int minute) {
    // At 15:30 this gives 75 + 2.5 = 77.5. That is 17.5 plus a full turn of 60, so sin and cos in
    // ClockHandGeometry point the hand the same way as at 03:30.
    return 5.0 * hour + minute / 12.0;
}

THandGeometry ClockHandGeometry(double position, double length, double cx, double cy) {
    // Position 60 is one turn. At position 15, theta is pi/2, sin is 1 and cos is 0, so the tip
    // lands at (cx + length + 0.5, cy + 0.5) and the tail at (cx - 0.3 length + 0.5, cy + 0.5). y
    // grows downwards, hence the minus on the tip's cos term.
    const double theta = position * 2.0 * std::numbers::pi / 60.0;
    const double sn = std::sin(theta), cs = std::cos(theta);
    return {cx + length * sn + 0.5, cy - length * cs + 0.5, cx - 0.3 * length * sn + 0.5,
            cy + 0.3 * length * cs + 0.5};
}

void DrawClockHand(TBitmap32& bitmap, TColor32 color, bool arrows, double position, double length,
                   int penWidth, double cx, double cy, TColor32 arrowFill, int arrowSize,
                   int circleSize, const TRect& clip) {
    if (bitmap.empty())
        return;
    const THandGeometry g = ClockHandGeometry(position, length, cx, cy);
    QImage image = bitmap.image();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A rectangle of zero or negative width or height sets no clip, so the default {} draws
    // anywhere on the bitmap.
    if (clip.width() > 0 && clip.height() > 0)
        painter.setClipRect(QRect(clip.left, clip.top, clip.width(), clip.height()));
    QPen pen(ToQColor(color));
    // Pen widths of 0 or less still draw a 1-pixel stroke.
    pen.setWidthF(std::max(1, penWidth));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(g.tipX, g.tipY), QPointF(g.tailX, g.tailY));
    if (!arrows)
        return;

    // Arrow head centred on the tip, pointing outwards; circle centred on the tail.
    const double dx = (g.tipX - g.tailX), dy = (g.tipY - g.tailY);
    const double norm = std::hypot(dx, dy);
    // ux, uy is the unit vector from tail to tip. A zero-length hand falls back to pointing
    // straight up, so the arrow head still has a direction.
    const double ux = norm > 0 ? dx / norm : 0.0, uy = norm > 0 ? dy / norm : -1.0;
    const double half = arrowSize / 2.0;
    QPainterPath head;
    // The apex lies half an arrow beyond the tip, and the two base corners lie half an arrow
    // behind it, offset either side along the perpendicular (-uy, ux).
    head.moveTo(g.tipX + ux * half, g.tipY + uy * half);
    head.lineTo(g.tipX - ux * half - uy * half, g.tipY - uy * half + ux * half);
    head.lineTo(g.tipX - ux * half + uy * half, g.tipY - uy * half - ux * half);
    head.closeSubpath();
    const double r = circleSize / 2.0;
    // The tail circle joins the same path, so one drawPath fills both the head and the circle with
    // arrowFill and outlines them together.
    head.addEllipse(QPointF(g.tailX, g.tailY), r, r);
    QPen outline(ToQColor(color));
    outline.setWidthF(1.5);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(ToQColor(arrowFill));
    painter.drawPath(head);
}

TPoint TClockPanel::placeClock(int w, int h, const TSettings& settings, const TPlacementArea& area,
                               bool placement) {
    // plain is where the clock stands with no other panels considered; the stacked place is
    // compared against it.
    const TPoint plain =
        PlacePanel(w, h, settings.FClockPos, settings.FClockMonIdx, settings.FClockXOff,
                   settings.FClockYOff, s(10, settings), area);
    if (!placement)
        return {plain.x, plain.y + m_stackShift};
    // The placement pass finds its place among the frame's other panels; draws keep it.
    const TPoint p =
        PlaceStackedPanel(w, h, settings.FClockPos, settings.FClockMonIdx, settings.FClockXOff,
                          settings.FClockYOff, s(10, settings), s(10, settings), area);
    // For example, a plain y of 10 and a stacked y of 64 store 54, and each later draw returns
    // plain.y + 54.
    m_stackShift = p.y - plain.y;
    return p;
}

int TClockPanel::s(int n, const TSettings& settings) const {
    // Converts a design-pixel length to device pixels using the clock's scale factor and this
    // panel's ppi. Every layout size in the file goes through it.
    return ScaleByDpiFactor(n, settings.FClockScaleFactor, m_ppi);
}

TClockRects TClockPanel::PlaceImageClock(TBitmap32& target, const TBitmap32& background,
                                         const TSettings& settings, const TImageClockParams& params,
                                         bool placement, double localTime,
                                         const TPlacementArea& area) {
    // The face bytes are reloaded only when the face name changes or nothing is loaded yet. Size,
    // dial and draw all read from this same buffer.
    if (m_faceName != params.faceImage || m_faceBytes.empty()) {
        m_faceBytes = LoadNamedImageBytes(params.faceImage);
        m_faceName = params.faceImage;
    }
    const TPngSize face = PngHeaderSize(m_faceBytes);
    // The face PNG's own width and height, scaled. A file that is not a PNG gives 0 x 0 here.
    const int w = s(face.width, settings), h = s(face.height, settings);
    const TPoint p = placeClock(w, h, settings, area, placement);
    if (placement) {
        // The placement pass records the rectangles without drawing. A draw pass lets
        // DrawImageClock set m_rects, since it may move the face inside the target.
        m_rects = {{p.x, p.y, p.x + w, p.y + h}, {0, 0, w, h}};
        return m_rects;
    }
    // DrawImageClock takes top before left, so p.y is passed before p.x.
    DrawImageClock(target, background, settings, params, localTime, p.y, p.x);
    return m_rects;
}

const TBitmap32& TClockPanel::dial(const TBitmap32& background, const TSettings& settings,
                                   const TImageClockParams& params, int size, double localTime) {
    // The cache key also holds hour:minute, without padding. 09:05 gives "9:5" and 09:50 gives
    // "9:50", so the dial is rebuilt once a minute.
    const TCivilTime now = TLocalTime::FromSerial(localTime).Civil();
    // The hour and minute hands stand still for a minute: they belong to the dial.
    const std::string key = params.faceImage + "#" + std::to_string(params.style) + "#" +
                            std::to_string(params.handColor) + "#" +
                            std::to_string(params.handReduction) + "#" +
                            std::to_string(settings.FClockHandThickness) + "#" +
                            std::to_string(settings.FClockShowArrows) + "#" +
                            std::to_string(now.hour) + ":" + std::to_string(now.minute);
    TDialCache& c = m_cache;
    // Besides the key, the cache depends on the day, because of the date window, and on the
    // background's address and size. BackgroundChanged clears valid when the same bitmap's pixels
    // change in place.
    if (c.valid && c.face == key && c.size == size && c.day == now.day &&
        c.background == &background && c.backgroundWidth == background.width() &&
        c.backgroundHeight == background.height())
        return c.dial;

    // Marking the cache invalid first means a rebuild that throws part-way cannot later be
    // returned as a finished dial.
    c.valid = false;
    c.dial.setSize(size, size);
    // The dial starts opaque black, so any area the background does not reach stays black under
    // the face.
    c.dial.clear(0xFF000000);
    // The background holds the picture under the clock at its top-left (TClockRects::background
    // starts at 0, 0), so copying from (0, 0) lines it up with the face.
    CopyTopLeft(background, c.dial);
    if (m_faceName != params.faceImage || m_faceBytes.empty()) {
        m_faceBytes = LoadNamedImageBytes(params.faceImage);
        m_faceName = params.faceImage;
    }
    PreparePngStream(m_faceBytes, size, size, false).drawTo(c.dial, 0, 0);

    if (settings.FClockShowDate) {
        const double scale = settings.FClockScaleFactor;
        const TFaceLayout& layout = FaceLayout(params.style);
        const TRect& w = layout.dateWindow;
        const TRect window{s(w.left, settings), s(w.top, settings), s(w.right, settings),
                           s(w.bottom, settings)};
        // The font size scales with the clock factor: 12 points at scale 1, or 9 for style 3's
        // smaller well. At scale 1.5, style 1 gets 18.
        const TPanelFont font{settings.FPanelFontName,
                              RoundHalfEven(scale * (params.style == 3 ? 9 : 12)), false, false};
        if (params.style == 3)
            DrawPngNamed("LHWELLW", c.dial, s(175, settings), s(122, settings), s(26, settings),
                         s(26, settings), false);
        // The user's date offsets are added unscaled and move only the day number. The box and
        // weekday tab below stay at the layout's window.
        const TRect moved{
            window.left + settings.FClockDateXOff, window.top + settings.FClockDateYOff,
            window.right + settings.FClockDateXOff, window.bottom + settings.FClockDateYOff};
        DrawShadowTextInRect(c.dial, font, moved, std::to_string(now.day), params.handColor,
                             NoShadow, haCenter, vaCenter, false);
        if (params.style != 3) {
            // A box round the day with a tab to its left that holds the weekday.
            const int L = window.left, T = window.top, R = window.right, B = window.bottom;
            const int tab = s(30, settings);
            // Nine points trace one closed outline: the tab's top edge at 7 pixels below the
            // window top, around the window box, then back along the tab's bottom 6 pixels above
            // the window bottom, ending at the first point.
            const QPointF points[9] = {{double(L - tab), double(T + s(7, settings))},
                                       {double(L), double(T + s(7, settings))},
                                       {double(L), double(T)},
                                       {double(R), double(T)},
                                       {double(R), double(B)},
                                       {double(L), double(B)},
                                       {double(L), double(B - s(6, settings))},
                                       {double(L - tab), double(B - s(6, settings))},
                                       {double(L - tab), double(T + s(7, settings))}};
            {
                // The block ends the QPainter before the weekday text is drawn into the dial.
                QImage image = c.dial.image();
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                QPen pen(ToQColor(params.handColor));
                pen.setWidthF(std::max(1, RoundHalfEven(scale * 1.25)));
                painter.setPen(pen);
                painter.drawPolyline(points, 9);
            }
            const TRect tabRect{L - tab, T + s(8, settings), L, B - s(6, settings)};
            const TPanelFont small{settings.FPanelFontName, RoundHalfEven(scale * 6), false, false};
            // kWeekdayTabs is indexed by now.weekday as 0..6 starting with Sunday.
            DrawShadowTextInRect(c.dial, small, tabRect, kWeekdayTabs[now.weekday],
                                 layout.weekdayColor, NoShadow, haCenter, vaCenter, false);
        }
    }
    // Alpha is forced before the hands are drawn. Only the hour and minute hands' antialiased
    // pixels may then carry partial alpha.
    MakeOpaque(c.dial);
    c.background = &background;
    c.backgroundWidth = background.width();
    c.backgroundHeight = background.height();
    const THands hands = Hands(settings, params, size);
    const double o = size / 2.0;
    const TRect all{0, 0, size, size};
    // The hour hand is 70 % of the minute hand's length and moves within the hour: at 09:30 it
    // stands at position 47.5.
    DrawClockHand(c.dial, params.handColor, hands.arrows, HourHandPosition(now.hour, now.minute),
                  0.7 * hands.length, hands.pen, o, o, hands.arrowFill, hands.arrow, hands.circle,
                  all);
    DrawClockHand(c.dial, params.handColor, hands.arrows, now.minute, hands.length, hands.pen, o, o,
                  hands.arrowFill, hands.arrow, hands.circle, all);

    c.face = key;
    c.size = size;
    c.day = now.day;
    c.valid = true;
    // The generation changes on every rebuild, which tells DrawImageClock that the copy of the
    // dial already on the target is stale.
    ++c.generation;
    return c.dial;
}

TClockPanel::THands TClockPanel::Hands(const TSettings& settings, const TImageClockParams& params,
                                       int size) const {
    // The length of the minute and second hands for a 240-pixel face with handReduction 10 is 0.37
    // * 240 - 10 = 78.8.
    return {0.37 * size - params.handReduction,
            RoundHalfEven(double(settings.FClockHandThickness) * settings.FClockScaleFactor),
            settings.FClockShowArrows,
            s(10, settings),
            s(7, settings),
            FaceLayout(params.style).arrowFill};
}

std::vector<TRect> TClockPanel::handRects(const TSettings& settings,
                                          const TImageClockParams& params, const TRect& face,
                                          double localTime) const {
    const int S = face.width();
    const TCivilTime now = TLocalTime::FromSerial(localTime).Civil();
    const double ox = face.left + S / 2.0, oy = face.top + S / 2.0;
    const THands hands = Hands(settings, params, S);
    const double G = hands.length;
    // Square caps, arrow heads, tail circles, their outlines and antialiasing all stay
    // within this margin around the line from tip to tail.
    const int margin = std::max({1, hands.arrow, hands.circle}) + 4;
    auto around = [&](double position, double length) {
        const THandGeometry g = ClockHandGeometry(position, length, ox, oy);
        return TRect{int(std::floor(std::min(g.tipX, g.tailX))) - margin,
                     int(std::floor(std::min(g.tipY, g.tailY))) - margin,
                     int(std::ceil(std::max(g.tipX, g.tailX))) + margin,
                     int(std::ceil(std::max(g.tipY, g.tailY))) + margin};
    };
    // This bounds the hub DrawImageClock paints. For S = 240, 0.4 * 240 * 0.85 * 0.125 = 10.2
    // gives 11 + 4 = 15, a 30-pixel square, while the drawn hub's radius is about 4.
    const int hub = int(std::ceil(std::max(4.0, 0.4 * S * 0.85 * 0.125))) + 4;
    const int cx = face.left + S / 2, cy = face.top + S / 2;
    // Only the second hand and the hub are listed. The hour and minute hands live in the dial,
    // which is copied whole whenever it changes.
    return {around(now.second, G), TRect{cx - hub, cy - hub, cx + hub, cy + hub}};
}

void TClockPanel::DrawImageClock(TBitmap32& target, const TBitmap32& background,
                                 const TSettings& settings, const TImageClockParams& params,
                                 double localTime, int top, int left) {
    if (m_faceName != params.faceImage || m_faceBytes.empty()) {
        m_faceBytes = LoadNamedImageBytes(params.faceImage);
        m_faceName = params.faceImage;
    }
    // Only the face width is read: the dial is square, S x S.
    const int S = s(PngHeaderSize(m_faceBytes).width, settings);
    if (S <= 0) {
        m_rects = {};
        return;
    }

    // Keep the face inside the window.
    const double half = S / 2.0;
    double cx = left + half, cy = top + half;
    // The centre is pulled back when the face would pass the right or bottom edge. On an 800-wide
    // target with S = 240 and left = 700, cx goes from 820 to 680, so r spans 560..800.
    if (cx + half >= target.width())
        cx = target.width() - half;
    if (cy + half >= target.height())
        cy = target.height() - half;
    TRect r{RoundHalfEven(cx - half), RoundHalfEven(cy - half), RoundHalfEven(cx + half),
            RoundHalfEven(cy + half)};
    auto shift = [&r](int dx, int dy) {
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    };
    // Whole-pixel shifts follow. The right and bottom checks run last, so a face larger than the
    // target ends flush with the right or bottom edge.
    if (r.left < 0)
        shift(-r.left, 0);
    if (r.top < 0)
        shift(0, -r.top);
    if (r.right > target.width())
        shift(target.width() - r.right, 0);
    if (r.bottom > target.height())
        shift(0, target.height() - r.bottom);
    m_rects = {r, {0, 0, S, S}};

    const TBitmap32& face = dial(background, settings, params, S, localTime);
    // The dial is fetched first, because a rebuild bumps the generation this test compares.
    const bool onlyHands = m_hands.target == &target && m_hands.targetWidth == target.width() &&
                           m_hands.targetHeight == target.height() && m_hands.face == r &&
                           m_hands.dialGeneration == m_cache.generation;
    // An unchanged target, face rectangle and dial generation means only last second's hand and
    // hub need erasing. They are erased by copying those rectangles back from the dial.
    if (onlyHands) {
        // The rest of the face is still on the target from the last second.
        for (const TRect& d : m_hands.dirty)
            CopyDialRect(face, r, d, target);
    } else {
        face.drawTo(target, r.left, r.top);
    }
    // The rectangles for this second's hand and hub are stored before drawing them, so the next
    // call knows what to restore.
    m_hands = {&target, target.width(),     target.height(),
               r,       m_cache.generation, handRects(settings, params, r, localTime)};

    const TCivilTime now = TLocalTime::FromSerial(localTime).Civil();
    const THands hands = Hands(settings, params, S);
    // The second hand is always 1 pixel wide and clipped to the face rectangle, so it never marks
    // the target outside r.
    DrawClockHand(target, params.secondHandColor, hands.arrows, now.second, hands.length, 1,
                  r.left + S / 2.0, r.top + S / 2.0, hands.arrowFill, hands.arrow, hands.circle, r);

    // The hub radius is 0.4 of the same k that handRects uses, with at least 2 pixels.
    const double k = std::max(4.0, 0.4 * S * 0.85 * 0.125);
    const double hub = std::max(2.0, 0.4 * k);
    const TRect hubRect{r.left + RoundHalfEven(S / 2.0 - hub), r.top + RoundHalfEven(S / 2.0 - hub),
                        r.left + RoundHalfEven(S / 2.0 + hub),
                        r.top + RoundHalfEven(S / 2.0 + hub)};
    DrawEllipsePanel(target, hubRect, kHubColor, kHubColor, 1.25);
    DrawEllipseOutline(target, hubRect, params.style == 2 ? 0xFF62B5CA : 0xFF000000, 2);
}

TClockPanelTime ClockPanelTime(double localTime, bool time24) {
    const TCivilTime now = TLocalTime::FromSerial(localTime).Civil();
    // ClockText is asked for the 24-hour form only when time24 is set. The 12-hour form carries a
    // blank and suffix.
    TClockPanelTime t{ClockText(now, {.time24 = time24}), {}};
    // The suffix is the two characters after the blank; the blank and suffix leave the time.
    if (const size_t space = t.time.find(' '); space != std::string::npos) {
        // "9:05 AM" has its blank at index 4: the suffix is "AM", and erase(4, 3) leaves "9:05".
        t.suffix = t.time.substr(space + 1, 2);
        t.time.erase(space, 3);
    }
    return t;
}

TClockRects TClockPanel::DrawClockPanel(TBitmap32& target, const TSettings& settings, bool measure,
                                        double localTime, const TPlacementArea& area) {
    const TPanelStyle style = ResolvePanelStyle(settings, TPanelKind::Clock);
    // The small font height is 23 at scale 1. At scale 1.5, 34.5 rounds to 34, so the time font is
    // 68.
    const int V = RoundHalfEven(settings.FClockScaleFactor * 23);
    const TPanelFont small{style.fontName, V, false, false};
    const TPanelFont large{style.fontName, 2 * V, false, false};

    const auto [time, suffix] = ClockPanelTime(localTime, settings.FShowTime24);
    const std::string date =
        NetFormatDateTime(TLocaleDates::Current().LongDatePattern(), true, localTime);

    // Measured on every pass: a longer date later in the run (a Wednesday in September after
    // a Monday in May) widens the panel instead of running out of it.
    const int w = MeasureTextWidth(" " + date + " ", small) + s(16, settings);
    const int h = MeasureTextHeight(time, large) + MeasureTextHeight(date, small);
    // measure is the placement pass, so only the measure pass searches among the frame's panels.
    const TPoint p = placeClock(w, h, settings, area, measure);
    m_rects = {{p.x, p.y, p.x + w, p.y + h}, {0, 0, w, h}};
    if (measure)
        return m_rects;

    const TRect& R = m_rects.screen;
    DrawRoundRectPanel(target, R, style.outlineColor, style.fillColor, 5, 1.25);
    const int textX = p.x + s(8, settings);
    DrawShadowText(target, large, textX, p.y, time, style.textColor, style.shadowColor);
    if (!suffix.empty())
        DrawShadowText(target, small, textX + MeasureTextWidth(time, large) + s(4, settings),
                       p.y + s(1, settings) + FontAscent(large) - FontAscent(small), suffix,
                       style.textColor, style.shadowColor);
    // The date is centred along the panel's bottom, raised 6 scaled pixels off the border.
    DrawShadowTextInRect(target, small, R, date, style.textColor, style.shadowColor, haCenter,
                         vaBottom, false, 0, -s(6, settings));
    return m_rects;
}

} // namespace zonara
