#pragma once
// Command line of zonara-render.

#include "render/PanelPlacement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::cli {

// One "--set Section\Name=value": the key below the product's settings key, the value name
// and the value in the hive's text syntax.
struct TSettingOverride {
    std::string key;   // "Wallpaper" or "Wallpaper\Calendar"
    std::string name;  // "Paint Calendar"
    std::string value; // "dword:00000001", "\"Roboto\"", "hex:..."
    bool operator==(const TSettingOverride&) const = default;
};

struct TRenderOptions {
    int width = 0, height = 0;
    // Monitors left to right; their widths add up to width and the tallest is height. Empty:
    // one monitor of the frame's size.
    std::vector<TMonitorSize> monitors;
    std::optional<double> at; // UTC date-time value; none: now
    bool preview = false;
    std::string clouds;
    std::string output;
    std::vector<TSettingOverride> overrides; // in command-line order; later ones win
    bool help = false;
};

// Parses the arguments (without the program name). On a bad argument returns nullopt and
// sets error to a one-line message.
std::optional<TRenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                 std::string& error);
// "Section\Name=value" split at the last backslash before the first "="; nullopt when the
// key, the name or a readable value is missing.
std::optional<TSettingOverride> ParseSettingOverride(const std::string& text);
// "WxH" with each side 16..32768; nullopt otherwise.
std::optional<TMonitorSize> ParseFrameSize(std::string_view text);
// True when the output path asks for a BMP file (written straight from the frame's rows).
bool WritesBmp(const std::string& output);
// "2026-06-21T12:00:00Z" (seconds and Z optional) as a date-time value; nullopt when malformed.
std::optional<double> ParseUtcInstant(const std::string& text);

extern const char* const kRenderUsage;

} // namespace zonara::cli
