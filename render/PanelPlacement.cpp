/*
 * Computes panel positions in window coordinates for monitors standing side by side on a common
 * bottom edge. PlacePanel puts a panel in its monitor's corner or centre and shifts it right by
 * the widths of the rows before it. It then shifts it down to the top of the monitor's vertical
 * span and clamps it. PlaceStackedPanel passes that result to the area's TPanelStack, which moves
 * it past panels already entered.
 */
#include "render/PanelPlacement.h"

#include "render/PanelStack.h"

#include <algorithm>

namespace zonara {

namespace {

// A row index past the table gives a 0 x 0 monitor.
TMonitorSize Row(const TPlacementArea& area, int index) {
    return index < static_cast<int>(area.monitors.size()) ? area.monitors[size_t(index)]
                                                          : TMonitorSize{};
}

int RowOf(int monitor) {
    // Monitor 1 is row 0, monitor 2 is row 1, anything else is row 2; TPanelStack keeps the same
    // mapping.
    return monitor == 1 ? 0 : monitor == 2 ? 1 : 2;
}

} // namespace

TMonitorSpan MonitorVerticalSpan(const TPlacementArea& area, int monitor) {
    // A monitor taller than the primary one reaches above it: the common bottom edge is the
    // tallest one's height below the window's top.
    int bottom = area.primaryHeight;
    for (const TMonitorSize& m : area.monitors)
        bottom = std::max(bottom, m.height);
    // Example: a primary height of 1080 and rows 1920x1080 and 1280x1024 give monitor 2 the span
    // 56..1080.
    return {bottom - Row(area, RowOf(monitor)).height, bottom};
}

TPoint PlaceStackedPanel(int w, int h, int position, int monitor, int offsetX, int offsetY,
                         int margin, int gap, const TPlacementArea& area) {
    const TPoint p = PlacePanel(w, h, position, monitor, offsetX, offsetY, margin, area);
    if (!area.stack)
        return p;
    const TRect r = area.stack->stack({p.x, p.y, p.x + w, p.y + h}, position, monitor, gap, area);
    return {r.left, r.top};
}

TPoint PlacePanel(int w, int h, int position, int monitor, int offsetX, int offsetY, int margin,
                  const TPlacementArea& area) {
    const int row = RowOf(monitor);
    const TMonitorSize m = Row(area, row);
    TPoint p;
    switch (position) {
    case 0:
        p = {margin, margin};
        break;
    case 1:
        p = {m.width - w - margin, margin};
        break;
    case 2:
        p = {margin, m.height - h - margin};
        break;
    case 3:
        p = {m.width - w - margin, m.height - h - margin};
        break;
    default:
        p = {(m.width - w) / 2, (m.height - h) / 2};
        break;
    }
    // Example: a 200 x 100 panel at position 3 on monitor 2, margin 10, rows 1920x1080 and
    // 1280x1024: x = 1280-200-10+1920 = 2990, and later y = 1024-100-10+56 = 970.
    for (int i = 0; i < row; ++i)
        p.x += Row(area, i).width;

    p.x += offsetX;
    // The right edge is compared with desktopWidth alone, which fits the window coordinates
    // placementArea gives, where desktopLeft is 0.
    if (p.x < area.desktopLeft)
        p.x = area.desktopLeft;
    else if (p.x + w > area.desktopWidth)
        p.x = area.desktopWidth - w;

    // Monitors stand on a common bottom edge: a shorter monitor starts further down.
    const TMonitorSpan span = MonitorVerticalSpan(area, monitor);
    p.y += span.top + offsetY;
    if (p.y < span.top)
        p.y = span.top;
    else if (p.y + h > span.bottom)
        p.y = span.bottom - h;
    return p;
}

} // namespace zonara
