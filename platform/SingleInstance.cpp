#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace zonara::platform {

namespace {

constexpr const char* kLockFileName = "Zonara ScreenSaver.lock";

} // namespace

std::filesystem::path SingleInstance::defaultLockPath() {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir == nullptr || runtimeDir[0] != '/')
        runtimeDir = "/tmp";
    return std::filesystem::path(runtimeDir) / kLockFileName;
}

SingleInstance SingleInstance::tryAcquire(const std::filesystem::path& lockFile) {
    // Close-on-exec: a browser started through xdg-open must not inherit the lock.
    // No-follow: in the shared /tmp fallback another user could plant a link.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return SingleInstance(-1, Status::Unavailable);

    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return SingleInstance(fd, Status::Acquired);

    const Status status = errno == EWOULDBLOCK ? Status::HeldByAnother : Status::Unavailable;
    ::close(fd);
    return SingleInstance(-1, status);
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_status(std::exchange(other.m_status, Status::Unavailable)) {}

SingleInstance& SingleInstance::operator=(SingleInstance&& other) noexcept {
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_status = std::exchange(other.m_status, Status::Unavailable);
    }
    return *this;
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    if (m_fd >= 0) {
        // Closing the only descriptor of the open file drops the flock.
        ::close(m_fd);
        m_fd = -1;
        m_status = Status::Unavailable;
    }
}

} // namespace zonara::platform
