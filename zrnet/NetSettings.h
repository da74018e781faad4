#pragma once
// Configuration of the library: service hosts, keys and the encryption parameters are
// registry values (strings) of "Software\Kestrelworks\ZRNet", looked up in the current
// user's hive, then the machine's, else the built-in default. Read at each use, so a test
// or an administrator can point a service elsewhere without rebuilding.

#include <string>
#include <string_view>

namespace zonara::net {

inline constexpr std::string_view kNetSettingsKey = "Software\\Kestrelworks\\ZRNet";

std::string netSetting(std::string_view valueName, std::string_view builtInDefault);

} // namespace zonara::net
