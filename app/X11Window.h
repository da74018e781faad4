#pragma once
// The few X11 requests the saver window needs beyond Qt: the real size and state of a
// foreign window (Qt 6.4 reports a foreign window as 0 x 0), a picture that stays in a
// foreign window after this process ends, and the "no taskbar entry" state. Every call does
// nothing (false, nullopt) when the application does not run on X11.

#include "render/Bitmap32.h"

#include <cstdint>
#include <optional>

namespace zonara {

struct TForeignWindowState {
    int width = 0;
    int height = 0;
    bool viewable = false; // mapped, with every ancestor mapped
    int rootX = 0;         // top-left corner on the root window
    int rootY = 0;
};

// Whether the running QGuiApplication talks to an X server.
bool RunsOnX11();

// Size and visibility of a window of any client; nullopt when no such window exists.
std::optional<TForeignWindowState> QueryForeignWindow(uint32_t window);

// The root window of the default screen; 0 when not on X11.
uint32_t DefaultRootWindow();

// Makes picture (its top-left part, at most the window's size) the background of the window
// and repaints it, so the picture stays when this process has ended and comes back whenever
// the window is exposed. False when the window does not exist or its pixel format is not
// 32 bits per pixel.
bool SetForeignWindowPicture(uint32_t window, const TBitmap32& picture);

// A window of another client (XScreenSaver's) that shows our frames: a pixmap of the
// window's size is the window's background, and each presented area is copied into it and
// shown. The window keeps the last picture when this process ends. Takes no input, no grab.
class TForeignWindowCanvas {
public:
    explicit TForeignWindowCanvas(uint32_t window) : m_window(window) {}
    ~TForeignWindowCanvas();
    TForeignWindowCanvas(const TForeignWindowCanvas&) = delete;
    TForeignWindowCanvas& operator=(const TForeignWindowCanvas&) = delete;

    // Copies area of picture (window coordinates, clipped to both) to the window. False when
    // the window is gone or its pixel format is not 32 bits per pixel.
    bool present(const TBitmap32& picture, const TRect& area);

private:
    void ensurePixmap(int width, int height, uint8_t depth);

    uint32_t m_window;
    uint32_t m_pixmap = 0;
    uint32_t m_gc = 0;
    int m_width = 0, m_height = 0;
};

// Asks the window manager to leave the (not yet mapped) window out of taskbars and pagers.
void SetSkipTaskbar(uintptr_t window);

} // namespace zonara
