#pragma once
// The shell's "open" verb: hands a web address or a local file to the desktop's default
// application (xdg-open behind QDesktopServices).

#include <string_view>

namespace zonara::platform {

// A target with a scheme ("https://…", "mailto:…", "file:…") is opened as that URL; anything
// else is a local file path (relative paths against the current directory). Needs a
// QGuiApplication on its thread; false without one, for an empty target, or when no
// application took the target.
bool shellOpen(std::string_view target);

} // namespace zonara::platform
