#pragma once
// The program entry of zonarascr, callable in-process (tests) as well as from main().
//
// Order: the single-instance lock (a second copy ends at once, silently, in every mode), the
// command line, the random seed, the application object with its title and help file, then
// the one main window of the run - the preferences dialog in configure mode, the saver window
// otherwise - and the event loop until it closes. Returns the process exit code.

#include "app/MainForm.h"

#include <QWidget>
#include <functional>
#include <memory>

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

} // namespace zonara
