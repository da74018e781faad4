/*
 * Turns the system's screens into the rectangles the saver composes with. SystemMonitors reads
 * Qt's screens scaled into device pixels, and the other functions reshape that list for their
 * users. BuildMonitorTable fills the fixed three-row table, and its no-argument form stores the
 * result in the process-wide MonitorTable. MonitorsCovering re-expresses monitors relative to a
 * window, while MonitorLayoutOf and PlacementMonitorSizes hand the same data to the render code.
 */
#include "app/MonitorTable.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zonara {

TMonitorTable MonitorTable{};

namespace {

// A screen rectangle in the device pixels the frame is composed in.
TRect toRect(const QRect& r, qreal ratio) {
    // Each edge is scaled, not the width, so neighbouring screens still share an edge after
    // rounding: left 1280 and width 1280 at ratio 1.5 give left 1920 and right 3840, where the
    // next screen's left also lands.
    const auto scaled = [ratio](int v) {
        return static_cast<int>(std::lround(v * ratio));
    };
    return {scaled(r.left()), scaled(r.top()), scaled(r.left() + r.width()),
            scaled(r.top() + r.height())};
}

// Disjoint rectangles yield a negative width or height, which is why callers test for width or
// height <= 0 rather than for equality.
TRect intersection(const TRect& a, const TRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

TRect moved(const TRect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

} // namespace

std::vector<TSystemMonitor> MonitorsCovering(std::span<const TSystemMonitor> monitors,
                                             const TRect& window) {
    std::vector<TSystemMonitor> covered;
    bool primary = false;
    for (const TSystemMonitor& m : monitors) {
        const TRect part = intersection(m.bounds, window);
        if (part.width() <= 0 || part.height() <= 0)
            continue;
        // A work area that misses the window falls back to the clipped bounds, so every covered
        // entry carries a non-empty work area.
        TRect work = intersection(m.workArea, window);
        if (work.width() <= 0 || work.height() <= 0)
            work = part;
        // Shifting by the window's top-left puts the window at (0, 0): with the window at left
        // -1920, a monitor spanning 0..1920 becomes 1920..3840.
        covered.push_back({moved(part, -window.left, -window.top),
                           moved(work, -window.left, -window.top), m.primary});
        primary = primary || m.primary;
    }
    if (covered.empty()) {
        const TRect whole{0, 0, window.width(), window.height()};
        return {{whole, whole, true}};
    }
    // At least one entry ends up primary; several flagged monitors all keep their flag.
    if (!primary)
        covered.front().primary = true;
    return covered;
}

TMonitorTable BuildMonitorTable(std::span<const TSystemMonitor> monitors) {
    TMonitorTable table{};
    // Monitors past the third are dropped before sorting, so a fourth monitor never enters the
    // table, however far left it lies.
    const size_t count = std::min<size_t>(monitors.size(), kMonitorTableRows);
    for (size_t i = 0; i < count; ++i) {
        const TSystemMonitor& m = monitors[i];
        TMonitorEntry& row = table[i];
        row.MonitorNum = static_cast<int32_t>(i);
        row.Left = m.bounds.left;
        row.Top = m.bounds.top;
        row.Width = m.bounds.width();
        row.Height = m.bounds.height();
        row.BoundsRect = m.bounds;
        row.WorkareaRect = m.workArea;
        row.Primary = m.primary;
    }
    // Only the filled rows are sorted, so all-zero rows stay at the end. MonitorNum keeps the
    // system position: system order [x=1920, x=0] gives rows with MonitorNum 1, then 0.
    std::stable_sort(
        table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count),
        [](const TMonitorEntry& a, const TMonitorEntry& b) { return a.Left < b.Left; });
    return table;
}

std::vector<TSystemMonitor> SystemMonitors() {
    std::vector<TSystemMonitor> monitors;
    // Qt's screen list needs a QGuiApplication, so with none (or a plain core application) the
    // list is empty.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back({toRect(screen->geometry(), screen->devicePixelRatio()),
                            toRect(screen->availableGeometry(), screen->devicePixelRatio()),
                            screen == primary});
    return monitors;
}

void BuildMonitorTable() {
    const std::vector<TSystemMonitor> monitors = SystemMonitors();
    MonitorTable = BuildMonitorTable(monitors);
}

TMonitorLayout MonitorLayoutOf(std::span<const TSystemMonitor> monitors) {
    std::vector<TRect> rects;
    // With no monitor flagged, index 0 is named primary; with several flagged, the last one wins.
    int primary = 0;
    for (const TSystemMonitor& m : monitors) {
        if (m.primary)
            primary = static_cast<int>(rects.size());
        rects.push_back(m.bounds);
    }
    return TMonitorLayout(std::move(rects), primary);
}

std::vector<TMonitorSize> PlacementMonitorSizes(const TMonitorTable& table) {
    std::vector<TMonitorSize> sizes;
    // Every row is returned, missing monitors included, so the result always has three sizes, with
    // 0 x 0 for absent rows.
    for (const TMonitorEntry& row : table)
        sizes.push_back({row.Width, row.Height});
    return sizes;
}

} // namespace zonara
