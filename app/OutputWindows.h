#pragma once
// The full-screen saver on a Wayland compositor (Qt's wayland plugin, or xcb through
// XWayland): no surface there spans outputs and a client cannot grab input, so the frame is
// shown by one borderless full-screen window per output, each painting its monitor's part of
// the frame. Whichever window has the focus or the pointer reports input to the saver.
// An output that comes or goes during a run ends it: the frame was laid out for the monitors
// at the start.

#include "render/Bitmap32.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QScreen;

namespace zonara {

// Whether the session is a Wayland session, so that the saver needs a window per output:
// Qt's wayland plugin, or any plugin while WAYLAND_DISPLAY names a compositor (XWayland).
bool NeedsWindowPerOutput();

struct TOutputInput {
    std::function<void()> keyPressed;
    std::function<void()> buttonPressed;
    // Pointer position in device pixels of the frame (origin at the desktop's top-left).
    std::function<void(QPoint)> pointerMoved;
    // An output came or went.
    std::function<void()> outputsChanged;
};

// One output's window: full screen on its screen, pointer hidden, painting the part of the
// frame at its screen's place.
class TOutputWindow : public QWidget {
public:
    TOutputWindow(QScreen* screen, const TBitmap32& frame, QPoint frameOrigin, qreal pixelRatio,
                  const TOutputInput& input);

    // The screen's rectangle in frame pixels.
    QRect frameArea() const { return m_frameArea; }
    // Repaints the part of area (frame pixels) that lies on this output.
    void present(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const TBitmap32& m_frame;
    QRect m_frameArea;
    qreal m_pixelRatio;
    const TOutputInput& m_input;
};

// The windows of every output of the session.
class TOutputWindows {
public:
    // frameOrigin: the desktop's top-left corner in device pixels (frame pixel (0, 0)).
    TOutputWindows(const TBitmap32& frame, qreal pixelRatio, TOutputInput input);
    ~TOutputWindows();
    TOutputWindows(const TOutputWindows&) = delete;
    TOutputWindows& operator=(const TOutputWindows&) = delete;

    void show();
    void close();
    void present(const QRect& area);
    const std::vector<std::unique_ptr<TOutputWindow>>& windows() const { return m_windows; }

private:
    TOutputInput m_input;
    std::vector<std::unique_ptr<TOutputWindow>> m_windows;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace zonara
