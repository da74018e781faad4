#pragma once
// The monitor table: the first three monitors the system lists, sorted by left edge. Row i is
// monitor i + 1 of the settings (FMapOneMonitorIdx, FClockMonIdx, ...); missing monitors leave
// all-zero rows.

#include "render/Bitmap32.h"
#include "render/MonitorLayout.h"
#include "render/PanelPlacement.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zonara {

struct TMonitorEntry {
    int32_t MonitorNum = 0; // position in the system's list
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    TRect BoundsRect;   // left, top, right, bottom
    TRect WorkareaRect; // the same without panels and docks
    bool Primary = false;
    bool operator==(const TMonitorEntry&) const = default;
    bool exists() const { return Width > 0 && Height > 0; }
};

inline constexpr int kMonitorTableRows = 3;
using TMonitorTable = std::array<TMonitorEntry, kMonitorTableRows>;

// The table of this process, built by the saver window and by the preferences dialog.
extern TMonitorTable MonitorTable;

// A monitor as the system reports it.
struct TSystemMonitor {
    TRect bounds;
    TRect workArea;
    bool primary = false;
};

// Rows from the system's list (at most three, in its order), then sorted by left edge with a
// stable sort (equal left edges keep their order).
TMonitorTable BuildMonitorTable(std::span<const TSystemMonitor> monitors);
// The screens of the running QGuiApplication, in Qt's order, geometry in device pixels
// (logical pixels times the screen's device pixel ratio), as frames are composed.
std::vector<TSystemMonitor> SystemMonitors();
// The monitors a window covers (window in the same coordinates as the monitors), in the
// window's own coordinates and clipped to it; one monitor of the window's size, primary, when
// it covers none. The primary flag stays with a covered primary monitor, else the first.
std::vector<TSystemMonitor> MonitorsCovering(std::span<const TSystemMonitor> monitors,
                                             const TRect& window);
// BuildMonitorTable(SystemMonitors()) into MonitorTable.
void BuildMonitorTable();

// The map layer's monitor layout (render/MonitorLayout.h) of the same monitors: their real
// rectangles, the primary one named.
TMonitorLayout MonitorLayoutOf(std::span<const TSystemMonitor> monitors);

// The table's sizes for the panel placement of render/PanelPlacement.
std::vector<TMonitorSize> PlacementMonitorSizes(const TMonitorTable& table);

} // namespace zonara
