#include "app/ZonaraMain.h"

#include "app/ScreenSaverUtils.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignal.h"
#include "app/X11Window.h"
#include "config_ui/ZRPrefs.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>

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

// How long the event loop may take to end after SIGTERM before the process just ends.
constexpr std::chrono::milliseconds kTerminationGrace{300};

int RunSaver(const TZonaraHooks& hooks, bool hostedByXScreenSaver) {
    TMainForm::TOptions options;
    options.followForeignWindow = hostedByXScreenSaver;
    if (hooks.configureForm)
        hooks.configureForm(options);
    TMainForm form(SaverMode, SaverParentWnd, std::move(options));
    form.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    if (form.terminated())
        return form.exitCode();
    if (ShowsSaverWindow(SaverMode)) {
        form.show();
        form.raise();
    }
    if (hooks.formCreated)
        hooks.formCreated(form);
    if (form.terminated())
        return form.exitCode();
    return QApplication::exec();
}

bool HasTimeZoneDatabaseFile(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".nzd" && it->is_regular_file(ec))
            return true;
    }
    return false;
}

} // namespace

TTimeZoneStartup::TTimeZoneStartup(const std::string& databaseFolder) {
    if (HasTimeZoneDatabaseFile(databaseFolder)) {
        // Reading the file on disk takes milliseconds and no network.
        NetSetupTZDBProvider(false);
        return;
    }
    // Without a file the library may download one: that must not hold up the first frame.
    m_worker = std::thread([] { NetSetupTZDBProvider(false); });
}

TTimeZoneStartup::~TTimeZoneStartup() {
    if (m_worker.joinable())
        m_worker.join();
}

bool TTimeZoneStartup::runsInBackground() const {
    return m_worker.joinable();
}

platform::MessagePolicy SaverMessagePolicy(TSaverMode mode, bool xscreensaverWindow,
                                           const std::string& platformName) {
    const bool withoutInput =
        platformName == "offscreen" || platformName == "minimal" || platformName == "minimalegl";
    if (withoutInput || xscreensaverWindow || IsPreviewPath(mode) || mode == smSnapshot)
        return {false, std::chrono::milliseconds(0)};
    if (mode == smRun)
        return {true, kFullScreenMessageTimeout};
    return {};
}

int ZonaraMain(int argc, char** argv, const TZonaraHooks& hooks) {
    // XScreenSaver runs one copy per monitor and owns the session: its copies take no lock.
    const TSaverCommand command = ProcessSaverCommand(argc, argv);
    if (!command.xscreensaver && !AcquireSingleInstance())
        return 0;
    const TInstanceRelease release;

    SaverMode = command.mode;
    SaverParentWnd = command.parentWnd;
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // Once per process, before any window: a newer database on disk answers every zone.
    static std::once_flag timeZoneSetup;
    std::optional<TTimeZoneStartup> timeZones;
    std::call_once(timeZoneSetup, [&] { timeZones.emplace(GetCommonDataPath()); });

    QApplication app(argc, argv);
    // No display name: Qt would append it to every window title, the dialog's included.
    QApplication::setApplicationName("zonarascr");
    const platform::TTranslations translations;
    ApplicationHelpFile = kApplicationHelpFile;
    if (command.xscreensaver && SaverParentWnd == 0) {
        SaverParentWnd = DefaultRootWindow();
        if (SaverParentWnd == 0)
            return 0;
    }
    platform::setMessagePolicy(SaverMessagePolicy(SaverMode, command.xscreensaver,
                                                  QGuiApplication::platformName().toStdString()));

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
