#include "render/PanelPlacement.h"

namespace zonara {

namespace {

TMonitorSize Row(const TPlacementArea& area, int index) {
    return index < static_cast<int>(area.monitors.size()) ? area.monitors[size_t(index)]
                                                          : TMonitorSize{};
}

} // namespace

TPoint PlacePanel(int w, int h, int position, int monitor, int offsetX, int offsetY, int margin,
                  const TPlacementArea& area) {
    const int row = monitor == 1 ? 0 : monitor == 2 ? 1 : 2;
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
    for (int i = 0; i < row; ++i)
        p.x += Row(area, i).width;

    p.x += offsetX;
    if (p.x < area.desktopLeft)
        p.x = area.desktopLeft;
    else if (p.x + w > area.desktopWidth)
        p.x = area.desktopWidth - w;

    // Monitors stand on a common bottom edge: a shorter monitor starts H - Hm down.
    const int H = area.primaryHeight;
    p.y += (H - m.height) + offsetY;
    if (p.y < H - m.height)
        p.y = H - m.height;
    else if (p.y + h > H)
        p.y = H - h;
    return p;
}

} // namespace zonara
