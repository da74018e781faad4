#pragma once
// The program entry of zonarascr, callable in-process (tests) as well as from main().
//
// Order: the single-instance lock (a second copy ends at once, silently, in every mode), the
// command line, the random seed, the application object with its title and help file, then
// the one main window of the run - the preferences dialog in configure mode, the saver window
// otherwise - and the event loop until it closes. Returns the process exit code.

#include "app/MainForm.h"
#include "platform/Dialogs.h"

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace zonara {

inline constexpr const char* kApplicationTitle = "Zonara Screen Saver";
inline constexpr const char* kApplicationHelpFile = "Zonara.chm";

// The help file the application names (a bare file name).
extern std::string ApplicationHelpFile;

// What callers other than main() may change.
struct TZonaraHooks {
    // Adjusts the saver window's options before it is created (steps, clock, environment).
    std::function<void(TMainForm::TOptions&)> configureForm;
    // Called with the saver window after it is created and, outside the preview path, shown.
    std::function<void(TMainForm&)> formCreated;
    // The preferences dialog of configure mode (default: TZRPrefsF for the parent window
    // id); returning null ends the run at once.
    std::function<std::unique_ptr<QWidget>(uint32_t parentWnd)> createPreferences;
};

int ZonaraMain(int argc, char** argv, const TZonaraHooks& hooks = {});

// A full-screen saver's message boxes close themselves after this time; the saver then goes
// on or ends as the message says.
inline constexpr std::chrono::milliseconds kFullScreenMessageTimeout{30000};

// Who can answer this run's message boxes: nobody in the preview path, in XScreenSaver's
// window, in snapshot mode or on a platform without input (offscreen, minimal); every text
// still goes to stderr. The full-screen run's boxes close themselves after the time-out.
platform::MessagePolicy SaverMessagePolicy(TSaverMode mode, bool xscreensaverWindow,
                                           const std::string& platformName);

// The start-up call of SetupTZDBProvider with false, so a newer database file in the data
// folder answers every time-zone query. With a "*.nzd" file in the folder it is loaded at once
// (no network); without one the library may download one, which runs on a worker thread so
// that neither the first frame nor input waits for the network. Without a configured host
// the library stays silent. The destructor waits for a download still running (bounded by
// the library's time-out).
class TTimeZoneStartup {
public:
    explicit TTimeZoneStartup(const std::string& databaseFolder);
    ~TTimeZoneStartup();
    TTimeZoneStartup(const TTimeZoneStartup&) = delete;
    TTimeZoneStartup& operator=(const TTimeZoneStartup&) = delete;
    bool runsInBackground() const;

private:
    std::thread m_worker;
};

} // namespace zonara
