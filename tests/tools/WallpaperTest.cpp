// The live wallpaper: its options, the choice of the desktop's wallpaper setter, the atomic
// replacement, and the built loop with a reader that must never see a partial picture.
#include "tools/zonara-render/Wallpaper.h"

#include "support/ExecProgram.h"

#include <QImage>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zonara::cli {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each case's args begin with --wallpaper and the file, which is why args[1] is compared with
// options->file. The TCase defaults give what an accepted list yields without the other options:
// every one minute, no apply, no size.
TEST(ParseWallpaperOptions, AcceptsTheLoopsOptionsAndRejectsTheRest) {
    struct TCase {
        const char* name;
        std::vector<std::string> args;
        bool ok;
        double every = 1.0;
        bool apply = false;
        int width = 0;
    };
    // --every counts minutes. 0.05 (three seconds) is accepted but 0.01 is not, and 1441 is just
    // over a day's 1440. Exponent notation such as 1e3 is refused. A path ending in a slash and
    // the one-off render's -o are refused too.
    const TCase cases[] = {
        {"file alone", {"--wallpaper", "w.png"}, true},
        {"every, size and apply",
         {"--wallpaper", "w.png", "--every", "15", "--size", "3840x2160", "--apply"},
         true,
         15.0,
         true,
         3840},
        {"every as a fraction", {"--wallpaper", "w.png", "--every", "0.05"}, true, 0.05},
        {"every below three seconds", {"--wallpaper", "w.png", "--every", "0.01"}, false},
        {"every above a day", {"--wallpaper", "w.png", "--every", "1441"}, false},
        {"every negative", {"--wallpaper", "w.png", "--every", "-1"}, false},
        {"every not a number", {"--wallpaper", "w.png", "--every", "1e3"}, false},
        {"every without a value", {"--wallpaper", "w.png", "--every"}, false},
        {"bad size", {"--wallpaper", "w.png", "--size", "10x10"}, false},
        {"folder instead of a file", {"--wallpaper", "pictures/"}, false},
        {"option of the one-off render", {"--wallpaper", "w.png", "-o", "x.png"}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto options = ParseWallpaperOptions(c.args, error);
        ASSERT_EQ(options.has_value(), c.ok) << error;
        if (!options) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options->file, c.args[1]);
        EXPECT_DOUBLE_EQ(options->everyMinutes, c.every);
        EXPECT_EQ(options->apply, c.apply);
        EXPECT_EQ(options->size ? options->size->width : 0, c.width);
    }
    // --wallpaper anywhere in the list selects the loop, even after another option. An -o file
    // that happens to be called wallpaper.png does not.
    EXPECT_TRUE(AsksForWallpaper({"--size", "10x10", "--wallpaper", "w.png"}));
    EXPECT_FALSE(AsksForWallpaper({"--size", "640x480", "-o", "wallpaper.png"}));
}

TEST(ChooseWallpaperSetter, TheSessionsOwnSetterFirstThenPlainX) {
    struct TCase {
        const char* name;
        TDesktopSession session;
        std::set<std::string> installed;
        const char* expected; // nullptr: none
    };
    // A desktop name with a prefix before a colon still picks the session's own tool. Without that
    // tool the choice falls back to an X setter only in sessions whose flags allow X. The sway
    // case with both flags set still gets nothing from feh.
    const TCase cases[] = {
        {"GNOME", {"ubuntu:GNOME", false, true}, {"gsettings", "feh"}, "gsettings"},
        {"GNOME without gsettings falls back to X", {"GNOME", false, true}, {"feh"}, "feh"},
        {"KDE",
         {"KDE", false, true},
         {"plasma-apply-wallpaperimage", "feh"},
         "plasma-apply-wallpaperimage"},
        {"sway asks sway", {"sway", true, false}, {"swaymsg", "swaybg"}, "swaymsg"},
        {"sway without swaymsg runs swaybg", {"", true, false}, {"swaybg"}, "swaybg"},
        {"sway never uses X setters", {"sway", true, true}, {"feh"}, nullptr},
        {"plain X prefers feh", {"", false, true}, {"feh", "xwallpaper"}, "feh"},
        {"plain X with xwallpaper", {"i3", false, true}, {"xwallpaper"}, "xwallpaper"},
        {"no display", {"", false, false}, {"feh", "gsettings"}, nullptr},
        {"nothing installed", {"GNOME", false, true}, {}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Installed programs come only from the case's set, so nothing on the machine's PATH
        // changes the choice.
        const auto setter = ChooseWallpaperSetter(
            c.session, [&](const std::string& name) { return c.installed.count(name) > 0; });
        ASSERT_EQ(setter.has_value(), c.expected != nullptr);
        if (!setter)
            continue;
        EXPECT_EQ(setter->name, c.expected);
        ASSERT_FALSE(setter->commands.empty());
        // The first word of the first command is the setter program itself, and only swaybg may
        // report keepsRunning.
        EXPECT_EQ(setter->commands.front().front(), c.expected);
        EXPECT_EQ(setter->keepsRunning, std::string(c.expected) == "swaybg");
    }
}

// Waits until the next whole multiple of the period, counted from time zero, and never waits zero:
// exactly on a boundary it waits a full period. For 15 minutes at 100 min + 1 ms, the next
// multiple is 105 min, so the wait is 5 min - 1 ms. For 0.05 min (3000 ms) at 1000 ms, the wait is
// 2000 ms.
TEST(MillisecondsToNextPicture, WaitsForTheNextMultipleOfThePeriod) {
    const long long minute = 60000;
    EXPECT_EQ(MillisecondsToNextPicture(100 * minute, 1.0), minute); // on the minute: a full one
    EXPECT_EQ(MillisecondsToNextPicture(100 * minute + 59000, 1.0), 1000);
    EXPECT_EQ(MillisecondsToNextPicture(100 * minute + 1, 15.0), 5 * minute - 1); // at 105
    EXPECT_EQ(MillisecondsToNextPicture(1000, 0.05), 2000);
}

class TempFolder : public ::testing::Test {
protected:
    // Each test gets its own mkdtemp folder, which TearDown removes with all its content, ignoring
    // errors.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zrwallpaper-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Sorted names in the folder, used to prove no temporary file is left beside the target.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dir;
};

using ReplaceFileAtomically_ = TempFolder;

TEST_F(ReplaceFileAtomically_, ReplacesOnSuccessAndLeavesTheOldFileOnFailure) {
    const fs::path target = m_dir / "wall.png";
    std::ofstream(target) << "old";
    fs::path used;
    // The writer is given a temporary path that must sit in the target's folder and keep its
    // extension. Returning true makes its content the new target.
    EXPECT_TRUE(ReplaceFileAtomically(target, [&](const fs::path& temporary) {
        used = temporary;
        EXPECT_EQ(temporary.parent_path(), m_dir);
        EXPECT_EQ(temporary.extension(), ".png"); // image writers pick the format by it
        std::ofstream(temporary) << "new";
        return true;
    }));
    std::ifstream in(target);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The replaced file must end up readable by all and writable only by its owner.
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // A writer that returns false and one that throws must both leave "new" in place and no
    // partial temporary behind. The exception must not escape, since EXPECT_FALSE needs a value
    // back.
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "writer throws" : "writer fails");
        EXPECT_FALSE(ReplaceFileAtomically(target, [&](const fs::path& temporary) -> bool {
            std::ofstream(temporary) << "partial";
            if (throws)
                throw std::runtime_error("disk full");
            return false;
        }));
        std::ifstream again(target);
        std::string kept((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "new");
        EXPECT_EQ(entries(), std::vector<std::string>{"wall.png"});
    }
}

// The built loop under a reader: every read is a whole picture, the file is replaced at
// each interval, --apply runs the X setter with the file, and SIGTERM ends the loop.
class WallpaperLoop : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // Config and data lookups point into the scratch folder, so the renderer sees no real
        // settings or data folders.
        setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (m_dir / "etc").c_str(), 1);
        fs::create_directories(m_dir / "bin");
        fs::create_directories(m_dir / "out");
        // A stand-in for feh that notes how it was called.
        const fs::path feh = m_dir / "bin" / "feh";
        // An executable shell script named feh, which appends the arguments of each call to
        // feh.log, one line per call.
        std::ofstream(feh) << "#!/bin/sh\necho \"$@\" >> '" << (m_dir / "feh.log").string()
                           << "'\n";
        fs::permissions(feh, fs::perms::owner_all);
    }

    // Forks and execs the built renderer. PATH holds only bin, DISPLAY is set, and the desktop and
    // sway variables are removed, so the setter choice lands on the feh script. The child's stderr
    // goes to stderr.txt. Answers the child's pid, or a negative value if fork failed; stdout and
    // stderr are flushed first so the child does not repeat this process's buffered text.
    pid_t start(const std::vector<std::string>& args) {
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string program = ZONARA_BINARY_DIR "/bin/zonara-render";
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("PATH", (m_dir / "bin").c_str(), 1);
            setenv("DISPLAY", ":none", 1);
            unsetenv("XDG_CURRENT_DESKTOP");
            unsetenv("SWAYSOCK");
            // Without the redirection the child exits 127 before running anything; _exit skips the
            // test's atexit handlers.
            if (!freopen((m_dir / "stderr.txt").c_str(), "w", stderr))
                _exit(127);
            test::execOrExit(program, args);
        }
        return pid;
    }

    // Polls every 20 ms without blocking and answers the exit status, or 128 plus the signal.
    // After the timeout it kills the child with SIGKILL and reaps it, so no zombie is left, and
    // answers nullopt.
    static std::optional<int> waitFor(pid_t pid, std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(20ms);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
};

TEST_F(WallpaperLoop, ReaderNeverSeesAPartialPictureAndSigtermEndsTheLoop) {
    const fs::path wall = m_dir / "out" / "wall.png";
    const pid_t pid =
        start({"--wallpaper", wall.string(), "--every", "0.05", "--size", "320x180", "--apply"});
    ASSERT_GT(pid, 0);

    // Each replacement puts a new inode at the path, so the count of distinct inodes is the count
    // of versions seen. A rewrite in place would keep one inode.
    std::set<ino_t> versions;
    int reads = 0, whole = 0;
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (versions.size() < 4 && std::chrono::steady_clock::now() < end) {
        struct stat info {};
        if (::stat(wall.c_str(), &info) == 0) {
            versions.insert(info.st_ino);
            ++reads;
            const QImage picture(QString::fromStdString(wall.string()));
            // A read counts as whole only when the file decodes and has exactly the requested
            // 320x180.
            whole += !picture.isNull() && picture.width() == 320 && picture.height() == 180;
        }
        // The short pause keeps reads dense enough to land between and during replacements; at
        // least 50 reads are required below.
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_GE(versions.size(), 4u) << "the file was not replaced at each interval";
    EXPECT_GT(reads, 50);
    EXPECT_EQ(whole, reads) << "a reader saw a partial picture";

    // SIGTERM must end the loop with status 0 within five seconds. Only wall.png may remain in out
    // afterwards, so a temporary file being written at that moment must be removed.
    kill(pid, SIGTERM);
    EXPECT_EQ(waitFor(pid, 5s), std::optional<int>(0));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(m_dir / "out"))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"wall.png"}) << "a temporary file was left";

    std::ifstream log(m_dir / "feh.log");
    std::string line;
    int applied = 0;
    while (std::getline(log, line)) {
        // Every logged call must apply this file with exactly these options, and at least three
        // calls must appear.
        EXPECT_EQ(line, "--no-fehbg --bg-fill " + wall.string());
        ++applied;
    }
    EXPECT_GE(applied, 3);
}

// With no setter in PATH, the loop still writes the .jpg at 64x32 across at least two versions and
// prints kNoWallpaperSetter once. SIGINT ends it with status 0, like SIGTERM.
TEST_F(WallpaperLoop, SaysOnceWhenNoSetterIsInstalled) {
    fs::remove(m_dir / "bin" / "feh");
    const fs::path wall = m_dir / "out" / "wall.jpg";
    const pid_t pid =
        start({"--wallpaper", wall.string(), "--every", "0.05", "--size", "64x32", "--apply"});
    ASSERT_GT(pid, 0);
    const auto end = std::chrono::steady_clock::now() + 60s;
    std::set<ino_t> versions;
    while (versions.size() < 2 && std::chrono::steady_clock::now() < end) {
        struct stat info {};
        if (::stat(wall.c_str(), &info) == 0)
            versions.insert(info.st_ino);
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGINT);
    EXPECT_EQ(waitFor(pid, 5s), std::optional<int>(0));
    EXPECT_EQ(QImage(QString::fromStdString(wall.string())).size(), QSize(64, 32));
    std::ifstream in(m_dir / "stderr.txt");
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string notice = kNoWallpaperSetter;
    ASSERT_NE(err.find(notice), std::string::npos) << err;
    // find and rfind meet at the same offset only when the notice appears exactly once.
    EXPECT_EQ(err.find(notice), err.rfind(notice)) << "said more than once";
}

} // namespace
} // namespace zonara::cli
