/*
 * Shows the shared frame through one full-screen window per screen. TOutputWindows first finds the
 * desktop's top-left in device pixels, then gives each window that origin, so each window's
 * m_frameArea is its screen's rectangle in frame pixels. present passes a changed frame rectangle
 * to every window, which clips it and schedules a repaint; paintEvent then wraps the frame bitmap
 * and draws the matching part. The windows keep references to the frame and to
 * TOutputWindows::m_input, so both must outlive them.
 */
#include "app/OutputWindows.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <cstdlib>

namespace zonara {

namespace {

// The same scaling as the monitor table, but QRect's corner point is inclusive, hence the -1:
// logical (0, 0, 1280 x 720) at ratio 2 gives (0, 0)-(2559, 1439), width 2560.
QRect DeviceRect(const QRect& logical, qreal ratio) {
    const auto scaled = [ratio](int v) {
        return static_cast<int>(std::lround(v * ratio));
    };
    return QRect(QPoint(scaled(logical.left()), scaled(logical.top())),
                 QPoint(scaled(logical.left() + logical.width()) - 1,
                        scaled(logical.top() + logical.height()) - 1));
}

} // namespace

bool NeedsWindowPerOutput() {
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return true;
    // Platforms other than wayland and xcb (offscreen, for one) never get a window per output.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland != nullptr && *wayland != '\0';
}

TOutputWindow::TOutputWindow(QScreen* screen, const TBitmap32& frame, QPoint frameOrigin,
                             qreal pixelRatio, const TOutputInput& input)
    : QWidget(nullptr), m_frame(frame), m_pixelRatio(pixelRatio), m_input(input) {
    setObjectName(QStringLiteral("SaverOutput:") + screen->name());
    // paintEvent covers its whole area (black, then the image), so Qt need not clear the window
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setScreen(screen);
    setGeometry(screen->geometry());
    // With the desktop origin at (-1920, 0), a screen at logical (0, 0, 1920 x 1080) at ratio 1
    // gets the frame area (1920, 0)-(3839, 1079).
    m_frameArea = DeviceRect(screen->geometry(), m_pixelRatio).translated(-frameOrigin);
}

void TOutputWindow::present(const QRect& area) {
    const QRect mine = area.intersected(m_frameArea);
    if (mine.isEmpty())
        return;
    const QRect local = mine.translated(-m_frameArea.topLeft());
    // Frame pixels go back to logical window pixels, and toAlignedRect rounds outward so
    // fractional ratios lose no edge pixel: at ratio 1.5, local (3, 0, 3 x 3) becomes logical (2,
    // 0, 2 x 2).
    const QRectF logical(local.x() / m_pixelRatio, local.y() / m_pixelRatio,
                         local.width() / m_pixelRatio, local.height() / m_pixelRatio);
    update(logical.toAlignedRect());
}

void TOutputWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black); // outputs beyond the frame stay black
    if (m_frame.empty())
        return;
    // Wraps the bitmap's memory with a stride of width * 4, so the rows must be packed 32-bit
    // pixels starting at scanLine(0).
    QImage frame(reinterpret_cast<const uchar*>(m_frame.scanLine(0)), m_frame.width(),
                 m_frame.height(), m_frame.width() * 4, QImage::Format_RGB32);
    frame.setDevicePixelRatio(m_pixelRatio);
    // The window's logical area scaled back to device pixels and offset by this screen's place in
    // the frame.
    const QRectF source(m_frameArea.x() + area.x() * m_pixelRatio,
                        m_frameArea.y() + area.y() * m_pixelRatio, area.width() * m_pixelRatio,
                        area.height() * m_pixelRatio);
    painter.drawImage(QRectF(area), frame, source);
}

void TOutputWindow::keyPressEvent(QKeyEvent* event) {
    // Accepting keeps the event from going on to a parent.
    event->accept();
    if (m_input.keyPressed)
        m_input.keyPressed();
}

void TOutputWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (m_input.buttonPressed)
        m_input.buttonPressed();
}

void TOutputWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Window positions are the client's guess on Wayland: count from the output instead.
    const QPointF local = event->position() * m_pixelRatio;
    if (m_input.pointerMoved)
        m_input.pointerMoved(m_frameArea.topLeft() + local.toPoint());
}

TOutputWindows::TOutputWindows(const TBitmap32& frame, qreal pixelRatio, TOutputInput input)
    : m_input(std::move(input)) {
    // A first pass unites every screen so that the frame origin (the desktop's top-left) is known
    // before any window is built. One pixel ratio is applied to all screens.
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop = desktop.united(DeviceRect(screen->geometry(), pixelRatio));
    for (QScreen* screen : QGuiApplication::screens())
        m_windows.push_back(
            std::make_unique<TOutputWindow>(screen, frame, desktop.topLeft(), pixelRatio, m_input));
    // Screen changes are only reported; the windows themselves are not rebuilt here.
    const auto changed = [this](QScreen*) {
        if (m_input.outputsChanged)
            m_input.outputsChanged();
    };
    auto* app = qGuiApp;
    m_connections.push_back(QObject::connect(app, &QGuiApplication::screenAdded, app, changed));
    m_connections.push_back(QObject::connect(app, &QGuiApplication::screenRemoved, app, changed));
}

TOutputWindows::~TOutputWindows() {
    // The lambdas capture this, so they are disconnected before this object goes away.
    for (const QMetaObject::Connection& c : m_connections)
        QObject::disconnect(c);
}

void TOutputWindows::show() {
    for (const auto& window : m_windows) {
        window->showFullScreen();
        window->raise();
    }
    if (!m_windows.empty())
        m_windows.front()->activateWindow();
}

void TOutputWindows::close() {
    for (const auto& window : m_windows)
        window->close();
}

void TOutputWindows::present(const QRect& area) {
    for (const auto& window : m_windows)
        window->present(area);
}

} // namespace zonara
