/*
 * Records the panels placed in the current frame by place (corner or centre) and row. It moves a
 * new panel past the entered ones it would overlap. stack is place followed by enter. clear
 * empties the list between frames, so panels of an earlier frame no longer push new ones aside.
 */
#include "render/PanelStack.h"

#include "render/PanelPlacement.h"

#include <algorithm>

namespace zonara {

namespace {

int PlaceOf(int position) {
    // Any position outside 0..3 is the centre, as in PlacePanel.
    return position >= 0 && position <= 3 ? position : 4;
}

int RowOf(int monitor) {
    return monitor == 1 ? 0 : monitor == 2 ? 1 : 2;
}

bool Overlap(const TRect& a, const TRect& b) {
    // Strict comparisons: panels that only touch at an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TRect MovedTo(const TRect& r, int top) {
    return {r.left, top, r.right, top + r.height()};
}

} // namespace

TRect TPanelStack::stack(const TRect& rect, int position, int monitor, int gap,
                         const TPlacementArea& area) {
    const TRect r = place(rect, position, monitor, gap, area);
    enter(r, position, monitor);
    return r;
}

TRect TPanelStack::place(const TRect& rect, int position, int monitor, int gap,
                         const TPlacementArea& area) const {
    const int place = PlaceOf(position), row = RowOf(monitor);
    const bool upwards = place == 2 || place == 3;
    TRect r = rect;
    // Each pass moves past one panel in the way; the ones passed stay behind.
    for (size_t pass = 0; pass <= m_entries.size(); ++pass) {
        const auto blocking =
            std::find_if(m_entries.begin(), m_entries.end(), [&](const TEntry& e) {
                return e.place == place && e.row == row && Overlap(e.rect, r);
            });
        if (blocking == m_entries.end())
            break;
        // Example: a blocking panel spanning 900..1000, gap 4 and an 80-high panel: moving upwards
        // it lands at 816..896, moving downwards at 1004..1084.
        r = MovedTo(r,
                    upwards ? blocking->rect.top - gap - r.height() : blocking->rect.bottom + gap);
    }
    // More panels than the monitor holds: the last ones stop at its edge.
    const TMonitorSpan span = MonitorVerticalSpan(area, monitor);
    // The clamp keeps the panel inside the span, though it may then stand over panels it had
    // passed.
    if (r.top < span.top)
        r = MovedTo(r, span.top);
    else if (r.bottom > span.bottom)
        r = MovedTo(r, span.bottom - r.height());
    return r;
}

void TPanelStack::enter(const TRect& rect, int position, int monitor) {
    m_entries.push_back({PlaceOf(position), RowOf(monitor), rect});
}

std::vector<TRect> TPanelStack::at(int position, int monitor) const {
    std::vector<TRect> rects;
    for (const TEntry& e : m_entries)
        if (e.place == PlaceOf(position) && e.row == RowOf(monitor))
            rects.push_back(e.rect);
    return rects;
}

} // namespace zonara
