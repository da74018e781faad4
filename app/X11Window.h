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
};

// Whether the running QGuiApplication talks to an X server.
bool RunsOnX11();

// Size and visibility of a window of any client; nullopt when no such window exists.
std::optional<TForeignWindowState> QueryForeignWindow(uint32_t window);

// Makes picture (its top-left part, at most the window's size) the background of the window
// and repaints it, so the picture stays when this process has ended and comes back whenever
// the window is exposed. False when the window does not exist or its pixel format is not
// 32 bits per pixel.
bool SetForeignWindowPicture(uint32_t window, const TBitmap32& picture);

// Asks the window manager to leave the (not yet mapped) window out of taskbars and pagers.
void SetSkipTaskbar(uintptr_t window);

} // namespace zonara
