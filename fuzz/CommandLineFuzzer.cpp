// The screen saver's command line. The input is the arguments separated by NUL bytes; a first
// argument starting "XSW=" stands for the XSCREENSAVER_WINDOW variable.

#include "app/ScreenSaverUtils.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara;
    std::vector<std::string> arguments;
    std::string_view rest = fuzz::AsText(data, size);
    while (!rest.empty()) {
        const size_t end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    std::string xscreensaverWindow;
    if (!arguments.empty() && arguments.front().rfind("XSW=", 0) == 0) {
        xscreensaverWindow = arguments.front().substr(4);
        arguments.erase(arguments.begin());
    }
    for (const char* program : {"/usr/bin/zonarascr", "/opt/Zonara.scr"}) {
        const TSaverCommand command = ParseSaverCommand(arguments, program, xscreensaverWindow);
        if (command.mode < smChangePassword || command.mode > smWindowed)
            std::abort();
    }
    (void)ParseWindowId(rest, true);
    return 0;
}
