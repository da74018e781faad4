// zonara-idle: starts the full-screen saver after the idle wait of the settings on desktops
// without XScreenSaver (see app/IdleWatcher.h).
#include "app/IdleWatcher.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

// The session offers no idle time (or XScreenSaver watches it): the service is not restarted.
constexpr int kNothingToWatch = 3;

// Prints to stdout, because asking for help is a successful run.
void PrintUsage() {
    std::fputs("Usage: zonara-idle [--seconds N]\n"
               "Starts the Zonara screen saver (zonarascr /s) once the session has been idle\n"
               "for the wait set in its preferences (General page); 0 minutes turns it off.\n"
               "  --seconds N   wait N seconds instead (for trying it out)\n",
               stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    zonara::TIdleWatcher::TOptions options;
    // The saver is expected next to this executable.
    options.saverProgram = QCoreApplication::applicationDirPath().toStdString() + "/zonarascr";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            PrintUsage();
            return 0;
        }
        // A --seconds with no value after it falls through to the unknown-argument error.
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long seconds = std::strtol(argv[++i], &end, 10);
            // The whole argument must be digits in range. For example "90" gives 90 s, while
            // "90s", "0" and "100000" exit with code 2.
            if (*end != '\0' || seconds <= 0 || seconds > 86400) {
                std::fprintf(stderr, "zonara-idle: --seconds takes 1 to 86400\n");
                return 2;
            }
            options.wait = std::chrono::seconds(seconds);
            continue;
        }
        std::fprintf(stderr, "zonara-idle: unknown argument %s (see --help)\n", argv[i]);
        return 2;
    }
    try {
        std::string reason;
        auto source = zonara::OpenIdleSource(reason);
        if (!source) {
            std::fprintf(stderr, "zonara-idle: no idle source: %s\n", reason.c_str());
            // A distinct exit code, so whatever starts this service can tell nothing to watch from
            // a failure.
            return kNothingToWatch;
        }
        // The watcher must outlive exec, since the event loop drives it until the application
        // exits.
        const zonara::TIdleWatcher watcher(std::move(source), std::move(options));
        return QCoreApplication::exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zonara-idle: %s\n", e.what());
        return 1;
    }
}
