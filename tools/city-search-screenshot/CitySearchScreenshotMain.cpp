// city-search-screenshot OUTFILE SEARCH_URL CITY: opens the preferences dialog of a fresh user
// (a private configuration folder) with the Tomorrow.io provider, points its place search at
// SEARCH_URL (a local stand-in answering in the GeoNames format), searches for CITY and saves
// the "Weather (Options)" page with the places found as OUTFILE. Run it on a real display
// (Xvfb will do).
#include "config_ui/ZRPrefs.h"
#include "location/LocationServices.h"
#include "platform/Registry.h"
#include "services/ServiceSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

bool setService(std::string_view name, const std::string& value) {
    auto key = zonara::platform::RegKey::create(zonara::platform::RegRoot::CurrentUser,
                                                zonara::kServiceSettingsKey);
    return key && key->writeString(std::string(name), value) && key->flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: city-search-screenshot OUTFILE SEARCH_URL CITY\n");
        return 2;
    }
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    const QString outFile = QString::fromLocal8Bit(argv[1]);
    if (!setService(zonara::kGeoNamesUrlSetting, argv[2]) ||
        !setService(zonara::kGeoNamesAccountSetting, "zonara-docs")) {
        std::fprintf(stderr, "cannot write the service settings\n");
        return 1;
    }
    {
        zonara::TSettings settings(false);
        settings.FWeatherAPI = zonara::waTomorrowIo;
        settings.FWeatherAPIKey = "5f0c9a2e7d1b4c3a8e6f2d9b0a7c4e1f";
        settings.FDrawWeather = true;
        settings.SaveRegistrySettingsAll();
    }

    zonara::TZRPrefsF prefs;
    prefs.show();
    prefs.resize(prefs.sizeHint().expandedTo(prefs.size()));
    prefs.ShowPage(3);
    QApplication::processEvents();
    prefs.findChild<QLineEdit*>(QStringLiteral("CityEdit"))->setText(QString::fromUtf8(argv[3]));
    prefs.findChild<QPushButton*>(QStringLiteral("BBFindCity"))->click();
    auto* found = prefs.findChild<QListWidget*>(QStringLiteral("Memo1"));
    QElapsedTimer waiting;
    waiting.start();
    while (found->count() == 0 && waiting.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (found->count() == 0) {
        std::fprintf(stderr, "the search found nothing\n");
        return 1;
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (!prefs.grab().save(outFile)) {
        std::fprintf(stderr, "cannot write %s\n", outFile.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
