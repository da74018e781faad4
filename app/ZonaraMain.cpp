#include "app/ZonaraMain.h"

#include "app/ScreenSaverUtils.h"
#include "app/SingleInstance.h"
#include "config_ui/ZRPrefs.h"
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
    std::unique_ptr<QWidget> dialog = hooks.createPreferences
                                          ? hooks.createPreferences(SaverParentWnd)
                                          : std::make_unique<TZRPrefsF>(SaverParentWnd);
    if (!dialog)
        return 0;
    // The dialog is the run's main window: closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(true);
    if (auto* modal = qobject_cast<QDialog*>(dialog.get()))
        QObject::connect(modal, &QDialog::finished, qApp, &QCoreApplication::quit);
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
