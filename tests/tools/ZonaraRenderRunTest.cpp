// Runs the built zonara-render with its registry and data folders in a private folder.
#include "platform/Registry.h"
#include "settings/ZRSettings.h"
#include "support/ExecProgram.h"
#include "support/PrivateFolders.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zonara {
namespace {

namespace fs = std::filesystem;

// exitStatus stays -1 when fork or waitpid fails or a signal ends the child; err holds the whole
// stderr file.
struct TRunResult {
    int exitStatus = -1;
    std::string err;
};

// Reads the file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process writes the fixture's settings into the same private folders.
class ZonaraRenderRun : public test::PrivateFoldersTest {
protected:
    // Runs the renderer with these arguments; stderr is captured, stdout discarded.
    TRunResult run(const std::vector<std::string>& args) const {
        // freopen with "w" truncates stderr.txt, so err holds only this run's messages.
        const fs::path errFile = m_root / "stderr.txt";
        // The child must not repeat what this process has buffered.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string program = ZONARA_BINARY_DIR "/bin/zonara-render";
            // The offscreen platform lets Qt start without a display.
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // If either redirection fails, the child exits 127 without running the renderer.
            if (!freopen(errFile.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout))
                _exit(127);
            test::execOrExit(program, args);
        }
        TRunResult result;
        int status = 0;
        // Only a normal exit sets exitStatus. waitpid is called once, so an interrupted wait also
        // leaves -1.
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            result.exitStatus = WEXITSTATUS(status);
        result.err = ReadFile(errFile);
        return result;
    }
};

// Each list breaks one rule: a size too small, monitors that do not add up, an unreadable instant,
// an extension other than png or bmp, or an unknown option. Each run must exit 2, print one line
// starting with the program name, and write no frame.
TEST_F(ZonaraRenderRun, BadArgumentsExitWithStatusTwoAndOneLine) {
    const std::string out = (m_root / "frame.bmp").string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--size", "10x10", "-o", out},
          std::vector<std::string>{"--size", "64x32", "--monitors", "32x32,16x32", "-o", out},
          std::vector<std::string>{"--size", "64x32", "--at", "noon", "-o", out},
          std::vector<std::string>{"--size", "64x32", "-o", (m_root / "frame.gif").string()},
          std::vector<std::string>{"--size", "64x32", "--what", "-o", out}}) {
        // args[2] differs between the lists and labels each case.
        SCOPED_TRACE(args[2]);
        const TRunResult r = run(args);
        EXPECT_EQ(r.exitStatus, 2);
        // rfind from position 0 checks that err starts with the prefix.
        EXPECT_EQ(r.err.rfind("zonara-render: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(ZonaraRenderRun, FirstRunRendersDefaultsWithoutCreatingSettings) {
    const fs::path out = m_root / "frame.bmp";
    // A fixed instant keeps the lighting of the frame the same on every run.
    const TRunResult r =
        run({"--size", "96x48", "--at", "2026-06-21T12:00:00Z", "-o", out.string()});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    // BMP files begin with the bytes BM.
    EXPECT_EQ(ReadFile(out).substr(0, 2), "BM");
    const QImage image(QString::fromStdString(out.string()));
    ASSERT_EQ(image.size(), QSize(96, 48));
    // Solstice noon: the Arctic lit above the prime meridian, Antarctica dark.
    EXPECT_GT(qGray(image.pixel(48, 3)), qGray(image.pixel(48, 45)));
    EXPECT_FALSE(fs::exists(userHive())) << "a render must not create the user's settings";
}

// A settings file that cannot be read renders with the defaults, says which file, and stays.
TEST_F(ZonaraRenderRun, UnreadableSettingsRenderDefaultsAndStayUntouched) {
    // A folder where the hive file belongs makes it unreadable without relying on permissions,
    // which root would ignore.
    fs::create_directories(userHive() / "kept");
    const fs::path out = m_root / "frame.bmp";
    const TRunResult r =
        run({"--size", "96x48", "--at", "2026-06-21T12:00:00Z", "-o", out.string()});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    // The warning names the hive's path. The folder and its child must survive, so the renderer
    // neither removes nor replaces it.
    EXPECT_NE(r.err.find(userHive().string()), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(out).substr(0, 2), "BM");
    EXPECT_TRUE(fs::is_directory(userHive() / "kept"));
}

TEST_F(ZonaraRenderRun, MonitorsPutTheMapOnTheChosenMonitorAndLeaveTheTreeAlone) {
    {
        // Settings saved from this process land in the same private folders the child reads; the
        // block closes s before the file is read back.
        TSettings s(false, TSettingsEnvironment{});
        s.FMapOneMonitor = true;
        s.FMapOneMonitorIdx = 1;
        s.FMapFitToScreen = true;
        s.SaveRegistrySettingsAll();
    }
    const std::string before = ReadFile(userHive());
    ASSERT_FALSE(before.empty());

    const fs::path out = m_root / "frame.png";
    const TRunResult r = run({"--size", "96x32", "--monitors", "32x32,32x32,32x32", "--at",
                              "2026-03-20T12:00Z", "-o", out.string()});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const QImage image(QString::fromStdString(out.string()));
    ASSERT_EQ(image.size(), QSize(96, 32));
    // A column is black when the RGB bits of every pixel are zero; the mask drops alpha.
    auto blackColumn = [&](int x) {
        for (int y = 0; y < 32; ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
        return true;
    };
    // With three 32-pixel monitors, x 5 is on the first, 40 and 60 on the second, and 85 on the
    // third. Index 1 is the middle monitor.
    EXPECT_TRUE(blackColumn(5) && blackColumn(85)) << "the first and third monitors stay black";
    EXPECT_FALSE(blackColumn(40) || blackColumn(60)) << "the map fills the middle monitor";
    EXPECT_EQ(ReadFile(userHive()), before) << "rendering reads the settings only";
}

TEST_F(ZonaraRenderRun, SetTriesAPanelWithoutTouchingTheSettings) {
    {
        TSettings s(false, TSettingsEnvironment{});
        s.FMapFitToScreen = true;
        s.FDrawCalendar = false;
        s.SaveRegistrySettingsAll();
    }
    const std::string before = ReadFile(userHive());
    const fs::path plain = m_root / "plain.png", withCalendar = m_root / "calendar.png";
    const std::vector<std::string> common = {"--size", "400x300", "--at", "2026-06-21T12:00Z"};
    // Builds the common options, then the extra ones, then -o and the file, so the two renders
    // differ only in their --set overrides.
    auto args = [&](std::vector<std::string> extra, const fs::path& out) {
        std::vector<std::string> all = common;
        all.insert(all.end(), extra.begin(), extra.end());
        all.push_back("-o");
        all.push_back(out.string());
        return all;
    };
    ASSERT_EQ(run(args({}, plain)).exitStatus, 0);
    // The saved settings have the calendar off; these overrides turn it on for this render only.
    const TRunResult r = run(args({"--set", "Wallpaper\\Paint Calendar=dword:00000001", "--set",
                                   "Wallpaper\\Calendar\\Calendar Side=dword:00000000", "--set",
                                   "Wallpaper\\Calendar\\Calendar Months=dword:00000000"},
                                  withCalendar));
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const QImage a(QString::fromStdString(plain.string()));
    const QImage b(QString::fromStdString(withCalendar.string()));
    ASSERT_EQ(a.size(), b.size());
    // One month at the normal scale: about 250 x 170 pixels from (10, 10).
    int topLeft = 0, elsewhere = 0;
    // Counts differing pixels inside the 300x220 corner, which holds the month with a margin, and
    // everywhere else. Any difference outside that corner fails the test.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                (x < 300 && y < 220 ? topLeft : elsewhere)++;
    EXPECT_GT(topLeft, 500) << "the calendar in the top-left corner";
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(ReadFile(userHive()), before) << "--set stays inside the render";
}

// The maps stretched to the frame are kept in the cache folder; the next render reads them
// and draws the same picture byte for byte.
TEST_F(ZonaraRenderRun, MapLayersAreKeptInTheCacheFolderForTheNextRender) {
    const fs::path first = m_root / "first.bmp", second = m_root / "second.bmp";
    const std::vector<std::string> args = {"--size", "120x60", "--at", "2026-03-20T18:00Z", "-o"};
    auto with = [&](const fs::path& out) {
        std::vector<std::string> all = args;
        all.push_back(out.string());
        return all;
    };
    const TRunResult made = run(with(first));
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    std::vector<std::string> entries;
    // The cache folder under the private root must hold exactly two layers: day and night, each
    // named with a hex part and the frame size 120x60.
    for (const auto& entry : fs::directory_iterator(m_root / "cache" / "zonara"))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_THAT(entries[0], ::testing::MatchesRegex("EarthMapD-[0-9a-f]+-120x60\\.layer"));
    EXPECT_THAT(entries[1], ::testing::MatchesRegex("EarthMapN-[0-9a-f]+-120x60\\.layer"));
    const TRunResult reused = run(with(second));
    ASSERT_EQ(reused.exitStatus, 0) << reused.err;
    // The second render must produce the same bytes as the first.
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    EXPECT_FALSE(fs::exists(userHive())) << "neither render writes settings";
}

// A damaged or replaced data file: the optional clouds are left out with a line saying so and
// the frame is written; a required file ends the run with a message naming it. Quickly.
TEST_F(ZonaraRenderRun, DamagedDataFilesAreNamedAndOnlyRequiredOnesStopTheFrame) {
    const fs::path data = m_root / "data" / "Zonara";
    const fs::path out = m_root / "frame.png";
    struct Row {
        const char* name;
        const char* file;
        int exitStatus;
        std::string says;
    };
    // Each row puts a folder where one data file belongs. Only the clouds, passed with --clouds,
    // are optional: the run exits 0 and writes the frame. The day map and the database end the run
    // with 1 and no frame. Each expected text is a whole message with its newlines, so HasSubstr
    // checks the full wording.
    const Row rows[] = {
        {"clouds", "Clouds.jpg", 0,
         "zonara-render: The cloud image " + (data / "Clouds.jpg").string() +
             " cannot be used and is left out: it is a folder, not a file.\n"},
        {"day map", "EarthMapD.jpg", 1,
         "zonara-render: The map image " + (data / "EarthMapD.jpg").string() +
             " cannot be used: it is a folder, not a file.\n"},
        {"database", "Zonara.db", 1,
         "Error: Error locating or reading the Zonara database file (" +
             (data / "Zonara.db").string() + "); cannot proceed.\n\n" +
             (data / "Zonara.db").string() + ": it is a folder, not a file.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::error_code ec;
        // Each row starts from no data folder and no frame, so one row's folder cannot affect the
        // next.
        fs::remove_all(data, ec);
        fs::remove(out, ec);
        fs::create_directories(data / row.file);
        const auto start = std::chrono::steady_clock::now();
        const TRunResult r = run({"--size", "96x48", "--clouds", (data / "Clouds.jpg").string(),
                                  "--at", "2026-06-21T12:00:00Z", "-o", out.string()});
        // The damaged file has to be reported well within 30 seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        EXPECT_EQ(r.exitStatus, row.exitStatus) << r.err;
        EXPECT_THAT(r.err, ::testing::HasSubstr(row.says));
        // The frame exists exactly when the run succeeded.
        EXPECT_EQ(fs::exists(out), row.exitStatus == 0);
    }
}

} // namespace
} // namespace zonara
