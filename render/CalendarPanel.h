#pragma once
// The calendar over the map: one to six month blocks in a corner of a chosen monitor, each a
// header band with the month's name (the full date for the current month) and a body with
// the weekday initials, the day numbers, optional ISO 8601 week numbers, a circle round today
// and rectangles round the public holidays of a chosen country and county.

#include "render/Bitmap32.h"
#include "render/PanelPlacement.h"
#include "settings/ZRSettings.h"

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zonara {

// Month offsets a block can show: -1 (last month) to 5.
inline constexpr int kFirstMonthOffset = -1;
inline constexpr int kLastMonthOffset = 5;
inline constexpr int kMonthOffsets = kLastMonthOffset - kFirstMonthOffset + 1;

// The offsets a months option (FCalMonths 0..6) shows, in order; option 0's for other values.
std::vector<int> CalendarOffsets(int monthsOption);

struct TBlockSize {
    int width = 0;
    int height = 0;
};
struct TBlockPosition {
    int offset = 0;
    int x = 0, y = 0; // top-left in monitor coordinates
    bool operator==(const TBlockPosition&) const = default;
};

// Where each shown block stands on a monitor of monitorWidth x monitorHeight, in offset order:
// blocks margin apart and margin in from the corner (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right; others top-left). style 0 "Corner": one, two side by side, three as an L
// with the current month in the corner, four and six as grids of two rows; 1 "Row";
// 2 "Column". sizes are indexed by offset - kFirstMonthOffset.
std::vector<TBlockPosition> LayoutMonths(int monthsOption, int style, int corner,
                                         const std::array<TBlockSize, kMonthOffsets>& sizes,
                                         int margin, int monitorWidth, int monitorHeight);

// Is the day a public holiday of the country and county (NetIsPublicHolidayByCounty).
using THolidayQuery = std::function<bool(const std::string& country, const std::string& county,
                                         int year, int month, int day)>;

// The 42-cell grid of one month: cell i (0-based) holds day i - first + 2 of the month when
// that lies in 1..days.
struct TMonthGrid {
    int year = 0, month = 0;
    int first = 1;      // weekday of day 1 in the grid's numbering (1 = first column)
    int days = 0;       // days in the month
    int todayCell = -1; // 0-based cell of today, only in the current month's grid
    bool mondayFirst = false;
    int rows() const { return (first + days - 2) / 7 + 1; }
    int dayAt(int cell) const {
        const int d = cell - first + 2;
        return d >= 1 && d <= days ? d : 0;
    }
};
// Weeks start on Monday with FCalFirstDayOfWeekIsMonday, and always with week numbers (ISO
// weeks start on Monday).
bool CalendarWeekStartsMonday(const TSettings& settings);
// The grid of today's month moved by offset months.
TMonthGrid MonthGrid(int todayYear, int todayMonth, int todayDay, int offset, bool mondayFirst);

class TCalendarPanel {
public:
    explicit TCalendarPanel(int ppi, THolidayQuery holidays);

    // Measures every offset, and when FDrawCalendar is set lays out and draws the shown
    // months onto target for the local date-time today. The months are drawn once a day (and
    // again when a setting or the window changes) into a layer of their own that each minute
    // blends over the new map.
    void DrawCalendar(TBitmap32& target, const TSettings& settings, double today,
                      const TPlacementArea& area);
    // One block: measures it (its size and body rectangle are kept), or draws it with its
    // top-left at the layout position (monitor coordinates) on the monitor FCalMonIdx names.
    void DrawMonth(TBitmap32& target, const TSettings& settings, double today, int offset,
                   bool measure, TPoint layoutPosition, const TPlacementArea& area);

    TBlockSize blockSize(int offset) const {
        return m_blocks[size_t(offset - kFirstMonthOffset)].size;
    }
    // Where the last draw pass put each block (window coordinates), in offset order.
    const std::vector<TRect>& drawnBlocks() const { return m_drawn; }
    // Holiday queries sent to the library so far (the cache answers the rest).
    int holidayQueries() const { return m_queries; }

private:
    struct TBlock {
        TBlockSize size;
        TRect body; // relative to the block's top-left
    };
    // Top-left of a block on the window (draw-pass position rules).
    TPoint blockOrigin(const TSettings& settings, int offset, TPoint layoutPosition,
                       const TPlacementArea& area) const;
    void buildLayer(const TSettings& settings, double today, const TPlacementArea& area,
                    int targetWidth, int targetHeight);
    // The month's holidays as a set of days, asked once per month and day of use.
    const std::bitset<32>& holidaysOf(const std::string& country, const std::string& county,
                                      int year, int month);

    int m_ppi;
    THolidayQuery m_query;
    std::array<TBlock, kMonthOffsets> m_blocks{};
    std::vector<TRect> m_drawn;
    TBitmap32 m_layer;      // the drawn months on transparent pixels
    TPoint m_layerAt;       // the layer's top-left on the window
    TPoint m_shift;         // subtracted from window positions while drawing into the layer
    int m_stackShift = 0;   // down (or up) past the panels before it in its corner
    std::string m_layerKey; // what the layer was drawn for
    std::map<std::tuple<std::string, std::string, int, int>, std::bitset<32>> m_holidays;
    double m_holidayDay = -1; // the local date the cache was filled on
    int m_queries = 0;
};

} // namespace zonara
