#pragma once
// SetupTZDBProvider: keeps a time-zone database file ("*.nzd", at most one) in the common
// data folder up to date and makes it the provider of the time-zone services.
//
// The pointer "<TZDB Host>/tzdb/latest.txt" holds the URL of the newest file; the file is
// stored as the URL's base name in upper case plus ".nzd" ("tzdb2026f.nzd" ->
// "TZDB2026F.nzd"). A new file is first downloaded beside the old one under a temporary name;
// only when it arrived complete (every announced byte, at least one) and decodes does it
// replace the old file and the provider. A failed update therefore always leaves the old
// file on disk and the old provider in use. An empty "TZDB Host" setting switches the
// download off.

#include <filesystem>
#include <memory>

namespace zonara::net::tz {

class ZoneProvider;

enum class TzdbSetupStatus { NoNewFile = 0, Downloaded = 1, AlreadyNewest = 2 };

// Runs the whole update as the export does, with its message boxes. Never throws.
TzdbSetupStatus setupTzdbProvider(bool updateFlag) noexcept;

// The database folder "<common data folder>/Zonara", created when missing. Throws when the
// common data folder is unknown or the folder cannot be created.
std::filesystem::path commonAppDataPath();

// Reads and checks a database file; `validateZones` also decodes every zone. Throws with a
// description when the file cannot be read or is not a sound database.
std::shared_ptr<ZoneProvider> loadTzdbFile(const std::filesystem::path& path, bool validateZones);

} // namespace zonara::net::tz
