#pragma once
// Replacing a file's content so that a failure at any point leaves either the old file or the
// new one, never a truncated mix: the bytes go to a temporary file in the same folder, are
// synced, and the temporary file is renamed over the target.

#include <filesystem>
#include <string_view>

namespace zonara::net {

// Writes `bytes` as the new content of `target`. A symbolic link is followed, so the file it
// points to is replaced and the link stays. An existing file keeps its permission bits.
// Throws std::system_error (with the failing step and file) on failure; the target is then
// unchanged and no temporary file is left behind.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace zonara::net
