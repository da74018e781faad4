#include "app/ZonaraMain.h"

#include "app/ScreenSaverUtils.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignal.h"
#include "app/X11Window.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

namespace zonara {

std::string ApplicationHelpFile;

namespace {

// Releases the lock when the entry returns (the end of the process for main()).
struct TInstanceRelease {
    ~TInstanceRelease() { ReleaseSingleInstance(); }
};

int RunPreferences(const TZonaraHooks& hooks) {
    std::unique_ptr<QWidget> dialog;
    if (hooks.createPreferences)
        dialog = hooks.createPreferences(SaverParentWnd);
    if (!dialog) {
        platform::showMessage(platform::MessageKind::Information,
                              "The preferences dialog is not part of this build.");
        return 0;
    }
    dialog->show();
    return QApplication::exec();
}

// How long the event loop may take to end after SIGTERM before the process just ends.
constexpr std::chrono::milliseconds kTerminationGrace{300};

int RunSaver(const TZonaraHooks& hooks, bool hostedByXScreenSaver) {
    TMainForm::TOptions options;
    options.followForeignWindow = hostedByXScreenSaver;
    if (hooks.configureForm)
        hooks.configureForm(options);
    TMainForm form(SaverMode, SaverParentWnd, std::move(options));
    if (form.terminated())
        return 0;
    if (ShowsSaverWindow(SaverMode)) {
        form.show();
        form.raise();
    }
    if (hooks.formCreated)
        hooks.formCreated(form);
    if (form.terminated())
        return 0;
    return QApplication::exec();
}

} // namespace

int ZonaraMain(int argc, char** argv, const TZonaraHooks& hooks) {
    // XScreenSaver runs one copy per monitor and owns the session: its copies take no lock.
    const TSaverCommand command = ProcessSaverCommand(argc, argv);
    if (!command.xscreensaver && !AcquireSingleInstance())
        return 0;
    const TInstanceRelease release;

    SaverMode = command.mode;
    SaverParentWnd = command.parentWnd;
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    QApplication app(argc, argv);
    QApplication::setApplicationName("zonarascr");
    QApplication::setApplicationDisplayName(kApplicationTitle);
    ApplicationHelpFile = kApplicationHelpFile;
    if (command.xscreensaver && SaverParentWnd == 0) {
        SaverParentWnd = DefaultRootWindow();
        if (SaverParentWnd == 0)
            return 0;
    }

    try {
        if (SaverMode == smConfigure)
            return RunPreferences(hooks);
        const TTerminationSignal termination(command.xscreensaver
                                                 ? TTerminationSignal::TEnding::AtOnce
                                                 : TTerminationSignal::TEnding::InOrder,
                                             kTerminationGrace);
        return RunSaver(hooks, command.xscreensaver);
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Error, e.what());
        return 1;
    }
}

} // namespace zonara
