#include "app/MainForm.h"

#include "app/FlagScope.h"
#include "app/SingleInstance.h"
#include "app/X11Window.h"
#include "astro/Sun.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "platform/Translations.h"
#include "render/BmpFile.h"
#include "render/DpiScale.h"
#include "render/MonitorLayout.h"
#include "render/TimePanels.h"
#include "services/PlaceDatabase.h"
#include "services/ZRGlobal.h"
#include "weather/WeatherProviders.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <cstdio>
#include <exception>

namespace zonara {

namespace {

constexpr const char* kLegacySettingsKey = "Software\\Kestrelworks\\Zonara Screen Saver";
constexpr const char* kDesktopEditionKey = "Software\\Kestrelworks\\Zonara";
constexpr const char* kSaverSettingsKey = "Software\\Kestrelworks\\Zonara ScreenSaver";
constexpr uint16_t kFirstTickInterval = 5;  // ms
constexpr uint16_t kRunningInterval = 1000; // ms
constexpr int kHintDelayMs = 1000;
constexpr int kHintShowMs = 10000;
constexpr int kPreviewPollMs = 100;
constexpr int kDownloadPollMs = 200;
constexpr int kMouseMoveThreshold = 3; // pixels on each axis
constexpr size_t kPresentedKept = 16;

QRect toQRect(const TRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

QRect virtualDesktop() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop = desktop.united(screen->geometry());
    return desktop;
}

// Device pixels per logical pixel (2 at a scale factor of 200 %): the frame is composed at
// device pixels so that nothing is scaled up on the way to the screen.
qreal FramePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
}

// Copies rect of source into target at (x, y), clipped to both.
void CopyRect(const TBitmap32& source, const TRect& rect, TBitmap32& target, int x, int y) {
    for (int row = 0; row < rect.height(); ++row) {
        const int sy = rect.top + row, ty = y + row;
        if (sy < 0 || sy >= source.height() || ty < 0 || ty >= target.height())
            continue;
        for (int col = 0; col < rect.width(); ++col) {
            const int sx = rect.left + col, tx = x + col;
            if (sx >= 0 && sx < source.width() && tx >= 0 && tx < target.width())
                target.scanLine(ty)[tx] = source.scanLine(sy)[sx];
        }
    }
}

std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return platform::TranslateText("MainForm", "Unknown error while drawing the screen saver.");
    }
}

} // namespace

TMainForm::TMainForm(TSaverMode mode, uint32_t parentWnd, TOptions options)
    : QWidget(nullptr), m_mode(mode), m_parentWnd(parentWnd), m_options(std::move(options)) {
    setObjectName("MainForm");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QFont formFont("MS Sans Serif");
    formFont.setPixelSize(14);
    setFont(formFont);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    // The component as the form stores it: disabled, 5 ms, the first-tick handler.
    m_mainTimer = std::make_unique<TKWTimer>(this, m_options.clock);
    m_mainTimer->SetEnabled(false);
    m_mainTimer->SetInterval(kFirstTickInterval);
    m_mainTimer->OnTimer = [this](TKWTimer&) {
        MainTimerTimer();
    };
    m_mainTimer->Loaded();

    CreateForm();
}

TMainForm::~TMainForm() {
    m_outputs.reset();
    m_mainTimer.reset();
    m_hostCanvas.reset();
    if (endsOnInput()) {
        releaseKeyboard();
        releaseMouse();
        ShowCursorOnce();
    }
    m_map.freeMapImages();
    WBitmap = {};
    MBitmap = {};
    SBitmap = {};
    m_settings.reset();
    m_timePanels.reset();
    if (m_placesLoaded)
        FreePlaceDatabase();
}

void TMainForm::ReadDesktopEditionSwitches(bool& installed, bool& share) const {
    using platform::RegKey;
    using platform::RegRoot;
    const auto edition = RegKey::open(RegRoot::LocalMachine, kDesktopEditionKey);
    installed = edition && edition->hasValue("InstallPath");
    share = false;
    if (!installed)
        return;
    if (const auto own = RegKey::open(RegRoot::CurrentUser, kSaverSettingsKey)) {
        if (const auto value = own->readDWord("ShareSettings"))
            share = *value != 0;
    }
}

void TMainForm::CreateForm() {
    using platform::RegRoot;
    if (platform::RegKey::exists(RegRoot::CurrentUser, kLegacySettingsKey))
        platform::RegKey::deleteTree(RegRoot::CurrentUser, kLegacySettingsKey);

    FInitDone = FHasPainted = FIsDrawing = FIsInClock = FIsInTimer = false;
    FLastMousePos = QPoint(-1, -1);

    bool editionInstalled = false, share = false;
    ReadDesktopEditionSwitches(editionInstalled, share);
    BuildMonitorTable();
    m_monitorLayout = std::make_unique<TMonitorLayout>(MonitorLayoutOf(SystemMonitors()));
    m_map.setCloudRefresh(m_options.steps.refreshClouds);
    m_settings = std::make_unique<TSettings>(editionInstalled && share, m_options.environment);
    if (m_options.adjustSettingsForTesting)
        m_options.adjustSettingsForTesting(*m_settings);
    SelectWeatherCache(*m_settings);

    const QRect desktop = virtualDesktop();
    setGeometry(desktop);
    m_pixelRatio = FramePixelRatio();
    const TRect frame = m_monitorLayout->desktop();
    ScreenSaverW =
        frame.width() > 0 ? frame.width() : int(std::lround(desktop.width() * m_pixelRatio));
    ScreenSaverH =
        frame.height() > 0 ? frame.height() : int(std::lround(desktop.height() * m_pixelRatio));

    if (ShowsSaverWindow(m_mode)) {
        MeasureClock();
        PrepareSaverWindow();
    } else if (IsPreviewPath(m_mode)) {
        StartPreviewPath();
    }
}

void TMainForm::MeasureClock() {
    const TSettings& s = *m_settings;
    if (!s.FDrawClock)
        return;
    const int ppi = ScreenPpi();
    QSize size; // on the screen: the drawn panel comes measured at its scale
    if (s.FClockStyle == 0 && m_options.steps.clockPanel) {
        TBitmap32 scratch(ScreenSaverW, ScreenSaverH, 0xFF000000);
        TBitmap32 none;
        TFrameContext context{scratch, none, s};
        try {
            const TClockPlacement placed = m_options.steps.clockPanel(context, true);
            size = QSize(placed.screen.width(), placed.screen.height());
        } catch (const std::exception& e) {
            ReportFrameError(e.what());
        }
    } else if (const auto style = ImageClockStyle(s.FClockStyle)) {
        const QSize face = QImage(QString(":/") + style->faceImage).size();
        size = QSize(ScaleByDpiFactor(face.width(), s.FClockScaleFactor, ppi),
                     ScaleByDpiFactor(face.height(), s.FClockScaleFactor, ppi));
    }
    SBitmap.setSize(size.width(), size.height());
    SBitmap.clear(0xFF000000);
}

void TMainForm::PrepareSaverWindow() {
    // Without its database or earth maps the saver cannot draw: the message says so and the
    // run ends (a missing database ends it inside LoadPlaceDatabase).
    try {
        // The time panels take each place's zone, not the stored offsets: working those out
        // for every zone would only delay the first frame.
        LoadPlaceDatabase(GetCommonDataPath() + "Zonara.db", {});
        m_placesLoaded = true;
        m_timePanels = std::make_unique<TTimePanelPainter>(*m_settings, PlaceList, CountryList,
                                                           TPlaceClock::Net(), ScreenPpi());
        CreateBitmaps(ScreenSaverW, ScreenSaverH);
    } catch (const std::exception& e) {
        WBitmap.setSize(ScreenSaverW, ScreenSaverH);
        WBitmap.clear(0xFF000000);
        EndWithError(std::string(e.what()) + " The screen saver cannot proceed.");
        return;
    }

    const TSettings& s = *m_settings;
    if (s.FDrawClock) {
        TFrameContext context{WBitmap, SBitmap, s};
        try {
            if (s.FClockStyle == 0 && m_options.steps.clockPanel)
                m_clockPlacement = m_options.steps.clockPanel(context, true);
            else if (const auto style = ImageClockStyle(s.FClockStyle);
                     style && m_options.steps.imageClock)
                m_clockPlacement = m_options.steps.imageClock(context, *style, true);
        } catch (const std::exception& e) {
            ReportFrameError(e.what());
        }
    }

    if (m_hostCanvas) {
        // XScreenSaver's window: XScreenSaver keeps input, grab and cursor.
    } else if (m_mode == smWindowed) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setContextMenuPolicy(Qt::PreventContextMenu);
        m_popupMenu = new QMenu(this);
        m_popupMenu->setObjectName("PopupMenu1");
        QAction* exit = m_popupMenu->addAction(platform::TranslateText("MainForm", "Exit").c_str());
        exit->setObjectName("Exit1");
        connect(exit, &QAction::triggered, this, &QWidget::close);
        // The application never shows a taskbar entry.
        SetSkipTaskbar(winId());
    } else if (NeedsWindowPerOutput()) {
        ShowOnEveryOutput();
        HideCursorOnce();
    } else {
        // Over everything, panels included, and out of the window manager's hands, as
        // screen savers are on X11.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::X11BypassWindowManagerHint);
        HideCursorOnce();
    }
}

void TMainForm::ShowOnEveryOutput() {
    // This window keeps the frame cycle but never reaches the screen; the outputs' windows
    // show the frame and report the input.
    setAttribute(Qt::WA_DontShowOnScreen);
    TOutputInput input;
    input.keyPressed = [this] {
        close();
    };
    input.buttonPressed = [this] {
        close();
    };
    input.pointerMoved = [this](QPoint position) {
        PointerMovedTo(position);
    };
    input.outputsChanged = [this] {
        // Laid out for the monitors of the start: end rather than show a wrong frame.
        std::fprintf(stderr, "zonarascr: the outputs changed; the screen saver ends.\n");
        close();
    };
    m_outputs = std::make_unique<TOutputWindows>(WBitmap, m_pixelRatio, std::move(input));
}

void TMainForm::CreateBitmaps(int width, int height) {
    WBitmap.setSize(width, height);
    WBitmap.clear(0xFF000000);
    int mapW = width, mapH = height;
    const TSettings& s = *m_settings;
    if ((m_mode != smPreview || m_hostCanvas) && s.FMapOneMonitor) {
        const int row = s.FMapOneMonitorIdx == 1 ? 1 : s.FMapOneMonitorIdx == 2 ? 2 : 0;
        mapW = MonitorTable[static_cast<size_t>(row)].Width;
        mapH = MonitorTable[static_cast<size_t>(row)].Height;
    }
    // Only the preview draws through MBitmap; a full-screen frame draws the map straight into
    // WBitmap (each monitor's map through a bitmap of its own), so a second desktop-sized
    // bitmap would only cost memory and the time to clear it.
    if (IsPreviewPath(m_mode)) {
        MBitmap.setSize(mapW, mapH);
        MBitmap.clear(0xFF000000);
    }
    m_map.setLayerCache(TMapLayerCache(TMapLayerCache::DefaultFolder()));
    m_map.loadMapImages(GetCommonDataPath());
    m_mapLoaded = true;
    ReportMapNotices();
}

// --- Preview path ------------------------------------------------------------------------

void TMainForm::StartPreviewPath() {
    const auto window = QueryForeignWindow(m_parentWnd);
    if (!window) {
        m_terminated = true;
        return;
    }
    // Never shown; wait for the foreign window to become visible, then draw.
    m_previewPoll = new QTimer(this);
    m_previewPoll->setInterval(kPreviewPollMs);
    connect(m_previewPoll, &QTimer::timeout, this, &TMainForm::PollPreviewWindow);
    QTimer::singleShot(0, this, &TMainForm::PollPreviewWindow);
}

void TMainForm::PollPreviewWindow() {
    const auto window = QueryForeignWindow(m_parentWnd);
    if (!window) {
        EndApplication();
        return;
    }
    if (!window->viewable) {
        if (!m_previewPoll->isActive())
            m_previewPoll->start();
        return;
    }
    m_previewPoll->stop();
    if (m_options.followForeignWindow && window->width >= kRunFormMinWidth &&
        window->height >= kRunFormMinHeight)
        StartHostedRun(*window);
    else
        DoPreviewDrawing();
}

void TMainForm::StartHostedRun(const TForeignWindowState& window) {
    // Several copies run at once, one per monitor: none may hold the lock.
    ReleaseSingleInstance();
    m_hostCanvas = std::make_unique<TForeignWindowCanvas>(m_parentWnd);

    const TRect onRoot{window.rootX, window.rootY, window.rootX + window.width,
                       window.rootY + window.height};
    const std::vector<TSystemMonitor> monitors = MonitorsCovering(SystemMonitors(), onRoot);
    MonitorTable = BuildMonitorTable(monitors);
    m_monitorLayout = std::make_unique<TMonitorLayout>(MonitorLayoutOf(monitors));
    setGeometry(0, 0, window.width, window.height);
    ScreenSaverW = window.width;
    ScreenSaverH = window.height;

    MeasureClock();
    PrepareSaverWindow();
    FInitDone = true;
    m_mainTimer->SetEnabled(true);
}

void TMainForm::HostedSecond(uint16_t second) {
    if (!QueryForeignWindow(m_parentWnd)) {
        EndApplication();
        return;
    }
    const TSettings& s = *m_settings;
    if (s.FDrawClock && ImageClockStyle(s.FClockStyle))
        MainTimerSecond(second);
}

void TMainForm::DoPreviewDrawing() {
    ReleaseSingleInstance();
    try {
        const auto window = QueryForeignWindow(m_parentWnd);
        if (window && window->viewable) {
            if (!m_mapLoaded)
                CreateBitmaps(window->width, window->height);
            else
                MBitmap.setSize(window->width, window->height);
            MBitmap.clear(0xFF000000);
            m_map.drawWorldMap(MBitmap, true, *m_settings, UtcNow(), ScreenPpi());
            SetForeignWindowPicture(m_parentWnd, MBitmap);
        }
    } catch (const std::exception& e) {
        // Without its earth maps the picture can never be drawn: end rather than follow the
        // window with nothing. Nobody can answer a box there; the text goes to stderr.
        if (!m_mapLoaded || dynamic_cast<const TMapImageError*>(&e) != nullptr) {
            EndWithError(std::string(e.what()) +
                         platform::TranslateText("MainForm", " The screen saver cannot proceed."));
            return;
        }
        ReportFrameError(std::string("Preview: ") + e.what());
    }
    ReportMapNotices();
    if (!m_options.followForeignWindow || !QueryForeignWindow(m_parentWnd)) {
        EndApplication();
        return;
    }
    // Redraw at every minute; end within a second of the window going away.
    if (!m_mainTimer->OnMinute) {
        m_mainTimer->OnTimer = nullptr;
        m_mainTimer->SetInterval(kRunningInterval);
        m_mainTimer->OnMinute = [this](TKWTimer&, uint16_t) {
            DoPreviewDrawing();
        };
        m_mainTimer->OnSecond = [this](TKWTimer&, uint16_t) {
            if (!QueryForeignWindow(m_parentWnd))
                EndApplication();
        };
        m_mainTimer->SetEnabled(true);
    }
}

void TMainForm::EndWithError(const std::string& text) {
    // Shown where someone can answer (closing itself in the full-screen modes), printed
    // everywhere; then the run ends as the message says.
    platform::showMessage(platform::MessageKind::Error, text);
    m_exitCode = 1;
    EndApplication();
}

void TMainForm::EndApplication() {
    m_terminated = true;
    if (m_mainTimer)
        m_mainTimer->SetEnabled(false);
    QCoreApplication::exit(m_exitCode);
}

// --- Frame cycle -------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ShowsSaverWindow(m_mode))
        QMetaObject::invokeMethod(this, &TMainForm::WMMessage, Qt::QueuedConnection);
}

void TMainForm::WMMessage() {
    if (!ShowsSaverWindow(m_mode))
        return;
    if (m_mode == smWindowed && m_hintTimer == nullptr) {
        m_hintTimer = new QTimer(this);
        m_hintTimer->setSingleShot(true);
        m_hintTimer->setInterval(kHintDelayMs);
        connect(m_hintTimer, &QTimer::timeout, this, [this] {
            // Shown once; hints are off for the rest of the run.
            if (m_hintShown || !isVisible())
                return;
            m_hintShown = true;
            QToolTip::showText(QCursor::pos(), kWindowedHint, this, QRect(), kHintShowMs);
        });
    }
    if (m_outputs) {
        m_outputs->show();
    } else if (endsOnInput()) {
        activateWindow();
        grabMouse();
        grabKeyboard();
    }
    if (!FInitDone) {
        FInitDone = true;
        StartDownloadPoll();
        try {
            m_mainTimer->SetEnabled(true);
        } catch (const std::exception& e) {
            ReportFrameError(e.what());
        }
    }
}

void TMainForm::MainTimerTimer() {
    m_mainTimer->SetEnabled(false);
    if (!FIsInTimer) {
        const TFlagScope guard(FIsInTimer);
        m_mainTimer->SetInterval(kRunningInterval);
        m_mainTimer->OnTimer = nullptr;
        if (composesFrames()) {
            RenderFrame();
            // Installed even after a failed first frame, so the next minute tries again.
            m_mainTimer->OnMinute = [this](TKWTimer&, uint16_t minute) {
                MainTimerMinute(minute);
            };
            const TSettings& s = *m_settings;
            if (m_hostCanvas)
                m_mainTimer->OnSecond = [this](TKWTimer&, uint16_t second) {
                    HostedSecond(second);
                };
            else if (s.FDrawClock && ImageClockStyle(s.FClockStyle))
                m_mainTimer->OnSecond = [this](TKWTimer&, uint16_t second) {
                    MainTimerSecond(second);
                };
        }
    }
    m_mainTimer->SetEnabled(true);
}

void TMainForm::StartDownloadPoll() {
    if (!m_options.steps.downloadFinished)
        return;
    // Downloads run beside the frames; once one has ended, one frame shows what it brought.
    m_downloadPoll = new QTimer(this);
    m_downloadPoll->setInterval(kDownloadPollMs);
    connect(m_downloadPoll, &QTimer::timeout, this, [this] {
        const bool finished = m_options.steps.downloadFinished();
        if (finished && !m_composedForDownload && FHasPainted && !FIsDrawing && isVisible()) {
            m_composedForDownload = true;
            RenderFrame();
        } else if (!finished) {
            m_composedForDownload = false;
        }
    });
    m_downloadPoll->start();
}

void TMainForm::MainTimerMinute(uint16_t /*minute*/) {
    RenderFrame();
}

void TMainForm::MainTimerSecond(uint16_t /*second*/) {
    if (!FHasPainted || FIsInClock)
        return;
    try {
        const TFlagScope guard(FIsInClock);
        RedrawClock();
        // Only the clock changed: hand only its rectangle to the window.
        Present(toQRect(m_clockPlacement.screen));
    } catch (...) {
        ReportFrameError(describe(std::current_exception()));
    }
}

void TMainForm::RedrawClock(bool backgroundRenewed) {
    const TSettings& s = *m_settings;
    TFrameContext context{WBitmap, SBitmap, s};
    context.backgroundRenewed = backgroundRenewed;
    if (s.FClockStyle == 0) {
        if (m_options.steps.clockPanel)
            m_options.steps.clockPanel(context, false);
    } else if (const auto style = ImageClockStyle(s.FClockStyle);
               style && m_options.steps.imageClock) {
        m_options.steps.imageClock(context, *style, false);
    }
}

bool TMainForm::RenderFrame() {
    if (FIsDrawing)
        return false;
    std::exception_ptr failure;
    {
        const TFlagScope guard(FIsDrawing);
        try {
            const TSettings& s = *m_settings;
            WBitmap.clear(0xFF000000);
            if (s.FDrawClock)
                SBitmap.clear(0xFF000000);
            DrawMapLayer();

            TFrameContext context{WBitmap, SBitmap, s, m_monitorLayout->placementArea(),
                                  [this](const std::string& text) {
                                      ReportFrameError(text);
                                  }};
            if (m_options.steps.beginPanels)
                m_options.steps.beginPanels(context);
            if (s.FDrawCalendar && m_options.steps.drawCalendar)
                m_options.steps.drawCalendar(context);
            RunWeatherStep(context);
            if (s.FDrawMoon && m_options.steps.drawMoonSunInfo)
                m_options.steps.drawMoonSunInfo(context);
            if (s.FDrawClock) {
                const TRect& screen = m_clockPlacement.screen;
                CopyRect(WBitmap, screen, SBitmap, m_clockPlacement.background.left,
                         m_clockPlacement.background.top);
                RedrawClock(true);
            }
            Present(QRect(0, 0, WBitmap.width(), WBitmap.height()));
            if (m_mode == smSnapshot)
                SaveBmpFile(WBitmap, kSnapshotFileName);
            ++m_framesComposed;
            FHasPainted = true;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        // The frame drawn so far still reaches the window.
        Present(QRect(0, 0, WBitmap.width(), WBitmap.height()));
        if (!m_terminated) // a fatal failure has said so already
            ReportFrameError(describe(failure));
        return false;
    }
    return true;
}

void TMainForm::DrawMapLayer() {
    if (!m_mapLoaded)
        return;
    // Each map target is the monitor's real rectangle on the desktop.
    try {
        zonara::DrawMapLayer(WBitmap, *m_monitorLayout, m_map, false, *m_settings, UtcNow(),
                             ScreenPpi(), m_timePanels.get());
    } catch (const TMapImageError& e) {
        // An earth map whose picture data is damaged fails every frame alike.
        ReportMapNotices();
        EndWithError(std::string(e.what()) + " The screen saver cannot proceed.");
        throw;
    } catch (...) {
        ReportMapNotices();
        throw;
    }
    ReportMapNotices();
}

void TMainForm::ReportMapNotices() {
    for (const std::string& notice : m_map.takeNotices())
        ReportFrameError(notice, platform::MessageKind::Warning);
}

void TMainForm::RunWeatherStep(TFrameContext& context) {
    const TSettings& s = context.settings;
    if (s.FDrawWeather) {
        const double elapsedDays = m_options.clock() - WeatherCacheTime;
        const double elapsedMinutes = std::trunc(elapsedDays * 1440.0);
        if (elapsedMinutes >= s.FWeatherUpdateInterval)
            WeatherRefreshPending = WeatherDownloadPending = true;
        if (m_options.steps.drawWeather)
            m_options.steps.drawWeather(context);
    } else if (s.FDrawClock && (s.FClockStyle == 5 || s.FClockStyle == 6)) {
        WeatherRefreshPending = true;
        if (m_options.steps.updateWeather)
            m_options.steps.updateWeather(s);
    }
}

void TMainForm::Present(const QRect& frameArea) {
    const QRect clipped = frameArea.intersected(QRect(0, 0, WBitmap.width(), WBitmap.height()));
    if (clipped.isEmpty())
        return;
    m_presented.push_back(clipped);
    if (m_presented.size() > kPresentedKept)
        m_presented.erase(m_presented.begin());
    if (m_outputs) {
        m_outputs->present(clipped);
        return;
    }
    if (m_hostCanvas) {
        m_hostCanvas->present(WBitmap,
                              TRect{clipped.left(), clipped.top(), clipped.left() + clipped.width(),
                                    clipped.top() + clipped.height()});
        return;
    }
    // The window counts in logical pixels: the smallest logical rectangle around the area.
    const QRectF logical(clipped.x() / m_pixelRatio, clipped.y() / m_pixelRatio,
                         clipped.width() / m_pixelRatio, clipped.height() / m_pixelRatio);
    update(logical.toAlignedRect());
}

void TMainForm::AdviseNewBackingStore() {
    // A new backing store is untouched memory. Asked before the first frame is copied in, it
    // comes in huge pages: at 7680 x 1440 that is 22 page faults instead of 11,000, half the
    // time to the first frame on the screen.
    QBackingStore* store = backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    const uchar* pixels = image->constBits();
    if (pixels == m_advisedStorePixels)
        return;
    m_advisedStorePixels = pixels;
    AdviseHugePages(pixels, size_t(image->sizeInBytes()));
}

void TMainForm::paintEvent(QPaintEvent* event) {
    AdviseNewBackingStore();
    QPainter painter(this);
    if (WBitmap.empty()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    // The frame is opaque: a view without alpha copies straight into the backing store. It
    // is composed at device pixels, so each of its pixels lands on one device pixel.
    QImage frame(reinterpret_cast<const uchar*>(WBitmap.scanLine(0)), WBitmap.width(),
                 WBitmap.height(), WBitmap.width() * 4, QImage::Format_RGB32);
    frame.setDevicePixelRatio(m_pixelRatio);
    const QRect area = event->rect();
    const QRectF source(area.x() * m_pixelRatio, area.y() * m_pixelRatio,
                        area.width() * m_pixelRatio, area.height() * m_pixelRatio);
    painter.drawImage(QRectF(area), frame, source);
}

void TMainForm::ReportFrameError(const std::string& text, platform::MessageKind kind) {
    // Under XScreenSaver nobody could answer a message: its window and grab are on top, and
    // it keeps the hack's error output.
    if (!m_reportedErrors.insert(text).second || m_hostCanvas) {
        std::fprintf(stderr, "zonarascr: %s\n", text.c_str());
        return;
    }
    if (!platform::messagePolicy().someoneCanAnswer) {
        platform::showMessage(kind, text);
        return;
    }
    // The input grab would keep the message from being answered.
    const bool grabbed = endsOnInput() && isVisible() && !m_outputs;
    if (grabbed) {
        releaseKeyboard();
        releaseMouse();
        ShowCursorOnce();
    }
    platform::showMessage(kind, text);
    if (grabbed && isVisible()) {
        HideCursorOnce();
        grabMouse();
        grabKeyboard();
    }
}

// --- Input and closing -------------------------------------------------------------------

void TMainForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (endsOnInput())
        close();
}

void TMainForm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (endsOnInput()) {
        close();
    } else if (m_mode == smWindowed && event->button() == Qt::RightButton && m_popupMenu) {
        m_popupMenu->popup(event->globalPosition().toPoint());
    }
}

void TMainForm::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (m_hintTimer != nullptr && !m_hintShown)
        m_hintTimer->start();
    if (endsOnInput())
        PointerMovedTo(event->globalPosition().toPoint());
}

void TMainForm::PointerMovedTo(QPoint pos) {
    if (FLastMousePos == QPoint(-1, -1)) {
        FLastMousePos = pos;
        return;
    }
    if (std::abs(pos.x() - FLastMousePos.x()) >= kMouseMoveThreshold &&
        std::abs(pos.y() - FLastMousePos.y()) >= kMouseMoveThreshold) {
        FLastMousePos = pos;
        close();
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!ShowsSaverWindow(m_mode)) {
        event->accept();
        return;
    }
    m_mainTimer->SetEnabled(false);
    if (m_mode == smWindowed) {
        event->accept();
        return;
    }
    ShowCursorOnce();
    if (VerifySaverPassword(static_cast<uintptr_t>(winId()))) {
        releaseKeyboard();
        releaseMouse();
        event->accept();
        if (m_outputs)
            m_outputs->close();
        return;
    }
    HideCursorOnce();
    m_mainTimer->SetEnabled(true);
    event->ignore();
}

void TMainForm::ShowCursorOnce() {
    if (!m_cursorHidden)
        return;
    m_cursorHidden = false;
    QGuiApplication::restoreOverrideCursor();
}

void TMainForm::HideCursorOnce() {
    if (m_cursorHidden)
        return;
    m_cursorHidden = true;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

} // namespace zonara
