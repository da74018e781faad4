#include "tools/zonara-render/RenderOptions.h"

#include <chrono>
#include <cstdio>

namespace zonara::cli {

const char* const kRenderUsage =
    "Usage: zonara-render --size WxH [--at YYYY-MM-DDTHH:MM[:SS]Z] [--preview] [--clouds FILE]\n"
    "                     -o FILE.png|FILE.bmp\n"
    "Renders the map layer of one saver frame with the current user's settings and the\n"
    "shipped data.\n"
    "  --size WxH      frame size in pixels, each side 16..32768\n"
    "  --at INSTANT    UTC instant to draw (default: now)\n"
    "  --preview       draw as the small preview: no clouds over the day side, no sun,\n"
    "                  moon or time panels\n"
    "  --clouds FILE   cloud image (JPEG) instead of Clouds.jpg of the data folder\n"
    "  -o FILE         output; the format follows the extension (.png or .bmp)\n"
    "  --help          this text\n";

namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x')
        return false;
    return w >= 16 && h >= 16 && w <= 32768 && h <= 32768;
}

bool HasImageExtension(const std::string& path) {
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        return path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".png") || ends(".bmp") || ends(".PNG") || ends(".BMP");
}

} // namespace

std::optional<double> ParseUtcInstant(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, n = 0;
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &n);
    if (fields != 5)
        return std::nullopt;
    size_t pos = size_t(n);
    if (pos < text.size() && text[pos] == ':') {
        int m = 0;
        if (std::sscanf(text.c_str() + pos, ":%2d%n", &s, &m) != 1)
            return std::nullopt;
        pos += size_t(m);
    }
    if (pos < text.size() && text[pos] == 'Z')
        ++pos;
    if (pos != text.size() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    if (!date.ok())
        return std::nullopt;
    const auto days = (sys_days{date} - sys_days{year{1899} / 12 / 30}).count();
    return double(days) + (h * 3600 + mi * 60 + s) / 86400.0;
}

std::optional<TRenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                 std::string& error) {
    TRenderOptions o;
    bool haveSize = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        } else if (a == "--size") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            if (!ParseSize(*v, o.width, o.height)) {
                error = "bad --size '" + *v + "': expected WxH, each side 16..32768";
                return std::nullopt;
            }
            haveSize = true;
        } else if (a == "--at") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            o.at = ParseUtcInstant(*v);
            if (!o.at) {
                error = "bad --at '" + *v + "': expected YYYY-MM-DDTHH:MM[:SS]Z";
                return std::nullopt;
            }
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
    if (o.output.empty() || !HasImageExtension(o.output)) {
        error = "-o FILE.png or FILE.bmp is required";
        return std::nullopt;
    }
    return o;
}

} // namespace zonara::cli
