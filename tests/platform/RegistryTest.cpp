/*
 * Tests RegKey, which stores typed values in text hive files in the registry export format. It
 * covers case-insensitive paths, a read-only machine hive, files edited by hand or damaged
 * (readable parts load, unreadable lines are kept, and a backup is made), merged writes from two
 * handles, atomic saves under SIGKILL, every spelling of the root, limits on key depth and
 * key-line length, and hive::parse and hive::serialize round trips. It also covers hive paths that
 * cannot be read, and RegMemorySession, which reads the hive once and never writes it. The fixture
 * comes from PrivateFoldersTest, which supplies m_root and userHive().
 */
#include "platform/Registry.h"

#include "platform/RegistryHive.h"
#include "support/PrivateFolders.h"
#include "support/Unprivileged.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zonara::platform;

namespace {

class RegistryTest : public zonara::test::PrivateFoldersTest {
protected:
    // m_dir copies m_root so that tests can place the machine hive at etc/Zonara/machine.reg
    // beside the user's config.
    void SetUp() override {
        PrivateFoldersTest::SetUp();
        m_dir = m_root;
    }

    // Creates the parent folders first. Binary mode keeps CR LF and BOM bytes exactly as the test
    // spells them.
    void writeHive(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string readFile(const fs::path& file) { return zonara::test::readWholeFile(file); }

    fs::path m_dir;
};

TEST_F(RegistryTest, WritesAndReadsEveryTypeCaseInsensitively) {
    {
        // The writing handle lives only inside this block, so it has ended before the lower-case
        // reopen below.
        auto key = RegKey::create(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara\\General");
        ASSERT_TRUE(key);
        // -2 is stored as the 32-bit two's complement, which the file shows as dword:fffffffe.
        key->writeDWord("ShowTime24", -2);
        key->writeString("LocalName", "Montréal \"quoted\" C:\\path");
        const uint8_t bytes[] = {0, 1, 2, 0xFF};
        key->writeBinary("Latitude", bytes);
        key->writeString("Multi line", "line 1\nline 2");
    }
    // The lookup ignores case, but path() returns the spelling the key was created with.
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
    // rfind with position 0 tests whether the text starts with the export header.
    EXPECT_EQ(text.rfind("Windows Registry Editor Version 5.00\n", 0), 0u);
    EXPECT_NE(text.find("\"ShowTime24\"=dword:fffffffe"), std::string::npos);
    EXPECT_NE(text.find("\"Latitude\"=hex:00,01,02,ff"), std::string::npos);
    // Every ancestor gets a key line of its own, written with the full root name, even though only
    // the leaf was created.
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Kestrelworks]"), std::string::npos);
}

TEST_F(RegistryTest, OpenDoesNotCreateAndTreesCanBeDeleted) {
    // Opening a missing key fails, and it also creates no hive file.
    EXPECT_FALSE(RegKey::open(RegRoot::CurrentUser, "Software\\Nothing"));
    EXPECT_FALSE(fs::exists(userHive()));
    ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "A\\B\\C"));
    ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "A\\B\\D"));
    ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "A\\BB"));
    // Only direct children are listed, so C and D appear but not the sibling BB.
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "A\\B")->subKeyNames(),
              (std::vector<std::string>{"C", "D"}));
    // Deletion matches the path regardless of case and removes the key together with everything
    // under it.
    EXPECT_TRUE(RegKey::deleteTree(RegRoot::CurrentUser, "a\\b"));
    EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "A\\B\\C"));
    EXPECT_TRUE(RegKey::exists(RegRoot::CurrentUser, "A\\BB")); // a prefix, not a child
}

TEST_F(RegistryTest, MachineHiveIsReadOnly) {
    writeHive(m_dir / "etc" / "Zonara" / "machine.reg",
              "Windows Registry Editor Version 5.00\n\n[Software\\Kestrelworks\\Zonara]\n"
              "\"InstallPath\"=\"/opt/zonara\"\n");
    // Asking for ReadWrite on the machine root still gives a handle, but only a read-only one.
    auto key = RegKey::open(RegRoot::LocalMachine, "Software\\Kestrelworks\\Zonara",
                            RegKey::Access::ReadWrite);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString("InstallPath"), "/opt/zonara");
    EXPECT_FALSE(key->writable());
    EXPECT_FALSE(key->writeDWord("X", 1));
    EXPECT_FALSE(RegKey::create(RegRoot::LocalMachine, "Software\\Other"));
}

TEST_F(RegistryTest, HandEditedHiveLoadsWhatIsReadableAndSaveKeepsTheRest) {
    // The hand-written text has a BOM, CR LF endings, a comment, spaces around '=', a text where a
    // number is expected, a hex(b) qword, a hex value continued over two lines, a noise line and a
    // dword of only seven digits.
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
    // The string "Cut" is never closed and the file ends inside it.
    writeHive(userHive(), original + "\r\n\"Cut\"=\"no end");

    auto key =
        RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper",
                     RegKey::Access::ReadWrite);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readDWord("Paint Clock"), 1);
    EXPECT_EQ(key->readString("Panel Font Name"), "Roboto");
    EXPECT_FALSE(key->readDWord("Panel Translucency")); // wrong type: the caller keeps its default
    EXPECT_EQ(key->readBinary("Wrapped"), (std::vector<uint8_t>{1, 2, 3, 4}));
    // A dword written with seven zero digits still reads as 0.
    EXPECT_EQ(key->readDWord("Update Interval"), 0);
    // The unclosed "Cut" line loads as no value, yet it is kept and comes back in the save.
    EXPECT_FALSE(key->hasValue("Cut"));

    key->writeDWord("Paint Weather", 0);
    // This save finds damage in the loaded file, so it first copies the file as it stood to
    // user.reg.bak.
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
    // An empty damage list means every line of the rewritten file reads again, including the lines
    // kept from the original.
    EXPECT_TRUE(reparsed.damage.empty());
    auto again =
        RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->readDWord("Paint Weather"), 0);
    EXPECT_EQ(again->value("Big")->type, RegType::QWord);
    // "Panel Translucency" was refused as a dword above, and it is still a string after the save.
    EXPECT_EQ(again->readString("Panel Translucency"), "sixty-four");
}

// Each handle writes one value and flushes in turn. Both values survive, so the second flush
// merges into the file instead of writing over the first flush's result.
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
    // A fixed seed makes the kill times repeat from run to run: random() % 40 puts each sleep
    // between 5 and 44 ms.
    std::mt19937 random(42);
    const std::string filler(4000, 'x');
    // The hive carries over from round to round, so each round starts from whatever the previous
    // writer left behind.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop; only SIGKILL ends it, at whatever point it has
            // reached.
            for (int i = 0;; ++i) {
                auto key = RegKey::create(RegRoot::CurrentUser, "Software\\Test");
                if (!key)
                    ::_exit(2);
                // Both values are written in one commit, so they must always agree.
                key->writeDWord("Counter", i);
                // The 4000-byte filler makes each save big enough that a kill is likely to land in
                // the middle of one.
                key->writeString("Copy", std::to_string(i) + filler);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // A writer killed before its first save leaves no file at all, and that round has nothing
        // to check.
        if (!fs::exists(userHive()))
            continue;
        std::ifstream in(userHive(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const auto parsed = zonara::platform::hive::parse(text.str());
        // The file has to parse without damage: a half-written hive would show up here.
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
        // Copy starts with the counter's digits, so a hive whose two values came from different
        // saves fails here.
        EXPECT_EQ(key->readString("Copy"), std::to_string(*counter) + filler);
    }
}

// Key lines of the export syntax name their root; files of older builds did not. All forms
// name the same key.
TEST_F(RegistryTest, EveryFormOfTheRootNamesTheSameKey) {
    const struct {
        const char* prefix;
    } forms[] = {{"HKEY_CURRENT_USER\\"}, {"HKCU\\"}, {""},
                 {"hkey_current_user\\"}, {"Hkcu\\"}, {"HKEY_Current_User\\\\"}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.prefix);
        // Each form rewrites the whole file, so no earlier form can leave keys behind.
        writeHive(userHive(), std::string("Windows Registry Editor Version 5.00\n\n[") +
                                  form.prefix +
                                  "Software\\Kestrelworks\\Zonara\\General]\n"
                                  "\"ShowTime24\"=dword:00000001\n");
        auto key = RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara\\General");
        ASSERT_TRUE(key);
        EXPECT_EQ(key->readDWord("ShowTime24"), 1);
        EXPECT_TRUE(RegKey::exists(RegRoot::CurrentUser, "Software\\Kestrelworks"));
        // Software has exactly one child, so no spelling of the prefix turned into a key name of
        // its own.
        EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "Software")->subKeyNames(),
                  std::vector<std::string>{"Kestrelworks"});
    }
}

// A bare-form file with the same key spelled three ways, comments, an unreadable line and
// another root's key: everything reads as one tree, and the next save writes the full form
// without losing a key, a value, a comment or the kept line.
TEST_F(RegistryTest, MixedFormsMergeAndTheNextSaveWritesTheFullForm) {
    // The HKEY_CLASSES_ROOT block holds a default value (@), a comment and a continued hex value,
    // and the save must keep all of it unchanged.
    const std::string foreignBlock = "[HKEY_CLASSES_ROOT\\.zonara]\n"
                                     "@=\"Zonara.Settings\"\n"
                                     "; belongs to another root\n"
                                     "\"Raw\"=hex:01,02,\\\n"
                                     "  03\n";
    // The Wallpaper key appears in bare form and as HKCU\SOFTWARE with different case. Its Weather
    // child uses the full form, and an HKEY_LOCAL_MACHINE block sits inside the user's file.
    writeHive(userHive(), "Windows Registry Editor Version 5.00\n\n"
                          "; written by hand\n\n"
                          "[Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper]\n"
                          "\"Paint Clock\"=dword:00000001\n"
                          "; keep this note\n"
                          "not a value line\n\n" +
                              foreignBlock +
                              "\n[HKCU\\SOFTWARE\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper]\n"
                              "\"Paint Weather\"=dword:00000000\n\n"
                              "[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Zonara "
                              "ScreenSaver\\Wallpaper\\Weather]\n"
                              "\"Weather API\"=dword:00000003\n"
                              "\"Weather API Key\"=\"abc\"\n\n"
                              "[HKEY_LOCAL_MACHINE\\Software\\Kestrelworks\\Zonara]\n"
                              "\"InstallPath\"=\"/not/here\"\n");
    const std::string wallpaper = "Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper";
    {
        auto key = RegKey::open(RegRoot::CurrentUser, wallpaper, RegKey::Access::ReadWrite);
        ASSERT_TRUE(key);
        EXPECT_EQ(key->readDWord("Paint Clock"), 1);
        EXPECT_EQ(key->readDWord("Paint Weather"), 0);
        // The Weather child written under the full form shows up as a subkey of the key written in
        // bare form.
        EXPECT_EQ(key->subKeyNames(), std::vector<std::string>{"Weather"});
        EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, wallpaper + "\\Weather")
                      ->readString("Weather API Key"),
                  "abc");
        // Keys under other roots are not this root's keys.
        EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, ".zonara"));
        EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "HKEY_CLASSES_ROOT\\.zonara"));
        // The key in the HKEY_LOCAL_MACHINE block stays outside the current user's tree.
        EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara"));
        // The handle ends with its block, and the file read that follows already shows this write.
        key->writeDWord("Paint Moon Info", 1);
    }

    const std::string text = readFile(userHive());
    // Both spellings merge into one block in file order: the noise line comes back as a ";
    // unreadable line kept:" comment, and the new value is last.
    EXPECT_NE(text.find("\n[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Zonara "
                        "ScreenSaver\\Wallpaper]\n\"Paint Clock\"=dword:00000001\n"
                        "; keep this note\n; unreadable line kept: not a value line\n"
                        "\"Paint Weather\"=dword:00000000\n\"Paint Moon Info\"=dword:00000001\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("; written by hand"), std::string::npos);
    EXPECT_NE(text.find(foreignBlock), std::string::npos) << "kept byte for byte";
    EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\Software\\Kestrelworks\\Zonara]\n"
                        "\"InstallPath\"=\"/not/here\"\n"),
              std::string::npos);
    // Every key line of this root is in the full form now.
    for (size_t at = text.find("\n["); at != std::string::npos; at = text.find("\n[", at + 1)) {
        // Cuts out the line from just after the newline up to, but not including, the next
        // newline.
        const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
        EXPECT_TRUE(line.rfind("[HKEY_", 0) == 0) << line;
        EXPECT_EQ(line.find("[HKCU"), std::string::npos) << line;
    }
    // Reading the rewritten file gives the same tree.
    auto again = RegKey::open(RegRoot::CurrentUser, wallpaper + "\\weather");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->readDWord("Weather API"), 3);
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, wallpaper)->readDWord("Paint Moon Info"), 1);
}

TEST_F(RegistryTest, MachineHiveReadsItsOwnRootOnly) {
    // The machine file uses the short root in lower case (hklm) and also holds an
    // HKEY_CURRENT_USER block.
    writeHive(m_dir / "etc" / "Zonara" / "machine.reg",
              "Windows Registry Editor Version 5.00\n\n"
              "[hklm\\Software\\Kestrelworks\\Zonara]\n\"InstallPath\"=\"/opt/zonara\"\n\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Other]\n\"X\"=dword:00000001\n");
    auto key = RegKey::open(RegRoot::LocalMachine, "Software\\Kestrelworks\\Zonara");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString("InstallPath"), "/opt/zonara");
    // The HKEY_CURRENT_USER block in the machine file is not part of the machine root.
    EXPECT_FALSE(RegKey::exists(RegRoot::LocalMachine, "Software\\Kestrelworks\\Other"));
}

// Builds a key line nested depth levels below the root; for example, depth 3 gives
// [HKEY_CURRENT_USER\k\k\k]. The reserve allows two characters per level plus the closing bracket.
std::string keyLineOfDepth(size_t depth) {
    std::string line = "[HKEY_CURRENT_USER";
    line.reserve(line.size() + 2 * depth + 1);
    for (size_t i = 0; i < depth; ++i)
        line += "\\k";
    return line + "]";
}

// Absurdly deep keys are refused as unreadable lines (kept, as every unreadable line is);
// the rest of the file loads. The deepest tree Windows itself allows still loads.
TEST_F(RegistryTest, AbsurdlyDeepKeyLinesAreKeptAsUnreadableLines) {
    const struct {
        size_t depth;
        bool refused;
    } cases[] = {{hive::kMaxKeyDepth, false},
                 {hive::kMaxKeyDepth + 1, true},
                 {20'000, true},
                 {100'000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        const std::string deep = keyLineOfDepth(c.depth);
        const std::string text = "Windows Registry Editor Version 5.00\n\n"
                                 "[HKEY_CURRENT_USER\\Before]\n\"A\"=dword:00000001\n\n" +
                                 deep + "\n\"Inside\"=dword:00000002\n\n" +
                                 "[HKEY_CURRENT_USER\\After]\n\"B\"=dword:00000003\n";
        const hive::Hive parsed = hive::parse(text);
        // A refused key line gives two damage entries: the key line itself, and the "Inside" value
        // line, which then has no key to belong to.
        ASSERT_EQ(parsed.damage.size(), c.refused ? 2u : 0u);
        writeHive(userHive(), text);
        EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "Before")->readDWord("A"), 1);
        EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "After")->readDWord("B"), 3);
        // k\k exists only when the deep line loaded, because every level is named k.
        EXPECT_EQ(RegKey::exists(RegRoot::CurrentUser, "k\\k"), !c.refused);
        if (!c.refused)
            continue;
        const std::string& reason = parsed.damage[0].reason;
        // Very deep lines may also pass kMaxKeyLineLength, so which check refuses them depends on
        // how long the line is.
        EXPECT_TRUE(reason == "key nested too deeply" || reason == "key line too long") << reason;
        EXPECT_EQ(parsed.damage[0].text, deep);
        // A save keeps the refused line and what followed it.
        ASSERT_TRUE(RegKey::create(RegRoot::CurrentUser, "New"));
        const std::string saved = readFile(userHive());
        EXPECT_NE(saved.find("; unreadable line kept: " + deep + "\n"), std::string::npos);
        EXPECT_NE(saved.find("; unreadable line kept: \"Inside\"=dword:00000002"),
                  std::string::npos);
    }
}

TEST_F(RegistryTest, OverlongKeyLinesAreKeptAsUnreadableLines) {
    // The name alone is kMaxKeyLineLength long, so the "[HKCU\" prefix and the closing bracket
    // push the line past the limit.
    const std::string longName(hive::kMaxKeyLineLength, 'n');
    const hive::Hive parsed = hive::parse("[HKCU\\" + longName + "]\n[HKCU\\Short]\n");
    ASSERT_EQ(parsed.damage.size(), 1u);
    EXPECT_EQ(parsed.damage[0].reason, "key line too long");
    ASSERT_EQ(parsed.keys.size(), 1u);
    // The overlong line adds no key, so the following key is the only one and comes first.
    EXPECT_EQ(parsed.keys[0].path, "Short");
}

// A quoted text with NUL bytes in it (another tool's output, or damage) is saved in the hex(1)
// form, where trailing NULs end the text: read again it must be the same text.
TEST(RegistryHiveText, TextWithNulBytesSurvivesASaveAndLoad) {
    using namespace std::string_literals;
    // "Trailing" ends in an escaped quote followed by four NULs, and "Inside" has a NUL in the
    // middle; the s suffix keeps the embedded NULs in the string.
    const std::string text = "Windows Registry Editor Version 5.00\r\n\r\n[HKCU\\X]\r\n"
                             "\"Trailing\"=\"Z\xC3\xBCrich \\\"\0\0\0\0\"\r\n"
                             "\"Inside\"=\"a\0b\"\r\n"s;
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {{"Trailing", "Z\xC3\xBCrich \""}, {"Inside", "a\0b"s}};
    const hive::Hive parsed = hive::parse(text);
    // Parses the serialized form again, so the text has to come through the hex(1) form unchanged.
    const hive::Hive reread = hive::parse(hive::serialize(parsed));
    ASSERT_EQ(parsed.keys.size(), 1u);
    ASSERT_EQ(reread.keys.size(), 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same check runs on the first parse and on the reparse of the save.
        for (const hive::Hive* tree : {&parsed, &reread}) {
            const hive::NamedValue* value = hive::findValue(tree->keys[0], c.name);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(std::string(value->value.data.begin(), value->value.data.end()), c.expected);
        }
    }
}

// Lines written with stray carriage returns (CR CR LF) are kept without them, so the first
// save gives the file that every later save writes again.
TEST(RegistryHiveText, KeptLinesAreStableAfterTheFirstSave) {
    // Stray CRs appear before LF on the header, on a kept line in a foreign block, and on a noise
    // line and a value line.
    const std::string text = "Windows Registry Editor Version 5.00\r\r\n\r\n"
                             "[HKEY_CLASSES_ROOT\\.x]\r\nkept as it is\r\r\r\n"
                             "[HKCU\\X]\r\nnoise\r\r\n\"A\"=\"b\"\r\r\n";
    const std::string saved = hive::serialize(hive::parse(text));
    // The save writes LF only and strips every CR, including those on lines kept unchanged.
    EXPECT_EQ(saved.find('\r'), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nkept as it is\n"), std::string::npos) << saved;
    EXPECT_EQ(hive::findValue(hive::parse(saved).keys.back(), "A")->value.data,
              (std::vector<uint8_t>{'b'}));
    // The second save has to reproduce the first one exactly.
    EXPECT_EQ(hive::serialize(hive::parse(saved)), saved);
}

// A blank line ends a value continued with a backslash, even when the line before it ends in
// two: the key after the blank line is read, and a save is stable.
TEST(RegistryHiveText, ABlankLineEndsAContinuedValue) {
    // The value line ends in two backslashes before the newline, and a blank line and the key Z
    // follow it.
    const std::string text = "REGEDIT4\n\n[HKCU\\Y]\n\"h\"=hex:01,\\\\\n\n[HKCU\\Z]\n\"B\"=\"b\"\n";
    const hive::Hive parsed = hive::parse(text);
    ASSERT_EQ(parsed.keys.size(), 2u);
    EXPECT_EQ(parsed.keys[1].path, "Z");
    ASSERT_NE(hive::findValue(parsed.keys[1], "B"), nullptr);
    // The blank line is kept as an unreadable line, which loses its trailing blank once.
    const std::string saved = hive::serialize(hive::parse(hive::serialize(parsed)));
    // After the first round trip settles, every further save is identical.
    EXPECT_EQ(hive::serialize(hive::parse(saved)), saved);
}

// What stands in place of user.reg, and whether it bites when the tests run as root.
class UnreadableHiveTest : public RegistryTest {
protected:
    // Nothing may be read, and nothing of the original may change.
    void expectUnreadableAndUntouched(const std::function<void()>& checkOriginal) {
        // hiveProblem returns a filled optional with a non-empty text when the hive cannot be
        // used.
        const auto problem = hiveProblem(RegRoot::CurrentUser);
        ASSERT_TRUE(problem);
        EXPECT_FALSE(problem->empty());
        EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "Software"));
        EXPECT_FALSE(RegKey::create(RegRoot::CurrentUser, "Software\\Kestrelworks"));
        EXPECT_FALSE(RegKey::deleteTree(RegRoot::CurrentUser, "Software"));
        checkOriginal();
        // A hive that cannot be read gets no .bak copy either.
        EXPECT_FALSE(fs::exists(userHive().string() + ".bak"));
    }
};

TEST_F(UnreadableHiveTest, AFolderInPlaceOfTheHiveIsLeftAsItIs) {
    fs::create_directories(userHive() / "inside");
    // stderr is captured so the test can check that the warning names the path and the reason.
    testing::internal::CaptureStderr();
    expectUnreadableAndUntouched([&] { EXPECT_TRUE(fs::is_directory(userHive() / "inside")); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(userHive().string()), std::string::npos) << said;
    EXPECT_NE(said.find("a folder stands where the file should be"), std::string::npos) << said;
}

// An I/O error that bites as root: /proc/self/mem answers EIO to a read at offset 0.
TEST_F(UnreadableHiveTest, AnIoErrorLeavesTheFileAsItIs) {
    fs::create_directories(userHive().parent_path());
    // The symlink points at /proc/self/mem, whose reads fail even for root, so the check also
    // holds when the tests run as root.
    fs::create_symlink("/proc/self/mem", userHive());
    expectUnreadableAndUntouched([&] {
        EXPECT_TRUE(fs::is_symlink(userHive()));
        EXPECT_EQ(fs::read_symlink(userHive()), "/proc/self/mem");
    });
}

// A FIFO would block an ordinary open for ever.
TEST_F(UnreadableHiveTest, AFifoIsNotWaitedFor) {
    fs::create_directories(userHive().parent_path());
    // Opening a FIFO to read blocks until a writer appears, so a hang here shows that the file
    // type was not checked first.
    ASSERT_EQ(::mkfifo(userHive().c_str(), 0600), 0);
    expectUnreadableAndUntouched([&] { EXPECT_TRUE(fs::is_fifo(userHive())); });
}

// A file the user may not read, in a folder the user may write (so a careless save could
// replace it). Root reads everything, so as root this runs in a child as "nobody".
TEST_F(UnreadableHiveTest, AFileWithoutReadPermissionIsNeverWrittenOver) {
    const std::string original = "Windows Registry Editor Version 5.00\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Zonara]\n"
                                 "\"Weather API Key\"=\"mine\"\n";
    writeHive(userHive(), original);
    // When no unprivileged user is available, the test is skipped.
    const auto user = zonara::test::unprivilegedUser();
    if (!user)
        GTEST_SKIP() << "running as root with no unprivileged user: root reads every file";
    // Both folders get the others-execute bit so the unprivileged user can reach config.
    for (const fs::path& dir : {m_dir, m_dir / "config"})
        fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec);
    // Handing the hive's folder to that user lets it write beside the file, so a save that
    // replaced the file could succeed.
    ASSERT_EQ(::chown(userHive().parent_path().c_str(), user->uid, user->gid), 0);
    // As root, 0600 leaves the root-owned file unreadable to the child. A normal user instead gets
    // 0, which blocks that user's own read.
    ASSERT_EQ(::chmod(userHive().c_str(), ::geteuid() == 0 ? 0600 : 0), 0);

    // Each code from 1 to 4 names the check that failed inside the child, and 0 means all of them
    // held.
    const auto result = zonara::test::runUnprivileged([] {
        if (!hiveProblem(RegRoot::CurrentUser))
            return 1;
        if (RegKey::exists(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara"))
            return 2;
        if (RegKey::create(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara\\General"))
            return 3;
        if (RegKey::deleteTree(RegRoot::CurrentUser, "Software"))
            return 4;
        return 0;
    });
    if (!result)
        GTEST_SKIP() << "cannot run as an unprivileged user here: root reads every file";
    EXPECT_EQ(*result, 0);
    ::chmod(userHive().c_str(), 0600);
    EXPECT_EQ(readFile(userHive()), original);
    for (const auto& entry : fs::directory_iterator(userHive().parent_path())) {
        const std::string name = entry.path().filename().string();
        // Only the hive and its lock file may remain, with no temporary or backup file.
        EXPECT_TRUE(name == "user.reg" || name == "user.reg.lock") << name;
    }
}

// A program that only reads the settings: whatever it writes stays in its memory.
TEST_F(RegistryTest, AMemorySessionReadsTheHiveOnceAndNeverWritesIt) {
    const std::string original = "Windows Registry Editor Version 5.00\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Zonara]\n"
                                 "\"Keep\"=dword:00000007\n"
                                 "\"Gone\"=\"soon\"\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Old]\n";
    writeHive(userHive(), original);
    {
        // The session reads the hive when it is constructed; the file written on the next line is
        // never seen inside it.
        const RegMemorySession session;
        writeHive(userHive(), original + "[HKEY_CURRENT_USER\\Software\\Later]\n");
        EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "Software\\Later"))
            << "read once, when the session starts";
        {
            auto key = RegKey::create(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara\\New");
            ASSERT_TRUE(key);
            EXPECT_TRUE(key->writeDWord("Answer", 42));
            EXPECT_TRUE(key->flush());
        }
        {
            auto key = RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara",
                                    RegKey::Access::ReadWrite);
            ASSERT_TRUE(key);
            EXPECT_EQ(key->readDWord("Keep"), 7);
            EXPECT_TRUE(key->deleteValue("Gone"));
        }
        EXPECT_TRUE(RegKey::deleteTree(RegRoot::CurrentUser, "Software\\Kestrelworks\\Old"));
        {
            RegTransaction transaction;
            auto key = RegKey::create(RegRoot::CurrentUser, "Software\\Kestrelworks\\Saved");
            ASSERT_TRUE(key);
            key->writeString("Name", "all at once");
            // Inside the session, the flush and the commit both report success without writing
            // anything.
            key->flush();
            EXPECT_TRUE(transaction.commit().ok);
        }
        // Every change is seen inside the session...
        const auto zonara = RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara");
        ASSERT_TRUE(zonara);
        EXPECT_FALSE(zonara->hasValue("Gone"));
        const auto added =
            RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Zonara\\New");
        ASSERT_TRUE(added);
        EXPECT_EQ(added->readDWord("Answer"), 42);
        EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "Software\\Kestrelworks\\Old"));
        const auto saved = RegKey::open(RegRoot::CurrentUser, "Software\\Kestrelworks\\Saved");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->readString("Name"), "all at once");
    }
    // ...and none reaches the file, which the next reader sees as it is.
    EXPECT_EQ(readFile(userHive()), original + "[HKEY_CURRENT_USER\\Software\\Later]\n");
    for (const auto& entry : fs::directory_iterator(userHive().parent_path()))
        EXPECT_EQ(entry.path().filename(), "user.reg") << "no temp, lock or backup file";
    // With the session gone, reads go to the file again, where Old still exists and Saved never
    // appeared.
    EXPECT_TRUE(RegKey::exists(RegRoot::CurrentUser, "Software\\Kestrelworks\\Old"));
    EXPECT_FALSE(RegKey::exists(RegRoot::CurrentUser, "Software\\Kestrelworks\\Saved"));
}

TEST_F(RegistryTest, AMemorySessionOverAnUnreadableHiveTakesNoWrites) {
    fs::create_directories(userHive() / "inside");
    // stderr is captured only to keep the warning about the folder out of the test output.
    testing::internal::CaptureStderr();
    const RegMemorySession session;
    // A session started over a folder still reports the problem, and it refuses writes even in
    // memory.
    EXPECT_TRUE(hiveProblem(RegRoot::CurrentUser));
    EXPECT_FALSE(RegKey::create(RegRoot::CurrentUser, "Software\\Kestrelworks"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_directory(userHive() / "inside"));
}

} // namespace
