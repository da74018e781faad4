// The built program as a child process: a sandboxed registry, data and lock folder, and an
// offscreen platform or a private X server.
#include "ProgramTestSupport.h"
#include "SaverTestSupport.h"
#include "platform/SingleInstance.h"
#include "render/CloudImageDownload.h"
#include "services/ServiceSettings.h"
#include "settings/ZRSettings.h"
#include "support/HttpTestServer.h"
#include "support/PrivateFolders.h"
#include "weather/WeatherServices.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

// posix_spawn takes this process's environment from here when it starts Xvfb.
extern char** environ;

namespace zonara {
namespace {

using namespace std::chrono_literals;

// Each test gets its own folders under a private root (config, data, run, cwd), a runtime folder
// in XDG_RUNTIME_DIR and quiet settings. Children start from childEnv, which subclasses replace
// with their own platform and display.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub : {"config", "data", "run", "cwd"})
            std::filesystem::create_directories(m_folders.root() / sub);
        // The XDG base directory rules ask for a runtime folder that only its owner can use; the
        // lock file used by later tests lives here.
        std::filesystem::permissions(m_folders.root() / "run", std::filesystem::perms::owner_all);
        m_env.set("XDG_RUNTIME_DIR", (m_folders.root() / "run").string())
            .set("XSCREENSAVER_WINDOW", std::nullopt);
        test::WriteQuietSettingsTree();
        // Every child of this fixture runs on Qt's offscreen platform unless a subclass replaces
        // the map.
        childEnv = {{"QT_QPA_PLATFORM", "offscreen"}};
    }
    // Gives paths under the private root, used for each child's output log and for rendered
    // images.
    std::filesystem::path out(const std::string& name) const { return m_folders.root() / name; }

    test::PrivateFolders m_folders;
    test::ScopedEnv m_env;
    std::map<std::string, std::string> childEnv;
};

// Whether another process holds the program's lock now.
bool LockHeldElsewhere() {
    // Asks for the lock from this process; a copy that holds it elsewhere shows up as
    // anotherCopyHoldsIt.
    return platform::SingleInstance::tryAcquire().anotherCopyHoldsIt();
}

TEST_F(ProgramTest, WhileARunIsActiveEveryOtherStartEndsSilently) {
    TChild saver({"/s"}, childEnv, out("saver.txt"));
    ASSERT_TRUE(saver.started());
    // The child may need a while before it takes the lock, so the loop polls every 50 ms for up to
    // 30 s.
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (!LockHeldElsewhere() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(LockHeldElsewhere()) << test::readWholeFile(out("saver.txt"));

    // The four starts are a full-screen run, settings, a preview into window 123, and no argument
    // at all.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"/s"}, std::vector<std::string>{"/c"},
          std::vector<std::string>{"/p", "123"}, std::vector<std::string>{}}) {
        SCOPED_TRACE(args.empty() ? "windowed" : args[0]);
        TChild second(args, childEnv, out("second.txt"));
        // A second copy has to end by itself with status 0 within 5 s and print nothing at all.
        EXPECT_EQ(second.wait(5s), std::optional<int>(0));
        EXPECT_EQ(test::readWholeFile(out("second.txt")), "");
    }
    // wait(0ms) returns no value while the child is still running.
    EXPECT_FALSE(saver.wait(0ms)) << "the first copy kept running";
    // SIGTERM ends a full-screen run in order, as a successful run.
    saver.terminate();
    EXPECT_EQ(saver.wait(10s), std::optional<int>(0)) << test::readWholeFile(out("saver.txt"));
}

TEST_F(ProgramTest, PreviewWithoutAWindowEndsAtOnce) {
    // "/p 0" names no window and "/z" is no known mode; both must exit 0 within 10 s.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"/p", "0"}, std::vector<std::string>{"/z"}}) {
        SCOPED_TRACE(args[0]);
        TChild preview(args, childEnv, out("preview.txt"));
        EXPECT_EQ(preview.wait(10s), std::optional<int>(0));
    }
}

// Where nobody can answer (a display without input, snapshot mode), a damaged or replaced
// data file ends the program with its message on stderr instead of a box nobody clicks.
TEST_F(ProgramTest, ADamagedDataFileEndsTheProgramWithItsMessageWhereNobodyCanAnswer) {
    // This folder is cleared and rebuilt for every row and mode, so one row's damage never reaches
    // the next run.
    const std::filesystem::path data = m_folders.root() / "data" / "Zonara";
    // damage builds the broken file at the given path; says is the text expected after "Error: "
    // in the child's output.
    struct Row {
        const char* name;
        const char* file;
        std::function<void(const std::filesystem::path&)> damage;
        std::string says;
    };
    // Puts a folder where the program expects a file.
    const auto folder = [](const std::filesystem::path& p) {
        std::filesystem::create_directories(p);
    };
    // Writes 100 copies of one byte in place of the file.
    const auto junk = [](const std::filesystem::path& p) {
        std::ofstream(p, std::ios::binary) << std::string(100, '\x7F');
    };
    const Row rows[] = {
        {"database folder", "Zonara.db", folder,
         "Error locating or reading the Zonara database file (" + (data / "Zonara.db").string() +
             "); cannot proceed.\n\n" + (data / "Zonara.db").string() +
             ": it is a folder, not a file."},
        {"database junk", "Zonara.db", junk,
         "Error locating or reading the Zonara database file (" + (data / "Zonara.db").string() +
             "); cannot proceed.\n\n" + (data / "Zonara.db").string() + ": offset "},
        {"night map folder", "EarthMapN.jpg", folder,
         "The map image " + (data / "EarthMapN.jpg").string() +
             " cannot be used: it is a folder, not a file. The screen saver cannot proceed."},
        // The header is whole: the damage shows only when the first frame decodes the map.
        {"day map cut short", "EarthMapD.jpg",
         [](const std::filesystem::path& p) {
             // Copies the first third of the real day map from the source tree. For a file of N
             // bytes, N / 3 bytes are kept, rounded down.
             std::ifstream in(ZONARA_SOURCE_DIR "/data/EarthMapD.jpg", std::ios::binary);
             std::string bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
             std::ofstream(p, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
         },
         "The map image " + (data / "EarthMapD.jpg").string() +
             " cannot be used: its picture data is damaged or cut short"},
    };
    for (const Row& row : rows) {
        // Each damage is tried in both "/s" and "/x" modes, and both have to end with status 1.
        for (const char* mode : {"/s", "/x"}) {
            SCOPED_TRACE(std::string(row.name) + " " + mode);
            std::filesystem::remove_all(data);
            std::filesystem::create_directories(data);
            row.damage(data / row.file);
            // The clock starts before the child is spawned, so the printed time includes its
            // start-up.
            const auto start = std::chrono::steady_clock::now();
            TChild saver({mode}, childEnv, out("saver.txt"));
            ASSERT_TRUE(saver.started());
            // Generous for a sanitizer build; the time taken is printed for the record.
            EXPECT_EQ(saver.wait(60s), std::optional<int>(1))
                << test::readWholeFile(out("saver.txt"));
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            std::printf("[ timing ] %s %s ended after %lld ms\n", row.name, mode,
                        static_cast<long long>(took.count()));
            // A substring match is used because the "database junk" message stops at "offset ",
            // where the rest of the text depends on the file.
            EXPECT_THAT(test::readWholeFile(out("saver.txt")),
                        ::testing::HasSubstr("Error: " + row.says));
        }
    }
}

// A private X server with a window made by this process (not by the program).
class XServerTest : public ProgramTest {
protected:
    // Starts a private Xvfb, learns its display number through a pipe, connects to it with xcb,
    // and points children at it.
    void SetUp() override {
        ProgramTest::SetUp();
        // GTEST_SKIP only leaves this function, so the subclasses check IsSkipped after calling
        // it.
        if (::access("/usr/bin/Xvfb", X_OK) != 0)
            GTEST_SKIP() << "Xvfb is not installed";
        // Xvfb writes its chosen display number and a newline to the write end, as told by
        // -displayfd. In the spawned process the read end is closed and stderr goes to /dev/null.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb",       "-displayfd", fd,    "-screen", "0",
                                      screenSpec(), "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawn(&m_xvfb, "/usr/bin/Xvfb", &actions, nullptr, argv.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The parent's copy of the write end is closed first. An Xvfb that dies before writing
        // then gives end-of-file here, not a read that never returns. The number is read one byte
        // at a time up to the newline.
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        m_display = ":" + number;
        m_conn = xcb_connect(m_display.c_str(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(m_conn), 0);
        // This replaces the offscreen map entirely, so every later child draws through xcb on the
        // private server.
        childEnv = {{"DISPLAY", m_display}, {"QT_QPA_PLATFORM", "xcb"}};
    }
    // m_xvfb stays -1 until a spawn succeeds. waitpid reaps the server after SIGTERM so no zombie
    // outlives the test.
    void TearDown() override {
        if (m_conn)
            xcb_disconnect(m_conn);
        if (m_xvfb > 0) {
            ::kill(m_xvfb, SIGTERM);
            ::waitpid(m_xvfb, nullptr, 0);
        }
    }

    // The text is width x height x depth; subclasses override it for a larger screen.
    virtual std::string screenSpec() const { return "640x400x24"; }

    // Makes a black-background top-level window at (10, 10) and maps it. The flush lets the server
    // see the window before a child is given its id.
    xcb_window_t createWindow(int w, int h) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        const xcb_window_t window = xcb_generate_id(m_conn);
        const uint32_t black = screen->black_pixel;
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, uint16_t(w),
                          uint16_t(h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, &black);
        xcb_map_window(m_conn, window);
        xcb_flush(m_conn);
        return window;
    }

    // Share of pixels of the window that are not black, and the number of distinct colours
    // on a coarse grid.
    std::pair<double, size_t> litShare(xcb_window_t window, int w, int h) {
        xcb_clear_area(m_conn, 0, window, 0, 0, 0, 0); // shows the background as it is now
        // Requests every plane in Z-pixmap form; each pixel is then read as one 32-bit word.
        const auto cookie = xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          uint16_t(w), uint16_t(h), ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(m_conn, cookie, nullptr), &std::free);
        if (!image)
            return {0.0, 0};
        const auto* px = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
        long lit = 0;
        std::set<uint32_t> colours;
        for (int i = 0; i < w * h; ++i) {
            // A pixel counts as lit when any of its low 24 bits is set.
            lit += (px[i] & 0xFFFFFF) != 0;
            // Only every 97th pixel feeds the colour set. In a 320 x 160 window (51200 pixels)
            // that is 528 samples.
            if (i % 97 == 0)
                colours.insert(px[i] & 0xFFFFFF);
        }
        // 25600 lit pixels out of 51200 give a share of 0.5. A failed request gives {0.0, 0},
        // which no threshold test accepts.
        return {double(lit) / double(w * h), colours.size()};
    }

    // The pixels of a window (its root window too) as 0x00RRGGBB.
    std::vector<uint32_t> capture(xcb_window_t window, int w, int h) {
        xcb_clear_area(m_conn, 0, window, 0, 0, 0, 0);
        const auto cookie = xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          uint16_t(w), uint16_t(h), ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(m_conn, cookie, nullptr), &std::free);
        if (!image)
            return {};
        const auto* px = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
        // Copies exactly w * h words and masks each one, so the values line up with the renderer's
        // pixels masked the same way.
        std::vector<uint32_t> pixels(px, px + size_t(w) * size_t(h));
        for (uint32_t& p : pixels)
            p &= 0xFFFFFF;
        return pixels;
    }

    // Holds -1 until Xvfb is spawned; TearDown checks it before signalling.
    pid_t m_xvfb = -1;
    std::string m_display;
    xcb_connection_t* m_conn = nullptr;
};

// The test owns the window, so the child draws into a window it did not create. Afterwards more
// than half the pixels must be lit, with over 20 distinct colours among the samples.
TEST_F(XServerTest, PreviewDrawsIntoAnotherProcesssWindowAndEnds) {
    const xcb_window_t window = createWindow(320, 160);
    TChild preview({"/p", std::to_string(window)}, childEnv, out("preview.txt"));
    ASSERT_EQ(preview.wait(180s), std::optional<int>(0)) << test::readWholeFile(out("preview.txt"));
    // The picture stays in the window after the program has ended.
    const auto [share, colours] = litShare(window, 320, 160);
    EXPECT_GT(share, 0.5);
    EXPECT_GT(colours, 20u);
}

// The titles of the top-level windows as the window manager reads them (_NET_WM_NAME).
std::vector<std::string> WindowTitles(xcb_connection_t* conn) {
    // Interns a name (only_if_exists is 0, so the atom is created if needed); a failed reply gives
    // XCB_ATOM_NONE.
    const auto atom = [conn](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t netWmName = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    // Lists the root's children, which are the top-level windows; a failed query gives an empty
    // list.
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(conn, xcb_query_tree(conn, screen->root), nullptr), &std::free);
    std::vector<std::string> titles;
    if (!tree)
        return titles;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // Asks for _NET_WM_NAME typed UTF8_STRING, at most 1024 four-byte units. Windows without
        // the property reply with length 0 and are skipped.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> name(
            xcb_get_property_reply(
                conn, xcb_get_property(conn, 0, children[i], netWmName, utf8, 0, 1024), nullptr),
            &std::free);
        if (name && xcb_get_property_value_length(name.get()) > 0)
            titles.emplace_back(static_cast<const char*>(xcb_get_property_value(name.get())),
                                size_t(xcb_get_property_value_length(name.get())));
    }
    return titles;
}

// The same dialog is opened in three locales, and each title must appear exactly as listed.
TEST_F(XServerTest, ThePreferencesWindowIsTitledByItsCaptionAloneInTheUsersLanguage) {
    const struct {
        const char* lang;
        std::string title;
    } kRows[] = {{"C.UTF-8", " Zonara Screen Saver Preferences"},
                 {"de_DE.UTF-8", " Zonara-Bildschirmschoner \u2013 Einstellungen"},
                 {"ja_JP.UTF-8", " Zonara \u30b9\u30af\u30ea\u30fc\u30f3\u30bb\u30fc\u30d0\u30fc"
                                 "\u306e\u8a2d\u5b9a"}};
    for (const auto& row : kRows) {
        auto env = childEnv;
        env["LANG"] = row.lang;
        // LANGUAGE, LC_ALL and LC_MESSAGES are emptied so that LANG alone picks the language.
        env["LANGUAGE"] = env["LC_ALL"] = env["LC_MESSAGES"] = "";
        TChild prefs({"/c"}, env, out("prefs.txt"));
        ASSERT_TRUE(prefs.started());
        // Qt's hidden helper windows (the selection owner, the client leader named after the
        // program) carry titles too: wait for the dialog's among them.
        std::vector<std::string> titles;
        const auto end = std::chrono::steady_clock::now() + 60s;
        // The polling ends when the expected title appears, after 60 s, or as soon as the child
        // exits.
        while (std::find(titles.begin(), titles.end(), row.title) == titles.end() &&
               std::chrono::steady_clock::now() < end && !prefs.wait(100ms))
            titles = WindowTitles(m_conn);
        EXPECT_THAT(titles, ::testing::Contains(row.title))
            << row.lang << ": " << test::readWholeFile(out("prefs.txt"));
        // No title may contain an em dash.
        EXPECT_THAT(titles, ::testing::Each(::testing::Not(::testing::HasSubstr("\u2014"))))
            << row.lang << ": " << test::readWholeFile(out("prefs.txt"));
    }
}

TEST_F(XServerTest, PreviewOfAWindowThatDoesNotExistEndsWithoutDrawing) {
    const xcb_window_t window = createWindow(100, 100);
    // Id + 1000 is a window this test never created. The child must still exit 0, and the test's
    // own window stays fully black.
    TChild preview({"/p", std::to_string(window + 1000)}, childEnv, out("preview.txt"));
    EXPECT_EQ(preview.wait(20s), std::optional<int>(0));
    EXPECT_EQ(litShare(window, 100, 100).first, 0.0);
}

TEST_F(XServerTest, XScreenSaverWindowIsFollowedUntilItIsDestroyed) {
    const xcb_window_t window = createWindow(200, 100);
    auto env = childEnv;
    char hex[32];
    // The id is passed in hexadecimal with a 0x prefix, in the form read from XSCREENSAVER_WINDOW.
    std::snprintf(hex, sizeof hex, "0x%x", window);
    env["XSCREENSAVER_WINDOW"] = hex;
    TChild hack({"-root"}, env, out("hack.txt"));
    const auto until = std::chrono::steady_clock::now() + 180s;
    while (litShare(window, 200, 100).first < 0.5 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_GT(litShare(window, 200, 100).first, 0.5) << test::readWholeFile(out("hack.txt"));
    // Once drawing has started, the child must still be running 1.5 s later while its window
    // exists.
    EXPECT_FALSE(hack.wait(1500ms)) << "ended while its window still exists";
    // Destroying the window it follows has to end the child with status 0 within 10 s.
    xcb_destroy_window(m_conn, window);
    xcb_flush(m_conn);
    EXPECT_EQ(hack.wait(10s), std::optional<int>(0));
}

// Time panels for the four places a first run chooses (the fixture's tree is no first run).

// XScreenSaver hands the program its window: the whole saver frame from 640 x 480 up, the
// preview form below; SIGTERM ends it at once; no lock is taken.
class XScreenSaverHostTest : public XServerTest {
protected:
    std::string screenSpec() const override { return "1024x768x24"; }
    // Returns early because a skip or fatal failure in the base SetUp only leaves that function.
    void SetUp() override {
        XServerTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        WriteTimePanelPlaces();
    }

    // The renderer's frame for the same settings and minute (run form or preview form).
    std::vector<uint32_t> reference(int w, int h, bool preview) {
        // Runs the renderer offscreen at the window's size and reads its BMP output. A failed or
        // slow render gives an empty vector.
        std::vector<std::string> args{"--size", std::to_string(w) + "x" + std::to_string(h), "-o",
                                      out("reference.bmp").string()};
        if (preview)
            args.push_back("--preview");
        TChild renderer(args, {{"QT_QPA_PLATFORM", "offscreen"}}, out("render.txt"), kRenderer);
        if (renderer.wait(120s) != std::optional<int>(0))
            return {};
        // After conversion to RGB32 each scanline holds 32-bit words; masking to 24 bits matches
        // capture, and rows are appended in the same top-to-bottom order.
        const QImage image = QImage(QString::fromStdString(out("reference.bmp").string()))
                                 .convertToFormat(QImage::Format_RGB32);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                pixels.push_back(row[x] & 0xFFFFFF);
        }
        return pixels;
    }

    // Waits for a picture in the window, then compares it with the renderer's run form and
    // preview form of the same minute: {share like the run form, share like the preview}.
    std::pair<double, double> compareWithReferences(xcb_window_t window, int w, int h) {
        // First waits up to 180 s for half the window to be lit, then 500 ms more before
        // capturing.
        const auto until = std::chrono::steady_clock::now() + 180s;
        while (litShare(window, w, h).first < 0.5 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(500ms);
        // The minute is read before the capture and again after both references. If it changed,
        // the frames may show different times, so the comparison is retried after 2 s. After three
        // such tries the result is {0.0, 0.0}.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int minute = minuteNow();
            const std::vector<uint32_t> shown = capture(window, w, h);
            const std::vector<uint32_t> run = reference(w, h, false);
            const std::vector<uint32_t> preview = reference(w, h, true);
            if (minuteNow() == minute)
                return {SameShare(shown, run), SameShare(shown, preview)};
            std::this_thread::sleep_for(2s); // the next minute's frame
        }
        return {0.0, 0.0};
    }

    // Copies childEnv and adds the window id in hexadecimal; window 2097153 becomes "0x200001".
    std::map<std::string, std::string> hostedEnv(xcb_window_t window) const {
        auto env = childEnv;
        char hex[32];
        std::snprintf(hex, sizeof hex, "0x%x", window);
        env["XSCREENSAVER_WINDOW"] = hex;
        return env;
    }

    // Lies in the run folder that SetUp makes the runtime directory.
    std::filesystem::path lockFile() const {
        return m_folders.root() / "run" / "Zonara ScreenSaver.lock";
    }
};

TEST_F(XScreenSaverHostTest, LargeWindowGetsTheWholeFrameAndSigtermEndsItAtOnce) {
    const xcb_window_t window = createWindow(800, 600);
    TChild hack({"--root"}, hostedEnv(window), out("hack.txt"));
    const auto [likeRun, likePreview] = compareWithReferences(window, 800, 600);
    // Time panels, sun and moon as in the full frame; the preview form has none of them.
    EXPECT_GT(likeRun, 0.97) << test::readWholeFile(out("hack.txt"));
    // The preview form must match clearly worse than the run form, by more than 0.01.
    EXPECT_LT(likePreview, likeRun - 0.01);
    EXPECT_FALSE(hack.wait(0ms)) << "ended while its window still exists";
    EXPECT_FALSE(std::filesystem::exists(lockFile()));

    // The exit must come within 500 ms of SIGTERM, and no lock file may appear before or after.
    const auto sent = std::chrono::steady_clock::now();
    hack.terminate();
    EXPECT_EQ(hack.wait(2s), std::optional<int>(0));
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 500ms);
    EXPECT_FALSE(std::filesystem::exists(lockFile()));
    // The last frame stays in the window.
    EXPECT_GT(litShare(window, 800, 600).first, 0.5);
}

TEST_F(XScreenSaverHostTest, SettingsPreviewWindowGetsThePreviewForm) {
    const xcb_window_t window = createWindow(400, 300);
    // As XScreenSaver's settings dialog starts its preview: the window on the command line.
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%x", window);
    // Here no environment variable is set; the window id arrives only through --window-id.
    TChild hack({"--root", "--window-id", hex}, childEnv, out("hack.txt"));
    const auto [likeRun, likePreview] = compareWithReferences(window, 400, 300);
    EXPECT_GT(likePreview, 0.97) << test::readWholeFile(out("hack.txt"));
    // The roles are reversed: the preview form must match, and the full frame must match clearly
    // worse.
    EXPECT_LT(likeRun, likePreview - 0.01);
    EXPECT_FALSE(hack.wait(0ms)) << "a settings preview follows its window";
    hack.terminate();
    EXPECT_EQ(hack.wait(2s), std::optional<int>(0));
    EXPECT_FALSE(std::filesystem::exists(lockFile()));
}

TEST_F(XScreenSaverHostTest, RunsWhileAFullScreenCopyHoldsTheLock) {
    // XScreenSaver runs one copy per monitor: a held lock must not stop them.
    platform::SingleInstance held = platform::SingleInstance::tryAcquire(lockFile());
    // The test holds the very lock file a full-screen copy would take.
    ASSERT_TRUE(held.acquired());
    const xcb_window_t window = createWindow(640, 480);
    TChild hack({"--root"}, hostedEnv(window), out("hack.txt"));
    const auto until = std::chrono::steady_clock::now() + 180s;
    while (litShare(window, 640, 480).first < 0.5 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    // A hosted copy still draws even though the lock is held.
    EXPECT_GT(litShare(window, 640, 480).first, 0.5) << test::readWholeFile(out("hack.txt"));
    hack.terminate();
    EXPECT_EQ(hack.wait(2s), std::optional<int>(0));
}

// XScreenSaver itself, as a user who is not root, with the program as its one display mode.
class XScreenSaverDaemonTest : public XScreenSaverHostTest {
protected:
    // The tools are checked before the base SetUp, so Xvfb is not started for a test that will
    // skip.
    void SetUp() override {
        if (::access("/usr/bin/xscreensaver", X_OK) != 0 ||
            ::access("/usr/bin/xscreensaver-command", X_OK) != 0)
            GTEST_SKIP() << "XScreenSaver is not installed";
        if (::getuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "running as root without setpriv to become another user";
        XScreenSaverHostTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        const auto home = m_folders.root() / "home";
        std::filesystem::create_directories(home);
        // Writes a daemon configuration with a 30-minute timeout, no lock, no fades or splash, and
        // one display mode that runs the program with --root.
        std::ofstream(home / ".xscreensaver")
            << "timeout: 0:30:00\nlock: False\nfade: False\nunfade: False\nsplash: False\n"
               "mode: one\nselected: 0\nprograms: \"Zonara world clock\" "
            << kProgram << " --root \\n\\\n\n";
        // XScreenSaver refuses to run as root: the files go to "nobody".
        if (::getuid() == 0) {
            // The root folder and every entry under it change owner; lchown changes a link itself,
            // not its target.
            ASSERT_EQ(::chown(m_folders.root().c_str(), 65534, 65534), 0);
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(m_folders.root()))
                ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
        }
        m_daemonEnv = childEnv;
        // The daemon and its commands run with this HOME, and that user must be able to execute
        // the program before the test goes on.
        m_daemonEnv["HOME"] = home.string();
        // A build tree inside a private home folder is out of that user's reach.
        if (asUser({"/usr/bin/test", "-x", kProgram}, "reach.txt", 10s) != std::optional<int>(0))
            GTEST_SKIP() << "the user XScreenSaver runs as cannot reach " << kProgram;
    }

    // A command of XScreenSaver's, as the user the daemon runs as.
    std::optional<int> asUser(std::vector<std::string> command, const std::string& log,
                              std::chrono::milliseconds timeout) {
        // command.front() is the program path. As root it stays the first argument after setpriv's
        // options, so the command becomes "setpriv --reuid=65534 --regid=65534 --clear-groups
        // /usr/bin/xscreensaver-command -activate". Otherwise the front is taken off the list and
        // run directly.
        std::string program = command.front();
        if (::getuid() == 0) {
            command.insert(command.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups"});
            program = "/usr/bin/setpriv";
        } else {
            command.erase(command.begin());
        }
        TChild child(command, m_daemonEnv, out(log), program);
        return child.wait(timeout);
    }

    // Processes running the program for this test's daemon, found by their command line and
    // the daemon's home folder (other tests may run the program at the same time).
    std::vector<pid_t> programProcesses() const {
        const std::string home = "HOME=" + m_daemonEnv.at("HOME");
        std::vector<pid_t> found;
        // Only numeric /proc entries are processes; a cmdline starting with kProgram followed by
        // NUL is a run of the program.
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const std::string cmdline = test::readWholeFile(entry.path() / "cmdline");
            if (!cmdline.starts_with(kProgram + '\0'))
                continue;
            // Adding NUL at both ends makes the whole entry match. Without them, "HOME=/t/home"
            // would also match "HOME=/t/home2".
            const std::string environment =
                '\0' + test::readWholeFile(entry.path() / "environ") + '\0';
            if (environment.find('\0' + home + '\0') != std::string::npos)
                found.push_back(pid_t(std::stoi(name)));
        }
        return found;
    }

    std::map<std::string, std::string> m_daemonEnv;
};

TEST_F(XScreenSaverDaemonTest, ActivatedSaverShowsTheWholeFrameAndEndsTheProgram) {
    // The daemon is started the same way asUser builds a command, with setpriv when running as
    // root.
    std::vector<std::string> daemon{"/usr/bin/xscreensaver", "-no-splash"};
    std::string program = daemon.front();
    if (::getuid() == 0) {
        daemon.insert(daemon.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups"});
        program = "/usr/bin/setpriv";
    } else {
        daemon.erase(daemon.begin());
    }
    TChild xscreensaver(daemon, m_daemonEnv, out("xscreensaver.txt"), program);
    ASSERT_TRUE(xscreensaver.started());

    bool active = false;
    // The daemon may not answer at first, so -activate is retried every 200 ms, up to 50 times
    // (about 10 s).
    for (int attempt = 0; attempt < 50 && !active; ++attempt) {
        std::this_thread::sleep_for(200ms);
        active = asUser({"/usr/bin/xscreensaver-command", "-activate"}, "command.txt", 10s) ==
                 std::optional<int>(0);
    }
    ASSERT_TRUE(active) << test::readWholeFile(out("xscreensaver.txt"));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    // XScreenSaver draws on the root window, so the whole 1024 x 768 screen is compared.
    const auto [likeRun, likePreview] = compareWithReferences(root, 1024, 768);
    EXPECT_GT(likeRun, 0.97) << test::readWholeFile(out("xscreensaver.txt"));
    EXPECT_LT(likePreview, likeRun - 0.01);
    // Exactly one program process may belong to this daemon's HOME.
    EXPECT_EQ(programProcesses().size(), 1u);

    // XScreenSaver stops its display mode with SIGTERM when the user comes back.
    asUser({"/usr/bin/xscreensaver-command", "-deactivate"}, "command.txt", 10s);
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!programProcesses().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    // Deactivation has to stop the program within 10 s, and no lock file may be left behind.
    EXPECT_TRUE(programProcesses().empty());
    EXPECT_FALSE(std::filesystem::exists(lockFile()));
    asUser({"/usr/bin/xscreensaver-command", "-exit"}, "command.txt", 10s);
    // Passes whenever the daemon has ended within 10 s, whatever its exit status.
    EXPECT_TRUE(xscreensaver.wait(10s));
}

// The saver's full-screen window on the private X server, or 0 when none is shown.
xcb_window_t ViewableTopLevel(xcb_connection_t* conn, int w, int h) {
    // Returns the first top-level window that is viewable and exactly w x h; it returns 0 when
    // none matches or the tree query fails.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(conn, xcb_query_tree(conn, screen->root), nullptr), &std::free);
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, children[i]),
                                            nullptr),
            &std::free);
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(conn, xcb_get_geometry(conn, children[i]), nullptr), &std::free);
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            geometry->width == w && geometry->height == h)
            return children[i];
    }
    return 0;
}

bool IsViewable(xcb_connection_t* conn, xcb_window_t window) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr),
        &std::free);
    // A destroyed window gives no attributes reply, so it counts as not viewable.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Weather and cloud servers that take the requests and never answer: the saver draws from
// its caches, and a key still ends full-screen mode at once, also while a notice is shown.
TEST_F(XServerTest, KeyEndsTheSaverAtOnceWhileTheServersNeverAnswer) {
    // Every request is taken and left without an answer.
    test::HttpTestServer silent([](const test::HttpTestRequest&) {
        test::HttpTestReply reply;
        reply.hang = true;
        return reply;
    });
    {
        // Both download addresses point at the silent server, and the settings are flushed before
        // the saver starts.
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        ASSERT_TRUE(key && key->writeString(std::string(kTomorrowIoUrlSetting), silent.url("")) &&
                    key->writeString(std::string(kCloudImageUrlSetting), silent.url("")) &&
                    key->writeString(std::string(kCloudImageTimeoutSetting), "300") &&
                    key->flush());
        TSettingsEnvironment machine;
        // The settings are written as on a machine with one monitor.
        machine.monitorCount = [] {
            return 1;
        };
        TSettings settings(false, machine);
        settings.FDrawWeather = true;
        settings.FWeatherAPI = waTomorrowIo;
        settings.FWeatherAPIKey = "test-key";
        settings.FPaintClouds = true;
        settings.SaveRegistrySettingsAll();
    }
    const std::filesystem::path folder = m_folders.root() / "data" / "Zonara";
    std::filesystem::create_directories(folder);
    // The current-conditions fixture serves as two of the three cache files, and each file gets a
    // modification time two hours before now.
    for (const auto& [name, fixture] : {std::pair{"WeatherCacheTIO.cc", "tio_current.json"},
                                        std::pair{"WeatherCacheTIO.fc", "tio_daily.json"},
                                        std::pair{"WeatherCacheTIO.json", "tio_current.json"}}) {
        std::filesystem::copy_file(std::string(ZONARA_TEST_DATA_DIR) + "/weather/" + fixture,
                                   folder / name);
        std::filesystem::last_write_time(folder / name,
                                         std::filesystem::file_time_type::clock::now() - 2h);
    }

    TChild saver({"/s"}, childEnv, out("saver.txt"));
    ASSERT_TRUE(saver.started());
    xcb_window_t window = 0;
    const auto until = std::chrono::steady_clock::now() + 180s;
    // The full-screen window is found by matching the 640 x 400 screen that screenSpec sets up.
    while ((window = ViewableTopLevel(m_conn, 640, 400)) == 0 &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_NE(window, 0u) << test::readWholeFile(out("saver.txt"));
    // The first frame is up while both downloads hang.
    while ((litShare(window, 640, 400).first < 0.5 || silent.requests().size() < 2) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_GT(litShare(window, 640, 400).first, 0.5) << test::readWholeFile(out("saver.txt"));
    ASSERT_GE(silent.requests().size(), 2u);
    // By now the cloud download has timed out and its error notice is up; the weather
    // download still waits for its answer.
    std::this_thread::sleep_for(1500ms);

    // A synthetic key press is sent straight to the saver's window, with the key-press event mask.
    xcb_key_press_event_t press{};
    press.response_type = XCB_KEY_PRESS;
    press.detail = 38; // a letter key on the usual keymap
    press.root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    press.event = window;
    press.same_screen = 1;
    const auto pressed = std::chrono::steady_clock::now();
    xcb_send_event(m_conn, 1, window, XCB_EVENT_MASK_KEY_PRESS,
                   reinterpret_cast<const char*>(&press));
    xcb_flush(m_conn);
    // Polls every 2 ms for up to 5 s until the window is no longer viewable. The time is recorded
    // as the property key_to_end_ms and must stay under 200 ms.
    while (IsViewable(m_conn, window) && std::chrono::steady_clock::now() - pressed < 5s)
        std::this_thread::sleep_for(2ms);
    const auto took = std::chrono::steady_clock::now() - pressed;
    RecordProperty("key_to_end_ms",
                   int(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    EXPECT_LT(took, 200ms) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                           << " ms from the key to the end of full-screen mode";
    EXPECT_EQ(saver.wait(20s), std::optional<int>(0)) << test::readWholeFile(out("saver.txt"));
}

// Over someone else's window nobody can answer a box: an earth map that cannot be used is
// printed and the program ends, also where it would otherwise follow XScreenSaver's window.
TEST_F(XServerTest, AnUnusableEarthMapEndsThePreviewWithItsMessage) {
    // The map path is made a folder, so the program finds a folder where the file belongs.
    const std::filesystem::path map = m_folders.root() / "data" / "Zonara" / "EarthMapD.jpg";
    std::filesystem::create_directories(map);
    // The first pass previews with "/p", the second follows the window through XSCREENSAVER_WINDOW
    // with -root; both must exit 1 with the same message.
    for (const bool xscreensaver : {false, true}) {
        SCOPED_TRACE(xscreensaver ? "XScreenSaver" : "/p");
        const xcb_window_t window = createWindow(200, 100);
        auto env = childEnv;
        std::vector<std::string> args{"/p", std::to_string(window)};
        if (xscreensaver) {
            char hex[32];
            std::snprintf(hex, sizeof hex, "0x%x", window);
            env["XSCREENSAVER_WINDOW"] = hex;
            args = {"-root"};
        }
        TChild preview(args, env, out("preview.txt"));
        EXPECT_EQ(preview.wait(60s), std::optional<int>(1))
            << test::readWholeFile(out("preview.txt"));
        EXPECT_THAT(test::readWholeFile(out("preview.txt")),
                    ::testing::HasSubstr("Error: The map image " + map.string() +
                                         " cannot be used: it is a folder, not a file. The "
                                         "screen saver cannot proceed."));
        // Each pass destroys its window, so the next pass draws into a fresh one.
        xcb_destroy_window(m_conn, window);
        xcb_flush(m_conn);
    }
}

} // namespace
} // namespace zonara
