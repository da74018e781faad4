#pragma once
// The idle time of an X session from the X server's screen-saver extension. An application
// that suspends the server's screen saver (XScreenSaverSuspend, as video players do) holds
// idle back. Where the XScreenSaver daemon runs, it starts the saver itself: no sampler then.

#include "app/IdleSource.h"

#include <optional>
#include <string>

namespace zonara {

// A sampler for the display in DISPLAY; nullopt with the reason when there is none.
std::optional<TIdleSampler> X11IdleSampler(std::string& reason);

} // namespace zonara
