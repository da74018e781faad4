/*
 * Lays out and draws the calendar's month blocks. CalendarOffsets chooses the month offsets to
 * show, Arrange maps them to grid cells, and LayoutMonths turns those cells and the measured block
 * sizes into positions on one monitor. TCalendarPanel::DrawCalendar builds a key from every
 * setting and piece of geometry the picture depends on. When that key changes, buildLayer measures
 * all seven offsets with DrawMonth, lays the shown months out, asks the panel stack how far to
 * shift them, sizes a transparent layer to fit and draws the months into it. Each call then
 * reports the drawn bounds to the stack and blends the cached layer onto the target, and holiday
 * answers are cached until the local date changes.
 */
#include "render/CalendarPanel.h"

#include "platform/LocaleDates.h"
#include "platform/Translations.h"
#include "render/CalendarMath.h"
#include "render/DpiScale.h"
#include "render/PanelColors.h"
#include "render/PanelStack.h"
#include "render/PanelText.h"
#include "render/PanelTime.h"
#include "render/Shapes.h"

#include <algorithm>
#include <clocale>
#include <cmath>

namespace zonara {

namespace {

// Weekday (0 = Sunday) of each column of the weekday row; index 0 is the week-number column.
constexpr int kSundayFirst[8] = {-1, 0, 1, 2, 3, 4, 5, 6};
// In Monday-first order, Sunday (weekday 0) takes the last column.
constexpr int kMondayFirst[8] = {-1, 1, 2, 3, 4, 5, 6, 0};
// The week-number column's heading ("No." in English).
constexpr const char* kWeekNumberHeader = QT_TRANSLATE_NOOP("CalendarPanel", "No");

// Under the default rounding mode std::nearbyint sends halves to the even neighbour: 2.5 gives 2
// and 3.5 gives 4.
int RoundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Row and column of a block in the arrangement, before any pixel sizes are known.
struct TGridCell {
    int row = 0;
    int col = 0;
};

// Grid cells of the shown blocks, in offset order.
std::vector<TGridCell> Arrange(const std::vector<int>& offsets, int style, int corner) {
    const int n = static_cast<int>(offsets.size());
    std::vector<TGridCell> cells(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Style 1 puts every block in one row and style 2 in one column. Otherwise four blocks
        // form a 2x2 grid, six form two rows of three, and any other count starts as one row; a
        // count of three is then rearranged below.
        if (style == 1)
            cells[size_t(i)] = {0, i};
        else if (style == 2)
            cells[size_t(i)] = {i, 0};
        else if (n == 4)
            cells[size_t(i)] = {i / 2, i % 2};
        else if (n == 6)
            cells[size_t(i)] = {i / 3, i % 3};
        else
            cells[size_t(i)] = {0, i};
    }
    // Every three-block option ({0, 1, 2} and {-1, 0, 1}) contains offset 0, so others always
    // holds exactly two offsets. For {-1, 0, 1} at corner 0, the current month goes to (0, 0), -1
    // to (1, 0) below it and 1 to (0, 1) to its right.
    if (style != 1 && style != 2 && n == 3) {
        // The current month in the corner, a and c (the other two in offset order) beside it.
        const auto at = [&](int offset) -> TGridCell& {
            // Converts an offset into its index in offsets; it relies on the offset being present,
            // which holds for 0 and for both entries of others.
            return cells[size_t(std::find(offsets.begin(), offsets.end(), offset) -
                                offsets.begin())];
        };
        std::vector<int> others;
        for (int o : offsets)
            if (o != 0)
                others.push_back(o);
        TGridCell& current = at(0);
        TGridCell& a = at(others[0]);
        TGridCell& c = at(others[1]);
        switch (corner) {
        case 1: // a to its left, c below it
            a = {0, 0}, current = {0, 1}, c = {1, 1};
            break;
        case 2: // a above it, c to its right
            a = {0, 0}, current = {1, 0}, c = {1, 1};
            break;
        case 3: // a to its left, c above it
            a = {1, 0}, current = {1, 1}, c = {0, 1};
            break;
        default: // a below it, c to its right
            current = {0, 0}, a = {1, 0}, c = {0, 1};
            break;
        }
    }
    return cells;
}

} // namespace

// Options 1 and 2 add the next or the previous month, 3 and 4 show three months, 5 shows four and
// 6 shows six. Any other value shows only the current month.
std::vector<int> CalendarOffsets(int monthsOption) {
    switch (monthsOption) {
    case 1:
        return {0, 1};
    case 2:
        return {-1, 0};
    case 3:
        return {0, 1, 2};
    case 4:
        return {-1, 0, 1};
    case 5:
        return {0, 1, 2, 3};
    case 6:
        return {0, 1, 2, 3, 4, 5};
    default:
        return {0};
    }
}

std::vector<TBlockPosition> LayoutMonths(int monthsOption, int style, int corner,
                                         const std::array<TBlockSize, kMonthOffsets>& sizes,
                                         int margin, int monitorWidth, int monitorHeight) {
    const std::vector<int> offsets = CalendarOffsets(monthsOption);
    const std::vector<TGridCell> cells = Arrange(offsets, style, corner);
    const size_t n = offsets.size();
    // Maps the i-th shown offset to its entry in sizes: offset -1 is index 0 and offset 5 is index
    // 6.
    auto size = [&](size_t i) {
        return sizes[size_t(offsets[i] - kFirstMonthOffset)];
    };
    // The grid's extent is one more than the largest row and column index used by any cell.
    int rows = 0, cols = 0;
    for (const TGridCell& c : cells) {
        rows = std::max(rows, c.row + 1);
        cols = std::max(cols, c.col + 1);
    }
    // Corner codes 1 and 3 are right-hand corners; 2 and 3 are bottom corners.
    const bool right = corner == 1 || corner == 3;
    const bool bottom = corner == 2 || corner == 3;

    // Columns: as wide as their widest block; blocks start at their column's left.
    std::vector<int> colWidth(size_t(cols), 0), colLeft(size_t(cols), 0);
    for (size_t i = 0; i < n; ++i)
        colWidth[size_t(cells[i].col)] = std::max(colWidth[size_t(cells[i].col)], size(i).width);
    // Right-hand corners fill columns from the right edge inwards. With a width of 1920, a margin
    // of 10 and column widths 200 and 300, column 1 starts at 1910 - 300 = 1610 and column 0 at
    // 1600 - 200 = 1400.
    if (right) {
        int edge = monitorWidth - margin;
        for (int c = cols - 1; c >= 0; --c) {
            colLeft[size_t(c)] = edge - colWidth[size_t(c)];
            edge = colLeft[size_t(c)] - margin;
        }
    } else {
        int edge = margin;
        for (int c = 0; c < cols; ++c) {
            colLeft[size_t(c)] = edge;
            edge += colWidth[size_t(c)] + margin;
        }
    }

    std::vector<TBlockPosition> result(n);
    for (size_t i = 0; i < n; ++i)
        result[i] = {offsets[i], colLeft[size_t(cells[i].col)], 0};

    // Only the four- and six-block corner grids align whole rows. Rows, columns and the
    // three-block L fall through to per-column stacking, so each column's blocks sit directly
    // under one another regardless of how tall the blocks in other columns are.
    const bool grid = style != 1 && style != 2 && (n == 4 || n == 6);
    if (grid) {
        // Rows as tall as their tallest block; blocks start at their row's top.
        std::vector<int> rowHeight(size_t(rows), 0), rowTop(size_t(rows), 0);
        for (size_t i = 0; i < n; ++i)
            rowHeight[size_t(cells[i].row)] =
                std::max(rowHeight[size_t(cells[i].row)], size(i).height);
        // Bottom corners place the last row against the bottom edge and work upwards.
        if (bottom) {
            int edge = monitorHeight - margin;
            for (int r = rows - 1; r >= 0; --r) {
                rowTop[size_t(r)] = edge - rowHeight[size_t(r)];
                edge = rowTop[size_t(r)] - margin;
            }
        } else {
            int edge = margin;
            for (int r = 0; r < rows; ++r) {
                rowTop[size_t(r)] = edge;
                edge += rowHeight[size_t(r)] + margin;
            }
        }
        for (size_t i = 0; i < n; ++i)
            result[i].y = rowTop[size_t(cells[i].row)];
        return result;
    }

    // Stacks: each column's blocks follow one another a margin apart from the corner's edge,
    // so side-by-side blocks share their top (top corners) or their bottom (bottom corners).
    for (int c = 0; c < cols; ++c) {
        // Indices of the blocks in column c; sorting them by row gives their top-to-bottom order.
        std::vector<size_t> column;
        for (size_t i = 0; i < n; ++i)
            if (cells[i].col == c)
                column.push_back(i);
        std::sort(column.begin(), column.end(),
                  [&](size_t a, size_t b) { return cells[a].row < cells[b].row; });
        // For bottom corners the column is walked from its lowest block upwards, so that block
        // touches the edge margin.
        if (bottom) {
            int edge = monitorHeight - margin;
            for (auto it = column.rbegin(); it != column.rend(); ++it) {
                result[*it].y = edge - size(*it).height;
                edge = result[*it].y - margin;
            }
        } else {
            int edge = margin;
            for (size_t i : column) {
                result[i].y = edge;
                edge += size(i).height + margin;
            }
        }
    }
    return result;
}

bool CalendarWeekStartsMonday(const TSettings& settings) {
    return settings.FCalFirstDayOfWeekIsMonday || settings.FCalShowWeekNos;
}

TMonthGrid MonthGrid(int todayYear, int todayMonth, int todayDay, int offset, bool mondayFirst) {
    TMonthGrid g;
    // Counting months from year 0 lets the offset cross year boundaries: month 1 with offset -1
    // gives year * 12 - 1, which is month 12 of the year before.
    const int index = todayYear * 12 + (todayMonth - 1) + offset;
    g.year = index / 12;
    g.month = index % 12 + 1;
    g.mondayFirst = mondayFirst;
    g.first = FirstWeekdayOfMonth(g.year, g.month, mondayFirst);
    g.days = DaysInMonth(g.month, g.year);
    // This is the inverse of dayAt: with first = 3, day 1 falls in cell 1 + 3 - 2 = 2. Other
    // months keep -1, which matches no cell.
    if (offset == 0)
        g.todayCell = todayDay + g.first - 2;
    return g;
}

TCalendarPanel::TCalendarPanel(int ppi, THolidayQuery holidays)
    : m_ppi(ppi), m_query(std::move(holidays)) {}

const std::bitset<32>& TCalendarPanel::holidaysOf(const std::string& country,
                                                  const std::string& county, int year, int month) {
    // A cache hit returns the stored set without calling the query at all.
    const auto key = std::make_tuple(country, county, year, month);
    if (const auto it = m_holidays.find(key); it != m_holidays.end())
        return it->second;
    std::bitset<32> days;
    // Without a query function, an empty set is cached, so every day counts as a non-holiday.
    if (m_query)
        for (int d = 1; d <= DaysInMonth(month, year); ++d) {
            ++m_queries;
            // Bit d stands for day d; bit 0 is never set, and 32 bits cover days 1 to 31.
            days[size_t(d)] = m_query(country, county, year, month, d);
        }
    // The returned reference points into a std::map node, which later insertions do not move. It
    // stays valid until DrawCalendar clears the cache.
    return m_holidays.emplace(key, days).first->second;
}

namespace {

// front() requires at least one rect; both callers check for that first (m_drawn is non-empty, or
// layout has at least one entry).
TRect BoundsOf(const std::vector<TRect>& rects) {
    TRect b = rects.front();
    for (const TRect& r : rects)
        b = {std::min(b.left, r.left), std::min(b.top, r.top), std::max(b.right, r.right),
             std::max(b.bottom, r.bottom)};
    return b;
}

// Everything the drawn months depend on besides the day.
std::string LayerKey(const TSettings& s, double date, const TPlacementArea& area, int ppi,
                     int targetWidth, int targetHeight) {
    const TPanelStyle style = ResolvePanelStyle(s, TPanelKind::Calendar);
    // Passing nullptr only reads the current LC_TIME locale, so a locale switch changes the key
    // and rebuilds the month names and initials.
    const char* locale = std::setlocale(LC_TIME, nullptr);
    std::string key = std::to_string(date) + "|" + std::to_string(ppi) + "|" +
                      std::to_string(targetWidth) + "x" + std::to_string(targetHeight) + "|" +
                      std::to_string(area.desktopLeft) + "," + std::to_string(area.desktopWidth) +
                      "," + std::to_string(area.primaryHeight) + "|" + (locale ? locale : "") +
                      "|" + style.fontName + "|" + s.FCalHolidaysCountry + "|" +
                      s.FCalHolidaysCounty;
    for (const TMonitorSize& m : area.monitors)
        key += "|" + std::to_string(m.width) + "x" + std::to_string(m.height);
    // The scale factor is rounded to millionths so that a double can take part in the integer
    // list.
    for (const long long v : {(long long)s.FDrawCalendar,
                              (long long)s.FCalMonths,
                              (long long)s.FCalStyle,
                              (long long)s.FCalSide,
                              (long long)s.FCalMonIdx,
                              (long long)s.FCalCalXOff,
                              (long long)s.FCalCalYOff,
                              (long long)s.FCalHdrXOff,
                              (long long)s.FCalHdrYOff,
                              (long long)std::llround(s.FCalScaleFactor * 1e6),
                              (long long)s.FCalWidthScale,
                              (long long)s.FCalHeightScale,
                              (long long)s.FCalFirstDayOfWeekIsMonday,
                              (long long)s.FCalShowWeekNos,
                              (long long)s.FCalWeekendFontColor,
                              (long long)s.FCalWeekendFontShadowColor,
                              (long long)s.FCalCircEnabled,
                              (long long)s.FCalCircFill,
                              (long long)s.FCalCircXOff,
                              (long long)s.FCalCircYOff,
                              (long long)s.FCalCircColor,
                              (long long)s.FCalRectEnabled,
                              (long long)s.FCalRectFill,
                              (long long)s.FCalRectXOff,
                              (long long)s.FCalRectYOff,
                              (long long)s.FCalRectColor,
                              (long long)style.textColor,
                              (long long)style.shadowColor,
                              (long long)style.fillColor,
                              (long long)style.outlineColor})
        key += "|" + std::to_string(v);
    return key;
}

} // namespace

void TCalendarPanel::DrawCalendar(TBitmap32& target, const TSettings& settings, double today,
                                  const TPlacementArea& area) {
    // The holiday answers change at most once a day.
    const double date = std::floor(today);
    // A new local date empties the holiday cache, so holidays are asked for again at most once per
    // day.
    if (date != m_holidayDay) {
        m_holidays.clear();
        m_holidayDay = date;
    }
    std::string key = LayerKey(settings, date, area, m_ppi, target.width(), target.height());
    // The rects of panels already stacked in this corner and monitor are part of the key, because
    // they decide m_stackShift.
    if (area.stack)
        for (const TRect& r : area.stack->at(settings.FCalSide, settings.FCalMonIdx))
            key += "|" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                   std::to_string(r.right) + "," + std::to_string(r.bottom);
    // When the key is unchanged the previous layer, m_drawn and m_layerAt are reused as they are.
    if (key != m_layerKey) {
        buildLayer(settings, today, area, target.width(), target.height());
        m_layerKey = key;
    }
    // The bounds are entered on every call, including calls that reuse the layer, so panels placed
    // after the calendar still stack past it. m_drawn is empty when the calendar is off.
    if (area.stack && !m_drawn.empty())
        area.stack->enter(BoundsOf(m_drawn), settings.FCalSide, settings.FCalMonIdx);
    // When the calendar is off, the layer was left at size 0 and nothing is blended.
    if (settings.FDrawCalendar)
        m_layer.drawTo(target, m_layerAt.x, m_layerAt.y);
}

void TCalendarPanel::buildLayer(const TSettings& settings, double today, const TPlacementArea& area,
                                int targetWidth, int targetHeight) {
    // The margin is 10 pixels, scaled by FCalScaleFactor and the DPI.
    const int margin = ScaleByDpiFactor(10, settings.FCalScaleFactor, m_ppi);
    // FCalMonIdx 1 selects monitor 0, 2 selects monitor 1 and any other value selects monitor 2. A
    // missing monitor counts as 0 x 0.
    const int row = settings.FCalMonIdx == 1 ? 0 : settings.FCalMonIdx == 2 ? 1 : 2;
    const TMonitorSize monitor =
        row < int(area.monitors.size()) ? area.monitors[size_t(row)] : TMonitorSize{};

    // All seven offsets are measured, so m_blocks holds a size for whichever offsets the months
    // option shows.
    for (int offset = kFirstMonthOffset; offset <= kLastMonthOffset; ++offset)
        DrawMonth(m_layer, settings, today, offset, true, {}, area);
    // DrawMonth appends to m_drawn and the layer may be left unused, so both are reset before any
    // early return.
    m_drawn.clear();
    m_layer.setSize(0, 0);
    if (!settings.FDrawCalendar)
        return;
    std::array<TBlockSize, kMonthOffsets> sizes{};
    for (size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = m_blocks[i].size;
    const std::vector<TBlockPosition> layout =
        LayoutMonths(settings.FCalMonths, settings.FCalStyle, settings.FCalSide, sizes, margin,
                     monitor.width, monitor.height);

    // Past the panels before it in its corner, as one block.
    m_stackShift = 0;
    // blockOrigin adds m_stackShift, which was just reset, so these bounds are the unshifted
    // positions; the shift is the distance the stack moves their top.
    if (area.stack && !layout.empty()) {
        std::vector<TRect> blocks;
        for (const TBlockPosition& p : layout) {
            const TPoint o = blockOrigin(settings, p.offset, {p.x, p.y}, area);
            const TBlockSize& size = m_blocks[size_t(p.offset - kFirstMonthOffset)].size;
            blocks.push_back({o.x, o.y, o.x + size.width, o.y + size.height});
        }
        const TRect bounds = BoundsOf(blocks);
        m_stackShift =
            area.stack->place(bounds, settings.FCalSide, settings.FCalMonIdx, margin, area).top -
            bounds.top;
    }

    // The layer covers every block with room for the outlines and the marker offsets, cut
    // to the window.
    const int pad =
        4 + std::max({std::abs(settings.FCalHdrXOff), std::abs(settings.FCalHdrYOff),
                      std::abs(settings.FCalRectXOff), std::abs(settings.FCalRectYOff),
                      std::abs(settings.FCalCircXOff), std::abs(settings.FCalCircYOff)});
    // The extent starts inverted (left at targetWidth, right at 0) so the first block's min and
    // max set it. With no blocks it stays empty and the width check returns.
    TRect extent{targetWidth, targetHeight, 0, 0};
    for (const TBlockPosition& p : layout) {
        const TPoint o = blockOrigin(settings, p.offset, {p.x, p.y}, area);
        const TBlock& b = m_blocks[size_t(p.offset - kFirstMonthOffset)];
        extent.left = std::min(extent.left, o.x - pad);
        // The header band starts 2 pixels above the block's top.
        extent.top = std::min(extent.top, o.y - 2 - pad);
        extent.right = std::max(extent.right, o.x + std::max(b.size.width, b.body.right) + pad);
        // The body reaches rh / 8 + 1 pixels past the block's measured height, so its bottom
        // rather than the height bounds the extent.
        extent.bottom = std::max(extent.bottom, o.y + b.body.bottom + pad);
    }
    // After clipping to the window, a set of blocks lying wholly outside it leaves a zero or
    // negative size.
    extent = {std::max(extent.left, 0), std::max(extent.top, 0),
              std::min(extent.right, targetWidth), std::min(extent.bottom, targetHeight)};
    if (extent.width() <= 0 || extent.height() <= 0)
        return;
    m_layer.setSize(extent.width(), extent.height());
    // A value of 0 makes every pixel transparent, and blend mode composites the drawn shapes and
    // text over them.
    m_layer.clear(0);
    m_layer.setDrawMode(TDrawMode::dmBlend);
    m_layerAt = {extent.left, extent.top};
    // m_shift turns window positions into layer positions during the draw pass. Resetting it
    // afterwards makes later direct DrawMonth calls draw at window positions.
    m_shift = m_layerAt;
    for (const TBlockPosition& p : layout)
        DrawMonth(m_layer, settings, today, p.offset, false, {p.x, p.y}, area);
    m_shift = {};
}

// Computes a block's window position from its layout position. The x offset includes the
// FCalCalXOff setting and the widths of every monitor listed before the chosen one, and is then
// clamped between desktopLeft and desktopWidth. The y offset includes FCalCalYOff and the
// monitor's vertical span, and is clamped to that span. The stack shift is added last, after
// clamping.
TPoint TCalendarPanel::blockOrigin(const TSettings& s, int offset, TPoint layoutPosition,
                                   const TPlacementArea& area) const {
    const TBlock& block = m_blocks[size_t(offset - kFirstMonthOffset)];
    // Monitors stand side by side on a common bottom edge: the monitor's own rows start
    // H - MH below the window's top.
    const int row = s.FCalMonIdx == 1 ? 0 : s.FCalMonIdx == 2 ? 1 : 2;
    auto monitorAt = [&](int i) {
        return i < int(area.monitors.size()) ? area.monitors[size_t(i)] : TMonitorSize{};
    };
    int x = layoutPosition.x + s.FCalCalXOff;
    // Monitors before the chosen one stand to its left, so their widths move x into its columns.
    for (int i = 0; i < row; ++i)
        x += monitorAt(i).width;
    if (x < area.desktopLeft)
        x = area.desktopLeft;
    else if (x + block.size.width > area.desktopWidth)
        x = area.desktopWidth - block.size.width;
    const TMonitorSpan span = MonitorVerticalSpan(area, s.FCalMonIdx);
    int y = layoutPosition.y + s.FCalCalYOff + span.top;
    if (y < span.top)
        y = span.top;
    else if (y + block.size.height > span.bottom)
        y = span.bottom - block.size.height;
    // The stack shift is added after clamping, so a large shift can push the block past the span.
    return {x, y + m_stackShift};
}

void TCalendarPanel::DrawMonth(TBitmap32& target, const TSettings& s, double today, int offset,
                               bool measure, TPoint layoutPosition, const TPlacementArea& area) {
    const bool weekNumbers = s.FCalShowWeekNos;
    const bool mondayFirst = CalendarWeekStartsMonday(s);
    const TCivilTime now = TLocalTime::FromSerial(today).Civil();
    const TMonthGrid grid = MonthGrid(now.year, now.month, now.day, offset, mondayFirst);

    const TPanelStyle style = ResolvePanelStyle(s, TPanelKind::Calendar);
    const TColor32 weekendText = SettingsColorToColor32(s.FCalWeekendFontColor);
    const TColor32 weekendShadow = ShadowColorOf(s.FCalWeekendFontShadowColor);
    const TPanelFont font{style.fontName, RoundHalfEven(s.FCalScaleFactor * 12), false, false};
    TPanelFont italic = font;
    italic.italic = !italic.italic;

    // Row height comes from the height of "Ay" scaled by FCalHeightScale percent: a height of 16
    // at 100 gives rh = 16 and a gap B of 8.
    const int rh = RoundHalfEven(PreciseTextHeight("Ay", font) * s.FCalHeightScale / 100.0);
    const int B = rh / 2;
    // Each of the seven day columns is twice as wide as "99": a width of 14 at 100 percent gives
    // W7 = 196 and cw = 28.
    const int W7 = RoundHalfEven(PreciseTextWidth("99", font) * 14 * s.FCalWidthScale / 100.0);
    const int cw = W7 / 7;
    // The week-number column adds one more cell width to the block.
    const int W = weekNumbers ? W7 + cw : W7;
    const int columns = weekNumbers ? 8 : 7;
    TBlock& block = m_blocks[size_t(offset - kFirstMonthOffset)];

    if (measure) {
        // The height is the header row, the weekday row, the gap B and one row per grid week. With
        // rh = 16, B = 8 and 5 week rows it is 32 + 8 + 80 = 120, and the body starts at rh + B =
        // 24.
        const int height = 2 * rh + B + grid.rows() * rh;
        block.size = {W, height};
        block.body = {0, rh + B, columns * cw, height + rh / 8 + 1};
        return;
    }

    // The origin is in window coordinates; m_drawn records it before the layer shift is
    // subtracted.
    const TPoint origin = blockOrigin(s, offset, layoutPosition, area);
    m_drawn.push_back({origin.x, origin.y, origin.x + W, origin.y + block.size.height});
    // Drawn where the block stands, less the layer's position while drawing into the layer.
    const int x = origin.x - m_shift.x, y = origin.y - m_shift.y;

    // Header band and its text.
    DrawRoundRectPanel(
        target,
        {x, y - 2, x + columns * cw, y + rh + 2 + ScaleByDpiFactor(3, s.FCalScaleFactor, m_ppi)},
        style.outlineColor, style.fillColor, 5, 1);
    const TLocaleDates& locale = TLocaleDates::Current();
    TCivilTime shown = now;
    shown.year = grid.year;
    shown.month = grid.month;
    const std::string header = locale.CalendarTitle(shown, offset == 0);
    // The title is centred across the whole width W, which includes the week-number column when
    // that column is shown.
    DrawShadowText(target, font, x + (W - PreciseTextWidth(header, font)) / 2 + s.FCalHdrXOff,
                   y + (rh - PreciseTextHeight(header, font)) / 2 + s.FCalHdrYOff + 2, header,
                   style.textColor, style.shadowColor);

    const TRect& b = block.body;
    DrawRoundRectPanel(target, {x + b.left, y + b.top, x + b.right, y + b.bottom},
                       style.outlineColor, style.fillColor, 5, 1);

    auto drawCentred = [&](const TPanelFont& f, int cellLeft, int cellTop, const std::string& text,
                           bool weekend) {
        DrawShadowText(target, f, cellLeft + (cw - PreciseTextWidth(text, f)) / 2 + s.FCalHdrXOff,
                       cellTop + s.FCalHdrYOff + 2, text, weekend ? weekendText : style.textColor,
                       weekend ? weekendShadow : style.shadowColor);
    };

    // Weekday initials; the two weekend columns in the weekend colours.
    const int* days = mondayFirst ? kMondayFirst : kSundayFirst;
    const int weekdayTop = y + rh + B;
    int column = 0;
    // The week-number heading at index 0 is drawn only when week numbers are on; column counts the
    // drawn cells separately from index.
    for (int index = weekNumbers ? 0 : 1; index <= 7; ++index, ++column) {
        const int left = x + column * cw;
        if (index == 0) {
            drawCentred(italic, left, weekdayTop,
                        platform::TranslateText("CalendarPanel", kWeekNumberHeader), true);
            continue;
        }
        // With Monday first, indices 6 and 7 are Saturday and Sunday. With Sunday first, the
        // weekend is index 1 (Sunday) and index 7 (Saturday).
        const bool weekend = mondayFirst ? index >= 6 : (index == 1 || index == 7);
        drawCentred(font, left, weekdayTop, locale.WeekdayInitial(days[index]), weekend);
    }

    // Holidays are only looked up when rectangles are enabled, so a disabled marker sends no
    // queries.
    const std::bitset<32>* holidays =
        s.FCalRectEnabled
            ? &holidaysOf(s.FCalHolidaysCountry, s.FCalHolidaysCounty, grid.year, grid.month)
            : nullptr;
    const TColor32 rectColor = SettingsColorToColor32(s.FCalRectColor);
    const TColor32 circleColor = SettingsColorToColor32(s.FCalCircColor);
    const int firstColumn = weekNumbers ? 1 : 0;
    for (int r = 0; r < grid.rows(); ++r) {
        // Day rows start below the header row, the weekday row and the gap, as in the measured
        // height.
        const int top = y + 2 * rh + B + r * rh;
        bool numbered = false;
        for (int c = 0; c < 7; ++c) {
            const int cell = r * 7 + c;
            // Cells before day 1 and after the month's last day give 0 and are left blank.
            const int d = grid.dayAt(cell);
            if (d == 0)
                continue;
            const int left = x + (firstColumn + c) * cw;
            // Each week row's number comes from the first real day in that row and is drawn in
            // column 0 at x.
            if (weekNumbers && !numbered) {
                numbered = true;
                drawCentred(italic, x, top, std::to_string(IsoWeekNumber(grid.year, grid.month, d)),
                            true);
            }
            // Bit d of the month's set marks day d as a holiday.
            if (holidays && (*holidays)[size_t(d)]) {
                const TRect box{left + 2 + s.FCalRectXOff, top + s.FCalRectYOff + 2,
                                left + cw - 2 + s.FCalRectXOff, top + rh + s.FCalRectYOff + 2};
                if (s.FCalRectFill)
                    DrawRoundRectPanel(target, box, style.textColor, rectColor, 25, 1);
                else
                    DrawRoundRectOutline(target, box, rectColor, 25, 1);
            }
            // Only the current month's grid has a todayCell that matches a cell.
            if (s.FCalCircEnabled && cell == grid.todayCell) {
                const TRect ring{left + 2 + s.FCalCircXOff, top + s.FCalCircYOff + 2,
                                 left + cw - 2 + s.FCalCircXOff, top + rh + s.FCalCircYOff + 2};
                if (s.FCalCircFill)
                    DrawEllipsePanel(target, ring, style.textColor, circleColor, 1.3);
                else
                    DrawEllipseOutline(target, ring, circleColor, 1.3);
            }
            // c is the 0-based day column: with Monday first, columns 5 and 6 are Saturday and
            // Sunday.
            const bool weekend = mondayFirst ? c >= 5 : (c == 0 || c == 6);
            drawCentred(font, left, top, std::to_string(d), weekend);
        }
    }
}

} // namespace zonara
