// prefs-screenshots OUTDIR [PREFIX]: opens the preferences dialog with the default settings
// of a fresh user (a private configuration folder, so the caller's own settings are neither
// shown nor changed) and every panel switched on, and saves each page as OUTDIR/PREFIX-NN.png
// ("prefs-page" by default). Run it on a real display (Xvfb will do) for the desktop's fonts and
// style; set QT_SCALE_FACTOR=2 for the 200 % pictures. Also prints how long the dialog took to
// open. The dialog speaks the language of the locale (LANG=de_DE.UTF-8 for German).
#include "config_ui/ZRPrefs.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs-screenshots OUTDIR [PREFIX]\n");
        return 2;
    }
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    const zonara::platform::TTranslations translations;
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString prefix =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("prefs-page");
    QDir().mkpath(outDir);

    {
        // Every panel on, so the pictures show the pages' controls enabled.
        zonara::TSettings settings(false);
        settings.FDrawCalendar = settings.FDrawClock = settings.FDrawMoon = true;
        settings.FDrawWeather = true;
        settings.FMapOneMonitor = true;
        settings.SaveRegistrySettingsAll();
    }

    QElapsedTimer opening;
    opening.start();
    const std::clock_t cpuStart = std::clock();
    zonara::TZRPrefsF prefs;
    prefs.show();
    QApplication::processEvents();
    // Processor time as well: on a busy machine the wall time is mostly waiting.
    std::printf("dialog open and drawn in %lld ms (%.0f ms of processor time)\n",
                static_cast<long long>(opening.elapsed()),
                1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);

    prefs.resize(prefs.sizeHint().expandedTo(prefs.size()));
    for (int page = 0; page < 11; ++page) {
        prefs.ShowPage(page);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString file = QDir(outDir).filePath(
            QStringLiteral("%1-%2.png").arg(prefix).arg(page, 2, 10, QLatin1Char('0')));
        if (!prefs.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
