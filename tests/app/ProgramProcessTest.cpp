// The built program as a child process: a sandboxed registry, data and lock folder, and an
// offscreen platform or a private X server.
#include "SaverTestSupport.h"
#include "platform/SingleInstance.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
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

extern char** environ;

namespace zonara {
namespace {

using namespace std::chrono_literals;

const std::string kProgram = std::string(ZONARA_BINARY_DIR) + "/bin/zonarascr";

class TChild {
public:
    TChild(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
           const std::filesystem::path& output) {
        std::map<std::string, std::string> merged;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const auto eq = entry.find('=');
            merged[entry.substr(0, eq)] = eq == std::string::npos ? "" : entry.substr(eq + 1);
        }
        for (const auto& [k, v] : env)
            merged[k] = v;
        std::vector<std::string> envText;
        for (const auto& [k, v] : merged)
            envText.push_back(k + "=" + v);
        std::vector<char*> envp, argv;
        for (std::string& e : envText)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> all{kProgram};
        all.insert(all.end(), args.begin(), args.end());
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&m_pid, kProgram.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~TChild() {
        if (m_pid > 0 && !m_status) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool started() const { return m_pid > 0; }
    // The exit code, or nullopt when still running after timeout.
    std::optional<int> wait(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!m_status) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (std::chrono::steady_clock::now() > end)
                return std::nullopt;
            else
                std::this_thread::sleep_for(20ms);
        }
        return m_status;
    }
    void terminate() { ::kill(m_pid, SIGTERM); }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub : {"config", "data", "run", "cwd"})
            std::filesystem::create_directories(m_dir.path() / sub);
        std::filesystem::permissions(m_dir.path() / "run", std::filesystem::perms::owner_all);
        m_env.set("XDG_CONFIG_HOME", (m_dir.path() / "config").string())
            .set("XDG_CONFIG_DIRS", (m_dir.path() / "etc").string())
            .set("XDG_DATA_HOME", (m_dir.path() / "data").string())
            .set("XDG_RUNTIME_DIR", (m_dir.path() / "run").string())
            .set("XSCREENSAVER_WINDOW", std::nullopt);
        test::WriteQuietSettingsTree();
        childEnv = {{"QT_QPA_PLATFORM", "offscreen"}};
    }
    std::filesystem::path out(const std::string& name) const { return m_dir.path() / name; }

    test::ScratchDir m_dir;
    test::ScopedEnv m_env;
    std::map<std::string, std::string> childEnv;
};

// Whether another process holds the program's lock now.
bool LockHeldElsewhere() {
    return platform::SingleInstance::tryAcquire().anotherCopyHoldsIt();
}

TEST_F(ProgramTest, WhileARunIsActiveEveryOtherStartEndsSilently) {
    TChild saver({"/s"}, childEnv, out("saver.txt"));
    ASSERT_TRUE(saver.started());
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (!LockHeldElsewhere() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(LockHeldElsewhere()) << readText(out("saver.txt"));

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"/s"}, std::vector<std::string>{"/c"},
          std::vector<std::string>{"/p", "123"}, std::vector<std::string>{}}) {
        SCOPED_TRACE(args.empty() ? "windowed" : args[0]);
        TChild second(args, childEnv, out("second.txt"));
        EXPECT_EQ(second.wait(5s), std::optional<int>(0));
        EXPECT_EQ(readText(out("second.txt")), "");
    }
    EXPECT_FALSE(saver.wait(0ms)) << "the first copy kept running";
    saver.terminate();
    EXPECT_TRUE(saver.wait(10s));
}

TEST_F(ProgramTest, PreviewWithoutAWindowEndsAtOnce) {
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
    const std::filesystem::path data = m_dir.path() / "data" / "Zonara";
    struct Row {
        const char* name;
        const char* file;
        std::function<void(const std::filesystem::path&)> damage;
        std::string says;
    };
    const auto folder = [](const std::filesystem::path& p) {
        std::filesystem::create_directories(p);
    };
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
             std::ifstream in(ZONARA_SOURCE_DIR "/data/EarthMapD.jpg", std::ios::binary);
             std::string bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
             std::ofstream(p, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
         },
         "The map image " + (data / "EarthMapD.jpg").string() +
             " cannot be used: its picture data is damaged or cut short"},
    };
    for (const Row& row : rows) {
        for (const char* mode : {"/s", "/x"}) {
            SCOPED_TRACE(std::string(row.name) + " " + mode);
            std::filesystem::remove_all(data);
            std::filesystem::create_directories(data);
            row.damage(data / row.file);
            const auto start = std::chrono::steady_clock::now();
            TChild saver({mode}, childEnv, out("saver.txt"));
            ASSERT_TRUE(saver.started());
            // Generous for a sanitizer build; the time taken is printed for the record.
            EXPECT_EQ(saver.wait(60s), std::optional<int>(1)) << readText(out("saver.txt"));
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            std::printf("[ timing ] %s %s ended after %lld ms\n", row.name, mode,
                        static_cast<long long>(took.count()));
            EXPECT_THAT(readText(out("saver.txt")), ::testing::HasSubstr("Error: " + row.says));
        }
    }
}

// A private X server with a window made by this process (not by the program).
class XServerTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (::access("/usr/bin/Xvfb", X_OK) != 0)
            GTEST_SKIP() << "Xvfb is not installed";
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb",       "-displayfd", fd,    "-screen", "0",
                                      "640x400x24", "-nolisten",  "tcp", "-noreset"};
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
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        m_display = ":" + number;
        m_conn = xcb_connect(m_display.c_str(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(m_conn), 0);
        childEnv = {{"DISPLAY", m_display}, {"QT_QPA_PLATFORM", "xcb"}};
    }
    void TearDown() override {
        if (m_conn)
            xcb_disconnect(m_conn);
        if (m_xvfb > 0) {
            ::kill(m_xvfb, SIGTERM);
            ::waitpid(m_xvfb, nullptr, 0);
        }
    }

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
            lit += (px[i] & 0xFFFFFF) != 0;
            if (i % 97 == 0)
                colours.insert(px[i] & 0xFFFFFF);
        }
        return {double(lit) / double(w * h), colours.size()};
    }

    pid_t m_xvfb = -1;
    std::string m_display;
    xcb_connection_t* m_conn = nullptr;
};

TEST_F(XServerTest, PreviewDrawsIntoAnotherProcesssWindowAndEnds) {
    const xcb_window_t window = createWindow(320, 160);
    TChild preview({"/p", std::to_string(window)}, childEnv, out("preview.txt"));
    ASSERT_EQ(preview.wait(180s), std::optional<int>(0)) << readText(out("preview.txt"));
    // The picture stays in the window after the program has ended.
    const auto [share, colours] = litShare(window, 320, 160);
    EXPECT_GT(share, 0.5);
    EXPECT_GT(colours, 20u);
}

TEST_F(XServerTest, PreviewOfAWindowThatDoesNotExistEndsWithoutDrawing) {
    const xcb_window_t window = createWindow(100, 100);
    TChild preview({"/p", std::to_string(window + 1000)}, childEnv, out("preview.txt"));
    EXPECT_EQ(preview.wait(20s), std::optional<int>(0));
    EXPECT_EQ(litShare(window, 100, 100).first, 0.0);
}

TEST_F(XServerTest, XScreenSaverWindowIsFollowedUntilItIsDestroyed) {
    const xcb_window_t window = createWindow(200, 100);
    auto env = childEnv;
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%x", window);
    env["XSCREENSAVER_WINDOW"] = hex;
    TChild hack({"-root"}, env, out("hack.txt"));
    const auto until = std::chrono::steady_clock::now() + 180s;
    while (litShare(window, 200, 100).first < 0.5 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_GT(litShare(window, 200, 100).first, 0.5) << readText(out("hack.txt"));
    EXPECT_FALSE(hack.wait(1500ms)) << "ended while its window still exists";
    xcb_destroy_window(m_conn, window);
    xcb_flush(m_conn);
    EXPECT_EQ(hack.wait(10s), std::optional<int>(0));
}

// Over someone else's window nobody can answer a box: an earth map that cannot be used is
// printed and the program ends, also where it would otherwise follow XScreenSaver's window.
TEST_F(XServerTest, AnUnusableEarthMapEndsThePreviewWithItsMessage) {
    const std::filesystem::path map = m_dir.path() / "data" / "Zonara" / "EarthMapD.jpg";
    std::filesystem::create_directories(map);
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
        EXPECT_EQ(preview.wait(60s), std::optional<int>(1)) << readText(out("preview.txt"));
        EXPECT_THAT(readText(out("preview.txt")),
                    ::testing::HasSubstr("Error: The map image " + map.string() +
                                         " cannot be used: it is a folder, not a file. The "
                                         "screen saver cannot proceed."));
        xcb_destroy_window(m_conn, window);
        xcb_flush(m_conn);
    }
}

} // namespace
} // namespace zonara
