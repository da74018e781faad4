#pragma once
// The clock over the map: the drawn clock panel (style 0: large time, AM/PM, long date) and
// the analogue clocks on the three face images (styles 1 to 3). The saver places the clock
// once at creation; after every minute composition it saves the clean background under the
// clock, and the analogue clocks are redrawn every second from that background, touching only
// the clock's rectangle.

#include "render/Bitmap32.h"
#include "render/PanelPlacement.h"
#include "render/PngImage.h"
#include "settings/ZRSettings.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zonara {

// Where the clock stands: on the window, and inside the saved background (always at 0, 0).
struct TClockRects {
    TRect screen;
    TRect background;
};

// An analogue clock style (1 silver, 2 blue, 3 white) with its face and colours.
struct TImageClockParams {
    int style = 1;
    std::string faceImage;  // resource name ("LHCLOCKS") or a .png file path
    TColor32 handColor = 0; // hour and minute hands, the date and its box
    int handReduction = 0;  // pixels taken off the hand lengths
    TColor32 secondHandColor = 0;
};
// The parameters of clock styles 1 to 3; style 1's for any other value.
TImageClockParams ImageClockParams(int style);

// Width and height from a PNG header: the big-endian 16-bit values at byte offsets 18 and 22
// (the low halves of the header's width and height) when the first 8 bytes are the PNG
// signature; 0 x 0 otherwise, also for fewer than 24 bytes.
TPngSize PngHeaderSize(std::span<const uint8_t> bytes);
// The same for a named image; raises std::runtime_error when the image cannot be read.
TPngSize PngHeaderSize(const std::string& faceName);

// Dial position (0..60 per turn, 0 = twelve o'clock) of the hour hand: 5 * hour + minute / 12,
// hour 0..23, so 03:30 and 15:30 point the same way.
double HourHandPosition(int hour, int minute);

struct THandGeometry {
    double tipX, tipY;   // outer end
    double tailX, tailY; // the end across the centre, 30 % of the length
};
// Ends of a hand at a dial position and length around a centre (pixel centres at +0.5).
THandGeometry ClockHandGeometry(double position, double length, double cx, double cy);

// One hand: a straight stroke with squared ends from tip to tail; with arrows an arrow head
// of arrowSize at the tip and a circle of circleSize at the tail, both filled with arrowFill
// and outlined 1.5 pixels wide in the hand colour. clip limits the drawing (empty: none).
void DrawClockHand(TBitmap32& bitmap, TColor32 color, bool arrows, double position, double length,
                   int penWidth, double cx, double cy, TColor32 arrowFill, int arrowSize,
                   int circleSize, const TRect& clip = {});

// The clock panel's large time and its suffix: "9:05" and "AM" for 09:05 on a 12-hour clock,
// "09:05" and "" with time24.
struct TClockPanelTime {
    std::string time;
    std::string suffix;
};
TClockPanelTime ClockPanelTime(double localTime, bool time24);

class TClockPanel {
public:
    explicit TClockPanel(int ppi) : m_ppi(ppi) {}

    // Image clocks. Placement pass: fixes both rectangles from the face size and the clock's
    // position settings, draws nothing. Draw pass: the clock for localTime from background
    // onto target (DrawImageClock at the placed position). Returns the rectangles.
    TClockRects PlaceImageClock(TBitmap32& target, const TBitmap32& background,
                                const TSettings& settings, const TImageClockParams& params,
                                bool placement, double localTime, const TPlacementArea& area);
    // Draws the analogue clock whose face has its top-left at (left, top) on target, moved
    // inside target when it passes an edge: background (the clean picture under the clock),
    // face, date, hands and hub, every pixel opaque.
    void DrawImageClock(TBitmap32& target, const TBitmap32& background, const TSettings& settings,
                        const TImageClockParams& params, double localTime, int top, int left);

    // The drawn clock panel (style 0). Both passes measure the panel for the texts of
    // localTime; the measure pass places it (among the frame's panels when the area has a
    // stack), the draw pass keeps that place (widened from its corner for a longer date) and
    // draws the panel straight onto target.
    TClockRects DrawClockPanel(TBitmap32& target, const TSettings& settings, bool measure,
                               double localTime, const TPlacementArea& area);

    const TClockRects& rects() const { return m_rects; }

    // The owner of the background has renewed its pixels in place (each minute composition):
    // the next draw rebuilds the face from it instead of comparing every pixel each second.
    void BackgroundChanged() { m_cache.valid = false; }

private:
    // The face with the background under it and the date drawn: rebuilt when another
    // background is passed or it is renewed, and when the day, the style or the size change,
    // so a second's redraw only adds the hands.
    struct TDialCache {
        const TBitmap32* background = nullptr;
        int backgroundWidth = 0, backgroundHeight = 0;
        TBitmap32 dial;
        std::string face;
        int size = 0;
        int day = -1;
        bool valid = false;
        int generation = 0; // counts rebuilds
    };
    // What the last draw put over the dial, so that the next second restores only that.
    struct THandsDrawn {
        const TBitmap32* target = nullptr;
        int targetWidth = 0, targetHeight = 0;
        TRect face;
        int dialGeneration = -1;
        std::vector<TRect> dirty; // on the target
    };
    // How the hands of a face of this size are drawn.
    struct THands {
        double length; // of the minute and second hands; the hour hand has 70 %
        int pen;       // of the hour and minute hands; the second hand's is 1
        bool arrows;
        int arrow, circle;
        TColor32 arrowFill;
    };
    THands Hands(const TSettings& settings, const TImageClockParams& params, int size) const;
    // The rectangles the second hand and the hub cover on the target.
    std::vector<TRect> handRects(const TSettings& settings, const TImageClockParams& params,
                                 const TRect& face, double localTime) const;
    const TBitmap32& dial(const TBitmap32& background, const TSettings& settings,
                          const TImageClockParams& params, int size, double localTime);
    int s(int n, const TSettings& settings) const;
    // Top-left of a w x h clock: the placement pass places it among the panels of the frame
    // (PlaceStackedPanel), a draw pass where PlacePanel puts it moved as the placement was.
    TPoint placeClock(int w, int h, const TSettings& settings, const TPlacementArea& area,
                      bool placement);

    int m_ppi;
    TClockRects m_rects;
    int m_stackShift = 0; // how far the placement pass moved the clock past other panels
    TDialCache m_cache;
    THandsDrawn m_hands;
    std::string m_faceName;
    std::vector<uint8_t> m_faceBytes;
};

} // namespace zonara
