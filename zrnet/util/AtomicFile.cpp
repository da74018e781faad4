/*
 * Implements writeFileAtomically with a TemporaryFile guard. The temporary file is created next to
 * the link-resolved target, takes the target's permission bits, receives all the bytes, and is
 * then fsynced, closed and renamed over the target in commitAs. If any step throws, the destructor
 * closes the descriptor and deletes the temporary file, so only a completed rename changes the
 * target.
 */
#include "zrnet/util/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zonara::net {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void throwErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) : m_path(target.string() + ".XXXXXX") {
        // mkstemp replaces the six X characters of m_path in place, so m_path then names the file
        // it created.
        m_fd = ::mkstemp(m_path.data());
        if (m_fd < 0)
            throwErrno(errno, "cannot create a temporary file beside " + target.string());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_path.c_str());
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            // A write of zero bytes is reported as EIO so that the loop cannot spin forever.
            if (written <= 0)
                throwErrno(written < 0 ? errno : EIO, "cannot write " + m_path);
            bytes.remove_prefix(static_cast<size_t>(written));
        }
    }

    void copyPermissionsFrom(const fs::path& original) {
        // mkstemp creates 0600; a new file gets the usual rw-r--r-- instead.
        struct stat info {};
        // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits; a missing original gives 0644.
        const mode_t mode = ::stat(original.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
        ::fchmod(m_fd, mode);
    }

    void commitAs(const fs::path& target) {
        // Syncing before the rename makes the new content durable before the name points to it.
        if (::fsync(m_fd) != 0)
            throwErrno(errno, "cannot sync " + m_path);
        const int fd = m_fd;
        // The descriptor is cleared before close so the destructor never closes it a second time,
        // even when close fails.
        m_fd = -1;
        if (::close(fd) != 0)
            throwErrno(errno, "cannot close " + m_path);
        // rename swaps the target in one step but needs both names on the same file system, which
        // is why the temporary file sits in the target's folder.
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            throwErrno(errno, "cannot replace " + target.string());
        m_committed = true;
    }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_committed = false;
};

// The file a path finally names, so that writing through a symbolic link replaces the file
// the link points to instead of the link itself.
fs::path resolveLinks(const fs::path& target) {
    std::error_code error;
    // Only a target that is itself a link is resolved; if resolving it fails, the link path is
    // used as given.
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        fs::path resolved = fs::weakly_canonical(target, error);
        if (!error)
            return resolved;
    }
    return target;
}

} // namespace

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    const fs::path finalTarget = resolveLinks(target);
    TemporaryFile temporary(finalTarget);
    temporary.copyPermissionsFrom(finalTarget);
    temporary.write(bytes);
    temporary.commitAs(finalTarget);
}

} // namespace zonara::net
