#pragma once
// SIGTERM and SIGINT end the saver at once and in order: the event loop is asked to exit, so
// windows, X resources and the lock go the ordinary way; when the loop cannot answer in time
// (a composition in progress), the process ends after the grace period without further work.
// A copy drawing for XScreenSaver holds nothing to put in order (no lock, no grab, no file
// being written, its picture stays in XScreenSaver's window): it ends in the handler itself,
// as XScreenSaver expects of the hacks it stops.

#include <chrono>
#include <thread>

namespace zonara {

class TTerminationSignal {
public:
    enum class TEnding { InOrder, AtOnce };
    // Installs the handlers; needs the QCoreApplication to exist.
    TTerminationSignal(TEnding ending, std::chrono::milliseconds grace);
    // Restores the default handlers.
    ~TTerminationSignal();
    TTerminationSignal(const TTerminationSignal&) = delete;
    TTerminationSignal& operator=(const TTerminationSignal&) = delete;

private:
    void watch(std::chrono::milliseconds grace);

    int m_readFd = -1;
    int m_writeFd = -1;
    std::thread m_watcher;
};

} // namespace zonara
