// Runs the built zonara-render with its registry and data folders in a private folder.
#include "platform/Registry.h"
#include "settings/ZRSettings.h"
#include "support/PrivateFolders.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zonara {
namespace {

namespace fs = std::filesystem;

struct TRunResult {
    int exitStatus = -1;
    std::string err;
};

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
        const fs::path errFile = m_root / "stderr.txt";
        // The child must not repeat what this process has buffered.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string program = ZONARA_BINARY_DIR "/bin/zonara-render";
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            if (!freopen(errFile.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout))
                _exit(127);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        TRunResult result;
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            result.exitStatus = WEXITSTATUS(status);
        result.err = ReadFile(errFile);
        return result;
    }
};

TEST_F(ZonaraRenderRun, BadArgumentsExitWithStatusTwoAndOneLine) {
    const std::string out = (m_root / "frame.bmp").string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--size", "10x10", "-o", out},
          std::vector<std::string>{"--size", "64x32", "--monitors", "32x32,16x32", "-o", out},
          std::vector<std::string>{"--size", "64x32", "--at", "noon", "-o", out},
          std::vector<std::string>{"--size", "64x32", "-o", (m_root / "frame.gif").string()},
          std::vector<std::string>{"--size", "64x32", "--what", "-o", out}}) {
        SCOPED_TRACE(args[2]);
        const TRunResult r = run(args);
        EXPECT_EQ(r.exitStatus, 2);
        EXPECT_EQ(r.err.rfind("zonara-render: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(ZonaraRenderRun, FirstRunRendersDefaultsWithoutCreatingSettings) {
    const fs::path out = m_root / "frame.bmp";
    const TRunResult r =
        run({"--size", "96x48", "--at", "2026-06-21T12:00:00Z", "-o", out.string()});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(ReadFile(out).substr(0, 2), "BM");
    const QImage image(QString::fromStdString(out.string()));
    ASSERT_EQ(image.size(), QSize(96, 48));
    // Solstice noon: the Arctic lit above the prime meridian, Antarctica dark.
    EXPECT_GT(qGray(image.pixel(48, 3)), qGray(image.pixel(48, 45)));
    EXPECT_FALSE(fs::exists(userHive())) << "a render must not create the user's settings";
}

// A settings file that cannot be read renders with the defaults, says which file, and stays.
TEST_F(ZonaraRenderRun, UnreadableSettingsRenderDefaultsAndStayUntouched) {
    fs::create_directories(userHive() / "kept");
    const fs::path out = m_root / "frame.bmp";
    const TRunResult r =
        run({"--size", "96x48", "--at", "2026-06-21T12:00:00Z", "-o", out.string()});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.err.find(userHive().string()), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(out).substr(0, 2), "BM");
    EXPECT_TRUE(fs::is_directory(userHive() / "kept"));
}

TEST_F(ZonaraRenderRun, MonitorsPutTheMapOnTheChosenMonitorAndLeaveTheTreeAlone) {
    {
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
    auto blackColumn = [&](int x) {
        for (int y = 0; y < 32; ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
        return true;
    };
    EXPECT_TRUE(blackColumn(5) && blackColumn(85)) << "the first and third monitors stay black";
    EXPECT_FALSE(blackColumn(40) || blackColumn(60)) << "the map fills the middle monitor";
    EXPECT_EQ(ReadFile(userHive()), before) << "rendering reads the settings only";
}

} // namespace
} // namespace zonara
