#pragma once
// Shipped read-only data reaches the common data folder as symbolic links, so nothing large
// is copied per user and a download (the cloud image, a newer time-zone database) can put a
// real file in place of a link. Writers must replace a link (write elsewhere, then rename),
// never write through it into the shipped file.

#include <filesystem>

namespace zonara {

// For every regular file directly in shippedDir: when dataDir has no entry of that name, or
// only a dangling link, a link to the shipped file is made. Real files, directories and live
// links are left alone. Failures (read-only folder, a concurrent linker) are ignored: a
// missing file is its reader's business.
void linkShippedData(const std::filesystem::path& shippedDir, const std::filesystem::path& dataDir);

} // namespace zonara
