#pragma once
// Where a panel (clock, sun and moon, weather) stands on the saver window.

#include "render/PanelText.h"

#include <span>

namespace zonara {

struct TMonitorSize {
    int width = 0;
    int height = 0;
};

class TPanelStack;

// The window the panels are placed in: the monitor table rows sorted by left edge (taken as
// standing side by side, aligned at their bottom edges), the virtual desktop's left edge and
// width, and the primary display's height. With a stack, the panels of one frame that share
// a corner stand one after the other (PlaceStackedPanel).
struct TPlacementArea {
    std::span<const TMonitorSize> monitors;
    int desktopLeft = 0;
    int desktopWidth = 0;
    int primaryHeight = 0;
    TPanelStack* stack = nullptr;
};

// The rows a monitor's panels may use: monitors stand on a common bottom edge, that of the
// tallest of the primary display and the table's monitors.
struct TMonitorSpan {
    int top = 0;
    int bottom = 0;
};
TMonitorSpan MonitorVerticalSpan(const TPlacementArea& area, int monitor);

// Top-left corner of a w x h panel. position: 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right, any other value centred; monitor 1, 2, any other value the third row
// (a row beyond the table counts as 0 x 0). y is moved down to the monitor's top
// (bottom-aligned monitors). The result is kept inside the desktop and the monitor's vertical
// span.
TPoint PlacePanel(int w, int h, int position, int monitor, int offsetX, int offsetY, int margin,
                  const TPlacementArea& area);
// PlacePanel, then, with the area's stack, moved past the panels of this frame at the same
// place with gap pixels between (and entered there).
TPoint PlaceStackedPanel(int w, int h, int position, int monitor, int offsetX, int offsetY,
                         int margin, int gap, const TPlacementArea& area);

} // namespace zonara
