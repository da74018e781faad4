/*
 * Builds the monitor table from the system's rectangles and decides where maps are drawn. The
 * constructor keeps up to three monitors as rows sorted by left edge, and mapTargets turns the
 * settings into window rectangles through inWindow. DrawMapLayer then draws one map per target,
 * straight into the window for a full-window target and through a scratch bitmap otherwise.
 */
#include "render/MonitorLayout.h"

#include "render/TimePanels.h"

#include <algorithm>
#include <utility>

namespace zonara {

namespace {

constexpr size_t kTableRows = 3;

// The union of all rectangles; an empty list gives a default TRect.
TRect Bounds(std::span<const TRect> rects) {
    if (rects.empty())
        return {};
    TRect b = rects.front();
    for (const TRect& r : rects) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

} // namespace

TMonitorLayout::TMonitorLayout(std::vector<TRect> monitors, int primaryIndex)
    : m_desktop(Bounds(monitors)) {
    // primaryIndex refers to the system's order, so its height is read before truncating and
    // sorting; an index outside the list leaves the height at 0.
    if (primaryIndex >= 0 && size_t(primaryIndex) < monitors.size())
        m_primaryHeight = monitors[size_t(primaryIndex)].height();
    // Only the first three in system order are kept and then sorted; the desktop bounds above
    // still include every monitor.
    monitors.resize(std::min(monitors.size(), kTableRows));
    std::stable_sort(monitors.begin(), monitors.end(),
                     [](const TRect& a, const TRect& b) { return a.left < b.left; });
    m_rows = std::move(monitors);
    for (const TRect& r : m_rows)
        m_sizes.push_back({r.width(), r.height()});
}

TMonitorLayout TMonitorLayout::SideBySide(std::span<const TMonitorSize> sizes) {
    int height = 0;
    for (const TMonitorSize& m : sizes)
        height = std::max(height, m.height);
    std::vector<TRect> rects;
    int x = 0;
    for (const TMonitorSize& m : sizes) {
        // Bottom-aligned: sizes 1920x1080 and 1280x1024 give {0,0,1920,1080} and
        // {1920,56,3200,1080}.
        rects.push_back({x, height - m.height, x + m.width, height});
        x += m.width;
    }
    return TMonitorLayout(std::move(rects), 0);
}

TPlacementArea TMonitorLayout::placementArea() const {
    // desktopLeft is 0 because rows and targets are in window coordinates. The span points into
    // m_sizes, so the area must not outlive this layout.
    return {m_sizes, 0, m_desktop.width(), m_primaryHeight};
}

TRect TMonitorLayout::inWindow(const TRect& r) const {
    // Example: with a desktop starting at x = -1280, a monitor at -1280 moves to 0.
    return {r.left - m_desktop.left, r.top - m_desktop.top, r.right - m_desktop.left,
            r.bottom - m_desktop.top};
}

std::vector<TRect> TMonitorLayout::mapTargets(const TSettings& settings, bool preview) const {
    const TRect window{0, 0, m_desktop.width(), m_desktop.height()};
    if (preview || !settings.FMapOneMonitor)
        return {window};
    std::vector<TRect> targets;
    auto add = [&](size_t row) {
        // A missing or zero-sized row adds no target, so the map layer there stays black.
        if (row < m_rows.size() && m_rows[row].width() > 0 && m_rows[row].height() > 0)
            targets.push_back(inWindow(m_rows[row]));
    };
    const int idx = settings.FMapOneMonitorIdx;
    if (idx == 3) {
        for (size_t row = 0; row < m_rows.size(); ++row)
            add(row);
    } else {
        add(idx >= 0 && idx <= 2 ? size_t(idx) : 0);
    }
    return targets;
}

void DrawMapLayer(TBitmap32& window, const TMonitorLayout& layout, TWorldMap& map, bool preview,
                  const TSettings& settings, double utc, int ppi, TTimePanelPainter* panels) {
    TBitmap32 monitorMap;
    for (const TRect& target : layout.mapTargets(settings, preview)) {
        if (target == TRect{0, 0, window.width(), window.height()}) {
            map.drawWorldMap(window, preview, settings, utc, ppi, panels);
            continue;
        }
        // The scratch bitmap is reused between targets and cleared to opaque black each time, and
        // opaque mode copies it into the window without blending.
        monitorMap.setSize(target.width(), target.height());
        monitorMap.clear(0xFF000000);
        map.drawWorldMap(monitorMap, preview, settings, utc, ppi, panels);
        monitorMap.setDrawMode(TDrawMode::dmOpaque);
        monitorMap.drawTo(window, target.left, target.top);
    }
}

} // namespace zonara
