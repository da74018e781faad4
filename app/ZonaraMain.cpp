#include "app/ZonaraMain.h"

#include "app/ScreenSaverUtils.h"
#include "app/SingleInstance.h"
#include "platform/Dialogs.h"

#include <QApplication>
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

int RunSaver(const TZonaraHooks& hooks) {
    TMainForm::TOptions options;
    options.followForeignWindow =
        std::getenv(kXScreenSaverWindowVariable) != nullptr && IsPreviewPath(SaverMode);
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
    if (!AcquireSingleInstance())
        return 0;
    const TInstanceRelease release;

    ParseCommandLine(argc, argv);
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    QApplication app(argc, argv);
    QApplication::setApplicationName("zonarascr");
    QApplication::setApplicationDisplayName(kApplicationTitle);
    ApplicationHelpFile = kApplicationHelpFile;

    try {
        return SaverMode == smConfigure ? RunPreferences(hooks) : RunSaver(hooks);
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Error, e.what());
        return 1;
    }
}

} // namespace zonara
