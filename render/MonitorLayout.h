#pragma once
// The saver window's monitor table as the map layer and the panels use it: the first three
// monitors the system lists, sorted by their left edge, inside the window that covers the
// virtual desktop.

#include "render/Bitmap32.h"
#include "render/PanelPlacement.h"
#include "render/WorldMap.h"
#include "settings/ZRSettings.h"

#include <span>
#include <vector>

namespace zonara {

class TMonitorLayout {
public:
    // Monitor rectangles in virtual-desktop coordinates, in the system's order; primaryIndex
    // names the primary one in that list. Monitors after the third widen the desktop but get
    // no row (they show whatever the whole-window map puts there, else black).
    explicit TMonitorLayout(std::vector<TRect> monitors, int primaryIndex = 0);
    // Monitors of these sizes standing side by side, left to right, on a common bottom edge;
    // the first one is the primary monitor.
    static TMonitorLayout SideBySide(std::span<const TMonitorSize> sizes);

    // Rows sorted by left edge (equal edges keep their order), at most three.
    std::span<const TRect> rows() const { return m_rows; }
    // The bounding rectangle of every monitor: the saver window.
    TRect desktop() const { return m_desktop; }
    // Row sizes, desktop extent and primary height for PlacePanel; refers to this object.
    TPlacementArea placementArea() const;

    // Window rectangles (origin at the desktop's top-left) that each get a map of their own:
    // the whole window; with FMapOneMonitor the row FMapOneMonitorIdx names (0..2; none when
    // that monitor does not exist, so the map layer stays black); with index 3 ("All") every
    // row. Preview draws the whole window. An index outside 0..3 counts as 0.
    std::vector<TRect> mapTargets(const TSettings& settings, bool preview) const;

private:
    TRect inWindow(const TRect& r) const;

    std::vector<TRect> m_rows;
    std::vector<TMonitorSize> m_sizes;
    TRect m_desktop;
    int m_primaryHeight = 0;
};

class TTimePanelPainter;

// The map layer of a frame: a map of its own (with its time panels) drawn into each of the
// layout's map targets of window; the rest of window keeps its pixels (black after the
// frame's clear). Raises what TWorldMap::drawWorldMap raises.
void DrawMapLayer(TBitmap32& window, const TMonitorLayout& layout, TWorldMap& map, bool preview,
                  const TSettings& settings, double utc, int ppi, TTimePanelPainter* panels);

} // namespace zonara
