#pragma once
// The "Images.*" archives: ordinary ZIP files of PNG entries looked up by entry name.

#include <cstdint>
#include <string>
#include <vector>

namespace zonara {

// The uncompressed bytes of one entry. Raises std::runtime_error naming the archive (and the
// entry) with what is wrong in plain words: a missing or unreadable archive, a folder in its
// place, a file that is no ZIP archive, a missing entry, an entry above 64 MB (no archive of
// ours holds one) or one whose data is damaged.
std::vector<uint8_t> ExtractArchiveEntry(const std::string& archivePath,
                                         const std::string& entryName);

// "The entry <entry> of the image archive <archive>", for messages about an entry's content.
std::string DescribeArchiveEntry(const std::string& archivePath, const std::string& entryName);

} // namespace zonara
