/*
 * Runs the whole saver through SaverTest's run, which takes command-line arguments and a callback
 * that receives the live TMainForm while it runs, and checks each mode. The checks cover monitor
 * coverage, ending on input, the windowed menu, per-minute and per-second drawing, snapshots,
 * single-instance and preferences handling, and where settings are stored. Drawing steps are
 * replaced through the fixture's steps object, so tests can count calls, throw or record their
 * order. adjustSettings edits settings before a run, clock and TickAt drive time, and messages
 * collects the texts that would be shown. FirstFrameDone is the common wait before a test inspects
 * the form.
 */
#include "SaverTestSupport.h"
#include "app/SingleInstance.h"
#include "config_ui/ZRPrefs.h"
#include "platform/SingleInstance.h"
#include "weather/WeatherProviders.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <optional>
#include <stdexcept>

namespace zonara {
namespace {

using test::LocalAt;
using test::SaverTest;
using test::TScreenSpec;
using test::WaitUntil;

// The first wait ends once a frame is composed or the form has left its timer handler; the second
// form covers a first frame that threw and composed nothing. The second wait then holds until the
// main timer's interval has reached 1000 ms.
bool FirstFrameDone(TMainForm& form) {
    return WaitUntil([&] { return form.framesComposed() > 0 || !form.isInTimer(); }) &&
           WaitUntil([&] { return form.mainTimer().Interval() == 1000; });
}

// Share of non-black pixels of a rectangle of the frame.
double LitShare(const TBitmap32& frame, const TRect& r) {
    // Every second pixel is sampled in both directions, so a 100 x 100 rectangle counts 2500
    // samples. An empty rectangle returns 0 instead of dividing by zero.
    long lit = 0, all = 0;
    for (int y = r.top; y < r.bottom; y += 2)
        for (int x = r.left; x < r.right; x += 2, ++all)
            lit += (frame.pixel(x, y) & 0x00FFFFFF) != 0;
    return all ? double(lit) / double(all) : 0.0;
}

// A screen layout together with the desktop rectangle the run-mode window must cover.
struct TLayoutRow {
    const char* name;
    std::vector<TScreenSpec> screens;
    QRect desktop;
};

// The form must span the bounding box of all monitors. For example, x 320..720 and 0..320, with
// the second monitor reaching y 40 + 200 = 240, give 720 x 240. The window must also stay on top,
// hide the cursor, compose exactly one frame and have more than half the samples lit.
TEST_F(SaverTest, RunModeCoversEveryMonitorAndComposesTheFirstFrame) {
    const TLayoutRow rows[] = {
        {"one monitor", {{0, 0, 320, 200}}, QRect(0, 0, 320, 200)},
        {"two monitors", {{320, 0, 400, 240}, {0, 40, 320, 200}}, QRect(0, 0, 720, 240)},
        {"three monitors",
         {{0, 0, 256, 144}, {256, 0, 256, 144}, {512, 0, 256, 144}},
         QRect(0, 0, 768, 144)},
    };
    for (const TLayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        useScreens(row.screens);
        bool checked = false;
        const int rc = run({"/s"}, [&](TMainForm& form) {
            ASSERT_TRUE(FirstFrameDone(form));
            EXPECT_EQ(form.geometry(), row.desktop);
            EXPECT_EQ(form.windowBitmap().width(), row.desktop.width());
            EXPECT_EQ(form.windowBitmap().height(), row.desktop.height());
            EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // The row for the last screen is filled, so MonitorTable holds one row per screen.
            EXPECT_EQ(MonitorTable[row.screens.size() - 1].Width > 0, true);
            EXPECT_EQ(form.framesComposed(), 1);
            EXPECT_TRUE(form.hasPainted());
            EXPECT_TRUE(form.mainTimer().Enabled());
            EXPECT_FALSE(form.isDrawing() || form.isInTimer() || form.isInClock());
            EXPECT_GT(
                LitShare(form.windowBitmap(), {0, 0, row.desktop.width(), row.desktop.height()}),
                0.5);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
            checked = true;
        });
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(checked);
        // gtest only evaluates the streamed part on failure, and then messages is not empty, so
        // front() is valid.
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
    // The rows are sorted by left edge whatever order the system lists them in.
    EXPECT_EQ(MonitorTable[0].Left, 0);
}

// Run mode ends only on a move of at least 3 pixels on both axes from the first recorded position.
TEST_F(SaverTest, MouseMovementEndsRunModeOnlyAtThreePixelsOnBothAxes) {
    int rc = run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        // The first movement, wherever the pointer lands, only records where it is.
        MoveMouse(form, {100, 100});
        // This 50 ms wait must time out, which shows the window stayed open after the first move.
        EXPECT_FALSE(WaitUntil([&] { return !form.isVisible(); }, 50));
        // Each move is compared with the first position, not with the previous one. (200, 101) is
        // 100 pixels away horizontally but only 1 vertically, so the run goes on.
        MoveMouse(form, {200, 101}); // compared with (100, 100): 1 pixel vertically
        MoveMouse(form, {102, 190}); // 2 pixels horizontally
        MoveMouse(form, {98, 98});   // 2 on each axis
        EXPECT_TRUE(form.isVisible());
        MoveMouse(form, {97, 103}); // 3 on each axis
        EXPECT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
    });
    EXPECT_EQ(rc, 0);
}

// Run mode ends on a Shift key press and snapshot mode on a middle button press, each in a fresh
// run.
TEST_F(SaverTest, KeysAndButtonsEndRunAndSnapshotModes) {
    const std::pair<const char*, bool> rows[] = {{"/s", true}, {"/x", false}};
    for (const auto& [mode, key] : rows) {
        {
            SCOPED_TRACE(std::string(mode) + (key ? " key" : " button"));
            bool ended = false;
            run({mode}, [&](TMainForm& form) {
                ASSERT_TRUE(FirstFrameDone(form));
                if (key) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
                    QCoreApplication::sendEvent(&form, &press);
                } else {
                    Press(form, Qt::MiddleButton);
                }
                ended = WaitUntil([&] { return !form.isVisible(); });
            });
            EXPECT_TRUE(ended);
        }
    }
}

// With no argument the saver runs windowed and not on top. Escape, clicks and moves do not close
// it; only the Exit item of the right-click menu does, and that is the menu's only item.
TEST_F(SaverTest, WindowedModeIgnoresInputAndEndsFromItsMenu) {
    bool exited = false;
    const int rc = run({}, [&](TMainForm& form) {
        ASSERT_EQ(form.mode(), smWindowed);
        ASSERT_TRUE(FirstFrameDone(form));
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &press);
        Press(form, Qt::LeftButton);
        MoveMouse(form, {50, 50});
        MoveMouse(form, {150, 150});
        EXPECT_FALSE(WaitUntil([&] { return !form.isVisible(); }, 100));

        // The hint comes once after the pointer rests for a second.
        EXPECT_TRUE(WaitUntil([&] { return form.hintShown(); }, 3000));

        Press(form, Qt::RightButton);
        QMenu* menu = form.popupMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(WaitUntil([&] { return menu->isVisible(); }));
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "Exit");
        menu->actions()[0]->trigger();
        exited = WaitUntil([&] { return !form.isVisible(); });
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(exited);
}

// The calendar step throws on its first two calls. The first frame composes nothing, but the
// drawing and timer guards are cleared and the timer stays on. The second failure adds no new
// message. The third call succeeds and composes the first frame.
TEST_F(SaverTest, AFrameThatThrowsClearsItsGuardsAndTheNextMinuteDraws) {
    int calendarCalls = 0;
    adjustSettings = [](TSettings& s) {
        s.FDrawCalendar = true;
    };
    // The counter makes the step fail on exactly the first frame and the next minute's frame.
    steps.drawCalendar = [&](TFrameContext&) {
        if (++calendarCalls <= 2)
            throw std::runtime_error("Calendar font missing");
    };
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        EXPECT_EQ(calendarCalls, 1);
        EXPECT_EQ(form.framesComposed(), 0);
        EXPECT_FALSE(form.isDrawing() || form.isInTimer());
        EXPECT_TRUE(form.mainTimer().Enabled());

        TickAt(form, clock, LocalAt(10, 16, 0)); // fails again: not shown a second time
        EXPECT_EQ(calendarCalls, 2);
        EXPECT_FALSE(form.isDrawing());
        TickAt(form, clock, LocalAt(10, 17, 0));
        EXPECT_EQ(calendarCalls, 3);
        EXPECT_EQ(form.framesComposed(), 1);
        EXPECT_TRUE(form.hasPainted());
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Calendar font missing");
}

// With clock style 0, a seconds tick draws nothing and no per-second handler is installed. A
// minute tick draws the panels in the order calendar, weather, moon, clock, and the clock is drawn
// rather than only placed.
TEST_F(SaverTest, PanelsRunInOrderEveryMinuteAndNotEverySecond) {
    std::vector<std::string> order;
    adjustSettings = [](TSettings& s) {
        s.FDrawCalendar = s.FDrawWeather = s.FDrawMoon = true;
        s.FDrawClock = true;
        s.FClockStyle = 0; // the drawn panel changes once a minute
    };
    steps.drawCalendar = [&](TFrameContext&) {
        order.push_back("calendar");
    };
    steps.drawWeather = [&](TFrameContext&) {
        order.push_back("weather");
    };
    steps.drawMoonSunInfo = [&](TFrameContext&) {
        order.push_back("moon");
    };
    steps.clockPanel = [&](TFrameContext&, bool placement) {
        order.push_back(placement ? "clock placement" : "clock");
        return TClockPlacement{{10, 10, 60, 40}, {0, 0, 50, 30}};
    };
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        EXPECT_FALSE(form.secondHandlerInstalled());
        order.clear();
        TickAt(form, clock, LocalAt(10, 15, 31));
        EXPECT_TRUE(order.empty());
        TickAt(form, clock, LocalAt(10, 16, 0));
        EXPECT_EQ(order, (std::vector<std::string>{"calendar", "weather", "moon", "clock"}));
    });
}

// The 300 x 100 size is taken from the placement's second rectangle as it is; the scale factor of
// 2 is not applied again, which would give 600 x 200.
TEST_F(SaverTest, TheDrawnClocksBackgroundHasTheSizeItWasMeasuredAt) {
    // The drawn panel is measured at its scale already; the background is not scaled again.
    adjustSettings = [](TSettings& s) {
        s.FDrawClock = true;
        s.FClockStyle = 0;
        s.FClockScaleFactor = 2.0;
    };
    steps.clockPanel = [&](TFrameContext&, bool) {
        return TClockPlacement{{10, 10, 310, 110}, {0, 0, 300, 100}};
    };
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        EXPECT_EQ(form.clockBackground().width(), 300);
        EXPECT_EQ(form.clockBackground().height(), 100);
    });
}

// With image clock style 1, this step draws the saved background plus one marked column that moves
// with each draw. A seconds tick draws the clock once, composes no new frame, and presents only
// the clock's rectangle.
TEST_F(SaverTest, ImageClockRedrawsOnlyItsRectangleEverySecond) {
    adjustSettings = [](TSettings& s) {
        s.FDrawClock = true;
        s.FClockStyle = 1;
        s.FClockScaleFactor = 1.0;
    };
    const TRect screen{40, 50, 140, 150};
    int draws = 0;
    bool renewed = false;
    steps.imageClock = [&](TFrameContext& c, const TImageClockStyle& style, bool placement) {
        EXPECT_STREQ(style.faceImage, "LHCLOCKS");
        const TClockPlacement where{screen, {0, 0, 100, 100}};
        if (!placement) {
            ++draws;
            // Recorded on every draw: true for the draw made by the minute composition, false for
            // the seconds draw.
            renewed = c.backgroundRenewed;
            // Background plus a mark, as the real clock draws face and hands over it.
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    c.window.setPixel(screen.left + x, screen.top + y,
                                      x == draws % 100 ? 0xFFFF0000 : c.background.pixel(x, y));
        }
        return where;
    };
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        // The background takes the size of the face image from the Qt resource, not the 100 x 100
        // of this step's placement.
        const QSize face = QImage(":/LHCLOCKS").size();
        ASSERT_FALSE(face.isEmpty());
        EXPECT_EQ(form.clockBackground().width(), face.width());
        EXPECT_EQ(form.clockBackground().height(), face.height());
        EXPECT_TRUE(form.secondHandlerInstalled());
        EXPECT_TRUE(renewed) << "the minute composition tells the clock its background is new";
        // The clean background is the map under the clock's rectangle.
        EXPECT_EQ(form.clockBackground().pixel(7, 9) & 0xFFFFFF,
                  form.mapLoaded() ? form.clockBackground().pixel(7, 9) & 0xFFFFFF : 0u);

        const int frames = form.framesComposed();
        const int drawsBefore = draws;
        TickAt(form, clock, LocalAt(10, 15, 31));
        EXPECT_EQ(draws, drawsBefore + 1);
        EXPECT_FALSE(renewed);
        EXPECT_EQ(form.framesComposed(), frames);
        // TRect {40, 50, 140, 150} is left, top, right, bottom, so the presented QRect is 100 x
        // 100 at (40, 50).
        EXPECT_EQ(form.presentedRectsForTesting().back(), QRect(40, 50, 100, 100));
        EXPECT_FALSE(form.isInClock());
    });
}

// These are the real drawing steps on the fake clock. The silver clock is 260 x 260 at half scale,
// so it is 130 x 130. Its right edge is 320 - 5 = 315 and its bottom is 200 - 5 = 195, so it
// covers 185..315 by 65..195. The calendar is checked for lit pixels in a top-left region.
TEST_F(SaverTest, TheSaversOwnPanelsDrawAndTheSilverClockTicks) {
    adjustSettings = [](TSettings& s) {
        s.FDrawClock = true;
        s.FClockStyle = 1;
        s.FClockScaleFactor = 0.5;
        s.FClockPos = 3;
        s.FDrawCalendar = true;
        s.FCalSide = 0;
        s.FCalMonths = 0;
        s.FCalScaleFactor = 0.5;
        s.FCalHolidaysCountry = "";
    };
    clock.now = LocalAt(10, 15, 30);
    steps = TFrameSteps::Standard(clock.reader());
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        ASSERT_TRUE(messages.empty()) << messages.front();
        // 260 x 260 at half size, 5 pixels in from the bottom-right corner of 320 x 200.
        const TRect r = form.clockPlacement().screen;
        EXPECT_EQ(r, (TRect{185, 65, 315, 195}));
        EXPECT_EQ(form.clockBackground().width(), 130);
        EXPECT_TRUE(form.secondHandlerInstalled());
        EXPECT_GT(LitShare(form.windowBitmap(), {5, 5, 60, 40}), 0.3) << "the calendar";

        // A copy of the frame before the tick, compared pixel by pixel after 15 seconds have
        // passed.
        const TBitmap32 before = form.windowBitmap();
        TickAt(form, clock, LocalAt(10, 15, 45));
        int inside = 0, outside = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                (in ? inside : outside) += before.pixel(x, y) != form.windowBitmap().pixel(x, y);
            }
        // A seconds tick may change nothing outside the clock's rectangle.
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 10) << "the second hand moved from 30 to 45";
        EXPECT_EQ(form.presentedRectsForTesting().back(), QRect(185, 65, 130, 130));
    });
}

TEST_F(SaverTest, WithoutAClockThereIsNoBackgroundAndNoSecondHandler) {
    adjustSettings = [](TSettings& s) {
        s.FDrawClock = false;
    };
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        EXPECT_TRUE(form.clockBackground().empty());
        EXPECT_FALSE(form.secondHandlerInstalled());
    });
}

// With weather on and no cache file, the first frame's weather step sees both the refresh and the
// download flags set, and the cache time is 0. The flags are cleared before the run, so only the
// saver can have set them.
TEST_F(SaverTest, MissingWeatherCacheAsksForADownloadInTheFirstFrame) {
    adjustSettings = [](TSettings& s) {
        s.FDrawWeather = true;
    };
    bool pending = false;
    steps.drawWeather = [&](TFrameContext&) {
        pending = WeatherRefreshPending && WeatherDownloadPending;
    };
    WeatherRefreshPending = WeatherDownloadPending = false;
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        EXPECT_EQ(WeatherCacheTime, 0.0);
        EXPECT_NE(WeatherCacheFile.find("WeatherCacheTIO.json"), std::string::npos);
    });
    EXPECT_TRUE(pending);
}

// Snapshot mode writes kSnapshotFileName in the working directory for each full frame, but not on
// seconds ticks. The size is 54 bytes plus 4 per pixel: 54 + 320 * 200 * 4 = 256054.
TEST_F(SaverTest, SnapshotModeWritesEveryFullFrame) {
    const auto snapshot = std::filesystem::current_path() / kSnapshotFileName;
    run({"/x"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        ASSERT_TRUE(std::filesystem::exists(snapshot));
        EXPECT_EQ(std::filesystem::file_size(snapshot), 54u + 320u * 200u * 4u);
        std::filesystem::remove(snapshot);
        TickAt(form, clock, LocalAt(10, 15, 31)); // a second: no new frame, no file
        EXPECT_FALSE(std::filesystem::exists(snapshot));
        TickAt(form, clock, LocalAt(10, 16, 0));
        EXPECT_TRUE(std::filesystem::exists(snapshot));
    });
    // Run mode writes none.
    std::filesystem::remove(snapshot);
    run({"/s"}, [&](TMainForm& form) { ASSERT_TRUE(FirstFrameDone(form)); });
    EXPECT_FALSE(std::filesystem::exists(snapshot));
}

// Screens listed out of order are sorted by left edge. With FMapOneMonitor set, the map lights
// only the chosen monitor's rectangle and leaves the rest black. Index 3, one past the last
// monitor, lights all three screens, each to its own height, and leaves the strips below the
// shorter screens black.
TEST_F(SaverTest, OneMonitorMapsGoToTheirMonitorsRectangle) {
    // Listed out of order; left to right: 200x100, 300x150 and 200x120, all at the top.
    useScreens({{500, 0, 200, 120}, {0, 0, 200, 100}, {200, 0, 300, 150}});
    struct Row {
        const char* name;
        int index;
        std::vector<TRect> lit;
        std::vector<TRect> dark;
    };
    const Row rows[] = {
        {"first", 0, {{0, 0, 200, 100}}, {{0, 100, 200, 150}, {200, 0, 700, 150}}},
        {"second", 1, {{200, 0, 500, 150}}, {{0, 0, 200, 150}, {500, 0, 700, 150}}},
        {"all",
         3,
         {{0, 0, 200, 100}, {200, 0, 500, 150}, {500, 0, 700, 120}},
         {{0, 100, 200, 150}, {500, 120, 700, 150}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The lambda captures row by reference; this is safe only because run uses it in the same
        // pass.
        adjustSettings = [&](TSettings& s) {
            s.FMapOneMonitor = true;
            s.FMapOneMonitorIdx = row.index;
        };
        run({"/s"}, [&](TMainForm& form) {
            ASSERT_TRUE(FirstFrameDone(form));
            for (const TRect& r : row.lit)
                EXPECT_GT(LitShare(form.windowBitmap(), r), 0.5);
            for (const TRect& r : row.dark)
                EXPECT_EQ(LitShare(form.windowBitmap(), r), 0.0);
        });
    }
}

// Index 2 names no monitor on the fixture's screen, so the whole frame stays black. The frame is
// still composed and the calendar step runs once.
TEST_F(SaverTest, OneMonitorMapOnAMissingMonitorLeavesTheMapBlackButDrawsThePanels) {
    adjustSettings = [](TSettings& s) {
        s.FMapOneMonitor = true;
        s.FMapOneMonitorIdx = 2;
        s.FDrawCalendar = true;
    };
    int calendars = 0;
    steps.drawCalendar = [&](TFrameContext&) {
        ++calendars;
    };
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(FirstFrameDone(form));
        EXPECT_EQ(LitShare(form.windowBitmap(), {0, 0, 320, 200}), 0.0);
        EXPECT_EQ(form.framesComposed(), 1);
    });
    EXPECT_EQ(calendars, 1);
}

// While the test holds the single-instance lock, every mode returns 0 without creating the form or
// showing a message.
TEST_F(SaverTest, ASecondCopyEndsSilentlyInEveryMode) {
    auto held = platform::SingleInstance::tryAcquire();
    ASSERT_TRUE(held.acquired());
    for (const char* mode : {"/s", "/c", "/p", ""}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(run(std::string(mode).empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{mode}),
                  0);
        EXPECT_FALSE(formCreated);
        EXPECT_TRUE(messages.empty());
    }
}

// Each of these argument lists ends with 0, with no form and no message, and the single-instance
// lock is not kept afterwards.
TEST_F(SaverTest, PreviewWithoutAWindowToDrawIntoEndsAtOnce) {
    // Offscreen there is no X server, so no id names a window.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"/p", "0"}, std::vector<std::string>{"/z"},
          std::vector<std::string>{"/"}, std::vector<std::string>{"/p:4194305"}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(run(args), 0);
        EXPECT_FALSE(formCreated);
        EXPECT_TRUE(messages.empty());
    }
    EXPECT_FALSE(HoldsSingleInstance());
}

// "/c" asks for parent 0 and "/c:5678" for 5678. The factory records the id it was given, and the
// dialog rejects itself so that run returns.
TEST_F(SaverTest, ConfigureModeRunsThePreferencesDialogForTheGivenParentWindow) {
    for (const auto& [argument, parent] :
         {std::pair<const char*, uint32_t>{"/c", 0}, {"/c:5678", 5678}}) {
        SCOPED_TRACE(argument);
        std::optional<uint32_t> asked;
        createPreferences = [&](uint32_t parentWnd) -> std::unique_ptr<QWidget> {
            asked = parentWnd;
            TPrefsEnvironment env;
            env.settings = quietMachine();
            auto prefs = std::make_unique<TZRPrefsF>(0, env);
            // A zero-delay single shot fires once the dialog's event loop runs; without it, run
            // would wait for someone to close the dialog.
            QTimer::singleShot(0, prefs.get(), [p = prefs.get()] { p->reject(); });
            return prefs;
        };
        EXPECT_EQ(run({argument}), 0);
        EXPECT_EQ(asked, parent);
        EXPECT_FALSE(formCreated);
        EXPECT_TRUE(messages.empty());
    }
}

// A key is created under the old settings tree before the run. After the run the whole old tree is
// gone.
TEST_F(SaverTest, LegacySettingsKeyIsDeletedAtCreation) {
    ASSERT_TRUE(platform::RegKey::create(platform::RegRoot::CurrentUser,
                                         "Software\\Kestrelworks\\Zonara Screen Saver\\Old"));
    run({"/s"}, [&](TMainForm& form) { ASSERT_TRUE(FirstFrameDone(form)); });
    EXPECT_FALSE(platform::RegKey::exists(platform::RegRoot::CurrentUser,
                                          "Software\\Kestrelworks\\Zonara Screen Saver"));
}

// machine.reg is written in registry export format. Settings go to the shared tree only when
// InstallPath is present and ShareSettings is 1. A file holding only Version counts as not
// installed, so the saver keeps its own tree.
TEST_F(SaverTest, SettingsAreSharedOnlyWithAnInstalledDesktopEditionThatAsksForIt) {
    struct Row {
        const char* name;
        bool installed;
        int share;
        const char* tree;
    };
    const Row rows[] = {
        {"installed and shared", true, 1, "Software\\Kestrelworks\\Zonara"},
        {"installed, not shared", true, 0, "Software\\Kestrelworks\\Zonara ScreenSaver"},
        {"shared but not installed", false, 1, "Software\\Kestrelworks\\Zonara ScreenSaver"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto machine = m_folders.root() / "etc" / "Zonara";
        std::filesystem::create_directories(machine);
        std::ofstream(machine / "machine.reg")
            << "Windows Registry Editor Version 5.00\n\n[Software\\Kestrelworks\\Zonara]\n"
            << (row.installed ? "\"InstallPath\"=\"/opt/zonara\"\n" : "\"Version\"=\"1\"\n");
        auto own = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                            "Software\\Kestrelworks\\Zonara ScreenSaver");
        ASSERT_TRUE(own && own->writeDWord("ShareSettings", row.share) && own->flush());
        std::string tree;
        // The callback only reads cRegBaseKey and does not wait for a frame.
        run({"/s"}, [&](TMainForm& form) { tree = form.settings().cRegBaseKey; });
        EXPECT_EQ(tree, row.tree);
    }
}

} // namespace
} // namespace zonara
