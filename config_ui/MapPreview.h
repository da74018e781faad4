#pragma once
// "VIEW MAP": a window with one frame of the map layer composed from settings that need not
// be saved yet, on the saver's own drawing path, scaled down so the whole virtual desktop
// fits on the screen.

#include "settings/ZRSettings.h"

#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

namespace zonara {

// Composes one frame for `settings` at `utc` over monitors (virtual-desktop rectangles, any
// order) shrunk by the same factor so the desktop is at most maxWidth x maxHeight pixels.
// Raises what the map drawing raises (a missing earth image).
QImage ComposePreviewFrame(const TSettings& settings, const std::vector<QRect>& monitors,
                           double utc, int maxWidth, int maxHeight);

class TMapPreview : public QWidget {
    Q_OBJECT
public:
    TMapPreview(const TSettings& settings, const std::vector<QRect>& monitors,
                QWidget* parent = nullptr);
};

} // namespace zonara
