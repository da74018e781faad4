#pragma once
// The idle watcher (zonara-idle): on desktops without XScreenSaver it starts the full-screen
// saver once the session has been idle for the wait of the settings ("Idle Wait Minutes",
// 0: off), as XScreenSaver would. The saver ends itself on input; locking stays with the
// desktop's own locker. A changed wait takes effect when the settings file is saved.

#include "app/IdleSource.h"

#include <QFileSystemWatcher>
#include <QProcess>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace zonara {

// The wait of the current user's settings in minutes (0: off), read from the settings tree
// the saver uses; a negative stored value counts as off.
int ReadIdleWaitMinutes();

class TIdleWatcher {
public:
    struct TOptions {
        std::string saverProgram;                      // started with "/s"
        std::optional<std::chrono::milliseconds> wait; // overrides the settings (tests)
    };

    TIdleWatcher(std::unique_ptr<TIdleSource> source, TOptions options);
    ~TIdleWatcher();
    TIdleWatcher(const TIdleWatcher&) = delete;
    TIdleWatcher& operator=(const TIdleWatcher&) = delete;

    // The wait now in force; zero when the watcher is off.
    std::chrono::milliseconds wait() const { return m_wait; }
    bool saverRunning() const;
    int saversStarted() const { return m_started; }

private:
    void applyWait();
    void startSaver();

    std::unique_ptr<TIdleSource> m_source;
    TOptions m_options;
    std::chrono::milliseconds m_wait{-1};
    QProcess m_saver;
    QFileSystemWatcher m_settingsWatch;
    bool m_idleWhileEnding = false; // idle came while a saver was running
    int m_started = 0;
};

} // namespace zonara
