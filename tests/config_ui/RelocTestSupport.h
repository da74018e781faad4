#pragma once
// The relocation editor under test: four places at round map points, the shipped day map,
// and mouse input sent straight to a label (the label moves under the mouse while dragged).

#include "PrefsTestSupport.h"
#include "config_ui/ZRRelocPanels.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <vector>

namespace zonara::test {

inline TPlaceRec RelocPlace(const char* name, const char* iso, const char* stateCode, double lat,
                            double lon, const char* zone) {
    TPlaceRec p;
    p.Name = name;
    p.ISO3166Code = iso;
    p.StateCode = stateCode;
    p.Latitude = lat;
    p.Longitude = lon;
    p.TimeZoneId = zone;
    return p;
}

// On the editor's 900 x 460 map: place 1 at (450, 230), place 2 at (225, 115), place 3 at
// (750, 306), place 4 at (875, 77).
inline const std::vector<TPlaceRec>& RelocPlaces() {
    static const std::vector<TPlaceRec> places = {
        RelocPlace("Libreville", "GA", "", 0.0, 0.0, "Africa/Libreville"),
        RelocPlace("Washington", "US", "DC", 45.0, -90.0, "America/New_York"),
        RelocPlace("Perth", "AU", "WA", -30.0, 120.0, "Australia/Perth"),
        RelocPlace("Anadyr", "RU", "", 60.0, 170.0, "Asia/Anadyr"),
    };
    return places;
}

inline QString EarthImagePath() {
    return QStringLiteral(ZONARA_SOURCE_DIR "/data/EarthMapD.jpg");
}

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(local), QPointF(widget.mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Presses the left button at `grab` and releases it at `to`, both in the label's coordinates
// before the drag, moving in a few steps.
inline void DragLabel(QWidget& label, QPoint grab, QPoint to) {
    const QPoint origin = label.pos(); // the label's top-left on the map before the drag
    SendMouse(label, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint target = origin + grab + (to - grab) * i / kSteps; // on the map
        SendMouse(label, QEvent::MouseMove, target - label.pos(), Qt::NoButton, Qt::LeftButton);
    }
    SendMouse(label, QEvent::MouseButtonRelease, origin + to - label.pos(), Qt::LeftButton,
              Qt::NoButton);
}

// A right click on the label's middle, as the window system reports it.
inline void OpenAnchorMenu(QWidget& label) {
    const QPoint at = label.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label.mapToGlobal(at));
    QApplication::sendEvent(&label, &event);
}

} // namespace zonara::test
