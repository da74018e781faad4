#pragma once
// Replacing a file's content so that a failure at any point leaves either the old file or the
// new one, never a truncated mix: the bytes go to a temporary file beside the target, are
// synced, the temporary file is renamed over the target and the folder is synced.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>

namespace zonara::platform {

struct AtomicFileOptions {
    // Permission bits of a file that does not exist yet; an existing file keeps its own.
    mode_t newFileMode = 0644;
    // Replace the file a symbolic link names (the link stays) instead of the link itself.
    bool followSymlinks = false;
    // Ends the temporary file's name, for writers that choose a format by the extension.
    std::string temporarySuffix;

    AtomicFileOptions& withNewFileMode(mode_t mode) {
        newFileMode = mode;
        return *this;
    }
    AtomicFileOptions& followingSymlinks() {
        followSymlinks = true;
        return *this;
    }
    AtomicFileOptions& withTemporarySuffix(std::string suffix) {
        temporarySuffix = std::move(suffix);
        return *this;
    }
};

// A new content for `target`, written to a temporary file in the same folder; it becomes the
// target only on commit(). Destroyed without a commit, it removes the temporary file.
// Failures throw std::system_error naming the step and the file; the target is then unchanged.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& target,
                              const AtomicFileOptions& options = {});
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    // The temporary file, for writers that open it by name (image encoders, downloads).
    const std::filesystem::path& temporaryPath() const { return m_temporary; }
    void write(std::string_view bytes);
    void commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const AtomicFileOptions& options = {});

// Moves `finished`, a complete file in the target's folder, over `target` (a symbolic link
// there is replaced, not followed). On failure `finished` is removed and the target unchanged;
// throws std::system_error.
void moveFileOverAtomically(const std::filesystem::path& finished,
                            const std::filesystem::path& target);

// Removes the temporary files that writers killed before their rename left beside `target`.
// Only for a caller that no other writer of the same target can run beside (under a lock).
void removeAbandonedTemporaries(const std::filesystem::path& target);

} // namespace zonara::platform
