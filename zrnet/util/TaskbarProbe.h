#pragma once
// Whether the desktop shows a taskbar notification area: on X11, whether some client owns
// the system-tray selection "_NET_SYSTEM_TRAY_S<screen>" of the default screen.

namespace zonara::net {

// False without a display ($DISPLAY unset or unreachable) or without a tray owner.
bool isTaskbarAvailable() noexcept;

} // namespace zonara::net
