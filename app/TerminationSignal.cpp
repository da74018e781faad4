#include "app/TerminationSignal.h"

#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zonara {

namespace {

constexpr char kSignalled = 's';
constexpr char kStop = 'q';

// A signal handler reaches the watcher only through a descriptor it can write to.
std::atomic<int> signalPipe{-1};
std::atomic<bool> endAtOnce{false};

extern "C" void onTerminationSignal(int) {
    if (endAtOnce.load())
        ::_exit(0);
    const int saved = errno;
    const int fd = signalPipe.load();
    if (fd >= 0) {
        const char byte = kSignalled;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

// Reads one byte; waits at most timeout (negative: forever). 0 when the time ran out.
char readByte(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    while (true) {
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return 0;
        char byte = 0;
        if (::read(fd, &byte, 1) == 1)
            return byte;
        if (errno != EINTR)
            return kStop;
    }
}

} // namespace

TTerminationSignal::TTerminationSignal(TEnding ending, std::chrono::milliseconds grace) {
    endAtOnce.store(ending == TEnding::AtOnce);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The watcher blocks in poll(); only the write side stays non-blocking for the handler.
    ::fcntl(fds[0], F_SETFL, 0);
    m_readFd = fds[0];
    m_writeFd = fds[1];
    signalPipe.store(m_writeFd);
    m_watcher = std::thread([this, grace] { watch(grace); });
    setHandler(onTerminationSignal);
}

TTerminationSignal::~TTerminationSignal() {
    if (m_readFd < 0)
        return;
    setHandler(SIG_DFL);
    signalPipe.store(-1);
    endAtOnce.store(false);
    const char byte = kStop;
    [[maybe_unused]] const ssize_t written = ::write(m_writeFd, &byte, 1);
    m_watcher.join();
    ::close(m_readFd);
    ::close(m_writeFd);
}

void TTerminationSignal::watch(std::chrono::milliseconds grace) {
    if (readByte(m_readFd, -1) != kSignalled)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // The orderly end ran its course when the stop byte arrives in time.
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const char byte = left.count() > 0 ? readByte(m_readFd, static_cast<int>(left.count())) : 0;
        if (byte == kStop)
            return;
        if (byte == 0)
            ::_exit(0);
    }
}

} // namespace zonara
