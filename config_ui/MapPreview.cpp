/*
 * Renders one scaled-down frame of the map layer and shows it in a plain top-level window.
 * ComposePreviewFrame unites the monitor rectangles into a desktop and scales every rectangle by
 * one factor that never enlarges. It builds a monitor layout from them and draws the map and time
 * panels into a new bitmap through DrawMapLayer. TMapPreview fits that frame to 80 percent of its
 * screen's available area and shows it in a label.
 */
#include "config_ui/MapPreview.h"

#include "astro/Sun.h"
#include "render/DpiScale.h"
#include "render/MonitorLayout.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"
#include "services/PlaceDatabase.h"
#include "services/ZRGlobal.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zonara {

QImage ComposePreviewFrame(const TSettings& settings, const std::vector<QRect>& monitors,
                           double utc, int maxWidth, int maxHeight) {
    std::vector<QRect> screens = monitors;
    // With no monitors, one 1920x1080 screen at the origin is assumed, so the desktop is never
    // empty and the divisions below have a non-zero size.
    if (screens.empty())
        screens.push_back(QRect(0, 0, 1920, 1080));
    QRect desktop;
    for (const QRect& r : screens)
        desktop = desktop.united(r);
    // Capped at 1. Example: two 1920x1080 monitors side by side give 3840x1080; into 1536x864 the
    // factor is min(1, 0.4, 0.8) = 0.4, giving 1536x432.
    const double factor =
        std::min({1.0, double(maxWidth) / desktop.width(), double(maxHeight) / desktop.height()});
    std::vector<TRect> rects;
    for (const QRect& r : screens) {
        // Each edge is rounded on its own, and right and bottom are exclusive (right()+1).
        // Adjacent monitors therefore keep a shared edge: the first monitor's right edge 1920 and
        // the second's left edge 1920 both become 768.
        const int left = int(std::lround((r.left() - desktop.left()) * factor));
        const int top = int(std::lround((r.top() - desktop.top()) * factor));
        const int right = int(std::lround((r.right() + 1 - desktop.left()) * factor));
        const int bottom = int(std::lround((r.bottom() + 1 - desktop.top()) * factor));
        rects.push_back(TRect{left, top, right, bottom});
    }
    const TMonitorLayout layout(std::move(rects));
    const TRect area = layout.desktop();
    TBitmap32 frame(area.width(), area.height(), 0xFF000000);
    TWorldMap map;
    map.loadMapImages(GetCommonDataPath());
    // The shared place lists are loaded on first need; later previews reuse them.
    if (PlaceList.empty())
        LoadPlaceDatabase();
    TTimePanelPainter panels(settings, PlaceList, CountryList, TPlaceClock::Net(), ScreenPpi());
    DrawMapLayer(frame, layout, map, false, settings, utc, ScreenPpi(), &panels);
    return frame.image().convertToFormat(QImage::Format_RGB32);
}

TMapPreview::TMapPreview(const TSettings& settings, const std::vector<QRect>& monitors,
                         QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("MapPreview"));
    setWindowTitle(tr(" Zonara Map Preview (not saved)"));
    QSize room(1280, 720);
    // The parent's screen if there is a parent, else the primary screen; room stays 1280x720 when
    // no screen is found.
    if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        room = s->availableGeometry().size() * 0.8;
    const QImage frame =
        ComposePreviewFrame(settings, monitors, UtcNow(), room.width(), room.height());
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("MapPreviewImage"));
    picture->setPixmap(QPixmap::fromImage(frame));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
}

} // namespace zonara
