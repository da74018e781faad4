#include "platform/Registry.h"

#include "platform/RegistryHive.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zonara::platform;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zonara-registry-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        ::setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_dir / "etc").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path userHive() const { return m_dir / "config" / "Zonara" / "user.reg"; }

    void writeHive(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path m_dir;
};

TEST_F(RegistryTest, WritesAndReadsEveryTypeCaseInsensitively) {
    {
        auto key = RegKey::create(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara\\General");
        ASSERT_TRUE(key);
        key->writeDWord("ShowTime24", -2);
        key->writeString("LocalName", "Montréal \"quoted\" C:\\path");
        const uint8_t bytes[] = {0, 1, 2, 0xFF};
        key->writeBinary("Latitude", bytes);
        key->writeString("Multi line", "line 1\nline 2");
    }
    auto key = RegKey::open(RegRoot::CurrentUser, "software\\KESTRELWORKS\\zonara\\general");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->path(), "Software\\Kestrelworks\\Zonara\\General");
    EXPECT_EQ(key->readDWord("showtime24"), -2);
    EXPECT_EQ(key->readString("LOCALNAME"), "Montréal \"quoted\" C:\\path");
    EXPECT_EQ(key->readBinary("Latitude"), (std::vector<uint8_t>{0, 1, 2, 0xFF}));
    EXPECT_EQ(key->readString("Multi line"), "line 1\nline 2");
    // Reads of another type miss instead of converting.
    EXPECT_FALSE(key->readString("ShowTime24"));
    EXPECT_FALSE(key->readDWord("LocalName"));
    EXPECT_FALSE(key->readBinary("Missing"));

    const std::string text = readFile(userHive());
    EXPECT_EQ(text.rfind("Windows Registry Editor Version 5.00\n", 0), 0u);
    EXPECT_NE(text.find("\"ShowTime24\"=dword:fffffffe"), std::string::npos);
    EXPECT_NE(text.find("\"Latitude\"=hex:00,01,02,ff"), std::string::npos);
    EXPECT_NE(text.find("[Software\\Kestrelworks]"), std::string::npos);
}

TEST_F(RegistryTest, OpenDoesNotCreateAndTreesCanBeDeleted) {
    EXPECT_FALSE(RegKey::open(RegRoot::CurrentUser, "Software\\Nothing"));
    EXPECT_FALSE(fs::exists(userHive()));
    ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "A\\B\\C"));
    ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "A\\B\\D"));
    ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "A\\BB"));
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "A\\B")->subKeyNames(),
              (std::vector<std::string>{"C", "D"}));
    EXPECT_TRUE(RegKey::deleteTree(RegRoot::CurrentUser, "a\\b"));
    EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "A\\B\\C"));
    EXPECT_TRUE(RegKey::exists(RegRoot::CurrentUser, "A\\BB")); // a prefix, not a child
}

TEST_F(RegistryTest, MachineHiveIsReadOnly) {
    writeHive(m_dir / "etc" / "Zonara" / "machine.reg",
              "Windows Registry Editor Version 5.00\n\n[Software\\Kestrelworks\\Zonara]\n"
              "\"InstallPath\"=\"/opt/zonara\"\n");
    auto key = RegKey::open(RegRoot::LocalMachine, "Software\\Kestrelworks\\Zonara",
                            RegKey::Access::ReadWrite);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString("InstallPath"), "/opt/zonara");
    EXPECT_FALSE(key->writable());
    EXPECT_FALSE(key->writeDWord("X", 1));
    EXPECT_FALSE(RegKey::create(RegRoot::LocalMachine, "Software\\Other"));
}

TEST_F(RegistryTest, HandEditedHiveLoadsWhatIsReadableAndSaveKeepsTheRest) {
    const std::string original = "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                                 "; my settings\r\n"
                                 "\r\n"
                                 "[Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper]\r\n"
                                 "  \"Paint Clock\" =  dword:00000001  \r\n"
                                 "\"Panel Font Name\"=\"Roboto\"\r\n"
                                 "\"Panel Translucency\"=\"sixty-four\"\r\n"
                                 "\"Big\"=hex(b):01,00,00,00,00,00,00,00\r\n"
                                 "\"Wrapped\"=hex:01,02,\\\r\n"
                                 "   03,04\r\n"
                                 "this line is noise\r\n"
                                 "\"Update Interval\"=dword:0000000";
    writeHive(userHive(), original + "\r\n\"Cut\"=\"no end");

    auto key =
        RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper",
                     RegKey::Access::ReadWrite);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readDWord("Paint Clock"), 1);
    EXPECT_EQ(key->readString("Panel Font Name"), "Roboto");
    EXPECT_FALSE(key->readDWord("Panel Translucency")); // wrong type: the caller keeps its default
    EXPECT_EQ(key->readBinary("Wrapped"), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(key->readDWord("Update Interval"), 0);
    EXPECT_FALSE(key->hasValue("Cut"));

    key->writeDWord("Paint Weather", 0);
    ASSERT_TRUE(key->flush());

    // The damaged original is kept beside the rewritten hive.
    EXPECT_EQ(readFile(userHive().string() + ".bak"), original + "\r\n\"Cut\"=\"no end");
    const std::string rewritten = readFile(userHive());
    EXPECT_NE(rewritten.find("\"Big\"=hex(b):01,00,00,00,00,00,00,00"), std::string::npos);
    EXPECT_NE(rewritten.find("; my settings"), std::string::npos);
    EXPECT_NE(rewritten.find("this line is noise"), std::string::npos);
    EXPECT_NE(rewritten.find("\"Cut\"=\"no end"), std::string::npos);

    // The rewritten hive is clean and keeps every value.
    const auto reparsed = zonara::platform::hive::parse(rewritten);
    EXPECT_TRUE(reparsed.damage.empty());
    auto again =
        RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->readDWord("Paint Weather"), 0);
    EXPECT_EQ(again->value("Big")->type, RegType::QWord);
    EXPECT_EQ(again->readString("Panel Translucency"), "sixty-four");
}

TEST_F(RegistryTest, WritesOfTwoHandlesMerge) {
    ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "K"));
    auto first = RegKey::open(RegRoot::CurrentUser, "K", RegKey::Access::ReadWrite);
    auto second = RegKey::open(RegRoot::CurrentUser, "K", RegKey::Access::ReadWrite);
    first->writeDWord("A", 1);
    second->writeDWord("B", 2);
    ASSERT_TRUE(first->flush());
    ASSERT_TRUE(second->flush());
    auto key = RegKey::open(RegRoot::CurrentUser, "K");
    EXPECT_EQ(key->readDWord("A"), 1);
    EXPECT_EQ(key->readDWord("B"), 2);
}

// A writer killed at a random moment leaves either the previous or the next complete hive.
TEST_F(RegistryTest, KilledWriterNeverLeavesABrokenHive) {
    std::mt19937 random(42);
    const std::string filler(4000, 'x');
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                auto key = RegKey::create(RegRoot::CurrentUser, "Software\\Test");
                if (!key)
                    ::_exit(2);
                // Both values are written in one commit, so they must always agree.
                key->writeDWord("Counter", i);
                key->writeString("Copy", std::to_string(i) + filler);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        if (!fs::exists(userHive()))
            continue;
        std::ifstream in(userHive(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const auto parsed = zonara::platform::hive::parse(text.str());
        ASSERT_TRUE(parsed.damage.empty()) << "round " << round;
        // The key's creation commits on its own, so a writer killed before its first value
        // commit leaves the key without values: both values are there or neither is.
        auto key = RegKey::open(RegRoot::CurrentUser, "Software\\Test");
        ASSERT_TRUE(key);
        const auto counter = key->readDWord("Counter");
        if (!counter) {
            EXPECT_FALSE(key->hasValue("Copy")) << "round " << round;
            continue;
        }
        EXPECT_EQ(key->readString("Copy"), std::to_string(*counter) + filler);
    }
}

} // namespace
