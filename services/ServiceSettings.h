#pragma once
// The screen saver's own service configuration (web service hosts, keys): string values of
// "Software\Kestrelworks\Zonara ScreenSaver\Services", looked up in the current user's
// registry, then the machine's, else the built-in default. Read at each use, so a test or an
// administrator can point a service elsewhere without rebuilding. A value that is present but
// empty is returned as "" (an empty key disables its service).

#include <stdexcept>
#include <string>
#include <string_view>

namespace zonara {

inline constexpr std::string_view kServiceSettingsKey =
    "Software\\Kestrelworks\\Zonara ScreenSaver\\Services";

std::string serviceSetting(std::string_view valueName, std::string_view builtInDefault);

// A service without its host, key or account: nothing was asked. The text says which
// setting to fill in.
class TServiceNotConfigured : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The setting's value; throws TServiceNotConfigured when it is empty.
std::string RequiredServiceSetting(std::string_view name, std::string_view builtInDefault,
                                   std::string_view service);

// A time-out setting in milliseconds; fallback when missing or not a positive number.
long ServiceTimeoutMs(std::string_view name, long fallback);

} // namespace zonara
