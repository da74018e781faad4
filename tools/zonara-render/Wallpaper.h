#pragma once
// The live wallpaper of zonara-render: the map drawn to a file every minute (or every N),
// each picture replacing the file atomically, optionally handed to the desktop.

#include "render/PanelPlacement.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zonara::cli {

struct TWallpaperOptions {
    std::string file;
    double everyMinutes = 1.0;
    std::optional<TMonitorSize> size; // none: the desktop's size
    bool apply = false;
};

// Whether the arguments ask for the wallpaper loop (they hold --wallpaper).
bool AsksForWallpaper(const std::vector<std::string>& args);
// Parses "--wallpaper FILE [--every MINUTES] [--size WxH] [--apply]". MINUTES may be a
// fraction from 0.05 (three seconds) to 1440. nullopt with a one-line error otherwise.
std::optional<TWallpaperOptions> ParseWallpaperOptions(const std::vector<std::string>& args,
                                                       std::string& error);

// Writes a new version of target through write (given a fresh path in the same folder) and
// renames it over target, so a reader sees the old file or the new one, never a part. The
// temporary file is removed when write fails.
bool ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<bool(const std::filesystem::path&)>& write);

// Milliseconds from now (milliseconds since the epoch) to the next multiple of the period,
// so pictures change on the wall clock's minute.
long long MillisecondsToNextPicture(long long nowMs, double everyMinutes);

// How to tell the desktop about the picture.
struct TWallpaperSetter {
    std::string name;
    // Commands run one after another, each waited for; {FILE} stands for the picture.
    std::vector<std::vector<std::string>> commands;
    // The command keeps running and shows the picture while it runs (swaybg): it is started
    // anew for each picture and the previous one ended.
    bool keepsRunning = false;
};

// What the environment says about the session.
struct TDesktopSession {
    std::string currentDesktop; // XDG_CURRENT_DESKTOP
    bool sway = false;          // SWAYSOCK set
    bool x11 = false;           // DISPLAY set
};
TDesktopSession CurrentDesktopSession();

// The first setter that fits the session and is installed (installed answers for a
// program name on the PATH); nullopt when none is.
std::optional<TWallpaperSetter>
ChooseWallpaperSetter(const TDesktopSession& session,
                      const std::function<bool(const std::string&)>& installed);
// Whether a program of this name is an executable file in a folder of PATH.
bool ProgramOnPath(const std::string& name);

extern const char* const kNoWallpaperSetter;

// The loop: draws, replaces the file, applies, waits for the next picture; ends on SIGTERM
// or SIGINT (0) or when the first picture cannot be written (1).
int RunWallpaper(const TWallpaperOptions& options);

} // namespace zonara::cli
