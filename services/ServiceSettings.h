#pragma once
// The screen saver's own service configuration (web service hosts, keys): string values of
// "Software\Kestrelworks\Zonara ScreenSaver\Services", looked up in the current user's
// registry, then the machine's, else the built-in default. Read at each use, so a test or an
// administrator can point a service elsewhere without rebuilding. A value that is present but
// empty is returned as "" (an empty key disables its service).

#include <string>
#include <string_view>

namespace zonara {

inline constexpr std::string_view kServiceSettingsKey =
    "Software\\Kestrelworks\\Zonara ScreenSaver\\Services";

std::string serviceSetting(std::string_view valueName, std::string_view builtInDefault);

} // namespace zonara
