#pragma once
// TMainForm: the saver window of the run, snapshot and windowed modes, and the host of the
// preview drawing into a foreign window.
//
// Frame cycle: when shown, the window queues itself a start call; that enables MainTimer,
// whose first tick composes the first frame (RenderFrame) and then lets the timer raise a
// full composition at every change of the wall-clock minute and, for the image clocks only,
// a redraw of the clock rectangle at every change of the second. Everything is composed in
// WBitmap and handed to the window in one step. A failed frame shows its error (each
// distinct text once per run), clears its guard and the cycle goes on.
//
// Input ends the run and snapshot modes (a key, a button, or the pointer moving at least
// 3 pixels on both axes from where it was first seen); the windowed mode ends only through
// its popup menu "Exit" or an ordinary close.
//
// No frame waits for the network: the weather and cloud downloads run beside the frames
// (TFrameSteps), each frame shows the caches as they are, and a download that has ended
// brings one extra frame at once.

#include "app/FrameSteps.h"
#include "app/KWTimer.h"
#include "app/MonitorTable.h"
#include "app/OutputWindows.h"
#include "app/ScreenSaverUtils.h"
#include "platform/Dialogs.h"
#include "render/Bitmap32.h"
#include "render/WorldMap.h"
#include "settings/ZRSettings.h"

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <string>

class QMenu;
class QTimer;

namespace zonara {

class TTimePanelPainter;
class TMonitorLayout;
class TForeignWindowCanvas;
struct TForeignWindowState;

// The text of the windowed mode's one-time hint.
inline constexpr const char* kWindowedHint = "Right-Click to bring up options menu";
inline constexpr const char* kSnapshotFileName = "Snapshot.bmp";
// Smallest XScreenSaver window that gets the whole saver frame; its settings dialog previews
// in smaller ones.
inline constexpr int kRunFormMinWidth = 640;
inline constexpr int kRunFormMinHeight = 480;

class TMainForm : public QWidget {
public:
    struct TOptions {
        TFrameSteps steps = TFrameSteps::Standard();
        TSettingsEnvironment environment = TSettingsEnvironment::System();
        TLocalClock clock = SystemLocalNow;
        // Preview path: the window came from XScreenSaver. Keep the process and redraw the
        // window every minute until it goes away instead of ending after one picture; from
        // kRunFormMinSize up the window gets the whole saver frame, not the preview form.
        bool followForeignWindow = false;
        // Test hook: changes the settings right after they are loaded.
        std::function<void(TSettings&)> adjustSettingsForTesting;
    };

    TMainForm(TSaverMode mode, uint32_t parentWnd, TOptions options);
    ~TMainForm() override;

    // Creation ended the application (preview path with no window to draw into); the caller
    // must not run the event loop.
    bool terminated() const { return m_terminated; }
    // The process exit code once terminated: 0, or 1 after a fatal error.
    int exitCode() const { return m_exitCode; }

    // WBitmap of the given size, on the preview path MBitmap too (one monitor's size in
    // one-monitor mode), then the map images.
    void CreateBitmaps(int width, int height);
    // One picture of the map into the foreign window, then the application ends (unless it
    // follows the window). Gives up the single-instance lock first.
    void DoPreviewDrawing();
    // A full composition; never throws (a failure is reported). True when the frame was drawn.
    bool RenderFrame();
    // The clock alone into WBitmap (no copy to the window).
    void RedrawClock(bool backgroundRenewed = false);

    // MainTimer's handlers and the start of the frame cycle.
    void MainTimerTimer();
    void MainTimerSecond(uint16_t second);
    void MainTimerMinute(uint16_t minute);
    void WMMessage();

    int ScreenSaverW = 0;
    int ScreenSaverH = 0;

    // State for tests.
    TSaverMode mode() const { return m_mode; }
    TSettings& settings() { return *m_settings; }
    TKWTimer& mainTimer() { return *m_mainTimer; }
    const TBitmap32& windowBitmap() const { return WBitmap; }
    const TBitmap32& clockBackground() const { return SBitmap; }
    const TBitmap32& mapBitmap() const { return MBitmap; }
    // The earth maps were loaded (the full-screen frame draws a map).
    bool mapLoaded() const { return m_mapLoaded; }
    const TClockPlacement& clockPlacement() const { return m_clockPlacement; }
    bool hasPainted() const { return FHasPainted; }
    bool isDrawing() const { return FIsDrawing; }
    bool isInClock() const { return FIsInClock; }
    bool isInTimer() const { return FIsInTimer; }
    bool hintShown() const { return m_hintShown; }
    // Composing whole frames into XScreenSaver's window.
    bool hostedByXScreenSaver() const { return m_hostCanvas != nullptr; }
    bool secondHandlerInstalled() const { return static_cast<bool>(m_mainTimer->OnSecond); }
    int framesComposed() const { return m_framesComposed; }
    // Device pixels per logical pixel; WBitmap is the window's size times this.
    qreal pixelRatio() const { return m_pixelRatio; }
    // The frame rectangles (device pixels) handed to the window system, most recent last
    // (kept: 16).
    const std::vector<QRect>& presentedRectsForTesting() const { return m_presented; }
    QMenu* popupMenu() const { return m_popupMenu; }
    // The full-screen windows of a Wayland session, one per output; null elsewhere.
    const TOutputWindows* outputWindows() const { return m_outputs.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void AdviseNewBackingStore();
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateForm();
    void ReadDesktopEditionSwitches(bool& installed, bool& share) const;
    void MeasureClock();
    void PrepareSaverWindow();
    void StartPreviewPath();
    void PollPreviewWindow();
    void StartHostedRun(const TForeignWindowState& window);
    void HostedSecond(uint16_t second);
    void DrawMapLayer();
    void RunWeatherStep(TFrameContext& context);
    void Present(const QRect& frameArea);
    void ReportFrameError(const std::string& text,
                          platform::MessageKind kind = platform::MessageKind::Error);
    void ReportMapNotices();
    void EndWithError(const std::string& text);
    void StartDownloadPoll();
    void ShowOnEveryOutput();
    void PointerMovedTo(QPoint position);
    void ShowCursorOnce();
    void HideCursorOnce();
    void EndApplication();
    bool endsOnInput() const { return m_mode == smRun || m_mode == smSnapshot; }
    bool composesFrames() const { return ShowsSaverWindow(m_mode) || m_hostCanvas; }

    const TSaverMode m_mode;
    const uint32_t m_parentWnd;
    TOptions m_options;

    bool FInitDone = false;
    bool FHasPainted = false;
    bool FIsDrawing = false;
    bool FIsInClock = false;
    bool FIsInTimer = false;
    QPoint FLastMousePos{-1, -1};

    // Declared in the order of their release at destruction, last released first.
    std::unique_ptr<TSettings> m_settings;
    TBitmap32 WBitmap;
    TBitmap32 MBitmap;
    TBitmap32 SBitmap;
    TWorldMap m_map;
    bool m_mapLoaded = false;
    bool m_placesLoaded = false;
    std::unique_ptr<TTimePanelPainter> m_timePanels;
    std::unique_ptr<TMonitorLayout> m_monitorLayout;
    std::unique_ptr<TKWTimer> m_mainTimer;
    TClockPlacement m_clockPlacement;
    std::unique_ptr<TForeignWindowCanvas> m_hostCanvas;
    std::unique_ptr<TOutputWindows> m_outputs;

    QMenu* m_popupMenu = nullptr; // owned by the window
    QTimer* m_hintTimer = nullptr;
    QTimer* m_previewPoll = nullptr;
    QTimer* m_downloadPoll = nullptr;
    bool m_composedForDownload = false; // the frame for the latest ended download is drawn
    bool m_hintShown = false;
    bool m_cursorHidden = false;
    bool m_terminated = false;
    int m_exitCode = 0;
    qreal m_pixelRatio = 1.0;
    const uchar* m_advisedStorePixels = nullptr; // the backing store last given the hint
    int m_framesComposed = 0;
    std::set<std::string> m_reportedErrors;
    std::vector<QRect> m_presented;
};

} // namespace zonara
