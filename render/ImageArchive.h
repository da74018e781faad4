#pragma once
// The "Images.*" archives: ordinary ZIP files of PNG entries looked up by entry name.

#include <cstdint>
#include <string>
#include <vector>

namespace zonara {

// The uncompressed bytes of one entry. Raises std::runtime_error for a missing or unreadable
// archive, a missing entry, or an entry above 64 MB (no archive of ours holds one).
std::vector<uint8_t> ExtractArchiveEntry(const std::string& archivePath,
                                         const std::string& entryName);

} // namespace zonara
