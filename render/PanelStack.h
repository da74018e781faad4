#pragma once
// Panels that share a corner (or the centre) of a monitor stand one after the other instead
// of over each other. The panels of a frame are entered in a fixed order - clock, calendar,
// weather, sun and moon - and each later one moves away from the corner past those before
// it: down from a top corner or the centre, up from a bottom corner, with a gap between.
// Panels that do not overlap keep their places.

#include "render/PanelText.h"

#include <vector>

namespace zonara {

struct TPlacementArea;

class TPanelStack {
public:
    // Forgets the panels of the last frame.
    void clear() { m_entries.clear(); }

    // Where a panel placed at rect (window coordinates) by position code and monitor number
    // (as PlacePanel takes them) stands so that it overlaps none of the panels entered before
    // it at the same place; kept inside the monitor's vertical span. Enters the result.
    TRect stack(const TRect& rect, int position, int monitor, int gap, const TPlacementArea& area);
    // The same place without entering it.
    TRect place(const TRect& rect, int position, int monitor, int gap,
                const TPlacementArea& area) const;
    // Enters a panel that keeps its place (the clock, placed once for the run).
    void enter(const TRect& rect, int position, int monitor);

    // The panels entered at a place so far, in order.
    std::vector<TRect> at(int position, int monitor) const;

private:
    struct TEntry {
        int place; // position code 0..3, 4 for the centre
        int row;   // monitor table row 0..2
        TRect rect;
    };
    std::vector<TEntry> m_entries;
};

} // namespace zonara
