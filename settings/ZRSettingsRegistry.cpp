// The registry store of TSettings: value map, loading, saving and the load-time migrations.

#include "platform/Registry.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"
#include "settings/ZRSettings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace zonara {

namespace {

using platform::RegKey;
using platform::RegRoot;

// Each section names one registry key through sectionKey and one group of values through
// visitSection, so both switches must cover every enumerator.
enum class Section {
    Forms,
    General,
    Calendar,
    Alarms,
    Clocks,
    DayNightView,
    Internet,
    Taskbar,
    Wallpaper,
    WorldMap,
    CalendarPanel,
    Moon,
    Clock,
    Weather,
    Branding,
};

// Every section is loaded on its own here, including the six wallpaper parts, which kSaveOrder
// reaches only through Section::Wallpaper; Weather comes after Wallpaper, so its clamps and
// migration run once both keys have been read.
constexpr std::array kLoadOrder = {
    Section::Forms,     Section::General,  Section::Calendar,      Section::Alarms,
    Section::Clocks,    Section::Taskbar,  Section::Internet,      Section::DayNightView,
    Section::Wallpaper, Section::WorldMap, Section::CalendarPanel, Section::Moon,
    Section::Clock,     Section::Weather,  Section::Branding,
};

// The sections a key name can select, in the order SaveRegistrySettingsAll writes them.
constexpr std::array kSaveOrder = {
    Section::Forms,  Section::General, Section::Calendar, Section::DayNightView, Section::Alarms,
    Section::Clocks, Section::Taskbar, Section::Internet, Section::Wallpaper,
};

// What the wallpaper key name writes.
constexpr std::array kWallpaperGroup = {
    Section::Wallpaper, Section::WorldMap, Section::CalendarPanel, Section::Moon,
    Section::Clock,     Section::Weather,  Section::Branding,
};

// Values kept at their defaults after a master scale factor change.
constexpr std::array<std::string_view, 11> kScaleFactorValues = {
    "TimePanelsScaleFactor",   "WeatherScaleFactor",    "CalendarScaleFactor",
    "MoonScaleFactor",         "ClockScaleFactor",      "MasterScaleFactor",
    "TimePanels Scale Factor", "Calendar Scale Factor", "Moon Info Scale Factor",
    "Clock Scale Factor",      "Weather Scale Factor",
};

// String values with these names go through NetDecryptString when loaded and through writeSecret
// when saved; the match is exact and case-sensitive.
constexpr std::array<std::string_view, 2> kSecretValues = {"ProxyPassword", "Weather API Key"};

// A linear search with exact, case-sensitive comparison; a name that differs only in case or
// spacing is not found.
template <size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// ---- registry types of the field types ---------------------------------------------------

constexpr size_t kDoubleSize = 8;
// Two 4-byte integers (PlaceIdx, Corner) followed by two 8-byte doubles (OffLat, OffLon): 4 + 4 +
// 8 + 8 = 24.
constexpr size_t kPlacePosRecSize = 24;

// Byte i lands at bit 8*i whatever the host byte order is, e.g. {0x34, 0x12} with count 2 gives
// 0x1234; count must not exceed 8, or the shift overflows the 64-bit value.
uint64_t loadLittleEndian(const uint8_t* bytes, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= uint64_t(bytes[i]) << (8 * i);
    return value;
}

// The inverse of loadLittleEndian: the low count bytes go out lowest first, and any higher bits of
// value are dropped.
void storeLittleEndian(uint64_t value, uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
}

// The eight stored bytes are put back together as a 64-bit pattern and reinterpreted bit for bit,
// so a double round-trips exactly.
double doubleFromBytes(const uint8_t* bytes) {
    return std::bit_cast<double>(loadLittleEndian(bytes, kDoubleSize));
}

void doubleToBytes(double value, uint8_t* bytes) {
    storeLittleEndian(std::bit_cast<uint64_t>(value), bytes, kDoubleSize);
}

// Each readField returns false, leaving the field alone, when the value is missing or has
// the wrong type, size or range.
bool readField(const RegKey& key, std::string_view name, int32_t& field) {
    // readDWord yields an empty optional for a missing or wrongly typed value, and the field then
    // keeps its current value.
    const auto value = key.readDWord(name);
    if (value)
        field = *value;
    return value.has_value();
}

bool readField(const RegKey& key, std::string_view name, TColor& field) {
    const auto value = key.readDWord(name);
    if (value)
        field = static_cast<TColor>(*value);
    return value.has_value();
}

bool readField(const RegKey& key, std::string_view name, bool& field) {
    const auto value = key.readDWord(name);
    // Any nonzero DWORD reads as true, not just 1.
    if (value)
        field = *value != 0;
    return value.has_value();
}

bool readField(const RegKey& key, std::string_view name, std::string& field) {
    auto value = key.readString(name);
    if (value)
        field = std::move(*value);
    return value.has_value();
}

bool readField(const RegKey& key, std::string_view name, double& field) {
    const auto bytes = key.readBinary(name);
    // Doubles are kept as 8-byte binary values; a binary value of any other length is rejected
    // instead of being partly read.
    if (!bytes || bytes->size() != kDoubleSize)
        return false;
    field = doubleFromBytes(bytes->data());
    return true;
}

// The value goes through double, so a long double field never gains more precision than double
// holds.
bool readField(const RegKey& key, std::string_view name, long double& field) {
    double value = 0.0;
    if (!readField(key, name, value))
        return false;
    field = value;
    return true;
}

// Accepts stored values from 0 through last inclusive; a negative or larger number leaves the
// field unchanged and returns false.
template <class Enum>
bool readEnumField(const RegKey& key, std::string_view name, Enum& field, Enum last) {
    const auto value = key.readDWord(name);
    if (!value || *value < 0 || *value > int32_t(last))
        return false;
    field = static_cast<Enum>(*value);
    return true;
}

bool readField(const RegKey& key, std::string_view name, TWeatherAPI& field) {
    // waTomorrowIo is the highest TWeatherAPI value this store accepts.
    return readEnumField(key, name, field, waTomorrowIo);
}

bool readField(const RegKey& key, std::string_view name, TWeatherAPIAWVersion& field) {
    return readEnumField(key, name, field, awvSamsung);
}

bool readField(const RegKey& key, std::string_view name, TPlacePosRec& field) {
    const auto bytes = key.readBinary(name);
    // An exact length of 24 is required; a shorter or longer blob is ignored as a whole.
    if (!bytes || bytes->size() != kPlacePosRecSize)
        return false;
    const uint8_t* data = bytes->data();
    // Casting the 32-bit pattern to int32_t brings back negative values that writeField stored as
    // two's complement.
    field.PlaceIdx = static_cast<int32_t>(loadLittleEndian(data, 4));
    field.Corner = static_cast<int32_t>(loadLittleEndian(data + 4, 4));
    field.OffLat = doubleFromBytes(data + 8);
    field.OffLon = doubleFromBytes(data + 16);
    return true;
}

void writeField(RegKey& key, std::string_view name, int32_t field) {
    key.writeDWord(name, field);
}

void writeField(RegKey& key, std::string_view name, TColor field) {
    key.writeDWord(name, static_cast<int32_t>(field));
}

// Written as exactly 1 or 0, although loading accepts any nonzero value as true.
void writeField(RegKey& key, std::string_view name, bool field) {
    key.writeDWord(name, field ? 1 : 0);
}

void writeField(RegKey& key, std::string_view name, const std::string& field) {
    key.writeString(name, field);
}

void writeField(RegKey& key, std::string_view name, double field) {
    std::array<uint8_t, kDoubleSize> bytes{};
    doubleToBytes(field, bytes.data());
    key.writeBinary(name, bytes);
}

// Narrowed to double to match the 8-byte format readField expects.
void writeField(RegKey& key, std::string_view name, long double field) {
    writeField(key, name, static_cast<double>(field));
}

void writeField(RegKey& key, std::string_view name, TWeatherAPI field) {
    key.writeDWord(name, field);
}

void writeField(RegKey& key, std::string_view name, TWeatherAPIAWVersion field) {
    key.writeDWord(name, field);
}

// Same layout as the reading overload, so a value written here reads back unchanged.
void writeField(RegKey& key, std::string_view name, const TPlacePosRec& field) {
    std::array<uint8_t, kPlacePosRecSize> bytes{};
    storeLittleEndian(static_cast<uint32_t>(field.PlaceIdx), bytes.data(), 4);
    storeLittleEndian(static_cast<uint32_t>(field.Corner), bytes.data() + 4, 4);
    doubleToBytes(field.OffLat, bytes.data() + 8);
    doubleToBytes(field.OffLon, bytes.data() + 16);
    key.writeBinary(name, bytes);
}

// A failed encipherment comes back as the unchanged text; such a secret is not written at
// all rather than stored in the clear.
void writeSecret(RegKey& key, std::string_view name, const std::string& plain) {
    // An empty secret is always written, because an unchanged empty string cannot be told apart
    // from a failure.
    const std::string stored = NetEncryptString(plain);
    if (!plain.empty() && stored == plain) {
        std::fprintf(stderr, "Zonara: \"%.*s\" could not be enciphered and was not saved\n",
                     int(name.size()), name.data());
        return;
    }
    key.writeString(name, stored);
}

// ---- the value map ------------------------------------------------------------------------

std::string indexedName(std::string_view prefix, size_t number) {
    // No padding: "Time" and 3 give "Time3", and 12 gives "Time12".
    return std::string(prefix) + std::to_string(number);
}

// Always two digits: "PlacePosRec" and 7 give "PlacePosRec07"; only the last two decimal digits of
// number are used.
std::string twoDigitName(std::string_view prefix, size_t number) {
    std::string name(prefix);
    name += char('0' + number / 10 % 10);
    name += char('0' + number % 10);
    return name;
}

// Values "<prefix><first>", "<prefix><first + 1>", ... for the elements of an array.
template <class Array, class Visit>
void visitArray(Visit& visit, std::string_view prefix, Array& values, size_t first) {
    // Element i is named with i + first, so with first = 1 element 0 becomes "Mouse Button1".
    for (size_t i = 0; i < values.size(); ++i)
        visit(std::string_view(indexedName(prefix, i + first)), values[i]);
}

// Calls visit(valueName, field) for every value of a section, in writing order.
// S is TSettings or const TSettings.
template <class S, class Visit> void visitSection(Section section, S& s, Visit&& visit) {
// Each ZR_FIELDS_* list invokes this once per entry; only the field and the value name are used
// here, and the type, property and default columns are ignored.
#define ZR_VISIT(type, field, prop, valueName, def) visit(std::string_view(valueName), s.F##field);
    switch (section) {
    case Section::Forms:
        ZR_FIELDS_FORMS(ZR_VISIT)
        for (size_t i = 0; i < s.FClocksTop.size(); ++i) {
            visit(std::string_view(indexedName("Clocks Top", i)), s.FClocksTop[i]);
            visit(std::string_view(indexedName("Clocks Left", i)), s.FClocksLeft[i]);
        }
        break;
    case Section::General:
        ZR_FIELDS_GENERAL(ZR_VISIT)
        break;
    case Section::Calendar:
        ZR_FIELDS_CALENDAR(ZR_VISIT)
        break;
    case Section::Alarms:
        // The arrays are numbered from 0 and written one array after another, not alarm by alarm.
        visitArray(visit, "Time", s.FAlarmTime, 0);
        visitArray(visit, "Flags", s.FAlarmFlags, 0);
        visitArray(visit, "Message", s.FAlarmMessage, 0);
        visitArray(visit, "WavFile", s.FAlarmWavFile, 0);
        visitArray(visit, "ExeFile", s.FAlarmExeFile, 0);
        visitArray(visit, "ExePath", s.FAlarmExePath, 0);
        visitArray(visit, "ExeParm", s.FAlarmExeParm, 0);
        visitArray(visit, "ExeFlag", s.FAlarmExeFlag, 0);
        break;
    case Section::Clocks:
        visitArray(visit, "Idx", s.FClocksIdx, 0);
        visitArray(visit, "Style", s.FClocksStyle, 0);
        visitArray(visit, "StyleBG", s.FClocksStyleBG, 0);
        visitArray(visit, "RollupFlag", s.FClocksRollupFlag, 0);
        visitArray(visit, "SH1stClock", s.FClocksSH1stClock, 0);
        break;
    case Section::DayNightView:
        ZR_FIELDS_DAYNIGHTVIEW(ZR_VISIT)
        break;
    case Section::Internet:
        ZR_FIELDS_INTERNET(ZR_VISIT)
        break;
    case Section::Taskbar:
        ZR_FIELDS_TASKBAR(ZR_VISIT)
        visitArray(visit, "Mouse Button", s.FTaskbarMouseButton, 1);
        visitArray(visit, "Mouse Click", s.FTaskbarMouseClick, 1);
        visitArray(visit, "Mouse Command", s.FTaskbarMouseCommand, 1);
        visitArray(visit, "Mouse Option", s.FTaskbarMouseOption, 1);
        break;
    case Section::Wallpaper:
        ZR_FIELDS_WALLPAPER(ZR_VISIT)
        break;
    case Section::WorldMap:
        ZR_FIELDS_WORLDMAP(ZR_VISIT)
        for (size_t i = 0; i < s.PlacePosRec.size(); ++i)
            visit(std::string_view(twoDigitName("PlacePosRec", i + 1)), s.PlacePosRec[i]);
        break;
    case Section::CalendarPanel:
        ZR_FIELDS_CALENDARPANEL(ZR_VISIT)
        break;
    case Section::Moon:
        ZR_FIELDS_MOON(ZR_VISIT)
        break;
    case Section::Clock:
        ZR_FIELDS_CLOCK(ZR_VISIT)
        break;
    case Section::Weather:
        ZR_FIELDS_WEATHER(ZR_VISIT)
        break;
    case Section::Branding:
        ZR_FIELDS_BRANDING(ZR_VISIT)
        break;
    }
#undef ZR_VISIT
}

// Maps a section to the key path it is read from and written to; SaveRegistrySettingsSection
// matches paths against these strings.
const std::string& sectionKey(const TSettings& s, Section section) {
    switch (section) {
    case Section::Forms:
        return s.cRegBaseKeyF;
    case Section::General:
        return s.cRegBaseKeyG;
    case Section::Calendar:
        return s.cRegBaseKeyC;
    case Section::Alarms:
        return s.cRegBaseKeyA;
    case Section::Clocks:
        return s.cRegBaseKeyK;
    case Section::DayNightView:
        return s.cRegBaseKeyD;
    case Section::Internet:
        return s.cRegBaseKeyI;
    case Section::Taskbar:
        return s.cRegBaseKeyT;
    case Section::Wallpaper:
        return s.cRegBaseKeyW;
    case Section::WorldMap:
        return s.cRegBaseKeyWM;
    case Section::CalendarPanel:
        return s.cRegBaseKeyWC;
    case Section::Moon:
        return s.cRegBaseKeyWL;
    case Section::Clock:
        return s.cRegBaseKeyWK;
    case Section::Weather:
        return s.cRegBaseKeyWW;
    case Section::Branding:
        return s.cRegBaseKeyWB;
    }
    // Reached only for a value outside the enumerators handled above.
    return s.cRegBaseKey;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Characters are converted to unsigned char before tolower, because passing a negative char to
    // it is undefined; an empty prefix always matches.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The files "WeatherCache*.*" of a folder (names compared as the original file system does,
// without regard to case); subfolders are left alone.
void deleteWeatherCacheFiles(const std::filesystem::path& folder) {
    // With the error_code overloads, a missing or unreadable folder makes the loop do nothing
    // instead of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code entryError;
        if (entry.is_directory(entryError) ||
            !startsWithIgnoringCase(entry.path().filename().string(), "WeatherCache"))
            continue;
        // A file that cannot be removed is skipped; the error is caught in entryError and
        // otherwise ignored.
        std::filesystem::remove(entry.path(), entryError);
    }
}

// An existing key is opened as it is; creating one costs an extra commit of the hive.
std::optional<RegKey> openForWriting(const std::string& path) {
    // The key is created only when opening it for read and write fails.
    if (auto key = RegKey::open(RegRoot::CurrentUser, path, RegKey::Access::ReadWrite))
        return key;
    return RegKey::create(RegRoot::CurrentUser, path);
}

} // namespace

// Records whether the stored master factor differs from the base of 1.0, then resets it to the
// base. For example, a stored 1.25 sets MasterScaleFactorChanged and FMasterScaleFactor returns to
// 1.0. A missing key or value leaves the flag false. This must run before LoadRegistrySettings,
// which checks the flag.
void TSettings::initializeMasterScaleFactor() {
    FBaseScaleFactor = 1.0;
    FMasterScaleFactor = 1.0;
    if (const auto key = RegKey::open(RegRoot::CurrentUser, cRegBaseKeyW))
        readField(*key, "MasterScaleFactor", FMasterScaleFactor);
    MasterScaleFactorChanged = FBaseScaleFactor != FMasterScaleFactor;
    FMasterScaleFactor = FBaseScaleFactor;
}

void TSettings::LoadRegistrySettings() {
    for (const Section section : kLoadOrder) {
        const auto key = RegKey::open(RegRoot::CurrentUser, sectionKey(*this, section));
        // A missing section key leaves all of that section's fields at their current values.
        if (!key)
            continue;
        visitSection(section, *this, [&](std::string_view name, auto& field) {
            // After a master factor change every scale factor value is skipped, so it keeps its
            // default.
            if (MasterScaleFactorChanged && contains(kScaleFactorValues, name))
                return;
            if (!readField(*key, name, field))
                return;
            // Only string fields are decrypted, and only after a successful read, so a missing
            // secret keeps its current value.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
                if (contains(kSecretValues, name))
                    field = NetDecryptString(field);
            }
        });

        // Capped right after the wallpaper values load, e.g. a stored 15 becomes 10.
        if (section == Section::Wallpaper)
            FUpdateInterval = std::min(FUpdateInterval, 10);
        if (section == Section::Weather) {
            // Raised to at least 30, e.g. a stored 5 becomes 30.
            FWeatherUpdateInterval = std::max(FWeatherUpdateInterval, 30);
            TWeatherAPI storedProvider = waTomorrowIo;
            // Read into a local variable so a missing or out-of-range value can be detected; that
            // case, like waAccuWeather, triggers the migration.
            if (!readField(*key, "Weather API", storedProvider) || storedProvider == waAccuWeather)
                migrateWeatherProvider();
        }
    }
    // On a first run every section is written back, so all the keys exist afterwards.
    if (FFirstRun)
        SaveRegistrySettingsAll();
}

// The retired provider (or none at all) gives way to Tomorrow.io for Montréal; the panel is
// switched off until the user has entered a key, and the old provider's caches go.
void TSettings::migrateWeatherProvider() {
    FWeatherAPI = waTomorrowIo;
    FWeatherPopupUpdateAlert = false;
    // The city fields are set as one consistent group; changing one of them without the others
    // would describe two different places.
    FWeatherCityCode = "6077243";
    FWeatherCityLatitude = 45.5019;
    FWeatherCityLongitude = -73.5674;
    FWeatherCityTimezone = "America/Toronto";
    FWeatherCityName = "Montréal, CA";
    FWeatherCityNameOverride.clear();
    // The new weather values are written only if the weather key already exists; it is opened,
    // never created, here.
    if (auto key = RegKey::open(RegRoot::CurrentUser, cRegBaseKeyWW, RegKey::Access::ReadWrite)) {
        writeField(*key, "Weather API", FWeatherAPI);
        writeField(*key, "Weather Popup Alert", FWeatherPopupUpdateAlert);
        writeField(*key, "Weather City Code", FWeatherCityCode);
        writeField(*key, "Weather City Latitude", FWeatherCityLatitude);
        writeField(*key, "Weather City Longitude", FWeatherCityLongitude);
        writeField(*key, "Weather City Timezone", FWeatherCityTimezone);
        writeField(*key, "Weather City Name", FWeatherCityName);
        writeField(*key, "Weather City Name Override", FWeatherCityNameOverride);
        key->flush();
    }
    FDrawWeather = false;
    // Paint Weather belongs to the wallpaper key, which is created if it is missing.
    if (auto key = openForWriting(cRegBaseKeyW)) {
        writeField(*key, "Paint Weather", FDrawWeather);
        key->flush();
    }
    // Deleted only from the top level of the user data folder.
    deleteWeatherCacheFiles(GetUserDataPath());
}

// Looks up sectionKeyName among the kSaveOrder keys with an exact string comparison, and the first
// match is written. A path that matches none writes nothing.
void TSettings::SaveRegistrySettingsSection(const std::string& sectionKeyName) {
    const auto writeSection = [this](Section section) {
        // The clamp changes the member itself, not just the stored copy.
        if (section == Section::Weather)
            FWeatherUpdateInterval = std::max(FWeatherUpdateInterval, 30);
        auto key = openForWriting(sectionKey(*this, section));
        if (!key)
            return;
        // std::as_const makes the visitor receive const fields, which selects the writeField
        // overloads.
        visitSection(section, std::as_const(*this), [&](std::string_view name, const auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
                if (contains(kSecretValues, name)) {
                    writeSecret(*key, name, field);
                    return;
                }
            }
            writeField(*key, name, field);
        });
        // Flushed once per section, after all of its values.
        key->flush();
    };

    for (const Section section : kSaveOrder) {
        if (sectionKey(*this, section) != sectionKeyName)
            continue;
        // The wallpaper key name writes all seven sections of kWallpaperGroup.
        if (section == Section::Wallpaper) {
            for (const Section part : kWallpaperGroup)
                writeSection(part);
        } else {
            writeSection(section);
        }
        return;
    }
}

// Writes the nine kSaveOrder sections in turn; the wallpaper parts are written through the
// Wallpaper entry.
void TSettings::SaveRegistrySettingsAll() {
    for (const Section section : kSaveOrder)
        SaveRegistrySettingsSection(sectionKey(*this, section));
}

} // namespace zonara
