// The saver with damaged data files: who may answer its messages, a fatal error that ends the
// run instead of leaving a box nobody can click, and optional layers that never cost the map.
#include "SaverTestSupport.h"
#include "render/DpiScale.h"

#include <QImage>
#include <QPixmap>
#include <gmock/gmock.h>

namespace zonara {
namespace {

using namespace std::chrono_literals;
using test::LocalAt;
using test::SaverTest;
using ::testing::HasSubstr;

// Each row gives a mode, whether the window belongs to XScreenSaver, and a Qt platform name, along
// with the policy SaverMessagePolicy must return. Only full-screen run mode gets a nonzero
// timeout, so only its boxes close by themselves. The XScreenSaver flag makes a session
// unanswerable even in run mode, and so do the offscreen and minimal platforms.
TEST(SaverMessages, OnlyARunSomeoneSitsAtShowsBoxesAndFullScreenOnesCloseThemselves) {
    struct Row {
        const char* name;
        TSaverMode mode;
        bool xscreensaver;
        const char* platform;
        bool answerable;
        std::chrono::milliseconds timeout;
    };
    const Row rows[] = {
        {"full screen", smRun, false, "xcb", true, kFullScreenMessageTimeout},
        {"windowed", smWindowed, false, "xcb", true, 0ms},
        {"preferences", smConfigure, false, "wayland", true, 0ms},
        {"snapshot", smSnapshot, false, "xcb", false, 0ms},
        {"preview", smPreview, false, "xcb", false, 0ms},
        {"change password (a preview)", smChangePassword, false, "xcb", false, 0ms},
        {"XScreenSaver's window", smChangePassword, true, "xcb", false, 0ms},
        {"XScreenSaver's window, run", smRun, true, "xcb", false, 0ms},
        {"display without input", smRun, false, "offscreen", false, 0ms},
        {"minimal platform", smWindowed, false, "minimal", false, 0ms},
    };
    // All rows run in one test, so SCOPED_TRACE adds the row name to any failure.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const platform::MessagePolicy policy =
            SaverMessagePolicy(row.mode, row.xscreensaver, row.platform);
        EXPECT_EQ(policy.someoneCanAnswer, row.answerable);
        EXPECT_EQ(policy.timeout, row.timeout);
    }
}

// This fixture damages files in the data folder under the SaverTest fixture's folder root.
class BrokenDataTest : public SaverTest {
protected:
    std::filesystem::path dataFile(const std::string& name) const {
        return m_folders.root() / "data" / "Zonara" / name;
    }
    // A folder where the file should be: the shipped file is then not linked in.
    void folderInPlaceOf(const std::string& name) {
        std::filesystem::create_directories(dataFile(name));
    }
};

// With a folder in place of the map, each mode returns exit code 1 before the form is created,
// with exactly one message naming the path. The modes are run (/s), snapshot (/x) and windowed (no
// argument).
TEST_F(BrokenDataTest, AnEarthMapThatCannotBeReadEndsTheRunWithAMessageNamingIt) {
    folderInPlaceOf("EarthMapD.jpg");
    for (const char* mode : {"/s", "/x", ""}) {
        SCOPED_TRACE(mode);
        // The fixture keeps messages and formCreated across run calls, so they are reset on each
        // pass.
        messages.clear();
        formCreated = false;
        const std::string arg(mode);
        // An empty mode stands for no argument at all, which starts windowed mode. It is passed as
        // an empty vector, not as one empty argument.
        EXPECT_EQ(run(arg.empty() ? std::vector<std::string>{} : std::vector<std::string>{arg}), 1);
        EXPECT_FALSE(formCreated) << "no event loop with a box nobody answers";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "The map image " + dataFile("EarthMapD.jpg").string() +
                                   " cannot be used: it is a folder, not a file. The screen "
                                   "saver cannot proceed.");
    }
}

// A folder in place of the cloud image drops only the cloud layer. Exactly one message is shown,
// and more than half of the window bitmap's pixels are not black.
TEST_F(BrokenDataTest, AnUnusableCloudImageIsSaidOnceAndTheMapIsDrawn) {
    folderInPlaceOf("Clouds.jpg");
    adjustSettings = [](TSettings& s) {
        s.FPaintClouds = true;
    };
    run({"/s"}, [&](TMainForm& form) {
        // The test waits for the first frame, then moves the fake clock to the next minute to
        // compose a second one. A count of 2 shows that the bad cloud file does not stop later
        // frames, and the single message shows it is not reported again.
        ASSERT_TRUE(test::WaitUntil([&] { return form.framesComposed() > 0; }));
        TickAt(form, clock, LocalAt(10, 16, 0));
        EXPECT_EQ(form.framesComposed(), 2);
        long lit = 0;
        for (const TColor32 px : form.windowBitmap().pixels())
            lit += (px & 0x00FFFFFF) != 0;
        EXPECT_GT(lit, long(form.windowBitmap().pixels().size() / 2)) << "the map is drawn";
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The cloud image " + dataFile("Clouds.jpg").string() +
                               " cannot be used and is left out: it is a folder, not a file.");
}

// At a scale factor of 200 % the frame is composed at device pixels and reaches the window
// pixel for pixel: nothing is drawn at half resolution and scaled up.
TEST_F(BrokenDataTest, AtTwiceTheScaleTheFrameHasTheDeviceSizeAndIsShownUnscaled) {
    // Qt reads QT_SCALE_FACTOR at startup. On the fixture's 320 x 200 screen this gives a pixel
    // ratio of 2 and 160 x 100 logical pixels.
    m_env.set("QT_SCALE_FACTOR", "2");
    adjustSettings = [](TSettings& s) {
        s.FPaintLines = true;
        s.FDrawClock = false;
    };
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(test::WaitUntil([&] { return form.framesComposed() > 0; }));
        // The screen has 320 x 200 device pixels, 160 x 100 logical ones.
        EXPECT_EQ(form.pixelRatio(), 2.0);
        EXPECT_EQ(form.geometry().size(), QSize(160, 100));
        const TBitmap32& frame = form.windowBitmap();
        ASSERT_EQ(frame.width(), 320);
        ASSERT_EQ(frame.height(), 200);
        // The saver's width, the reported ppi (96 x 2 = 192) and the first monitor row are all in
        // device pixels.
        EXPECT_EQ(form.ScreenSaverW, 320);
        EXPECT_EQ(ScreenPpi(), 192);
        EXPECT_EQ(MonitorTable[0].Width, 320);

        // grab renders at the window's device pixel ratio, so its 320 x 200 image is compared with
        // the composed bitmap pixel by pixel, ignoring alpha.
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(320, 200)) << "the window's picture has the device size";
        int differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                differing += (shown.pixel(x, y) & 0xFFFFFF) != (frame.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differing, 0) << "every device pixel is the composed pixel";
    });
}

} // namespace
} // namespace zonara
