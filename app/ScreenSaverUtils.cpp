/*
 * Turns the process's arguments and environment into a TSaverCommand. ProcessSaverCommand gathers
 * argv and XSCREENSAVER_WINDOW, and ParseSaverCommand tries the XScreenSaver sources first: the
 * variable, then options anywhere on the line. Only when neither yields a window does it read the
 * slash-letter grammar from the first two arguments. ParseCommandLine stores the result in the two
 * globals the rest of the program reads.
 */
#include "app/ScreenSaverUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace zonara {

TSaverMode SaverMode = smChangePassword;
uint32_t SaverParentWnd = 0;

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// No extension counts as ".exe": Linux programs carry none, and they run windowed.
TSaverMode modeWithoutArguments(std::string_view programPath) {
    // "zonara" has no extension and runs windowed; "zonara.SCR" lowercases to ".scr" and opens the
    // preferences.
    const std::string extension =
        lowerCase(std::filesystem::path(std::string(programPath)).extension().string());
    return extension.empty() || extension == ".exe" ? smWindowed : smConfigure;
}

// Only the first letter counts, so "/start" acts like "/s".
TSaverMode modeOfLetter(char letter) {
    switch (letter) {
    case 'a':
        return smChangePassword;
    case 'c':
        return smConfigure;
    case 'l':
    case 'p':
        return smPreview;
    case 's':
        return smRun;
    case 'x':
        return smSnapshot;
    default:
        return smChangePassword;
    }
}

bool isOption(const std::string& argument, std::string_view name) {
    // The match is exact after lowercasing, so "-rootx" is not taken for "-root".
    return argument == std::string("-").append(name) || argument == std::string("--").append(name);
}

// XScreenSaver's own options anywhere on the line: "-window-id <id>" ("--window-id", or with
// "=<id>") gives the window, "-root" / "--root" asks for the root window.
std::optional<TSaverCommand> xscreensaverOptions(const std::vector<std::string>& arguments) {
    // "-root" is only remembered, so a window id anywhere later on the line still wins over it.
    bool root = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = lowerCase(arguments[i]);
        if (isOption(argument, "root")) {
            root = true;
            continue;
        }
        for (const char* prefix : {"-window-id=", "--window-id="}) {
            if (argument.starts_with(prefix)) {
                const uint32_t window =
                    ParseWindowId(std::string_view(arguments[i]).substr(std::strlen(prefix)), true);
                // A zero or unparsable id is ignored and the scan goes on.
                if (window != 0)
                    return TSaverCommand{smPreview, window, true};
            }
        }
        if (isOption(argument, "window-id") && i + 1 < arguments.size()) {
            if (const uint32_t window = ParseWindowId(arguments[i + 1], true); window != 0)
                return TSaverCommand{smPreview, window, true};
        }
    }
    if (root)
        return TSaverCommand{smPreview, 0, true};
    return std::nullopt;
}

} // namespace

// With allowHex, "0x1a" gives 26; without it, the 'x' stops the parse and the result is 0. A sign,
// trailing text or a value above 32 bits also gives 0, and so does a lone "0x", which is too short
// to be stripped.
uint32_t ParseWindowId(std::string_view text, bool allowHex) {
    int base = 10;
    if (allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty())
        return 0;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

TSaverCommand ParseSaverCommand(const std::vector<std::string>& arguments,
                                std::string_view programPath, std::string_view xscreensaverWindow) {
    // An unset variable arrives as empty text, which parses to 0 and falls through.
    if (const uint32_t window = ParseWindowId(xscreensaverWindow, true); window != 0)
        return {smPreview, window, true};
    if (const auto hosted = xscreensaverOptions(arguments))
        return *hosted;

    if (arguments.empty())
        return {modeWithoutArguments(programPath), 0};

    std::string s = lowerCase(arguments[0]);
    // "/" goes first, then "-": "/-s" becomes "s". A lone "/" or "-" stays as it is and maps to
    // change password.
    if (s.size() > 1 && s[0] == '/')
        s.erase(0, 1);
    if (s.size() > 1 && s[0] == '-')
        s.erase(0, 1);

    TSaverCommand command;
    command.mode = s.empty() ? smChangePassword : modeOfLetter(s[0]);

    std::string_view handleText = s;
    // "/p:1234" leaves "p:1234" and takes "1234". With a single argument and no colon, the
    // argument itself is parsed, so "/p" alone yields window 0.
    if (s.size() > 2 && s[1] == ':')
        handleText.remove_prefix(2);
    else if (arguments.size() > 1)
        handleText = arguments[1];
    command.parentWnd = ParseWindowId(handleText, false);
    return command;
}

TSaverCommand ProcessSaverCommand(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const char* window = std::getenv(kXScreenSaverWindowVariable);
    // argv[0] stands in as the program path for the no-argument case.
    return ParseSaverCommand(arguments, argc > 0 ? argv[0] : "", window != nullptr ? window : "");
}

void ParseCommandLine(int argc, const char* const* argv) {
    const TSaverCommand command = ProcessSaverCommand(argc, argv);
    SaverMode = command.mode;
    SaverParentWnd = command.parentWnd;
}

bool VerifySaverPassword(uintptr_t /*wnd*/) {
    return true;
}

} // namespace zonara
