// zonarascr as it starts for the user, ended right after its first frame reached the window:
// timed as a whole process (several runs, medians), it gives the saver's start to first
// frame. Arguments as zonarascr's ("/s" full screen, "/w" windowed); screens from the Qt
// platform, e.g. QT_QPA_PLATFORM=offscreen:configfile=screens.json.
#include "app/ZonaraMain.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv) {
    zonara::TZonaraHooks hooks;
    hooks.formCreated = [](zonara::TMainForm& form) {
        auto* poll = new QTimer(&form);
        poll->setInterval(0);
        QObject::connect(poll, &QTimer::timeout, &form, [&form] {
            if (form.framesComposed() == 0)
                return;
            // The frame's paint event, then out without the teardown.
            QCoreApplication::processEvents();
            std::_Exit(0);
        });
        poll->start();
    };
    return zonara::ZonaraMain(argc, argv, hooks);
}
