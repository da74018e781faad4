/*
 * Builds the settings object: it derives the registry key names, picks font- and monitor-dependent
 * defaults through the injected environment, then overlays the stored tree. The constructor fixes
 * the order. Key names come first, because the first-run test looks for cRegBaseKey. The first-run
 * flag is set before InitializeSettings, which reads it. Defaults are filled before
 * LoadRegistrySettings, which only overwrites values it finds. Small helpers turn the IP lookup's
 * "latitude|longitude|address" answer into coordinates without depending on the process locale.
 */
#include "settings/ZRSettings.h"

#include "platform/Registry.h"
#include "platform/Translations.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zonara {

namespace {

// Prefix of every tree named in this file; the trailing backslash lets a tree name be appended
// directly.
constexpr std::string_view kVendorKey = "Software\\Kestrelworks\\";

// An unset callback counts as not installed, so an environment without fonts always gets each
// fallback.
bool isFontInstalled(const TSettingsEnvironment& env, const std::string& family) {
    return env.isFontInstalled && env.isFontInstalled(family);
}

// Returns the first candidate, in list order, that is installed; with none installed, or no
// callback, the fallback. Example: if only the second family is installed, the second one is
// returned.
std::string firstInstalledFont(const TSettingsEnvironment& env,
                               std::initializer_list<const char*> candidates,
                               const char* fallback) {
    for (const char* family : candidates) {
        if (isFontInstalled(env, family))
            return family;
    }
    return fallback;
}

// Always returns at least one part: "" gives {""}, "1|2|x" gives {"1","2","x"}, and "a|" ends with
// an empty part. When no separator is left, end is npos and substr clamps the count to the rest of
// the text.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Blank means a space or any character from tab through carriage return, the isspace set of the C
// locale, tested without calling the locale-dependent function.
std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) {
        return c == ' ' || (c >= '\t' && c <= '\r');
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A finite decimal number and nothing else, independent of the process locale.
std::optional<double> parseCoordinate(std::string_view text) {
    text = trimmed(text);
    // from_chars rejects a leading plus, so one is removed here; "++1" still fails.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, a parse error, trailing characters such as "45.5N", and the infinities
    // and NaN that from_chars also accepts.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

TSettings::TSettings(bool shareSettings, TSettingsEnvironment environment)
    : m_environment(std::move(environment)) {
    buildKeyNames(shareSettings);
    FCalendarTop = -1;
    FCalendarLeft = -1;
    FClocksTop.fill(-1);
    FClocksLeft.fill(-1);
    checkSettingsFile();
    // Computed before InitializeSettings, which chooses the first-run places and location from it.
    FFirstRun = !platform::RegKey::exists(platform::RegRoot::CurrentUser, cRegBaseKey);
    InitializeSettings();
    LoadRegistrySettings();
    // The load sets this after resetting the panel scale factors, so the wallpaper section is
    // written back at once.
    if (MasterScaleFactorChanged)
        SaveRegistrySettingsSection(cRegBaseKeyW);
}

void TSettings::checkSettingsFile() {
    const auto problem = platform::hiveProblem(platform::RegRoot::CurrentUser);
    if (!problem)
        return;
    // Kept so that saves are refused while it is set.
    FSettingsFileProblem = *problem;
    // Without a reporter the problem is only recorded.
    if (!m_environment.reportProblem)
        return;
    const std::string file = platform::hivePath(platform::RegRoot::CurrentUser).string();
    // %1 receives the file path and %2 the problem text.
    m_environment.reportProblem(platform::FillArgs(
        platform::TranslateText("ZRSettings",
                                "Your settings file\n%1\ncannot be read (%2).\n\nZonara runs "
                                "with the default settings and leaves that file as it is, so "
                                "changes made now are not saved. Make the file readable again, "
                                "or move it away, to keep your settings."),
        {file, *problem}));
}

// shareSettings changes only the base name; every section key is derived from it, and the six
// panel keys sit under the Wallpaper key.
void TSettings::buildKeyNames(bool shareSettings) {
    cRegBaseKey = std::string(kVendorKey) + (shareSettings ? "Zonara" : "Zonara ScreenSaver");
    cRegBaseKeyF = cRegBaseKey + "\\Forms";
    cRegBaseKeyG = cRegBaseKey + "\\General";
    cRegBaseKeyC = cRegBaseKey + "\\Calendar";
    cRegBaseKeyA = cRegBaseKey + "\\Alarms";
    cRegBaseKeyK = cRegBaseKey + "\\Clocks";
    cRegBaseKeyD = cRegBaseKey + "\\DayNightView";
    cRegBaseKeyI = cRegBaseKey + "\\Internet";
    cRegBaseKeyW = cRegBaseKey + "\\Wallpaper";
    cRegBaseKeyWM = cRegBaseKeyW + "\\World Map";
    cRegBaseKeyWC = cRegBaseKeyW + "\\Calendar";
    cRegBaseKeyWL = cRegBaseKeyW + "\\Moon";
    cRegBaseKeyWK = cRegBaseKeyW + "\\Clock";
    cRegBaseKeyWW = cRegBaseKeyW + "\\Weather";
    cRegBaseKeyWB = cRegBaseKeyW + "\\Corporate Branding";
    // The taskbar clock has one tree whichever settings tree is in use.
    cRegBaseKeyT = std::string(kVendorKey) + "Taskbar";
}

void TSettings::InitializeSettings() {
    initializeMasterScaleFactor();

    // Names read by the default expressions of the field tables.
    const std::string panelFont = firstInstalledFont(
        m_environment, {"Roboto Condensed", "Trebuchet MS", "Segoe UI"}, "Arial");
    // Falls back to the panel font, not to a candidate list of its own.
    const std::string clockFont = isFontInstalled(m_environment, "Roboto Condensed Light")
                                      ? std::string("Roboto Condensed Light")
                                      : panelFont;
    const std::string timeBoxFont = firstInstalledFont(
        m_environment, {"Roboto Condensed Light", "Segoe UI", "Tahoma"}, "Arial");
    // An unset callback counts as one monitor, so the map-on-one-monitor default stays false.
    const bool multiMonitor = m_environment.monitorCount && m_environment.monitorCount() > 1;

// Each table row becomes one assignment, and its default expression may read the locals above.
#define ZR_SET_DEFAULT(type, field, prop, valueName, def) F##field = def;
    ZR_FIELDS_ALL(ZR_SET_DEFAULT)
#undef ZR_SET_DEFAULT
#define ZR_SET_ARRAY_DEFAULT(type, count, field, prop, def) F##field.fill(def);
    ZR_ARRAYS_ALL(ZR_SET_ARRAY_DEFAULT)
#undef ZR_SET_ARRAY_DEFAULT
    FTaskbarMouseButton[0] = "left";
    FTaskbarMouseClick[0] = 2;
    FTaskbarMouseCommand[0] = 408;
    // This field is not in the tables, so it is reset here explicitly.
    FWeatherRefreshOnStartup = false;

    // All-zero slots: PlaceIdx 0 marks each one unused until the first run or the load fills it.
    PlacePosRec = {};
    if (FFirstRun) {
        constexpr std::array<int32_t, 4> kFirstRunPlaces = {1187, 725, 188, 769};
        for (size_t i = 0; i < PlacePosRec.size(); ++i)
            PlacePosRec[i].PlaceIdx = kFirstRunPlaces[i];
        // An unset callback keeps the table's 12-hour default.
        if (m_environment.localeUses24Hour)
            FShowTime24 = m_environment.localeUses24Hour();
        initializeFirstRunLocation();
    }
}

void TSettings::initializeFirstRunLocation() {
    if (!m_environment.locationFromIP)
        return;
    try {
        const std::vector<std::string> parts = splitAt(m_environment.locationFromIP(), '|');
        // Fewer than three parts, e.g. "45.5|-73.6" or "", leave the defaults untouched.
        if (parts.size() <= 2)
            return;
        const std::optional<double> latitude = parseCoordinate(parts[0]);
        const std::optional<double> longitude = parseCoordinate(parts[1]);
        if (!latitude || !longitude)
            return;
        FLatitude = *latitude;
        FLongitude = *longitude;
        // Reached only when both coordinates parsed, so the position is never half updated. An
        // address containing '|' is cut at that character, since only the third part is kept.
        FGeoCodeAddress = parts[2];
    } catch (...) {
        // No network or no answer: the first run simply keeps the default position.
    }
}

std::string TSettings::GetWeatherIconSetFile() const {
    // 1, 7 and above, and negatives all fall to the default case, so the table default 1 yields
    // "Images.Weather.Colour2".
    switch (FWeatherIconSet) {
    case 0:
        return "Images.Weather.Colour";
    case 2:
        return "Images.Weather.Gray";
    case 3:
        return "Images.Weather.Flat";
    case 4:
        return "Images.Weather.B&W";
    case 5:
        return "Images.Weather.V5";
    case 6:
        return "Images.Weather.Simple";
    default:
        return "Images.Weather.Colour2";
    }
}

} // namespace zonara
