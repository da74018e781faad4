#pragma once
// Linux counterparts of the Windows shell folders and of the program's own folders.

#include <filesystem>
#include <string>

namespace zonara::platform {

// Shell folder ids, numbered as on Windows.
inline constexpr int CSIDL_APPDATA = 0x001A;
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;

// The folder of a shell folder id without a trailing separator: both ids map to
// $XDG_DATA_HOME (default ~/.local/share). Empty for an unknown id or when neither
// XDG_DATA_HOME nor HOME is set. Never creates anything.
std::string specialFolder(int csidl);

// The folder holding the running executable (from /proc/self/exe).
std::filesystem::path executableDir();

// Shipped read-only data: <exe dir>/../share/zonara (same layout in build and install tree).
std::filesystem::path shippedDataDir();

} // namespace zonara::platform
