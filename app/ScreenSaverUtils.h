#pragma once
// The screen-saver command line and the legacy password check.
//
// Grammar (only the first two arguments count):
//   none            windowed when the program file has no extension or ".exe", else configure
//   /s -s s /-s     run full screen              /x   run and save every frame as Snapshot.bmp
//   /p <id> /l <id> preview into window <id>     /c   preferences dialog
//   /a, anything else, an empty argument: change password (behaves as a preview)
// A leading "/" and then a leading "-" are dropped from arguments longer than one character;
// the window id comes from "/p:<id>", else the second argument, else the first itself, and is
// 0 unless it is a decimal number. Window ids are X11 window ids.
//
// XScreenSaver hands its hacks the window to draw into in XSCREENSAVER_WINDOW (decimal or
// "0x" hexadecimal), or on the hack's command line as "-window-id <id>"; such a window wins
// over the rest of the command line. XScreenSaver's "-root" (rewritten to "--root") without
// a window names the root window. The program then draws into that window: the preview form
// below 640 x 480 (XScreenSaver's settings preview), the whole saver frame from there up.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zonara {

enum TSaverMode : uint8_t {
    smChangePassword = 0,
    smPreview = 1,
    smConfigure = 2,
    smRun = 3,
    smSnapshot = 4,
    smWindowed = 5,
};

// The mode of this run and the window given with it (0: none). Set by ParseCommandLine.
extern TSaverMode SaverMode;
extern uint32_t SaverParentWnd;

inline constexpr const char* kXScreenSaverWindowVariable = "XSCREENSAVER_WINDOW";

struct TSaverCommand {
    TSaverMode mode = smChangePassword;
    uint32_t parentWnd = 0;
    // The window came from XScreenSaver (mode smPreview); parentWnd 0 then means the root
    // window.
    bool xscreensaver = false;
    bool operator==(const TSaverCommand&) const = default;
};

// The grammar above as a pure function. programPath is the program's own file name (argv[0]
// or /proc/self/exe); xscreensaverWindow the variable's value, empty when unset.
TSaverCommand ParseSaverCommand(const std::vector<std::string>& arguments,
                                std::string_view programPath,
                                std::string_view xscreensaverWindow = {});

// The command of this process: its arguments (argv[0] is the program) and the environment.
TSaverCommand ProcessSaverCommand(int argc, const char* const* argv);
// Sets SaverMode and SaverParentWnd from ProcessSaverCommand.
void ParseCommandLine(int argc, const char* const* argv);

// A window id in decimal, or with "0x" in hexadecimal; 0 for anything else or out of range.
uint32_t ParseWindowId(std::string_view text, bool allowHex);

// Whether the saver window may close. The daemon that started us locks the session when the
// user asks for it; there is no per-saver password on Linux, so this always allows closing.
bool VerifySaverPassword(uintptr_t wnd);

// Whether a mode draws into a foreign window (preview and change password).
constexpr bool IsPreviewPath(TSaverMode mode) {
    return mode == smPreview || mode == smChangePassword;
}
// Whether a mode shows the saver window (run, snapshot, windowed).
constexpr bool ShowsSaverWindow(TSaverMode mode) {
    return mode == smRun || mode == smSnapshot || mode == smWindowed;
}

} // namespace zonara
