// System and network probes: IsInternetAvailable, IsTaskbarAvailable, IsProcessRunning,
// IsProgramInstalled.

#include "UtilTestSupport.h"
#include "zrnet/util/InternetProbe.h"
#include "zrnet/util/ProcessProbe.h"

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

// Passed to posix_spawnp so the X server inherits the test's environment.
extern char** environ;

namespace zonara::net::utiltest {
namespace {

using namespace std::chrono_literals;

// ---- IsInternetAvailable ---------------------------------------------------------------

class UtilInternetProbe : public ::testing::Test {
protected:
    test::PrivateFolders folders{test::PrivateFolders::Options{.loopbackWithoutProxy = true}};
    // Clears LC_ALL and LC_MESSAGES for each test, so only the LANG a test sets picks the probe
    // URL.
    ScopedEnv lcAll{"LC_ALL", std::nullopt}, lcMessages{"LC_MESSAGES", std::nullopt};
};

TEST_F(UtilInternetProbe, StatusDecides) {
    HttpTestServer server([](const HttpTestRequest& request) {
        const std::string target = request.target();
        if (target == "/generate_204")
            return HttpTestReply{.status = 204};
        if (target == "/moved")
            return HttpTestReply{.status = 302, .extraHeaders = "Location: /generate_204\r\n"};
        if (target == "/missing")
            return HttpTestReply{.status = 404, .body = "not here"};
        return HttpTestReply{.status = 500, .body = "broken"};
    });
    ScopedEnv lang("LANG", "en_US.UTF-8");
    struct Row {
        const char* path;
        ZRBOOL expected;
    };
    // 204 and a 302 count as reachable; 404 and 500 do not.
    for (const Row& row :
         {Row{"/generate_204", 1}, Row{"/moved", 1}, Row{"/missing", 0}, Row{"/error", 0}}) {
        SCOPED_TRACE(row.path);
        setNetSetting("Internet Probe URL", server.url(row.path));
        EXPECT_EQ(IsInternetAvailable(), row.expected);
    }
    // Only the first request's headers are checked for the fixed User-Agent and for Connection:
    // close.
    const std::string firstHeaders = server.requests().front().headers();
    EXPECT_NE(firstHeaders.find("User-Agent: Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; "
                                "rv:11.0) like Gecko\r\n"),
              std::string::npos);
    EXPECT_NE(firstHeaders.find("Connection: close\r\n"), std::string::npos);
}

TEST_F(UtilInternetProbe, ProbeChosenByInterfaceLanguage) {
    HttpTestServer server(HttpTestServer::always(HttpTestReply{.status = 204}));
    setNetSetting("Internet Probe URL fa", server.url("/fa"));
    setNetSetting("Internet Probe URL zh", server.url("/zh"));
    setNetSetting("Internet Probe URL", server.url("/other"));
    struct Row {
        const char* lang;
        const char* path;
    };
    // Where a language has its own probe URL, LANG selects it. Other languages and an empty LANG
    // fall back to the plain setting.
    for (const Row& row : {Row{"fa_IR.UTF-8", "/fa"}, Row{"zh_CN.UTF-8", "/zh"},
                           Row{"de_DE.UTF-8", "/other"}, Row{"", "/other"}}) {
        SCOPED_TRACE(row.lang);
        ScopedEnv lang("LANG", std::string(row.lang));
        EXPECT_EQ(IsInternetAvailable(), 1);
        EXPECT_EQ(server.requests().back().target(), row.path);
    }
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    ScopedEnv messages("LC_MESSAGES", "zh_TW.UTF-8");
    // LC_MESSAGES outranks LANG when naming the culture.
    EXPECT_EQ(uiCultureName(), "zh_TW.UTF-8");
}

TEST_F(UtilInternetProbe, UnreachableGivesFalseWithinTimeout) {
    HttpTestServer silent(HttpTestServer::always(HttpTestReply{.hang = true}));
    setNetSetting("Internet Probe URL", silent.url("/generate_204"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(IsInternetAvailable(), 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // At least 1.4 s shows the probe waited on the hanging server before giving up; under 10 s
    // shows the wait is bounded.
    EXPECT_GE(elapsed, 1400ms);
    EXPECT_LT(elapsed, 10s);

    std::string closedPortUrl;
    {
        HttpTestServer gone(HttpTestServer::always(HttpTestReply{}));
        closedPortUrl = gone.url("/generate_204");
    }
    setNetSetting("Internet Probe URL", closedPortUrl);
    EXPECT_EQ(IsInternetAvailable(), 0);
    // A name under .invalid never resolves, and a file URL does not count as reachable.
    setNetSetting("Internet Probe URL", "http://name.invalid/generate_204");
    EXPECT_EQ(IsInternetAvailable(), 0);
    setNetSetting("Internet Probe URL", "file:///etc/passwd");
    EXPECT_EQ(IsInternetAvailable(), 0);
}

// ---- IsTaskbarAvailable ----------------------------------------------------------------

// An X server of the test's own, on a display number it picks itself. Without -noreset it
// resets when its last client leaves and refuses connections meanwhile.
class VirtualDisplay {
public:
    // With -displayfd the server writes the display number it picked, then a newline, to the pipe.
    // The number is read up to the newline, waiting at most 20 s for each byte. Any failure leaves
    // the name empty.
    VirtualDisplay() {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return;
        const std::string fd = std::to_string(pipeFds[1]);
        const char* argv[] = {"Xvfb",     "-displayfd", fd.c_str(), "-nolisten",  "tcp",
                              "-noreset", "-screen",    "0",        "320x240x24", nullptr};
        if (::posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0)
            m_pid = 0;
        ::close(pipeFds[1]);
        // The write end was closed just above, so if the server exits, the read sees end of file
        // instead of blocking.
        std::string number;
        char c;
        pollfd readable{pipeFds[0], POLLIN, 0};
        while (m_pid && ::poll(&readable, 1, 20000) > 0 && ::read(pipeFds[0], &c, 1) == 1 &&
               c != '\n')
            number += c;
        ::close(pipeFds[0]);
        if (!number.empty())
            m_name = ":" + number;
    }
    // Stops the server and waits for it, so no zombie process is left behind.
    ~VirtualDisplay() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& name() const { return m_name; }

private:
    pid_t m_pid = 0;
    std::string m_name;
};

// No DISPLAY at all, and a display with nothing on it, both give 0.
TEST(UtilTaskbarProbe, NeedsTrayOwnerOnDisplay) {
    {
        ScopedEnv display("DISPLAY", std::nullopt);
        EXPECT_EQ(IsTaskbarAvailable(), 0);
    }
    {
        ScopedEnv display("DISPLAY", ":9999");
        EXPECT_EQ(IsTaskbarAvailable(), 0);
    }
    VirtualDisplay server;
    if (server.name().empty())
        GTEST_SKIP() << "Xvfb is not available (issue 5)";
    ScopedEnv display("DISPLAY", server.name());
    // A running display with no tray owner still gives 0.
    EXPECT_EQ(IsTaskbarAvailable(), 0);

    // Act as a tray: own the selection with a window of our own.
    int screenNumber = 0;
    xcb_connection_t* tray = xcb_connect(server.name().c_str(), &screenNumber);
    ASSERT_EQ(xcb_connection_has_error(tray), 0);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(tray)).data;
    const xcb_window_t window = xcb_generate_id(tray);
    xcb_create_window(tray, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The tray selection is named per screen, so screen 0 gives _NET_SYSTEM_TRAY_S0.
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        tray, xcb_intern_atom(tray, 0, static_cast<uint16_t>(selection.size()), selection.c_str()),
        nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_set_selection_owner(tray, window, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    // This round trip makes sure the server has handled the ownership request before the probe
    // looks.
    std::free(xcb_get_input_focus_reply(tray, xcb_get_input_focus(tray), nullptr)); // sync
    EXPECT_EQ(IsTaskbarAvailable(), 1);
    // Disconnecting destroys the window and drops ownership. With -noreset the server stays up, so
    // the probe can still connect and find no owner.
    xcb_disconnect(tray);
    EXPECT_EQ(IsTaskbarAvailable(), 0);
}

// ---- IsProcessRunning -------------------------------------------------------------------

TEST(UtilProcessProbe, MatchesNamesOfOtherProcesses) {
    ScratchDir proc;
    const auto addProcess = [&](const std::string& pid, const std::string& comm,
                                const std::string& exe, const std::string& cmdline) {
        // Builds a fake proc tree: a comm line, an optional exe symlink, and a cmdline.
        fs::create_directory(proc / pid);
        writeWholeFile(proc / pid / "comm", comm + "\n");
        if (!exe.empty())
            fs::create_symlink(exe, proc / pid / "exe");
        writeWholeFile(proc / pid / "cmdline", cmdline);
    };
    // cmdline holds NUL-separated arguments, so explicit lengths keep the embedded NULs.
    addProcess("100", "weatherd", "/usr/bin/weatherd", std::string("weatherd\0--now\0", 15));
    // comm is cut to 15 characters and cmdline is empty, so the full name can only come from the
    // exe target, minus its " (deleted)" suffix.
    addProcess("200", "a-very-long-pro", "/opt/a-very-long-program-name (deleted)", "");
    // There is no exe link here, and x.py, a later argument, must not match.
    addProcess("300", "python3", "", std::string("/usr/bin/python3\0x.py\0", 22));
    addProcess("400", "selfname", "/usr/bin/selfname", "selfname");
    fs::create_directory(proc / "self");
    writeWholeFile(proc / "self" / "comm", "weatherd\n");

    struct Row {
        const char* name;
        bool exact;
        bool expected;
    };
    // exact is case-sensitive and needs the whole name; inexact ignores case and accepts a
    // shortened name.
    const Row rows[] = {
        {"weatherd", true, true},
        {"WeatherD", true, false},
        {"WEATHER", false, true},
        {"weatherd2", false, false},
        {"a-very-long-program-name", true, true}, // beyond the 15 characters of comm
        {"A-VERY-LONG-PROGRAM", false, true},
        {"python3", true, true},
        {"x.py", true, false},
        {"selfname", true, false}, // only the calling process has it
        {"selfn", false, false},
        {"", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last argument, 400, is the caller's pid, and that process is skipped.
        EXPECT_EQ(isProcessRunning(row.name, row.exact, proc.path(), 400), row.expected);
    }
    // A proc root that does not exist finds nothing.
    EXPECT_FALSE(isProcessRunning("weatherd", true, proc / "absent", 400));
}

TEST(UtilProcessProbe, SeesLiveChildButNotItself) {
    // The pid suffix keeps the name apart from concurrent runs, and at most 12 characters fits
    // whole in the name set below.
    const std::string name = "zrprobe" + std::to_string(::getpid() % 100000);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child renames itself, lets the parent look, then looks for its own name.
        ::prctl(PR_SET_NAME, name.c_str());
        char c = 'r';
        // Two pipes order the steps: the child signals ready after renaming, then blocks until the
        // parent has looked. It exits 0 only if it does not find itself, because the probe skips
        // the calling process.
        if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1)
            ::_exit(3);
        ::_exit(IsProcessRunning(u16(name).c_str(), 1) == 0 ? 0 : 1);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(IsProcessRunning(u16(name).c_str(), 1), 1);
    // Five characters with exact set to 0 also match.
    EXPECT_EQ(IsProcessRunning(u16(name.substr(0, 5)).c_str(), 0), 1);
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child found its own name";
    // Once the child is reaped, its name is gone.
    EXPECT_EQ(IsProcessRunning(u16(name).c_str(), 1), 0);
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);
}

// ---- IsProgramInstalled ------------------------------------------------------------------

TEST(UtilProgramProbe, SearchesDesktopEntryNames) {
    ScratchDir data;
    const fs::path home = data / "home";
    const fs::path system = data / "system";
    fs::create_directories(home / "applications");
    fs::create_directories(system / "applications" / "vendor");
    fs::copy_file(fs::path(ZONARA_TEST_DATA_DIR) / "util" / "zonara-viewer.desktop",
                  system / "applications" / "vendor" / "zonara-viewer.desktop");
    // The spaces around '=' and the \s escape must still give "Quick Notes", while Name[de] is a
    // translated key.
    writeWholeFile(home / "applications" / "notes.desktop",
                   "[Desktop Entry]\nType=Application\nName[de]=Notizblock\nName = Quick\\sNotes\n"
                   "Exec=notes\n");
    // Binary content that is also made unreadable below; the search has to pass it and go on.
    writeWholeFile(home / "applications" / "broken.desktop", std::string("\x00\xFF[Desk", 7));
    // A .txt file is not read as an entry, even with a desktop-entry group.
    writeWholeFile(home / "applications" / "readme.txt", "[Desktop Entry]\nName=Readme Viewer\n");
    fs::permissions(home / "applications" / "broken.desktop", fs::perms::none);

    // The first data dir does not exist, so the search has to continue past it to the system
    // folder.
    ScopedEnv dataHome("XDG_DATA_HOME", home.string());
    ScopedEnv dataDirs("XDG_DATA_DIRS", (data / "missing").string() + ":" + system.string());
    struct Row {
        const char* text;
        ZRBOOL expected;
    };
    const Row rows[] = {
        {"Zonara World", 1}, // in a subfolder, after an unreadable entry and a missing folder
        {"World Clock", 1},  {"world clock", 0}, // case-sensitive
        {"Quick Notes", 1},                      // escaped blank
        {"Notizblock", 0},                       // translated names do not count
        {"Action Name", 0},                      // other groups do not count
        {"Readme", 0},                           // not a desktop entry
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsProgramInstalled(u16(row.text).c_str()), row.expected);
    }
}

} // namespace
} // namespace zonara::net::utiltest
