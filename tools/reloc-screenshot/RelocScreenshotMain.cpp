// reloc-screenshot FILE: opens the time-panel relocation editor on the first-run places of a
// fresh user (a private configuration folder, so the caller's settings are neither shown nor
// changed), two of them moved away from their place and two anchored by a corner, and saves
// the window as FILE (PNG). Run it on a real display (Xvfb will do) for the desktop's fonts;
// set QT_SCALE_FACTOR=2 for the 200 % picture.
#include "config_ui/ZRRelocPanels.h"
#include "services/PlaceDatabase.h"
#include "services/ZRGlobal.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: reloc-screenshot FILE\n");
        return 2;
    }
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    zonara::LoadPlaceDatabase();

    // No first-run location lookup: the picture needs no network.
    zonara::TSettingsEnvironment machine = zonara::TSettingsEnvironment::System();
    machine.locationFromIP = nullptr;
    zonara::TSettings settings(false, machine);
    // First-run slots: New York, London, Tokyo, Sydney.
    settings.PlacePosRec[0].OffLat = 12.0; // New York: below and to the left
    settings.PlacePosRec[0].OffLon = -40.0;
    settings.PlacePosRec[1].Corner = 4;     // London: hanging by its bottom-right corner
    settings.PlacePosRec[2].Corner = 1;     // Tokyo: by its top-left corner
    settings.PlacePosRec[3].OffLat = -25.0; // Sydney: above and to the left
    settings.PlacePosRec[3].OffLon = -35.0;

    zonara::TZRRelocPanelsF editor(
        settings, zonara::PlaceList,
        QString::fromStdString(zonara::GetCommonDataPath() + "EarthMapD.jpg"));
    editor.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    editor.Shape(3)->setFocus();
    QApplication::processEvents();
    if (!editor.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
