#pragma once
// Whether a program is installed: whether a desktop entry ("*.desktop" under "applications"
// of the XDG data folders) has a Name that contains a text.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::net {

// $XDG_DATA_HOME (default ~/.local/share), then each folder of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share), each with "/applications" appended.
std::vector<std::filesystem::path> applicationFolders();

// The untranslated Name of the [Desktop Entry] group; nullopt when the file is unreadable,
// larger than 1 MiB or has no such key.
std::optional<std::string> desktopEntryName(const std::filesystem::path& file);

// True when some desktop entry below the folders (subfolders included) has a Name
// containing `namePart` (exact, case-sensitive). Unreadable entries and folders are skipped.
bool isProgramInstalled(std::string_view namePart,
                        const std::vector<std::filesystem::path>& folders) noexcept;

bool isProgramInstalled(std::string_view namePart) noexcept;

} // namespace zonara::net
