#pragma once
// TSettings: every option of the program, its defaults and its registry store.
//
// The object is created once by the window that needs it (saver window or preferences
// dialog) and owned by it; other code gets it by reference. The constructor fills the
// defaults, overlays the current user's registry tree and runs the load-time migrations:
//   * a stored "MasterScaleFactor" other than 1.0 resets every panel scale factor to 1.0
//     and rewrites the wallpaper section;
//   * a weather section without a usable provider, or with the retired AccuWeather one,
//     switches to Tomorrow.io with the Montréal location, turns the weather panel off and
//     deletes the old "WeatherCache*" files of the user data folder;
//   * "Update Interval" is capped at 10, "Weather Update Interval" raised to 30;
//   * on the first run (no base key) the four time-panel slots get default places, the
//     home position comes from an IP lookup, and the complete tree is written.
// A missing key or value keeps the default; so does a value of the wrong registry type or
// size (a Double must be 8 bytes, a PlacePosRec 24) or an out-of-range provider number.
// A settings file that exists but cannot be read is never written over: the object runs
// with the first-run defaults in memory (saves do nothing) and hands a message naming the
// file to the environment's reportProblem. Otherwise nothing here shows a message; a
// secret that the library cannot encipher is not written (never stored in the clear) and
// a line on stderr says so.
//
// Fields are public and named as the rest of the program refers to them (FMapCenterIdx);
// each has accessors named after it without the F (MapCenterIdx(), SetMapCenterIdx()).
// Texts are UTF-8.

#include "settings/ZRSettingsFields.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zonara {

// 0x00BBGGRR; top byte 0xFF: system colour index; 0x1FFFFFFF: no colour.
using TColor = uint32_t;

enum TWeatherAPI : uint8_t {
    waTheWeatherChannel = 0,
    waAccuWeather = 1,
    waOpenWeatherMap = 2,
    waTheWeatherCompany = 3,
    waTomorrowIo = 4,
};

enum TWeatherAPIAWVersion : uint8_t {
    awvForecastFox = 0,
    awvSamsung = 1,
};

// One time-panel slot; stored as 24 little-endian bytes in this order.
struct TPlacePosRec {
    int32_t PlaceIdx = 0; // 1-based place index; 0 or beyond the list: slot unused
    int32_t Corner = 0;   // relocation state; below 1: moved by the offsets
    double OffLat = 0.0;  // degrees
    double OffLon = 0.0;  // degrees
    bool operator==(const TPlacePosRec&) const = default;
};

// What the settings object asks of the machine; tests replace it. An empty function
// counts as: no font installed, one monitor, no location.
struct TSettingsEnvironment {
    // Whether a font family of exactly this name (case-insensitive) is installed.
    std::function<bool(const std::string& family)> isFontInstalled;
    // Number of monitors.
    std::function<int()> monitorCount;
    // First-run IP lookup: "latitude|longitude|address" or "". May throw; any failure
    // keeps the defaults. The preferences dialog historically had no lookup of its own and
    // may leave this empty.
    std::function<std::string()> locationFromIP;
    // A problem the user should hear of (the text names the file). The registry layer has
    // already said so on stderr.
    std::function<void(const std::string& text)> reportProblem;
    // Whether the user's locale writes times on the 24-hour clock: the first run's choice for
    // FShowTime24. Empty keeps the 12-hour default.
    std::function<bool()> localeUses24Hour;

    // The real machine: QFontDatabase and the screens of a running QGuiApplication, else
    // fontconfig and one monitor; GetLocationFromIP for the caller's own address; problems
    // in a warning box that closes itself when a widget application runs.
    static TSettingsEnvironment System();
};

class TSettings {
public:
    // shareSettings: use the desktop edition's tree "Software\Kestrelworks\Zonara" instead
    // of the saver's own "Software\Kestrelworks\Zonara ScreenSaver".
    explicit TSettings(bool shareSettings,
                       TSettingsEnvironment environment = TSettingsEnvironment::System());

    // Fills every field with its default; on the first run also the default places and
    // the home position from the IP lookup.
    void InitializeSettings();
    // Overlays the registry tree and runs the migrations (see above).
    void LoadRegistrySettings();
    // Writes the section whose key name equals sectionKey exactly (one of the cRegBaseKey*
    // fields); the wallpaper key writes the wallpaper key and its six subkeys. A key that
    // cannot be created is skipped silently. Writing the weather key first raises
    // FWeatherUpdateInterval to 30.
    void SaveRegistrySettingsSection(const std::string& sectionKey);
    // Every section: Forms, General, Calendar, DayNightView, Alarms, Clocks, Taskbar,
    // Internet, Wallpaper (with its subkeys).
    void SaveRegistrySettingsAll();
    // Name of the weather icon folder (in the common data folder) for FWeatherIconSet.
    std::string GetWeatherIconSetFile() const;

    // Status
    bool MasterScaleFactorChanged = false; // stored master factor differed from the base
    bool FFirstRun = false;                // the base key did not exist at creation
    bool FirstRun() const { return FFirstRun; }
    // Why the settings file exists but could not be read; empty when it could. While set,
    // nothing is saved.
    std::string FSettingsFileProblem;

    // Registry keys (current user)
    std::string cRegBaseKey;
    std::string cRegBaseKeyF, cRegBaseKeyG, cRegBaseKeyC, cRegBaseKeyA, cRegBaseKeyK;
    std::string cRegBaseKeyT, cRegBaseKeyI, cRegBaseKeyD;
    std::string cRegBaseKeyW, cRegBaseKeyWM, cRegBaseKeyWC, cRegBaseKeyWL, cRegBaseKeyWK;
    std::string cRegBaseKeyWW, cRegBaseKeyWB;

    // Not stored
    double FBaseScaleFactor = 1.0;
    bool FWeatherRefreshOnStartup = false;
    double BaseScaleFactor() const { return FBaseScaleFactor; }
    void SetBaseScaleFactor(double v) { FBaseScaleFactor = v; }
    bool WeatherRefreshOnStartup() const { return FWeatherRefreshOnStartup; }
    void SetWeatherRefreshOnStartup(bool v) { FWeatherRefreshOnStartup = v; }

    // The four time-panel slots.
    std::array<TPlacePosRec, 4> PlacePosRec{};

#define ZR_DECLARE_FIELD(type, field, prop, valueName, def)                                        \
    type F##field{};                                                                               \
    type prop() const {                                                                            \
        return F##field;                                                                           \
    }                                                                                              \
    void Set##prop(const type& v) {                                                                \
        F##field = v;                                                                              \
    }
    ZR_FIELDS_ALL(ZR_DECLARE_FIELD)
#undef ZR_DECLARE_FIELD

#define ZR_DECLARE_ARRAY(type, count, field, prop, def)                                            \
    std::array<type, count> F##field{};                                                            \
    type prop(size_t i) const {                                                                    \
        return F##field.at(i);                                                                     \
    }                                                                                              \
    void Set##prop(size_t i, const type& v) {                                                      \
        F##field.at(i) = v;                                                                        \
    }
    ZR_ARRAYS_ALL(ZR_DECLARE_ARRAY)
#undef ZR_DECLARE_ARRAY

private:
    void buildKeyNames(bool shareSettings);
    void initializeMasterScaleFactor();
    void initializeFirstRunLocation();
    void migrateWeatherProvider();
    void checkSettingsFile();

    TSettingsEnvironment m_environment;
};

} // namespace zonara
