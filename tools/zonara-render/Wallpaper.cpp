/*
 * Draws the saver's map layer for the current minute to an image file again and again for the live
 * wallpaper mode, and can hand each picture to the desktop. RunWallpaper blocks SIGTERM and SIGINT
 * first, starts Qt and takes the frame size from --size or from the screens. It then loops:
 * ReplaceFileAtomically lets TWallpaperRenderer draw into a temporary file before committing it,
 * TWallpaperApplier runs the chosen setter's commands, and SignalledWithin sleeps until the next
 * period boundary or a stop signal. ParseWallpaperOptions reads this mode's arguments.
 * ChooseWallpaperSetter picks command templates from the desktop session and from which programs
 * ProgramOnPath finds.
 */
#include "tools/zonara-render/Wallpaper.h"

#include "astro/Sun.h"
#include "platform/AtomicFile.h"
#include "platform/Translations.h"
#include "render/BmpFile.h"
#include "render/DpiScale.h"
#include "render/MonitorLayout.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"
#include "services/PlaceDatabase.h"
#include "services/ZRGlobal.h"
#include "tools/zonara-render/RenderOptions.h"
#include "tools/zonara-render/SettingsSnapshot.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so that setter programs get this process's current environment, including
// variables set with setenv.
extern char** environ;

namespace zonara::cli {

// Printed at most once per run, by the first apply call that has no setter.
const char* const kNoWallpaperSetter =
    "no program to set the wallpaper with was found (gsettings on GNOME, "
    "plasma-apply-wallpaperimage on KDE Plasma, swaymsg or swaybg on sway, feh or xwallpaper "
    "on X); the picture is still written to the file";

namespace {

// Inclusive --every bounds in minutes: 0.05 is 3 seconds and 1440 is one day.
constexpr double kMinEveryMinutes = 0.05;
constexpr double kMaxEveryMinutes = 1440.0;
// PNG compression that keeps a 4K picture's encoding short; the file is rewritten anyway.
constexpr int kPngQuality = 80;
// Quality argument to QImage::save for .jpg and .jpeg files.
constexpr int kJpegQuality = 92;

std::optional<double> ParseMinutes(const std::string& text) {
    // Only digits and dots may appear, so strtod never sees a sign, an exponent, "inf" or hex.
    // "0.5" means half a minute.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A second dot ("1.2.3") or a lone "." leaves end short of the text and is refused.
    if (end != text.c_str() + text.size() || value < kMinEveryMinutes || value > kMaxEveryMinutes)
        return std::nullopt;
    return value;
}

// "bmp", "jpg", "jpeg", "png", ... of the file's extension, lower case.
std::string ImageFormatOf(const std::filesystem::path& file) {
    // extension() includes the dot, which is cut off below: "Shot.JPG" gives "jpg" and a name
    // without an extension gives "".
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext.empty() ? ext : ext.substr(1);
}

std::string Replaced(const std::string& text, const std::string& file) {
    return text == "{FILE}" ? file : text == "{URI}" ? "file://" + file : text;
}

// Starts a program with the stopSignals this process blocks unblocked again.
pid_t Spawn(const std::vector<std::string>& command) {
    // posix_spawnp needs mutable char* arguments, so a local copy of the strings provides storage
    // that lives until the call returns.
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    // Without an empty mask the child would inherit the blocked SIGTERM and SIGINT. A long-running
    // setter such as swaybg could then not be stopped by the SIGTERM that apply sends.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // posix_spawnp searches PATH for argv[0]. Any failure is reported to the caller as pid -1.
    if (posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// Retries waitpid when a signal interrupts it. Returns the child's exit code, or -1 when waiting
// fails or the child did not exit normally, for example when killed by a signal.
int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Tells the desktop about the picture; keeps the long-running setter's process.
class TWallpaperApplier {
public:
    // With no setter, apply only prints kNoWallpaperSetter once and does nothing else.
    explicit TWallpaperApplier(std::optional<TWallpaperSetter> setter)
        : m_setter(std::move(setter)) {}

    void apply(const std::filesystem::path& file) {
        if (!m_setter) {
            if (!m_told)
                std::fprintf(stderr, "zonara-render: %s\n", kNoWallpaperSetter);
            m_told = true;
            return;
        }
        const std::string path = std::filesystem::absolute(file).string();
        // Each command template runs in order, with its placeholders filled from the absolute
        // path. A command that cannot start is reported and skipped, and the rest still run.
        for (const auto& templ : m_setter->commands) {
            std::vector<std::string> command;
            for (const std::string& part : templ)
                command.push_back(Replaced(part, path));
            const pid_t pid = Spawn(command);
            if (pid < 0) {
                std::fprintf(stderr, "zonara-render: cannot start %s\n", command[0].c_str());
                continue;
            }
            if (m_setter->keepsRunning) {
                // The new one shows the picture before the old one goes.
                if (m_running > 0) {
                    ::kill(m_running, SIGTERM);
                    // Waiting reaps the stopped setter, so it does not linger as a zombie before
                    // the new pid is stored.
                    WaitFor(m_running);
                }
                m_running = pid;
            } else if (const int code = WaitFor(pid); code != 0) {
                std::fprintf(stderr, "zonara-render: %s ended with status %d\n", command[0].c_str(),
                             code);
            }
        }
    }

private:
    std::optional<TWallpaperSetter> m_setter;
    bool m_told = false;
    // The long-running setter from the previous picture, or -1 when none has been started.
    pid_t m_running = -1;
};

// The map layer of the saver for the current minute; images, places and flags are loaded
// once (the clouds again when the cloud image changes), the settings for every picture.
class TWallpaperRenderer {
public:
    // The frame is allocated once at the final size in opaque black, and the place and country
    // lists are loaded once here.
    TWallpaperRenderer(int width, int height, TMonitorLayout layout, int monitorCount)
        : m_frame(width, height, 0xFF000000), m_layout(std::move(layout)),
          m_monitorCount(monitorCount), m_dataDir(GetCommonDataPath()) {
        LoadPlaceDatabase();
    }

    bool drawTo(const std::filesystem::path& file) {
        // Settings are read afresh for every picture, without overrides, so a change the user
        // saves shows in the next picture.
        const TSettings settings = LoadSettingsSnapshot(m_monitorCount);
        reloadImagesWhenCloudsChanged();
        TTimePanelPainter panels(settings, PlaceList, CountryList, TPlaceClock::Net(), ScreenPpi());
        // The frame is reused between pictures and cleared to opaque black before each one is
        // drawn.
        m_frame.clear(0xFF000000);
        DrawMapLayer(m_frame, m_layout, m_map, false, settings, UtcNow(), ScreenPpi(), &panels);
        const std::string format = ImageFormatOf(file);
        // .bmp goes through SaveBmpFile, .jpg and .jpeg become JPEG, and every other extension is
        // written as PNG.
        if (format == "bmp")
            return SaveBmpFile(m_frame, file.string());
        const bool jpeg = format == "jpg" || format == "jpeg";
        return m_frame.image()
            .convertToFormat(QImage::Format_RGB32)
            .save(QString::fromStdString(file.string()), jpeg ? "JPEG" : "PNG",
                  jpeg ? kJpegQuality : kPngQuality);
    }

private:
    void reloadImagesWhenCloudsChanged() {
        std::error_code error;
        // Clouds.jpg's modification time is the change signal; when it cannot be read, the default
        // file_time_type stands in.
        const auto clouds = std::filesystem::last_write_time(
            std::filesystem::path(m_dataDir) / "Clouds.jpg", error);
        const auto stamp = error ? std::filesystem::file_time_type{} : clouds;
        // m_loaded forces the first load even when the stamp equals the default. After that,
        // images reload only when the stamp changes, including when the file appears or
        // disappears.
        if (m_loaded && stamp == m_cloudsStamp)
            return;
        m_map.loadMapImages(m_dataDir);
        m_cloudsStamp = stamp;
        m_loaded = true;
    }

    TBitmap32 m_frame;
    TMonitorLayout m_layout;
    int m_monitorCount;
    std::string m_dataDir;
    TWorldMap m_map;
    bool m_loaded = false;
    std::filesystem::file_time_type m_cloudsStamp{};
};

// The desktop's monitors in device pixels, origin at the desktop's top-left.
std::optional<std::pair<TMonitorSize, TMonitorLayout>> DesktopLayout() {
    std::vector<TRect> rects;
    int primary = 0;
    // Qt gives geometry in logical pixels, so each value is scaled by the screen's
    // devicePixelRatio and rounded. A screen at x=1280 with ratio 2 starts at device x=2560.
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const double dpr = screen->devicePixelRatio();
        const int left = int(std::lround(g.x() * dpr)), top = int(std::lround(g.y() * dpr));
        // Records the primary screen's index in rects for TMonitorLayout.
        if (screen == QGuiApplication::primaryScreen())
            primary = int(rects.size());
        rects.push_back({left, top, left + int(std::lround(g.width() * dpr)),
                         top + int(std::lround(g.height() * dpr))});
    }
    if (rects.empty())
        return std::nullopt;
    TMonitorLayout layout(rects, primary);
    const TRect desktop = layout.desktop();
    // The desktop must meet the same 16-pixel minimum per side as --size.
    if (desktop.width() < 16 || desktop.height() < 16)
        return std::nullopt;
    return std::pair{TMonitorSize{desktop.width(), desktop.height()}, std::move(layout)};
}

// Blocks SIGTERM and SIGINT in every thread, so that the loop takes them when it waits.
sigset_t BlockTerminationSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Called first in RunWallpaper, before QGuiApplication exists, so every thread created
    // afterwards inherits the blocked mask. The signals then stay pending until sigtimedwait takes
    // them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

// Waits for the given time; true when a termination signal came instead.
bool SignalledWithin(const sigset_t& stopSignals, long long milliseconds) {
    // Splits the wait into seconds and nanoseconds: 1500 ms gives 1 s and 500,000,000 ns.
    timespec wait{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (true) {
        // sigtimedwait removes the pending signal it returns from the process, so it does not run
        // the default action.
        const int signal = sigtimedwait(&stopSignals, nullptr, &wait);
        if (signal > 0)
            return true;
        // EAGAIN means the time ran out with no stop signal pending.
        if (errno == EAGAIN)
            return false;
        // EINTR: another signal; wait the rest of the time again (rare, slightly long).
    }
}

bool SignalPending(const sigset_t& stopSignals) {
    // A zero wait only polls, catching a signal that arrived while a picture was being drawn.
    return SignalledWithin(stopSignals, 0);
}

long long NowMs() {
    using namespace std::chrono;
    // Wall-clock milliseconds since the epoch, so periods line up with clock minutes.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

bool AsksForWallpaper(const std::vector<std::string>& args) {
    // --wallpaper anywhere in the arguments selects this mode, which then rejects the render
    // mode's options.
    return std::find(args.begin(), args.end(), "--wallpaper") != args.end();
}

std::optional<TWallpaperOptions> ParseWallpaperOptions(const std::vector<std::string>& args,
                                                       std::string& error) {
    TWallpaperOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--wallpaper") {
            const auto v = value();
            if (!v)
                return std::nullopt;
            // A path ending in a slash, such as "out/", has an empty file name and is refused.
            if (v->empty() || std::filesystem::path(*v).filename().empty()) {
                error = "--wallpaper needs a file name";
                return std::nullopt;
            }
            options.file = *v;
        } else if (a == "--every") {
            const auto v = value();
            if (!v)
                return std::nullopt;
            const auto minutes = ParseMinutes(*v);
            if (!minutes) {
                error = "bad --every '" + *v + "': expected minutes from 0.05 to 1440";
                return std::nullopt;
            }
            options.everyMinutes = *minutes;
        } else if (a == "--size") {
            const auto v = value();
            if (!v)
                return std::nullopt;
            // Reuses the render mode's size rule, so a bad or out-of-range size sets the error.
            options.size = ParseFrameSize(*v);
            if (!options.size) {
                error = "bad --size '" + *v + "': expected WxH, each side 16..32768";
                return std::nullopt;
            }
        } else if (a == "--apply") {
            options.apply = true;
        } else {
            error = "'" + a + "' does not go with --wallpaper";
            return std::nullopt;
        }
    }
    return options;
}

// The callback writes to a temporary path that keeps the target's extension. commit is reached
// only when it returns true, and any exception is reported on stderr and turned into false.
bool ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<bool(const std::filesystem::path&)>& write) {
    try {
        // The temporary file keeps the target's extension, which tells image writers the format.
        platform::AtomicFileWriter writer(
            target, platform::AtomicFileOptions().withTemporarySuffix(target.extension().string()));
        if (!write(writer.temporaryPath()))
            return false;
        writer.commit();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zonara-render: %s\n", e.what());
        return false;
    }
}

long long MillisecondsToNextPicture(long long nowMs, double everyMinutes) {
    // The period is at least 1 ms. 0.05 minutes gives 3000 ms.
    const long long period = std::max(1LL, std::llround(everyMinutes * 60000.0));
    // Waits until the next multiple of the period since the epoch. With a 1-minute period at
    // 45,250 ms into a minute, this gives 60000 - 45250 = 14750. On an exact boundary it gives a
    // full period, never 0.
    return period - nowMs % period;
}

TDesktopSession CurrentDesktopSession() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    // Unset variables count as empty: any non-empty SWAYSOCK marks sway, and any non-empty DISPLAY
    // marks X.
    return {variable("XDG_CURRENT_DESKTOP"), !variable("SWAYSOCK").empty(),
            !variable("DISPLAY").empty()};
}

std::optional<TWallpaperSetter>
ChooseWallpaperSetter(const TDesktopSession& session,
                      const std::function<bool(const std::string&)>& installed) {
    // XDG_CURRENT_DESKTOP is lowered and searched for substrings, so "ubuntu:GNOME" counts as
    // gnome.
    std::string desktop = session.currentDesktop;
    std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto names = [&](const char* name) {
        return desktop.find(name) != std::string::npos;
    };
    // On sway no other desktop's setter is tried, even when none of the sway ones is installed.
    if (session.sway || names("sway")) {
        if (installed("swaymsg"))
            return TWallpaperSetter{"swaymsg",
                                    {{"swaymsg", "output", "*", "bg", "{FILE}", "fill"}}};
        if (installed("swaybg"))
            return TWallpaperSetter{"swaybg", {{"swaybg", "-m", "fill", "-i", "{FILE}"}}, true};
        return std::nullopt;
    }
    // Sets both picture-uri and picture-uri-dark, so the picture shows with the light and the dark
    // style.
    if ((names("gnome") || names("unity") || names("budgie")) && installed("gsettings"))
        return TWallpaperSetter{
            "gsettings",
            {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", "{URI}"},
             {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", "{URI}"}}};
    if (names("kde") && installed("plasma-apply-wallpaperimage"))
        return TWallpaperSetter{"plasma-apply-wallpaperimage",
                                {{"plasma-apply-wallpaperimage", "{FILE}"}}};
    // The X tools come last, and only when DISPLAY is set: feh first, then xwallpaper.
    if (session.x11) {
        if (installed("feh"))
            return TWallpaperSetter{"feh", {{"feh", "--no-fehbg", "--bg-fill", "{FILE}"}}};
        if (installed("xwallpaper"))
            return TWallpaperSetter{"xwallpaper", {{"xwallpaper", "--zoom", "{FILE}"}}};
    }
    return std::nullopt;
}

bool ProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    // Without PATH a fixed list of folders is searched.
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // Using <= also visits the piece after the final colon. Empty pieces, as from "::" or a
    // trailing colon, are skipped, and access with X_OK requires execute permission.
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && ::access((folder + "/" + name).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

int RunWallpaper(const TWallpaperOptions& options) {
    // Blocking must come first so that Qt's threads inherit the mask.
    const sigset_t stopSignals = BlockTerminationSignals();
    // A given size needs no desktop; measuring the desktop needs its display.
    if (options.size && std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without --size the size must come from a display, so a session with neither X nor Wayland
    // ends with status 2.
    if (!options.size && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "zonara-render: no desktop to take the size from; give --size WxH\n");
        return 2;
    }
    // argc and argv live until the function returns, as QGuiApplication keeps referring to them.
    int argc = 1;
    char name[] = "zonara-render";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const platform::TTranslations translations;

    // A --size frame counts as one monitor of the whole frame; a measured desktop uses the number
    // of screens.
    int monitorCount = 1;
    TMonitorSize size{0, 0};
    std::optional<TMonitorLayout> layout;
    if (options.size) {
        size = *options.size;
        const TMonitorSize whole[] = {size};
        layout = TMonitorLayout::SideBySide(whole);
    } else if (auto desktop = DesktopLayout()) {
        size = desktop->first;
        monitorCount = static_cast<int>(QGuiApplication::screens().size());
        layout = std::move(desktop->second);
    } else {
        std::fprintf(stderr, "zonara-render: the desktop reports no screen; give --size WxH\n");
        return 2;
    }

    try {
        TWallpaperRenderer renderer(size.width, size.height, std::move(*layout), monitorCount);
        TWallpaperApplier applier(
            options.apply ? ChooseWallpaperSetter(CurrentDesktopSession(), ProgramOnPath)
                          : std::nullopt);
        const std::filesystem::path file(options.file);
        // Creates missing parent folders once, before the first picture.
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        bool first = true;
        while (true) {
            const bool written =
                ReplaceFileAtomically(file, [&](const std::filesystem::path& temporary) {
                    return renderer.drawTo(temporary);
                });
            if (!written) {
                std::fprintf(stderr, "zonara-render: cannot write %s\n", options.file.c_str());
                // Only a failed first picture ends the run with 1; later failures are reported and
                // the loop keeps the last good file.
                if (first)
                    return 1;
            } else if (options.apply) {
                applier.apply(file);
            }
            first = false;
            // A stop signal, pending from the drawing or arriving during the wait, ends the loop
            // with status 0.
            if (SignalPending(stopSignals) ||
                SignalledWithin(stopSignals,
                                MillisecondsToNextPicture(NowMs(), options.everyMinutes)))
                return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zonara-render: %s\n", e.what());
        return 1;
    }
}

} // namespace zonara::cli
