#pragma once
// One running copy per session: an exclusive flock on "Zonara ScreenSaver.lock" in
// $XDG_RUNTIME_DIR (fallback /tmp). The kernel drops the lock when the process ends, so a
// crashed copy never blocks the next one.

#include <filesystem>

namespace zonara::platform {

class SingleInstance {
public:
    enum class Status {
        Acquired,      // this object holds the lock
        HeldByAnother, // another copy (or another handle of this process) holds it
        Unavailable,   // the lock file could not be opened; nobody is known to hold it
    };

    // "$XDG_RUNTIME_DIR/Zonara ScreenSaver.lock", or "/tmp/Zonara ScreenSaver.lock" when
    // XDG_RUNTIME_DIR is unset or not an absolute path.
    static std::filesystem::path defaultLockPath();

    // Tries once, without waiting. The file is created (mode 0600) when missing and never
    // deleted; a symbolic link in its place is not followed (Unavailable).
    static SingleInstance tryAcquire(const std::filesystem::path& lockFile = defaultLockPath());

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&& other) noexcept;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance(); // releases the lock

    Status status() const { return m_status; }
    bool acquired() const { return m_status == Status::Acquired; }
    bool anotherCopyHoldsIt() const { return m_status == Status::HeldByAnother; }

    // Gives the lock up early (the preview path, which must not keep a real run from
    // starting). A held lock turns Unavailable; otherwise nothing changes.
    void release();

private:
    SingleInstance(int fd, Status status) : m_fd(fd), m_status(status) {}

    int m_fd = -1; // open lock file while Acquired, else -1
    Status m_status = Status::Unavailable;
};

} // namespace zonara::platform
