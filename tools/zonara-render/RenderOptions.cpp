/*
 * Parses the zonara-render command line into TRenderOptions, checking each value as it is read and
 * the combination at the end. ParseRenderOptions walks the arguments once and hands each option's
 * value to a local parser: ParseNumber, ParseSize, ParseMonitors, ParseUtcInstant or
 * ParseSettingOverride. The first bad argument stops parsing, leaving a one-line message in error.
 * After the loop, --size and an -o path ending in .png or .bmp are required, and a --monitors list
 * must exactly fill the frame. ParseFrameSize and WritesBmp give other callers the same size and
 * extension rules, and kRenderUsage is the text shown for --help.
 */
#include "tools/zonara-render/RenderOptions.h"

#include "platform/DateTime.h"
#include "platform/Registry.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

namespace zonara::cli {

// The side limits named here are kMinSide and kMaxSide below, and the --at form is the one
// ParseUtcInstant accepts.
const char* const kRenderUsage =
    "Usage: zonara-render --size WxH [--monitors WxH,WxH,...] [--at YYYY-MM-DDTHH:MM[:SS]Z]\n"
    "                     [--set \"Section\\Name=value\" ...] [--preview] [--clouds FILE]\n"
    "                     -o FILE.png|FILE.bmp\n"
    "Renders one saver frame as the screen saver composes it at a minute (map with its time\n"
    "panels, calendar, weather, sun and moon information and clock) with the current user's\n"
    "settings, the shipped data and the computer's time zone. The settings are only read: a\n"
    "user without settings gets the defaults, and nothing is written. The weather comes from\n"
    "the cache files of the data folder as they are; nothing is downloaded, and without a\n"
    "cache the panel shows its no-data box.\n"
    "  --size WxH          frame size in pixels, each side 16..32768\n"
    "  --monitors LIST     the monitors standing side by side, left to right, as WxH sizes\n"
    "                      separated by commas; their widths add up to the frame's width and\n"
    "                      the tallest is as high as the frame (shorter ones stand on the\n"
    "                      bottom edge). With \"map on one monitor\" in the settings the map\n"
    "                      goes to the chosen monitor (or to each with \"All\"). Default: one\n"
    "                      monitor of the frame's size\n"
    "  --at INSTANT        UTC instant to draw, e.g. 2026-06-21T12:00:00Z (default: now)\n"
    "  --set SETTING       try a setting for this render only, as \"Section\\Name=value\"\n"
    "                      with the key below the product's settings key and the value in\n"
    "                      the hive's syntax: dword:0000000a, \"text\" or hex:01,02,...\n"
    "                      e.g. --set \"Wallpaper\\Paint Calendar=dword:00000001\"; repeatable\n"
    "  --preview           draw as the small preview: the map over the whole frame, without\n"
    "                      clouds over the day side, sun, moon or time panels\n"
    "  --clouds FILE       cloud image (JPEG) instead of Clouds.jpg of the data folder\n"
    "  -o FILE             output; the format follows the extension (.png or .bmp)\n"
    "  --help              this text\n"
    "Exit status: 0 written, 1 rendering or writing failed, 2 bad arguments.\n"
    "\n"
    "Live wallpaper: zonara-render --wallpaper FILE [--every MINUTES] [--size WxH] [--apply]\n"
    "  draws the picture of the current minute to FILE now and then every minute (or every\n"
    "  MINUTES, 0.05 to 1440) until SIGTERM or SIGINT; each picture replaces FILE in one\n"
    "  step, as JPEG, BMP or PNG by its extension. The size is the desktop's unless --size\n"
    "  gives one. --apply hands each picture\n"
    "  to the desktop (gsettings on GNOME, plasma-apply-wallpaperimage on KDE Plasma,\n"
    "  swaymsg or swaybg on sway, feh or xwallpaper on X).\n";

namespace {

// Inclusive bounds for each side, checked in ParseSize: "16x16" and "32768x32768" pass, "15x100"
// fails.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 32768;

// Digits only (no sign, no blanks), at most 9 of them.
std::optional<int> ParseNumber(std::string_view text) {
    // With at most 9 digits the value stays below 1,000,000,000, so the int accumulation below
    // cannot overflow. Leading zeros are accepted ("0042" gives 42), while "", "-5" and " 7" give
    // nullopt.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    int n = 0;
    for (char c : text)
        n = n * 10 + (c - '0');
    return n;
}

// Splits at the first lowercase 'x' only. "800x600" gives 800 and 600, "800X600" has no separator,
// and "8x6x4" fails because "6x4" is not all digits.
std::optional<TMonitorSize> ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto w = ParseNumber(text.substr(0, x));
    const auto h = ParseNumber(text.substr(x + 1));
    if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide)
        return std::nullopt;
    return TMonitorSize{*w, *h};
}

// Reads comma-separated sizes from left to right; substr(0, npos) takes the rest, so the last
// piece needs no comma. Any bad piece rejects the whole list, including the empty piece of
// "800x600," or ",800x600". "1920x1080,1280x1024" gives two monitors.
std::optional<std::vector<TMonitorSize>> ParseMonitors(std::string_view text) {
    std::vector<TMonitorSize> monitors;
    while (true) {
        const size_t comma = text.find(',');
        const auto size = ParseSize(text.substr(0, comma));
        if (!size)
            return std::nullopt;
        monitors.push_back(*size);
        if (comma == std::string_view::npos)
            return monitors;
        text.remove_prefix(comma + 1);
    }
}

// "png", "bmp" or "" for a path without one of them as its extension.
std::string ImageExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // The last dot counts only after the last slash and not as the first character of the file
    // name. So ".png", "dir/.png" and "a.b/c" have no extension, and "shot.PNG" gives "png" after
    // lowering.
    if (dot == std::string::npos || dot == 0 || (slash != std::string::npos && dot <= slash + 1))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "png" || ext == "bmp" ? ext : std::string();
}

bool HasImageExtension(const std::string& path) {
    return !ImageExtension(path).empty();
}

std::string Describe(const TMonitorSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Empty when the monitors fill the frame exactly.
std::string CheckMonitorsFillFrame(const TRenderOptions& o) {
    int width = 0, height = 0;
    for (const TMonitorSize& m : o.monitors) {
        width += m.width;
        height = std::max(height, m.height);
    }
    if (width == o.width && height == o.height)
        return {};
    return "--monitors add up to " + std::to_string(width) + "x" + std::to_string(height) +
           ", not the --size " + Describe({o.width, o.height});
}

} // namespace

// Only a trailing 'Z' is stripped, so the remaining text must be 16 characters (no seconds) or 19.
// The separators are checked by position before any digit is read.
std::optional<double> ParseUtcInstant(const std::string& text) {
    // YYYY-MM-DDTHH:MM, then :SS and Z, each optional.
    std::string_view t = text;
    if (!t.empty() && t.back() == 'Z')
        t.remove_suffix(1);
    if (t.size() != 16 && t.size() != 19)
        return std::nullopt;
    if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
        (t.size() == 19 && t[16] != ':'))
        return std::nullopt;
    const auto y = ParseNumber(t.substr(0, 4));
    const auto mo = ParseNumber(t.substr(5, 2));
    const auto d = ParseNumber(t.substr(8, 2));
    const auto h = ParseNumber(t.substr(11, 2));
    const auto mi = ParseNumber(t.substr(14, 2));
    const auto s = t.size() == 19 ? ParseNumber(t.substr(17, 2)) : std::optional<int>(0);
    // Hours must be 0..23, minutes and seconds 0..59, so ":60" is refused. "2026-06-21T12:00Z" is
    // read as 12:00:00.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    using namespace std::chrono;
    // year_month_day::ok rejects impossible dates such as month 13 or February 30 before TUtcTime
    // sees them; the year, being four digits, is always 0..9999.
    const year_month_day date{year{*y}, month{unsigned(*mo)}, day{unsigned(*d)}};
    if (!date.ok())
        return std::nullopt;
    return TUtcTime::FromCivil(
               {.year = *y, .month = *mo, .day = *d, .hour = *h, .minute = *mi, .second = *s})
        .Serial();
}

// The text is split at the first '=', so the value may contain '=' but the key and name may not.
std::optional<TSettingOverride> ParseSettingOverride(const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    const std::string path = text.substr(0, equals);
    const size_t slash = path.rfind('\\');
    // A backslash at position 0 would leave an empty key, and one at the end an empty name.
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size())
        return std::nullopt;
    TSettingOverride o{path.substr(0, slash), path.substr(slash + 1), text.substr(equals + 1)};
    // An empty key segment ("A\\\\B") or a leading backslash is refused. The value must parse with
    // platform::parseValueText, the same function LoadSettingsSnapshot uses when it writes the
    // override.
    if (o.key.front() == '\\' || o.key.find("\\\\") != std::string::npos ||
        !platform::parseValueText(o.value))
        return std::nullopt;
    return o;
}

// Matching is case-insensitive, so "out.BMP" is a BMP; any other name is treated as not BMP.
bool WritesBmp(const std::string& output) {
    return ImageExtension(output) == "bmp";
}

// Same rule as --size in ParseRenderOptions, for callers outside this file such as the wallpaper
// mode's --size.
std::optional<TMonitorSize> ParseFrameSize(std::string_view text) {
    return ParseSize(text);
}

std::optional<TRenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                 std::string& error) {
    TRenderOptions o;
    // --help anywhere answers with the usage, whatever else is wrong.
    if (std::find_if(args.begin(), args.end(), [](const std::string& a) {
            return a == "--help" || a == "-h";
        }) != args.end()) {
        o.help = true;
        return o;
    }
    bool haveSize = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the option's value by advancing i, so the loop skips it. At the end of the list
        // it sets error instead and returns nullptr: a lone "--size" gives "--size needs a value".
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // A repeated --size, --monitors, --at, --clouds or -o replaces the earlier value, while
        // --set accumulates in order.
        if (a == "--size") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            const auto size = ParseSize(*v);
            if (!size) {
                error = "bad --size '" + *v + "': expected WxH, each side 16..32768";
                return std::nullopt;
            }
            o.width = size->width;
            o.height = size->height;
            // width and height start at 0, so this flag, not their values, records that --size was
            // given.
            haveSize = true;
        } else if (a == "--monitors") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            const auto monitors = ParseMonitors(*v);
            if (!monitors) {
                error =
                    "bad --monitors '" + *v + "': expected WxH,WxH,... with each side 16..32768";
                return std::nullopt;
            }
            o.monitors = *monitors;
        } else if (a == "--at") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            o.at = ParseUtcInstant(*v);
            if (!o.at) {
                error = "bad --at '" + *v + "': expected YYYY-MM-DDTHH:MM[:SS]Z";
                return std::nullopt;
            }
        } else if (a == "--set") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            const auto setting = ParseSettingOverride(*v);
            if (!setting) {
                error = "bad --set '" + *v +
                        "': expected \"Section\\Name=value\" with dword:XXXXXXXX, \"text\" or "
                        "hex:XX,XX,...";
                return std::nullopt;
            }
            o.overrides.push_back(*setting);
        } else if (a == "--preview") {
            o.preview = true;
        } else if (a == "--clouds") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            o.clouds = *v;
        } else if (a == "-o") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            o.output = *v;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    if (!haveSize) {
        error = "--size is required";
        return std::nullopt;
    }
    // Nothing checks whether the output folder exists; only the name's extension is tested here.
    if (o.output.empty() || !HasImageExtension(o.output)) {
        error = "-o FILE.png or FILE.bmp is required";
        return std::nullopt;
    }
    // The monitor check runs after the loop because --monitors may come before --size. An empty
    // message from CheckMonitorsFillFrame means the list fits.
    if (!o.monitors.empty()) {
        error = CheckMonitorsFillFrame(o);
        if (!error.empty())
            return std::nullopt;
    }
    return o;
}

} // namespace zonara::cli
