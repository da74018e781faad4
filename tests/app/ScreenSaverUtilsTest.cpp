/*
 * Checks the saver's command-line grammar against a table of argument lists, program paths and
 * XScreenSaver window variable texts. Each row names the mode, parent window and XScreenSaver flag
 * that ParseSaverCommand must return, and the rows are checked in one loop. ParseCommandLine is
 * then checked for filling the SaverMode and SaverParentWnd globals from argv and the real
 * environment, and VerifySaverPassword for returning true.
 */
#include "app/ScreenSaverUtils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zonara {
namespace {

// One case of the grammar: arguments leave out the program name, which comes separately in
// program, and xscreensaverWindow is the variable's text, empty in rows that model no variable.
struct TGrammarRow {
    const char* name;
    std::vector<std::string> arguments;
    const char* program;
    const char* xscreensaverWindow;
    TSaverMode mode;
    uint32_t window;
    // Defaults to false, so only rows that expect XScreenSaver handling spell it out as true.
    bool xscreensaver = false;
};

// The rows pin the edge cases. '/-s' runs but '-/s' does not, so a slash is expected to go before
// a dash and not after. A window after ':' beats a second argument. Window text must be plain
// unsigned decimal within 32 bits, so '4294967296', '-5' and '0x10' all give 0, while hex is read
// from the variable. With no arguments, no extension or '.exe' (any case) gives windowed and any
// other extension gives configure.
const TGrammarRow kGrammar[] = {
    {"slash S upper case", {"/S"}, "zonarascr", "", smRun, 0},
    {"dash s", {"-s"}, "zonarascr", "", smRun, 0},
    {"bare s", {"s"}, "zonarascr", "", smRun, 0},
    {"slash dash s", {"/-s"}, "zonarascr", "", smRun, 0},
    {"dash slash s keeps the slash", {"-/s"}, "zonarascr", "", smChangePassword, 0},
    {"preview with a second argument", {"/P", "1234"}, "zonarascr", "", smPreview, 1234},
    {"preview with a colon", {"/p:1234"}, "zonarascr", "", smPreview, 1234},
    {"l is preview too", {"/l", "77"}, "zonarascr", "", smPreview, 77},
    {"configure with a colon", {"/c:5678"}, "zonarascr", "", smConfigure, 5678},
    {"configure alone has no window", {"/c"}, "zonarascr", "", smConfigure, 0},
    {"snapshot", {"/x"}, "zonarascr", "", smSnapshot, 0},
    {"unknown letter", {"/z"}, "zonarascr", "", smChangePassword, 0},
    {"lone slash stays", {"/"}, "zonarascr", "", smChangePassword, 0},
    {"lone dash stays", {"-"}, "zonarascr", "", smChangePassword, 0},
    {"empty first argument", {""}, "zonarascr", "", smChangePassword, 0},
    {"change password with a window", {"/a", "42"}, "zonarascr", "", smChangePassword, 42},
    {"third argument ignored", {"/p", "12", "99"}, "zonarascr", "", smPreview, 12},
    {"colon wins over a second argument", {"/p:5", "6"}, "zonarascr", "", smPreview, 5},
    {"window text not a number", {"/p", "12ab"}, "zonarascr", "", smPreview, 0},
    {"negative window", {"/p", "-5"}, "zonarascr", "", smPreview, 0},
    {"window beyond 32 bits", {"/p", "4294967296"}, "zonarascr", "", smPreview, 0},
    {"hex only from the environment", {"/p", "0x10"}, "zonarascr", "", smPreview, 0},
    {"first argument itself as window", {"/p7"}, "zonarascr", "", smPreview, 0},
    {"no argument, no extension: windowed", {}, "/usr/bin/zonarascr", "", smWindowed, 0},
    {"no argument, .exe: windowed", {}, "C:/Zonara.EXE", "", smWindowed, 0},
    {"no argument, .scr: configure", {}, "/opt/zonara/Zonara.scr", "", smConfigure, 0},
    {"no argument, other extension", {}, "./zonarascr.sh", "", smConfigure, 0},
    {"XScreenSaver window in hex", {"-root"}, "zonarascr", "0x2a00007", smPreview, 0x2a00007, true},
    {"XScreenSaver window in decimal", {}, "zonarascr", "44040199", smPreview, 44040199, true},
    {"XScreenSaver window wins over /c", {"/c"}, "zonarascr", "0x31", smPreview, 0x31, true},
    {"XScreenSaver variable not a window", {"/s"}, "zonarascr", "none", smRun, 0},
    {"XScreenSaver window 0 ignored", {"/s"}, "zonarascr", "0", smRun, 0},
    {"root alone: the root window", {"-root"}, "zonarascr", "", smPreview, 0, true},
    {"root as XScreenSaver rewrites it", {"--root"}, "zonarascr", "", smPreview, 0, true},
    {"window-id and its value",
     {"-window-id", "0x2c00001"},
     "zonarascr",
     "",
     smPreview,
     0x2c00001,
     true},
    {"double-dash window-id in decimal",
     {"--window-id", "123"},
     "zonarascr",
     "",
     smPreview,
     123,
     true},
    {"window-id with an equals sign", {"--window-id=0x10"}, "zonarascr", "", smPreview, 0x10, true},
    {"window-id after root", {"--root", "--window-id", "77"}, "zonarascr", "", smPreview, 77, true},
    {"variable wins over window-id", {"-window-id", "5"}, "zonarascr", "0x9", smPreview, 9, true},
    {"window-id without a number is not configure",
     {"-window-id", "x"},
     "zonarascr",
     "",
     smChangePassword,
     0},
    {"window-id without a value", {"--window-id"}, "zonarascr", "", smChangePassword, 0},
};

// EXPECT_ rather than ASSERT_ lets every row run after a failure, and SCOPED_TRACE adds the row's
// name to each failure message.
TEST(ParseSaverCommand, GrammarTable) {
    for (const TGrammarRow& row : kGrammar) {
        SCOPED_TRACE(row.name);
        const TSaverCommand command =
            ParseSaverCommand(row.arguments, row.program, row.xscreensaverWindow);
        EXPECT_EQ(command.mode, row.mode);
        EXPECT_EQ(command.parentWnd, row.window);
        EXPECT_EQ(command.xscreensaver, row.xscreensaver);
    }
}

TEST(ParseCommandLine, SetsTheGlobalsFromArgvAndTheEnvironment) {
    // Unset first, so a value left in the environment cannot turn the /p run into an XScreenSaver
    // preview.
    unsetenv(kXScreenSaverWindowVariable);
    const char* argv[] = {"zonarascr", "/p", "321", nullptr};
    // argc is 3: the trailing nullptr only follows the argv convention and is not counted.
    ParseCommandLine(3, argv);
    EXPECT_EQ(SaverMode, smPreview);
    EXPECT_EQ(SaverParentWnd, 321u);

    // The variable's 0x400001 must win over -root's root window 0. It is unset right after the
    // call, so it cannot reach later tests.
    setenv(kXScreenSaverWindowVariable, "0x400001", 1);
    const char* hack[] = {"zonarascr", "-root", nullptr};
    ParseCommandLine(2, hack);
    unsetenv(kXScreenSaverWindowVariable);
    EXPECT_EQ(SaverMode, smPreview);
    EXPECT_EQ(SaverParentWnd, 0x400001u);
}

TEST(VerifySaverPassword, AlwaysAllowsClosing) {
    EXPECT_TRUE(VerifySaverPassword(0));
    EXPECT_TRUE(VerifySaverPassword(0x1234));
}

} // namespace
} // namespace zonara
