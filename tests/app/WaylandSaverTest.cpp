// The full-screen saver and the idle watcher on real Wayland compositors: sway headless with
// two outputs of different sizes, and GNOME's mutter and KDE's kwin where they start here.
// Compositors refuse to run as root: they run as "nobody" with a private runtime folder; the
// programs under test, grim and wtype run as the test's user and connect to the socket.
#include "ProgramTestSupport.h"
#include "SaverTestSupport.h"
#include "support/PrivateFolders.h"

#include <QImage>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

namespace zonara {
namespace {

// One headless output: the name sway gives it and its rectangle in desktop coordinates. It is used
// both to write sway's config and to cut that output's part out of a desktop-sized image.
struct TOutputSpec {
    const char* name;
    int x, y, width, height;
};

// Side by side on a common bottom edge, as zonara-render --monitors lays monitors out, so that
// the renderer's frame of the same minute is the reference for both outputs.
constexpr TOutputSpec kOutputs[] = {{"HEADLESS-1", 0, 48, 1280, 720},
                                    {"HEADLESS-2", 1280, 0, 1024, 768}};
// The bounding box of kOutputs: 1280 + 1024 = 2304 wide and 768 high, with the first output at y
// 48 so that both bottoms meet at 720 + 48 = 768.
constexpr int kDesktopW = 2304, kDesktopH = 768;
// The user and group id that setpriv switches the compositor to when the test runs as root,
// matching its --reuid and --regid values.
constexpr uid_t kNobody = 65534;

std::string ReadFile(const std::filesystem::path& file) {
    return test::readWholeFile(file);
}

// Checks pred before each sleep and gives up only when it is still false after the deadline. pred
// therefore runs at least once even with a zero timeout, and the result is true as soon as it
// holds.
bool WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout,
             std::chrono::milliseconds step = 50ms) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

// Looks only in three fixed folders, not along PATH, and returns the first executable match. An
// empty string means not found, which callers turn into a skip.
std::string FindProgram(const std::string& name) {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
        if (::access((std::string(dir) + name).c_str(), X_OK) == 0)
            return std::string(dir) + name;
    }
    return {};
}

// A compositor of its own for one test, with the two outputs.
class WaylandSession : public ::testing::TestWithParam<std::string> {
protected:
    // Private folders and environment come before any compositor. XDG_RUNTIME_DIR points at the
    // private run folder, and XSCREENSAVER_WINDOW, WAYLAND_DISPLAY and DISPLAY are removed, so the
    // programs under test reach a display only through clientEnv.
    void SetUp() override {
        for (const char* sub : {"config", "data", "run", "cwd"})
            std::filesystem::create_directories(m_folders.root() / sub);
        // owner_all alone gives mode 0700, the mode XDG runtime folders are required to have.
        std::filesystem::permissions(m_folders.root() / "run", std::filesystem::perms::owner_all);
        m_env.set("XDG_RUNTIME_DIR", (m_folders.root() / "run").string())
            .set("XSCREENSAVER_WINDOW", std::nullopt)
            .set("WAYLAND_DISPLAY", std::nullopt)
            .set("DISPLAY", std::nullopt);
        test::WriteQuietSettingsTree();
        WriteTimePanelPlaces();

        // mkdtemp fills the XXXXXX in place, so afterwards templ holds the created folder.
        // privateRuntimeFolder gives this folder to the compositor's user.
        char templ[] = "/tmp/zonara-wayland-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        m_session = templ;
        // Any parameter other than sway or gnome starts kwin, and that is how the kde instance is
        // reached.
        const std::string kind = GetParam();
        if (kind == "sway")
            startSway();
        else if (kind == "gnome")
            startMutter();
        else
            startKWin();
    }

    // The compositor child is destroyed before its session folder is removed. The error-code form
    // of remove_all keeps a failed removal from throwing in TearDown.
    void TearDown() override {
        m_compositor.reset();
        if (!m_session.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_session, ec);
        }
    }

    std::filesystem::path out(const std::string& name) const { return m_folders.root() / name; }

    // The compositor runs as nobody when the test runs as root.
    std::pair<std::string, std::vector<std::string>>
    asCompositorUser(const std::string& program, std::vector<std::string> args) const {
        // Without root the program runs unchanged. As root, setpriv takes the nobody ids, drops
        // supplementary groups and runs the program with its arguments after --.
        if (::geteuid() != 0)
            return {program, args};
        args.insert(args.begin(),
                    {"--reuid=65534", "--regid=65534", "--clear-groups", "--", program});
        return {"/usr/bin/setpriv", args};
    }

    // The runtime folder lives inside the session folder. As root, both are handed to nobody so
    // the compositor can create its sockets there, and owner_all keeps the folder private to that
    // owner.
    void privateRuntimeFolder() {
        m_runtime = m_session / "run";
        std::filesystem::create_directories(m_runtime);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(m_session.c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(::chown(m_runtime.c_str(), kNobody, kNobody), 0);
        }
        std::filesystem::permissions(m_runtime, std::filesystem::perms::owner_all);
    }

    void startSway() {
        const std::string sway = FindProgram("sway");
        if (sway.empty())
            GTEST_SKIP() << "sway is not installed (scripts/test-packages.txt lists it)";
        // As root, sway can only be started through setpriv, so a missing setpriv skips the test
        // instead of failing it.
        if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "running as root without setpriv to start sway as another user";
        privateRuntimeFolder();
        const auto config = m_runtime / "config";
        {
            std::ofstream file(config);
            // Each output's mode and position come from kOutputs, which is the layout that
            // outputsLaidOut checks later.
            for (const TOutputSpec& o : kOutputs)
                file << "output " << o.name << " mode " << o.width << "x" << o.height
                     << " position " << o.x << " " << o.y << "\n";
            // A bar and a coloured background that the saver has to cover.
            file << "output * bg #ff00ff solid_color\n"
                 << "bar {\n  position top\n  status_command echo bar\n}\n";
        }
        // Root wrote the file, so it is handed to the same user that sway runs as.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(config.c_str(), kNobody, kNobody), 0);
        }
        auto [program, args] = asCompositorUser(sway, {"-c", config.string()});
        // The headless backend with two outputs gives the names the config uses. pixman renders
        // without a GPU, and WLR_LIBINPUT_NO_DEVICES lets sway start with no input devices.
        m_compositor = std::make_unique<TChild>(
            args,
            std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", m_runtime.string()},
                                               {"HOME", m_runtime.string()},
                                               {"WLR_BACKENDS", "headless"},
                                               {"WLR_RENDERER", "pixman"},
                                               {"WLR_HEADLESS_OUTPUTS", "2"},
                                               {"WLR_LIBINPUT_NO_DEVICES", "1"}},
            out("compositor.txt"), program, TChild::TGroup::Own);
        // Three waits in this order: the Wayland socket, the IPC socket that swaymsg needs, then
        // both outputs at their configured places. m_sway is set only after all three.
        ASSERT_TRUE(waitForSocket()) << ReadFile(out("compositor.txt"));
        ASSERT_TRUE(WaitFor([this] { return !swayIpcSocket().empty(); }, 20s));
        ASSERT_TRUE(WaitFor([this] { return outputsLaidOut(); }, 20s))
            << swaymsg({"-t", "get_outputs"});
        m_sway = true;
    }

    // mutter is started only to report whether it runs here; the test skips in every case.
    void startMutter() {
        const std::string mutter = FindProgram("mutter");
        if (mutter.empty() || FindProgram("dbus-run-session").empty())
            GTEST_SKIP() << "GNOME's mutter (with dbus-run-session) is not installed here";
        privateRuntimeFolder();
        auto [program, args] =
            asCompositorUser(FindProgram("dbus-run-session"),
                             {"--", mutter, "--headless", "--wayland", "--no-x11",
                              "--virtual-monitor", "1280x720", "--virtual-monitor", "1024x768"});
        m_compositor = std::make_unique<TChild>(
            args,
            std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", m_runtime.string()},
                                               {"HOME", m_runtime.string()}},
            out("compositor.txt"), program, TChild::TGroup::Own);
        if (!waitForSocket())
            GTEST_SKIP() << "mutter --headless did not start here: "
                         << ReadFile(out("compositor.txt")).substr(0, 600);
        GTEST_SKIP() << "mutter started, but offers neither the screen capture grim needs "
                        "(wlr-screencopy) nor the virtual keyboard wtype needs, so neither what "
                        "its outputs show nor ending by input can be checked here";
    }

    // kwin gets a single 1280x720 virtual screen, and the test skips even when it starts.
    void startKWin() {
        const std::string kwin = FindProgram("kwin_wayland");
        if (kwin.empty())
            GTEST_SKIP() << "KDE's kwin_wayland is not installed here";
        privateRuntimeFolder();
        auto [program, args] = asCompositorUser(
            kwin, {"--virtual", "--width", "1280", "--height", "720", "--no-lockscreen"});
        m_compositor = std::make_unique<TChild>(
            args,
            std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", m_runtime.string()},
                                               {"HOME", m_runtime.string()}},
            out("compositor.txt"), program, TChild::TGroup::Own);
        if (!waitForSocket())
            GTEST_SKIP() << "kwin_wayland --virtual did not start here: "
                         << ReadFile(out("compositor.txt")).substr(0, 600);
        GTEST_SKIP() << "kwin_wayland started, but offers no screen capture to grim, so its "
                        "output cannot be checked here";
    }

    // Looks in the runtime folder for a wayland-* socket, skipping its .lock file, and keeps its
    // path in m_socket. The wait ends early if the compositor has exited, and the result is false
    // unless a socket was found.
    bool waitForSocket() {
        return WaitFor(
                   [this] {
                       std::error_code ec;
                       for (const auto& entry :
                            std::filesystem::directory_iterator(m_runtime, ec)) {
                           const std::string name = entry.path().filename().string();
                           if (name.starts_with("wayland-") && !name.ends_with(".lock") &&
                               entry.is_socket()) {
                               m_socket = entry.path().string();
                               return true;
                           }
                       }
                       return m_compositor->wait(0ms).has_value(); // ended: give up at once
                   },
                   30s) &&
               !m_socket.empty();
    }

    // sway puts its IPC socket, named sway-ipc.*, in the runtime folder. An empty result means it
    // is not there yet.
    std::string swayIpcSocket() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(m_runtime, ec)) {
            if (entry.path().filename().string().starts_with("sway-ipc."))
                return entry.path().string();
        }
        return {};
    }

    // WAYLAND_DISPLAY carries the socket's full path, and QT_QPA_PLATFORM makes the Qt programs
    // under test use Wayland.
    std::map<std::string, std::string> clientEnv() const {
        return {{"WAYLAND_DISPLAY", m_socket}, {"QT_QPA_PLATFORM", "wayland"}};
    }

    // Each call overwrites swaymsg.txt. A non-zero exit or a 10-second time-out gives an empty
    // string, which the JSON callers see as no data.
    std::string swaymsg(const std::vector<std::string>& args) {
        TChild child(args, {{"SWAYSOCK", swayIpcSocket()}}, out("swaymsg.txt"),
                     FindProgram("swaymsg"));
        if (child.wait(10s) != std::optional<int>(0))
            return {};
        return ReadFile(out("swaymsg.txt"));
    }

    bool outputsLaidOut() {
        // Parsing with exceptions off gives a discarded value for bad or empty text, which is not
        // an array, so a failed swaymsg reads as not yet laid out.
        const auto outputs =
            nlohmann::json::parse(swaymsg({"-r", "-t", "get_outputs"}), nullptr, false);
        if (!outputs.is_array())
            return false;
        int matching = 0;
        for (const auto& o : outputs) {
            // An output adds one for each spec it matches on name, x, y and width, and a total of
            // exactly 2 means both outputs are in place.
            for (const TOutputSpec& spec : kOutputs)
                matching += o.value("name", "") == spec.name &&
                            o["rect"].value("x", -1) == spec.x &&
                            o["rect"].value("y", -1) == spec.y &&
                            o["rect"].value("width", -1) == spec.width;
        }
        return matching == 2;
    }

    // Outputs on which a view of the process is full screen and visible.
    std::set<std::string> fullScreenOutputs(pid_t pid) {
        // Walks sway's tree depth-first, carrying the name of the nearest output node above each
        // node. It records that output for each node of the pid that is visible and in
        // fullscreen_mode 1, and walks tiled and floating children alike.
        std::set<std::string> outputs;
        const auto tree = nlohmann::json::parse(swaymsg({"-r", "-t", "get_tree"}), nullptr, false);
        // A std::function, so that the lambda can call itself through walk.
        std::function<void(const nlohmann::json&, const std::string&)> walk =
            [&](const nlohmann::json& node, const std::string& output) {
                const std::string here =
                    node.value("type", "") == "output" ? node.value("name", "") : output;
                if (node.value("pid", -1) == pid && node.value("fullscreen_mode", 0) == 1 &&
                    node.value("visible", false))
                    outputs.insert(here);
                for (const char* list : {"nodes", "floating_nodes"}) {
                    if (node.contains(list))
                        for (const auto& child : node[list])
                            walk(child, here);
                }
            };
        if (tree.is_object())
            walk(tree, "");
        return outputs;
    }

    // True only when exactly the two headless outputs show the process full screen, no fewer and
    // no others.
    bool coversBothOutputs(pid_t pid) {
        return fullScreenOutputs(pid) == std::set<std::string>{"HEADLESS-1", "HEADLESS-2"};
    }

    // A program of the tests, as the test's user.
    std::optional<int> runTool(const std::string& tool, const std::vector<std::string>& args,
                               std::chrono::milliseconds timeout = 10s) {
        // A missing tool gives nullopt without starting anything. The tool's output goes to a file
        // named after it, such as grim.txt.
        const std::string program = FindProgram(tool);
        if (program.empty())
            return std::nullopt;
        TChild child(args, clientEnv(), out(tool + ".txt"), program);
        return child.wait(timeout);
    }

    // wtype's keyboard is a device of its own: the clients bind it before the key comes.
    void pressKey() { runTool("wtype", {"-s", "800", "-k", "space"}); }

    // The steps of the test's pointer (tests/wayland): "wait MS", "move DX DY", "click".
    void pointer(const std::vector<std::string>& steps) {
        // The steps are the pointer program's arguments. A non-zero exit or a time-out fails the
        // test and shows its output.
        TChild child(steps, clientEnv(), out("pointer.txt"),
                     std::string(ZONARA_BINARY_DIR) + "/bin/zonara-test-pointer");
        EXPECT_EQ(child.wait(20s), std::optional<int>(0)) << ReadFile(out("pointer.txt"));
    }

    // What the outputs show, 0x00RRGGBB, desktop-sized.
    QImage screenshot() {
        // The old file is removed first, so a failed grim cannot leave an earlier screenshot to be
        // read. RGB32 makes each pixel one 32-bit word for Pixels.
        const auto file = out("screen.png");
        std::filesystem::remove(file);
        if (runTool("grim", {file.string()}) != std::optional<int>(0))
            return {};
        return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    }

    QImage reference() {
        const auto file = out("reference.png");
        // Renders the whole 2304x768 desktop offscreen with the two monitor sizes, laid out like
        // kOutputs, so both outputs can be cut from it.
        TChild renderer({"--size", std::to_string(kDesktopW) + "x" + std::to_string(kDesktopH),
                         "--monitors", "1280x720,1024x768", "-o", file.string()},
                        {{"QT_QPA_PLATFORM", "offscreen"}}, out("render.txt"), kRenderer);
        if (renderer.wait(180s) != std::optional<int>(0))
            return {};
        return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    }

    // Returns one output's pixels row by row with the top byte masked off, so alpha or padding
    // never counts. An image too small for the rectangle gives an empty list.
    static std::vector<uint32_t> Pixels(const QImage& image, const TOutputSpec& o) {
        std::vector<uint32_t> pixels;
        if (image.width() < o.x + o.width || image.height() < o.y + o.height)
            return pixels;
        for (int y = o.y; y < o.y + o.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
            for (int x = o.x; x < o.x + o.width; ++x)
                pixels.push_back(row[x] & 0xFFFFFF);
        }
        return pixels;
    }

    // Share of each output's pixels that match the renderer's frame of the same minute.
    std::vector<double> compareOutputsWithRenderer() {
        // The two images are compared only if minuteNow gives the same value before and after both
        // were taken. Otherwise it waits and tries again, at most three times, and an empty result
        // means no try stayed within one minute.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int minute = minuteNow();
            const QImage shown = screenshot();
            const QImage expected = reference();
            if (minuteNow() != minute) {
                std::this_thread::sleep_for(2s); // the next minute's frame
                continue;
            }
            std::vector<double> shares;
            for (const TOutputSpec& o : kOutputs)
                shares.push_back(SameShare(Pixels(shown, o), Pixels(expected, o)));
            // If this variable names a path, the screenshot is saved there for inspection.
            if (const char* keep = std::getenv("ZONARA_KEEP_WAYLAND_SCREENSHOT"))
                shown.save(QString::fromUtf8(keep));
            return shares;
        }
        return {};
    }

    // Starts the saver and waits until both outputs show it full screen.
    std::unique_ptr<TChild> startSaver() {
        // The 180-second wait is an EXPECT, so the saver is returned even when it never covers
        // both outputs. Callers check HasFailure.
        auto saver =
            std::make_unique<TChild>(std::vector<std::string>{"/s"}, clientEnv(), out("saver.txt"));
        const pid_t pid = saver->pid();
        EXPECT_TRUE(WaitFor([&] { return coversBothOutputs(pid); }, 180s, 200ms))
            << ReadFile(out("saver.txt")) << swaymsg({"-t", "get_tree"});
        return saver;
    }

    // Time from an input to the moment no output shows the saver any more.
    std::chrono::milliseconds timeToEnd(TChild& saver, const std::function<void()>& input) {
        // The clock starts only after input() returns, so the time taken to send the input is not
        // counted. A saver still shown after 10 seconds returns milliseconds::max(), which fails
        // any bound.
        const pid_t pid = saver.pid();
        input();
        const auto sent = std::chrono::steady_clock::now();
        if (!WaitFor([&] { return fullScreenOutputs(pid).empty(); }, 10s, 10ms))
            return std::chrono::milliseconds::max();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - sent);
    }

    // m_folders holds the test's own files and logs, and out() names paths in it. m_session is the
    // /tmp folder handed to the compositor, and m_runtime is its run folder where the sockets
    // appear.
    test::PrivateFolders m_folders;
    test::ScopedEnv m_env;
    std::filesystem::path m_session;
    std::filesystem::path m_runtime;
    // The Wayland socket path found by waitForSocket and given to every client.
    std::string m_socket;
    bool m_sway = false;
    std::unique_ptr<TChild> m_compositor;
};

TEST_P(WaylandSession, SaverCoversEachOutputWithThatMonitorsPartOfTheFrame) {
    auto saver = startSaver();
    ASSERT_FALSE(HasFailure());
    // Each output's window shows the frame once it has painted; that takes its time under
    // the sanitizers on a busy machine.
    std::vector<double> shares;
    // Up to ten tries three seconds apart, stopping once both outputs match the renderer on more
    // than 97% of their pixels.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::this_thread::sleep_for(3s);
        shares = compareOutputsWithRenderer();
        if (shares.size() == 2 && shares[0] > 0.97 && shares[1] > 0.97)
            break;
    }
    ASSERT_EQ(shares.size(), 2u) << ReadFile(out("grim.txt")) << ReadFile(out("render.txt"));
    // The frame, no title bar, no bar, no background showing through.
    EXPECT_GT(shares[0], 0.97) << ReadFile(out("saver.txt"));
    EXPECT_GT(shares[1], 0.97) << ReadFile(out("saver.txt"));
    // wait(0ms) returning no value means the saver is still running after all the checks.
    EXPECT_FALSE(saver->wait(0ms)) << "ended by itself";
}

TEST_P(WaylandSession, KeyPointerMotionAndButtonEachEndTheSaverAtOnce) {
    struct Row {
        const char* what;
        std::function<void()> input;
    };
    // The pointer device comes first, so that the windows have it before the input; a
    // first small movement only records where the pointer is.
    const std::vector<std::string> ready{"wait", "800", "move", "1", "0", "wait", "500"};
    const auto withReady = [&](std::vector<std::string> steps) {
        steps.insert(steps.begin(), ready.begin(), ready.end());
        return steps;
    };
    const Row rows[] = {
        {"a key (wtype)",
         [this] {
             pressKey();
         }},
        {"pointer motion",
         [&] {
             pointer(withReady({"move", "40", "40"}));
         }},
        {"a mouse button",
         [&] {
             pointer(withReady({"click"}));
         }},
    };
    // Each input gets a fresh saver, because the previous input ended the last one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto saver = startSaver();
        ASSERT_FALSE(HasFailure());
        // The readying steps run on their own first, and the saver must survive them before the
        // real input is timed.
        pointer(ready);
        ASSERT_EQ(fullScreenOutputs(saver->pid()).size(), 2u) << "ended by a 1-pixel movement";
        const auto elapsed = timeToEnd(*saver, row.input);
        EXPECT_LT(elapsed, 200ms) << ReadFile(out("saver.txt"));
        // After ending, the saver must also exit with status 0 within 20 seconds.
        EXPECT_EQ(saver->wait(20s), std::optional<int>(0)) << ReadFile(out("saver.txt"));
    }
}

// Savers the watcher started that are running now (found by their parent).
std::vector<pid_t> ChildSavers(pid_t watcher) {
    // Scans every process in /proc for live children of the watcher that run the program under
    // test.
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only all-digit names under /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = test::readWholeFile(entry.path() / "stat");
        // The command name in stat is in parentheses and may hold spaces or ')', so fields are
        // read after the last ')': state first, then parent pid.
        const auto close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        fields >> state >> parent;
        // Zombies are left out. The command line must start with kProgram followed by the NUL that
        // ends argv[0], so a longer name that starts the same way does not count.
        if (parent == watcher && state != 'Z' &&
            test::readWholeFile(entry.path() / "cmdline").starts_with(kProgram + '\0'))
            found.push_back(pid_t(std::stoi(name)));
    }
    return found;
}

TEST_P(WaylandSession, WatcherStartsTheSaverAfterEachIdlePeriodButNotWhileInhibited) {
    const std::string watcherProgram = std::string(ZONARA_BINARY_DIR) + "/bin/zonara-idle";
    // An idle period of 3 seconds, so the 9-second wait below covers three of them.
    TChild watcher({"--seconds", "3"}, clientEnv(), out("watcher.txt"), watcherProgram);
    const auto saverUp = [&] {
        const auto savers = ChildSavers(watcher.pid());
        // Exactly one saver child, and it covers both outputs.
        return savers.size() == 1 && coversBothOutputs(savers.front());
    };
    // A key press, then up to 20 seconds for every saver child to be gone.
    const auto endSaver = [&] {
        pressKey();
        return WaitFor([&] { return ChildSavers(watcher.pid()).empty(); }, 20s);
    };

    // Idle from the start: the saver comes after the wait; input ends it.
    ASSERT_TRUE(WaitFor(saverUp, 120s, 200ms)) << ReadFile(out("watcher.txt"));
    ASSERT_TRUE(endSaver()) << ReadFile(out("saver.txt"));
    // The next idle period starts it again.
    ASSERT_TRUE(WaitFor(saverUp, 120s, 200ms))
        << ReadFile(out("watcher.txt")) << ChildSavers(watcher.pid()).size()
        << swaymsg({"-t", "get_tree"});

    // A window that holds an idle inhibitor while it is open (its copy of the program has a
    // runtime folder, and so a lock, of its own).
    const auto otherRun = m_folders.root() / "run-inhibitor";
    std::filesystem::create_directories(otherRun);
    std::filesystem::permissions(otherRun, std::filesystem::perms::owner_all);
    auto env = clientEnv();
    env["XDG_RUNTIME_DIR"] = otherRun.string();
    auto inhibitor =
        std::make_unique<TChild>(std::vector<std::string>{}, env, out("inhibitor.txt"));
    // sway criteria that select the inhibitor's window by pid. The command is retried until sway
    // reports success, which also covers the window not having appeared yet.
    const std::string criteria = "[pid=" + std::to_string(inhibitor->pid()) + "]";
    ASSERT_TRUE(WaitFor(
        [&] {
            return swaymsg({criteria, "inhibit_idle", "open"}).find("\"success\": true") !=
                   std::string::npos;
        },
        120s, 200ms))
        << ReadFile(out("inhibitor.txt"));
    ASSERT_TRUE(endSaver());
    std::this_thread::sleep_for(9s); // three idle waits
    // No saver child may appear while the inhibitor holds idle.
    EXPECT_TRUE(ChildSavers(watcher.pid()).empty()) << "started while an inhibitor was held";

    // Once the inhibitor is gone, idle counts again from the next input (sway 1.7 restarts
    // its idle timers only then).
    inhibitor.reset();
    pressKey();
    EXPECT_TRUE(WaitFor(saverUp, 120s, 200ms)) << ReadFile(out("watcher.txt"));
    EXPECT_TRUE(endSaver());
    // The watcher itself must still be running at the end.
    EXPECT_FALSE(watcher.wait(0ms)) << ReadFile(out("watcher.txt"));
}

// The parameter string becomes the test-name suffix, so the instances end in /sway, /gnome and
// /kde.
INSTANTIATE_TEST_SUITE_P(Compositors, WaylandSession, ::testing::Values("sway", "gnome", "kde"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
} // namespace zonara
