/*
 * Replaces files atomically on POSIX. AtomicFileWriter creates a uniquely named temporary file
 * beside the target and takes bytes through write(). On commit() it syncs, closes and renames that
 * file over the target. The destructor removes the temporary file unless the commit finished, so a
 * failure before the rename leaves the target as it was. writeFileAtomically runs that sequence
 * for one buffer, moveFileOverAtomically applies the sync-and-rename step to a file finished
 * elsewhere, and removeAbandonedTemporaries deletes leftovers by their shared name prefix.
 */
#include "platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zonara::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp.";

[[noreturn]] void throwErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// The file a path finally names, so that writing through a symbolic link replaces the file
// the link points to instead of the link itself.
fs::path resolveLinks(const fs::path& target) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        // Only a target that is itself a link is resolved. If resolving fails, the link path is
        // used as given, and the link itself gets replaced.
        fs::path resolved = fs::weakly_canonical(target, error);
        if (!error)
            return resolved;
    }
    return target;
}

std::string temporaryPattern(const fs::path& target, const std::string& suffix) {
    // For "prefs.ini" with the suffix ".png", the pattern is "prefs.ini.tmp.XXXXXX.png". mkostemps
    // fills in the six X's, and the part before them is the prefix that removeAbandonedTemporaries
    // matches.
    return target.string() + std::string(kTemporaryMark) + "XXXXXX" + suffix;
}

void syncFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throwErrno(errno, "cannot open " + file.string());
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close, because close may overwrite it.
    const int error = errno;
    ::close(fd);
    if (!synced)
        throwErrno(error, "cannot sync " + file.string());
}

// The rename is already done; a folder that cannot be synced keeps it until the next flush.
void syncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void renameOver(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        throwErrno(errno, "cannot replace " + to.string());
    syncFolderOf(to);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const fs::path& target, const AtomicFileOptions& options)
    : m_target(options.followSymlinks ? resolveLinks(target) : target) {
    std::string pattern = temporaryPattern(m_target, options.temporarySuffix);
    // The suffix length tells mkostemps how many characters follow the X's.
    m_fd = ::mkostemps(pattern.data(), static_cast<int>(options.temporarySuffix.size()), O_CLOEXEC);
    if (m_fd < 0)
        throwErrno(errno, "cannot create a temporary file beside " + m_target.string());
    m_temporary = pattern;
    // mkstemp creates 0600; the file keeps the mode it had, a new one gets the chosen mode.
    struct stat info {};
    const mode_t mode =
        ::stat(m_target.c_str(), &info) == 0 ? (info.st_mode & 07777) : options.newFileMode;
    ::fchmod(m_fd, mode);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_temporary.c_str());
}

void AtomicFileWriter::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write that returns zero bytes is reported as EIO instead of retried, since retrying
        // could loop forever.
        if (written <= 0)
            throwErrno(written < 0 ? errno : EIO, "cannot write " + m_temporary.string());
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void AtomicFileWriter::commit() {
    if (::fsync(m_fd) != 0)
        throwErrno(errno, "cannot sync " + m_temporary.string());
    const int fd = m_fd;
    // m_fd is cleared before close, so the destructor never closes the descriptor a second time,
    // even when close fails. Any failure up to and including the rename leaves m_committed false,
    // so the destructor deletes the temporary file.
    m_fd = -1;
    if (::close(fd) != 0)
        throwErrno(errno, "cannot close " + m_temporary.string());
    renameOver(m_temporary, m_target);
    m_committed = true;
}

void writeFileAtomically(const fs::path& target, std::string_view bytes,
                         const AtomicFileOptions& options) {
    AtomicFileWriter writer(target, options);
    writer.write(bytes);
    writer.commit();
}

void moveFileOverAtomically(const fs::path& finished, const fs::path& target) {
    try {
        syncFile(finished);
        renameOver(finished, target);
    } catch (...) {
        ::unlink(finished.c_str());
        throw;
    }
}

void removeAbandonedTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    std::error_code error;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The error_code overloads make a missing or unreadable folder end the loop quietly instead of
    // throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().starts_with(prefix))
            ::unlink(it->path().c_str());
    }
}

} // namespace zonara::platform
