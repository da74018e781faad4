// The settings file as a user meets it: a standard registry export pasted in, a file of an
// older build, a file that cannot be read.

#include "SettingsTestSupport.h"
#include "support/Unprivileged.h"

#include <sys/stat.h>

namespace zonara::test {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public SettingsTest {
protected:
    void writeHive(const std::string& text) const { folders().writeUserHive(text); }
    static std::string readFile(const fs::path& file) { return readWholeFile(file); }

    // A machine that records the problems it is told of.
    TSettingsEnvironment recordingMachine() {
        TSettingsEnvironment env = fakeMachine();
        env.reportProblem = [this](const std::string& text) {
            m_reported.push_back(text);
        };
        return env;
    }

    std::vector<std::string> m_reported;
};

// What another machine's export looks like: every key under its root, CRLF line ends.
TEST_F(SettingsFileTest, AStandardExportIsUsed) {
    for (const char* root : {"HKEY_CURRENT_USER\\", "HKCU\\", ""}) {
        SCOPED_TRACE(root);
        freshTree();
        const std::string base = std::string("[") + root + kOwnTree;
        writeHive("Windows Registry Editor Version 5.00\r\n\r\n" + base + "]\r\n\r\n" + base +
                  "\\Wallpaper\\Clock]\r\n\"Clock Style\"=dword:00000002\r\n\r\n" + base +
                  "\\Wallpaper\\Weather]\r\n\"Weather API\"=dword:00000002\r\n"
                  "\"Weather API Key\"=\"pasted key\"\r\n");
        const TSettings s(false, fakeMachine());
        EXPECT_FALSE(s.FFirstRun);
        EXPECT_EQ(s.FClockStyle, 2);
        EXPECT_EQ(s.FWeatherAPI, waOpenWeatherMap);
        EXPECT_EQ(s.FWeatherAPIKey, "pasted key");

        // Saving keeps one tree, in the standard form.
        TSettings(false, fakeMachine()).SaveRegistrySettingsAll();
        const std::string saved = readFile(userHive());
        EXPECT_EQ(saved.find("\n[Software"), std::string::npos);
        EXPECT_EQ(saved.find("[HKCU"), std::string::npos);
        size_t clockKeys = 0;
        for (size_t at = saved.find("\\Wallpaper\\Clock]"); at != std::string::npos;
             at = saved.find("\\Wallpaper\\Clock]", at + 1))
            ++clockKeys;
        EXPECT_EQ(clockKeys, 1u);
        const TSettings reloaded(false, fakeMachine());
        EXPECT_EQ(reloaded.FClockStyle, 2);
        EXPECT_EQ(reloaded.FWeatherAPIKey, "pasted key");
    }
}

// Runs with the defaults in memory, tells the user which file, and never writes over it.
void expectDefaultsInMemory(const TSettings& s) {
    EXPECT_FALSE(s.FSettingsFileProblem.empty());
    EXPECT_EQ(s.FWeatherAPI, waTomorrowIo);
    EXPECT_EQ(s.FClockStyle, 0);
    EXPECT_NE(s.PlacePosRec[0].PlaceIdx, 0) << "the first-run places fill the time panels";
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheSettingsFileIsNeverReplaced) {
    fs::create_directories(userHive() / "keep me");
    TSettings s(false, recordingMachine());
    expectDefaultsInMemory(s);
    ASSERT_EQ(m_reported.size(), 1u);
    EXPECT_NE(m_reported[0].find(userHive().string()), std::string::npos) << m_reported[0];
    EXPECT_NE(m_reported[0].find("default settings"), std::string::npos) << m_reported[0];

    s.FClockStyle = 3;
    s.SaveRegistrySettingsAll();
    EXPECT_TRUE(fs::is_directory(userHive() / "keep me"));
    EXPECT_FALSE(fs::exists(userHive().string() + ".bak"));
}

// The fault as users met it: a settings file they may not read was replaced by defaults.
// Root reads every file, so as root the case runs in a child as "nobody".
TEST_F(SettingsFileTest, ASettingsFileWithoutReadPermissionIsNeverReplaced) {
    const std::string original = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" +
                                 kOwnTree + "\\Wallpaper\\Clock]\n\"Clock Style\"=dword:00000002\n";
    writeHive(original);
    const auto user = unprivilegedUser();
    if (!user)
        GTEST_SKIP() << "running as root with no unprivileged user: root reads every file";
    for (const fs::path& dir : {m_root, m_root / "config", m_root / "data"}) {
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec);
    }
    ASSERT_EQ(::chown(userHive().parent_path().c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chown((m_root / "data").c_str(), user->uid, user->gid), 0);
    ASSERT_EQ(::chmod(userHive().c_str(), ::geteuid() == 0 ? 0600 : 0), 0);

    const auto result = runUnprivileged([this] {
        TSettings s(false, recordingMachine());
        if (s.FSettingsFileProblem.empty() || m_reported.size() != 1)
            return 1;
        if (m_reported[0].find(userHive().string()) == std::string::npos)
            return 2;
        if (s.FClockStyle != 0 || !s.FFirstRun)
            return 3;
        s.FClockStyle = 1;
        s.SaveRegistrySettingsAll();
        return 0;
    });
    if (!result)
        GTEST_SKIP() << "cannot run as an unprivileged user here: root reads every file";
    EXPECT_EQ(*result, 0);
    ::chmod(userHive().c_str(), 0600);
    EXPECT_EQ(readFile(userHive()), original);
}

} // namespace
} // namespace zonara::test
