// The registry tree: first run, migrations, section saves, sharing, bad values, round trip.

#include "SettingsTestSupport.h"

#include <fstream>
#include <map>

namespace zonara::test {
namespace {

using platform::RegType;
using platform::RegValue;
using StoreTest = SettingsTest;

// Value counts of a complete tree, by key below the base key ("" = the taskbar key).
const std::map<std::string, size_t> kValuesPerSection = {
    {"Forms", 12},
    {"General", 30},
    {"Calendar", 4},
    {"Alarms", 64},
    {"Clocks", 32},
    {"DayNightView", 16},
    {"Internet", 15},
    {"Wallpaper", 24},
    {"Wallpaper\\World Map", 37},
    {"Wallpaper\\Calendar", 34},
    {"Wallpaper\\Moon", 12},
    {"Wallpaper\\Clock", 18},
    {"Wallpaper\\Weather", 34},
    {"Wallpaper\\Corporate Branding", 7},
};
// The taskbar key lies outside the own tree, so its value count is kept apart from
// kValuesPerSection.
constexpr size_t kTaskbarValues = 45;

void writeFile(const std::filesystem::path& path) {
    // std::ofstream does not create folders, so the parent is created first. Only the file's
    // existence matters to the tests, not its content.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

TEST_F(StoreTest, FirstRunWritesTheCompleteTreeWithDefaults) {
    // Construction alone on an empty store is expected to write the whole tree. The lookup answer
    // supplies the position and address checked below, and Segoe UI supplies the font defaults.
    const TSettings s(false, fakeMachine({"Segoe UI"}, 2, "12.5|-3.25|Town, Region, Land, 1"));
    EXPECT_TRUE(s.FFirstRun);
    EXPECT_FALSE(s.MasterScaleFactorChanged);

    const std::vector<std::string> keys = keyTree(kOwnTree);
    // keyTree returns "" for the base key itself, so 14 sections plus the base give 15 entries.
    EXPECT_EQ(keys.size(), kValuesPerSection.size() + 1) << "base key and every section";
    for (const auto& [section, count] : kValuesPerSection) {
        SCOPED_TRACE(section);
        const auto key = openKey(kOwnTree + "\\" + section);
        ASSERT_TRUE(key);
        EXPECT_EQ(key->valueNames().size(), count);
    }
    const auto taskbar = openKey(kTaskbarKey);
    ASSERT_TRUE(taskbar) << "the taskbar key is part of the complete tree";
    EXPECT_EQ(taskbar->valueNames().size(), kTaskbarValues);

    struct Spot {
        std::string key;
        const char* name;
        RegValue value;
    };
    // Each helper builds an exact type and byte pattern. Both type and data are compared below, so
    // the right number stored as text, or a double of the wrong length, fails.
    const auto dword = [](int32_t v) {
        return RegValue{RegType::DWord, dwordBytes(v)};
    };
    const auto text = [](std::string v) {
        return RegValue{RegType::String, std::vector<uint8_t>(v.begin(), v.end())};
    };
    const auto binary = [](std::vector<uint8_t> v) {
        return RegValue{RegType::Binary, v};
    };
    const std::string base = kOwnTree + "\\";
    // Colours are DWORDs, with values above 0x7FFFFFFF cast to int32_t for dwordBytes. Doubles are
    // 8-byte little-endian binaries. Latitude 12.5 and the address come from the lookup answer
    // above; the font names come from Segoe UI being the only installed family.
    const Spot spots[] = {
        {base + "Forms", "Clocks Left3", dword(-1)},
        {base + "General", "TimezoneIdx", dword(-1)},
        {base + "General", "TimeBoxFontName", text("Segoe UI")},
        {base + "General", "MainFontColor", dword(0x000066FF)},
        {base + "Calendar", "Holidays", dword(18)},
        {base + "Alarms", "ExeFlag7", dword(0)},
        {base + "Alarms", "Time0", text("")},
        {base + "Clocks", "Idx15", dword(0)},
        {base + "DayNightView", "ClockScaleFactor", binary(doubleBytes(1.0))},
        {base + "Internet", "ProxyPort", dword(8080)},
        {base + "Internet", "ProxyPassword", text("")},
        {base + "Internet", "Latitude", binary(doubleBytes(12.5))},
        {base + "Internet", "GeoCodeAddress", text("Town, Region, Land, 1")},
        {kTaskbarKey, "Mouse Button1", text("left")},
        {kTaskbarKey, "Mouse Command1", dword(408)},
        {kTaskbarKey, "Mouse Click2", dword(0)},
        {kTaskbarKey, "Format", text("_h:nn tt\\nyyyy-mm-dd")},
        {kTaskbarKey, "BackColor2", dword(int32_t(0xFF000014))},
        {base + "Wallpaper", "MasterScaleFactor", binary(doubleBytes(1.0))},
        {base + "Wallpaper", "Panel Font Name", text("Segoe UI")},
        {base + "Wallpaper\\World Map", "Map On One Monitor", dword(1)},
        {base + "Wallpaper\\World Map", "PlacePosRec03", binary(placeBytes(188, 0, 0, 0))},
        {base + "Wallpaper\\Calendar", "Calendar Rectangle Color", dword(int32_t(0xFF00000D))},
        {base + "Wallpaper\\Calendar", "Calendar Holidays County", text("CA-QC")},
        {base + "Wallpaper\\Clock", "Clock Postion", dword(3)},
        {base + "Wallpaper\\Clock", "Clock Hand Thickness", binary(doubleBytes(1.0))},
        {base + "Wallpaper\\Weather", "Weather API", dword(4)},
        {base + "Wallpaper\\Weather", "Weather City Name", text("Montréal, CA")},
        {base + "Wallpaper\\Weather", "Weather City Latitude", binary(doubleBytes(45.4501))},
        {base + "Wallpaper\\Corporate Branding", "Logo Tran", dword(255)},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.key + " / " + spot.name);
        const auto key = openKey(spot.key);
        ASSERT_TRUE(key);
        const auto value = key->value(spot.name);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->type, spot.value.type);
        EXPECT_EQ(value->data, spot.value.data);
    }

    // The vector comparison is order-sensitive, so the Forms values are expected to be listed
    // starting with these seven, in this order.
    const std::vector<std::string> firstForms = {"Main Top",      "Main Left",   "Calendar Top",
                                                 "Calendar Left", "Clocks Top0", "Clocks Left0",
                                                 "Clocks Top1"};
    const std::vector<std::string> forms = openKey(base + "Forms")->valueNames();
    EXPECT_EQ(std::vector<std::string>(forms.begin(), forms.begin() + 7), firstForms);

    // A second construction reads what the first run wrote. It is not a first run, it finds the
    // slots filled during the first run, and it loads the longitude -3.25 from the lookup.
    const TSettings again(false, fakeMachine());
    EXPECT_FALSE(again.FFirstRun);
    EXPECT_EQ(again.PlacePosRec[0].PlaceIdx, 1187);
    EXPECT_EQ(again.PlacePosRec[3].PlaceIdx, 769);
    EXPECT_EQ(again.FLongitude, -3.25);
}

TEST_F(StoreTest, SharingMovesEverySectionButTheTaskbarAndTheShareSwitch) {
    // The share switch lives in the own tree and is written before construction, together with the
    // constructor's true argument.
    createKey(kOwnTree).writeDWord("ShareSettings", 1);
    const TSettings s(true, fakeMachine());
    // Sharing with no shared tree counts as a first run. The sections are expected under the
    // shared tree, the own tree keeps only its base key with ShareSettings in it, and the taskbar
    // key stays where it was.
    EXPECT_TRUE(s.FFirstRun) << "the shared tree did not exist yet";
    EXPECT_EQ(s.cRegBaseKeyWW, kSharedTree + "\\Wallpaper\\Weather");
    EXPECT_EQ(s.cRegBaseKeyT, kTaskbarKey);

    EXPECT_EQ(keyTree(kSharedTree).size(), kValuesPerSection.size() + 1);
    EXPECT_EQ(keyTree(kOwnTree), std::vector<std::string>{""});
    const auto own = openKey(kOwnTree);
    EXPECT_EQ(own->valueNames(), std::vector<std::string>{"ShareSettings"});
    EXPECT_EQ(openKey(kTaskbarKey)->valueNames().size(), kTaskbarValues);
}

struct ProviderRow {
    // std::nullopt means no Weather API value is written; migrates selects which group of
    // expectations applies.
    const char* name;
    std::optional<RegValue> storedProvider;
    bool migrates;
};

TEST_F(StoreTest, RetiredOrMissingWeatherProviderMovesToTomorrowIoInMontreal) {
    // AccuWeather (1), a missing value, 7 and the text "2" are all expected to migrate, and only a
    // DWORD 2 stays. The text row shows that the value's type counts, not only its number.
    const ProviderRow rows[] = {
        {"AccuWeather", RegValue{RegType::DWord, dwordBytes(1)}, true},
        {"no provider value", std::nullopt, true},
        {"provider number out of range", RegValue{RegType::DWord, dwordBytes(7)}, true},
        {"provider stored as text", RegValue{RegType::String, {'2'}}, true},
        {"OpenWeatherMap stays", RegValue{RegType::DWord, dwordBytes(2)}, false},
    };
    const std::string weather = kOwnTree + "\\Wallpaper\\Weather";
    const std::string wallpaper = kOwnTree + "\\Wallpaper";
    for (const ProviderRow& row : rows) {
        SCOPED_TRACE(row.name);
        freshTree();
        {
            auto key = createKey(weather);
            if (row.storedProvider)
                key.setValue("Weather API", *row.storedProvider);
            key.writeString("Weather City Name", "Oslo, NO");
            key.writeString("Weather City Name Override", "Home");
            key.writeBinary("Weather City Latitude", doubleBytes(59.91));
            key.writeDWord("Weather Popup Alert", 1);
            key.writeDWord("Weather Icon Set", 3);
            createKey(wallpaper).writeDWord("Paint Weather", 1);
        }
        // Three names are expected to be deleted and two kept. The rows cover a lower-case cache
        // name that is removed, and a name holding WeatherCache after a prefix that is kept.
        for (const char* file : {"WeatherCache.xml", "WeatherCache2.json", "weathercache-old",
                                 "Clouds.jpg", "MyWeatherCache.txt"})
            writeFile(userDataFolder() / file);

        const TSettings s(false, fakeMachine());
        EXPECT_FALSE(s.FFirstRun);
        EXPECT_EQ(s.FWeatherIconSet, 3) << "other weather values load as usual";
        EXPECT_EQ(std::filesystem::exists(userDataFolder() / "Clouds.jpg"), true);
        EXPECT_EQ(std::filesystem::exists(userDataFolder() / "MyWeatherCache.txt"), true);
        // The row that keeps OpenWeatherMap also keeps its city, its weather painting and its
        // cache file, then skips the migration checks.
        if (!row.migrates) {
            EXPECT_EQ(s.FWeatherAPI, waOpenWeatherMap);
            EXPECT_EQ(s.FWeatherCityName, "Oslo, NO");
            EXPECT_TRUE(s.FDrawWeather);
            EXPECT_TRUE(std::filesystem::exists(userDataFolder() / "WeatherCache.xml"));
            continue;
        }
        // Migrated rows expect Tomorrow.io with the fixed Montréal city, code, coordinates and
        // timezone, a cleared name override, the popup alert off and weather painting off. The
        // same values are then expected in the store, where Weather API reads 4 and Paint Weather
        // reads 0.
        EXPECT_EQ(s.FWeatherAPI, waTomorrowIo);
        EXPECT_EQ(s.FWeatherCityName, "Montréal, CA");
        EXPECT_EQ(s.FWeatherCityCode, "6077243");
        EXPECT_EQ(s.FWeatherCityLatitude, 45.5019);
        EXPECT_EQ(s.FWeatherCityLongitude, -73.5674);
        EXPECT_EQ(s.FWeatherCityTimezone, "America/Toronto");
        EXPECT_EQ(s.FWeatherCityNameOverride, "");
        EXPECT_FALSE(s.FWeatherPopupUpdateAlert);
        EXPECT_FALSE(s.FDrawWeather);

        const auto stored = openKey(weather);
        EXPECT_EQ(stored->readDWord("Weather API"), 4);
        EXPECT_EQ(stored->readDWord("Weather Popup Alert"), 0);
        EXPECT_EQ(stored->readString("Weather City Code"), "6077243");
        EXPECT_EQ(stored->readBinary("Weather City Latitude"), doubleBytes(45.5019));
        EXPECT_EQ(stored->readBinary("Weather City Longitude"), doubleBytes(-73.5674));
        EXPECT_EQ(stored->readString("Weather City Timezone"), "America/Toronto");
        EXPECT_EQ(stored->readString("Weather City Name"), "Montréal, CA");
        EXPECT_EQ(stored->readString("Weather City Name Override"), "");
        EXPECT_EQ(openKey(wallpaper)->readDWord("Paint Weather"), 0);
        for (const char* gone : {"WeatherCache.xml", "WeatherCache2.json", "weathercache-old"})
            EXPECT_FALSE(std::filesystem::exists(userDataFolder() / gone)) << gone;

        // The second load finds the provider already stored as 4 and does not migrate again;
        // weather painting stays off.
        const TSettings next(false, fakeMachine());
        EXPECT_EQ(next.FWeatherAPI, waTomorrowIo) << "the migration sticks";
        EXPECT_FALSE(next.FDrawWeather);
    }
}

// With a Wallpaper key but no Weather key, the tree is not a first run, yet nothing migrates. The
// provider and latitude keep their defaults (45.4501, not the migration's 45.5019), painting stays
// on, the cache file stays, and loading does not create the Weather key.
TEST_F(StoreTest, TreeWithoutWeatherKeyIsNotMigrated) {
    createKey(kOwnTree + "\\Wallpaper").writeDWord("Paint Weather", 1);
    writeFile(userDataFolder() / "WeatherCache.xml");

    const TSettings s(false, fakeMachine());
    EXPECT_FALSE(s.FFirstRun);
    EXPECT_EQ(s.FWeatherAPI, waTomorrowIo);
    EXPECT_EQ(s.FWeatherCityLatitude, 45.4501) << "the default, not the migration's position";
    EXPECT_TRUE(s.FDrawWeather);
    EXPECT_TRUE(std::filesystem::exists(userDataFolder() / "WeatherCache.xml"));
    EXPECT_FALSE(openKey(kOwnTree + "\\Wallpaper\\Weather"));
}

TEST_F(StoreTest, UpdateIntervalsAreClampedOnLoad) {
    struct Row {
        const char* name;
        int32_t storedUpdate;
        int32_t storedWeatherUpdate;
        int32_t update;
        int32_t weatherUpdate;
    };
    // Update Interval 15 is expected to load as 10, and Weather Update Interval 10 as 30. Values
    // of 7 and 45, and the limits 10 and 30 themselves, load unchanged.
    const Row rows[] = {
        {"both out of range", 15, 10, 10, 30},
        {"both in range", 7, 45, 7, 45},
        {"at the limits", 10, 30, 10, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshTree();
        createKey(kOwnTree + "\\Wallpaper").writeDWord("Update Interval", row.storedUpdate);
        auto weather = createKey(kOwnTree + "\\Wallpaper\\Weather");
        // Storing OpenWeatherMap keeps the provider migration from resetting the Weather key under
        // test.
        weather.writeDWord("Weather API", waOpenWeatherMap);
        weather.writeDWord("Weather Update Interval", row.storedWeatherUpdate);
        weather.flush();

        const TSettings s(false, fakeMachine());
        EXPECT_EQ(s.FUpdateInterval, row.update);
        EXPECT_EQ(s.FWeatherUpdateInterval, row.weatherUpdate);
    }
}

TEST_F(StoreTest, SavingRaisesTheWeatherIntervalTo30) {
    TSettings s(false, fakeMachine());
    // Saving the Wallpaper section with 5 is expected to raise both the field in memory and the
    // stored value to 30.
    s.FWeatherUpdateInterval = 5;
    s.SaveRegistrySettingsSection(s.cRegBaseKeyW);
    EXPECT_EQ(s.FWeatherUpdateInterval, 30);
    EXPECT_EQ(openKey(s.cRegBaseKeyWW)->readDWord("Weather Update Interval"), 30);
}

TEST_F(StoreTest, ChangedMasterScaleFactorResetsEveryPanelScaleFactor) {
    // A master factor of 1.5 counts as changed; 1.0 does not. Every panel factor is stored as 2.0.
    // When the master differs from 1.0, the load is expected to set the master and all six panel
    // factors in memory to 1.0 and to raise the flag. With 1.0, the 2.0 values load as they are.
    for (const double master : {1.5, 1.0}) {
        SCOPED_TRACE(master);
        freshTree();
        const std::string wallpaper = kOwnTree + "\\Wallpaper";
        createKey(wallpaper).writeBinary("MasterScaleFactor", doubleBytes(master));
        const std::pair<std::string, std::string> scaleValues[] = {
            {wallpaper + "\\World Map", "TimePanels Scale Factor"},
            {wallpaper + "\\Calendar", "Calendar Scale Factor"},
            {wallpaper + "\\Moon", "Moon Info Scale Factor"},
            {wallpaper + "\\Clock", "Clock Scale Factor"},
            {wallpaper + "\\Weather", "Weather Scale Factor"},
            {kOwnTree + "\\DayNightView", "ClockScaleFactor"},
        };
        for (const auto& [key, name] : scaleValues)
            createKey(key).writeBinary(name, doubleBytes(2.0));
        // The provider value stops the weather migration. Moon Info Position 4 checks that the
        // other values in these keys still load.
        createKey(wallpaper + "\\Weather").writeDWord("Weather API", waOpenWeatherMap);
        createKey(wallpaper + "\\Moon").writeDWord("Moon Info Position", 4);

        const TSettings s(false, fakeMachine());
        const bool changed = master != 1.0;
        const double expected = changed ? 1.0 : 2.0;
        EXPECT_EQ(s.MasterScaleFactorChanged, changed);
        EXPECT_EQ(s.FMasterScaleFactor, 1.0);
        EXPECT_EQ(s.FTimePanelsScaleFactor, expected);
        EXPECT_EQ(s.FCalScaleFactor, expected);
        EXPECT_EQ(s.FMoonScaleFactor, expected);
        EXPECT_EQ(s.FClockScaleFactor, expected);
        EXPECT_EQ(s.FWeatherScaleFactor, expected);
        EXPECT_EQ(s.FDNVClockScaleFactor, expected);
        EXPECT_EQ(s.FMoonPos, 4) << "other values still load";

        EXPECT_EQ(openKey(wallpaper)->readBinary("MasterScaleFactor"), doubleBytes(1.0));
        for (const auto& [key, name] : scaleValues) {
            // Only the five Wallpaper panel values are expected to be rewritten as 1.0 in the
            // store. The DayNightView value keeps its stored 2.0 even though it is reset in
            // memory.
            const bool rewritten = changed && key.find("DayNightView") == std::string::npos;
            EXPECT_EQ(openKey(key)->readBinary(name), doubleBytes(rewritten ? 1.0 : 2.0)) << name;
        }
        // The third construction finds a master of 1.0 stored, so the flag stays false.
        EXPECT_FALSE(TSettings(false, fakeMachine()).MasterScaleFactorChanged)
            << "the migration runs once";
    }
}

TEST_F(StoreTest, SectionSaveSelectsOnlyWholeSectionKeys) {
    struct Row {
        const char* name;
        std::string argument;
        std::vector<std::string> written;
    };
    const std::string base = kOwnTree;
    // Only an exact full path of a whole section writes anything. The Wallpaper key writes itself
    // and its six panel subkeys. A panel key, a relative name or a different letter case writes
    // nothing, so the tree stays at its base key alone.
    const Row rows[] = {
        {"wallpaper key writes seven keys",
         base + "\\Wallpaper",
         {"", "Wallpaper", "Wallpaper\\World Map", "Wallpaper\\Calendar", "Wallpaper\\Moon",
          "Wallpaper\\Clock", "Wallpaper\\Weather", "Wallpaper\\Corporate Branding"}},
        {"calendar panel key writes nothing", base + "\\Wallpaper\\Calendar", {""}},
        {"relative name writes nothing", "Wallpaper\\Calendar", {""}},
        {"other spelling writes nothing", base + "\\wallpaper", {""}},
        {"forms key", base + "\\Forms", {"", "Forms"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshTree();
        // One value makes the store non-empty, so construction is not a first run. The ASSERT
        // below expects that construction wrote no keys of its own.
        createKey(base).writeDWord("ShareSettings", 0);
        TSettings s(false, fakeMachine());
        ASSERT_EQ(keyTree(base), std::vector<std::string>{""});
        s.SaveRegistrySettingsSection(row.argument);
        EXPECT_EQ(keyTree(base), row.written);
    }
}

TEST_F(StoreTest, ValuesOfTheWrongTypeOrSizeKeepTheirDefaults) {
    struct Row {
        const char* name;
        const char* key;
        const char* value;
        RegValue stored;
        std::function<bool(const TSettings&)> keptDefault;
    };
    const auto text = [](std::string v) {
        return RegValue{RegType::String, std::vector<uint8_t>(v.begin(), v.end())};
    };
    // A good PlacePosRec is 4+4+8+8 = 24 bytes, so the rows with 23 and 25 bytes each miss by one.
    // The DWORD rows use 2 bytes, and the Double rows 4 or 9 bytes, in place of 4 and 8.
    const Row rows[] = {
        {"text for a DWORD", "Wallpaper\\World Map", "Sun Radius", text("40"),
         [](const TSettings& s) {
             return s.FSunRadius == 25;
         }},
        {"short DWORD",
         "Wallpaper\\World Map",
         "Moon Radius",
         {RegType::DWord, {40, 0}},
         [](const TSettings& s) {
             return s.FMoonRadius == 25;
         }},
        {"text for a Bool", "Wallpaper\\World Map", "Paint Shadow", text("0"),
         [](const TSettings& s) {
             return s.FPaintShadow;
         }},
        {"binary for a colour",
         "Wallpaper",
         "Panel Font Color",
         {RegType::Binary, dwordBytes(5)},
         [](const TSettings& s) {
             return s.FPanelFontColor == 0x00FFFFFF;
         }},
        {"DWORD for a string",
         "Wallpaper\\Calendar",
         "Calendar Holidays Country",
         {RegType::DWord, dwordBytes(1)},
         [](const TSettings& s) {
             return s.FCalHolidaysCountry == "CA";
         }},
        {"four-byte Double",
         "Internet",
         "Latitude",
         {RegType::Binary, dwordBytes(1)},
         [](const TSettings& s) {
             return s.FLatitude == 0.0;
         }},
        {"nine-byte Double",
         "Wallpaper\\Clock",
         "Clock Hand Thickness",
         {RegType::Binary, {0, 0, 0, 0, 0, 0, 0, 0x40, 0}},
         [](const TSettings& s) {
             return s.FClockHandThickness == 1.0L;
         }},
        {"DWORD for a Double",
         "Wallpaper\\Weather",
         "Weather City Longitude",
         {RegType::DWord, dwordBytes(3)},
         [](const TSettings& s) {
             return s.FWeatherCityLongitude == -73.6391;
         }},
        {"PlacePosRec of 23 bytes", "Wallpaper\\World Map", "PlacePosRec01",
         [] {
             RegValue v{RegType::Binary, placeBytes(5, 0, 1, 1)};
             v.data.pop_back();
             return v;
         }(),
         [](const TSettings& s) {
             return s.PlacePosRec[0] == TPlacePosRec{};
         }},
        {"PlacePosRec of 25 bytes", "Wallpaper\\World Map", "PlacePosRec02",
         [] {
             RegValue v{RegType::Binary, placeBytes(5, 0, 1, 1)};
             v.data.push_back(0);
             return v;
         }(),
         [](const TSettings& s) {
             return s.PlacePosRec[1] == TPlacePosRec{};
         }},
        {"AW version out of range",
         "Wallpaper\\Weather",
         "Weather API AW Version",
         {RegType::DWord, dwordBytes(5)},
         [](const TSettings& s) {
             return s.FWeatherAPIAWVersion == awvForecastFox;
         }},
        {"text for an indexed Bool", "Alarms", "ExeFlag3", text("1"),
         [](const TSettings& s) {
             return !s.FAlarmExeFlag[3];
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshTree();
        const std::string path = kOwnTree + "\\" + row.key;
        createKey(path).setValue(row.value, row.stored);
        // OpenWeatherMap stops the migration from overwriting the weather values these rows check.
        // Shadow Translucency 200 is the good value beside the bad one.
        createKey(kOwnTree + "\\Wallpaper\\Weather").writeDWord("Weather API", waOpenWeatherMap);
        createKey(kOwnTree + "\\Wallpaper\\World Map").writeDWord("Shadow Translucency", 200);

        const TSettings s(false, fakeMachine());
        EXPECT_TRUE(row.keptDefault(s));
        EXPECT_EQ(s.FShadowTrans, 200) << "good values beside a bad one still load";
        // Only the raw bytes are compared, so a rewrite of the same bytes under a different type
        // would still pass.
        EXPECT_EQ(openKey(path)->value(row.value)->data, row.stored.data)
            << "loading leaves the stored value alone";
    }
}

// Paint Clouds 5 and Paint Lines -1 are both expected as true, and 0 as false. The value names
// count from 01, so PlacePosRec01 fills slot 0. Slot 03, stored with place 0, loads with PlaceIdx
// 0, and the absent 02 stays default.
TEST_F(StoreTest, StoredBooleansAndSlotsReadAsTheOriginalDid) {
    const std::string worldMap = kOwnTree + "\\Wallpaper\\World Map";
    {
        auto key = createKey(worldMap);
        key.writeDWord("Paint Clouds", 5);
        key.writeDWord("Paint Lines", -1);
        key.writeDWord("Paint Shadow", 0);
        key.writeBinary("PlacePosRec01", placeBytes(42, -1, 2.5, -7.25));
        key.writeBinary("PlacePosRec03", placeBytes(0, 3, 1.0, 1.0));
    }
    createKey(kOwnTree + "\\Wallpaper\\Weather").writeDWord("Weather API", waOpenWeatherMap);

    const TSettings s(false, fakeMachine());
    EXPECT_TRUE(s.FPaintClouds) << "any non-zero value is true";
    EXPECT_TRUE(s.FPaintLines);
    EXPECT_FALSE(s.FPaintShadow);
    EXPECT_EQ(s.PlacePosRec[0], (TPlacePosRec{42, -1, 2.5, -7.25}));
    EXPECT_EQ(s.PlacePosRec[2].PlaceIdx, 0) << "slot 03 is empty";
    EXPECT_EQ(s.PlacePosRec[1], TPlacePosRec{}) << "no value, no place";
}

// Every persisted field gets a value unlike its default; a save and a fresh load must give
// all of them back.
template <class T> T unlikeDefault(const T& value, int n) {
    // bool is negated and int32_t gets 1000+n added. A colour is XORed with 0x80000001 when n is
    // 0, which flips the top bit. A string gets non-ASCII characters and n appended to test the
    // text encoding. A float gets 0.125*(n+1), a power-of-two step. Each enum gets a fixed value
    // other than its default.
    if constexpr (std::is_same_v<T, bool>)
        return !value;
    else if constexpr (std::is_same_v<T, int32_t>)
        return value + 1000 + n;
    else if constexpr (std::is_same_v<T, TColor>)
        return value ^ (0x80000000u + uint32_t(n) + 1);
    else if constexpr (std::is_same_v<T, std::string>)
        return value + "·ü" + std::to_string(n);
    else if constexpr (std::is_floating_point_v<T>)
        return value + T(0.125) * T(n + 1);
    else if constexpr (std::is_same_v<T, TWeatherAPI>)
        return waOpenWeatherMap;
    else if constexpr (std::is_same_v<T, TWeatherAPIAWVersion>)
        return awvSamsung;
}

void changeEveryField(TSettings& s) {
    // One counter runs through all fields, array elements and slots, so each gets its own offset.
    // The X-macro lists expand the local macro once per field or array.
    int n = 0;
#define ZR_CHANGE(type, field, prop, valueName, def) s.F##field = unlikeDefault(s.F##field, n++);
    ZR_FIELDS_ALL(ZR_CHANGE)
#undef ZR_CHANGE
#define ZR_CHANGE_ARRAY(type, count, field, prop, def)                                             \
    for (auto& element : s.F##field)                                                               \
        element = unlikeDefault(element, n++);
    ZR_ARRAYS_ALL(ZR_CHANGE_ARRAY)
#undef ZR_CHANGE_ARRAY
    for (TPlacePosRec& slot : s.PlacePosRec)
        slot = {n++, -n, n * 0.5, -n * 0.25};
    // Values the load would migrate stay where a user could have set them.
    s.FMasterScaleFactor = 1.0;
    // The load keeps 7 unchanged, while the default plus 1000 would be clamped and fail the round
    // trip. The master factor stays 1.0 so that the load does not reset every panel factor; that
    // is why it is the one field expected unchanged.
    s.FUpdateInterval = 7;
    s.FClockHandThickness = 2.5L;
}

// Names of the fields that differ between a and b (or, with `equal`, that are the same).
std::vector<std::string> differingFields(const TSettings& a, const TSettings& b,
                                         bool equal = false) {
    // With equal false, the names of differing fields are collected; with equal true, the names of
    // matching fields. The test uses both.
    std::vector<std::string> names;
#define ZR_COMPARE(type, field, prop, valueName, def)                                              \
    if ((a.F##field == b.F##field) == equal)                                                       \
        names.push_back(#field);
    ZR_FIELDS_ALL(ZR_COMPARE)
#undef ZR_COMPARE
#define ZR_COMPARE_ARRAY(type, count, field, prop, def)                                            \
    for (size_t i = 0; i < count; ++i)                                                             \
        if ((a.F##field[i] == b.F##field[i]) == equal)                                             \
            names.push_back(#field "[" + std::to_string(i) + "]");
    ZR_ARRAYS_ALL(ZR_COMPARE_ARRAY)
#undef ZR_COMPARE_ARRAY
    for (size_t i = 0; i < a.PlacePosRec.size(); ++i)
        if ((a.PlacePosRec[i] == b.PlacePosRec[i]) == equal)
            names.push_back("PlacePosRec[" + std::to_string(i) + "]");
    return names;
}

// Each pass runs on a fresh tree, once for the own tree and once for the shared one. The first
// construction writes the defaults, the copy changes every field, and the save overwrites them.
// The check at the end expects the load to give back every field.
TEST_F(StoreTest, EveryFieldSurvivesASaveAndALoad) {
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared tree" : "own tree");
        freshTree();
        const TSettings defaults(shared, fakeMachine());
        TSettings changed = defaults;
        changeEveryField(changed);
        // The only unchanged field is the master factor. This confirms the round-trip check covers
        // every other field.
        EXPECT_EQ(differingFields(defaults, changed, true),
                  std::vector<std::string>{"MasterScaleFactor"});
        changed.SaveRegistrySettingsAll();

        const TSettings loaded(shared, fakeMachine());
        EXPECT_FALSE(loaded.MasterScaleFactorChanged);
        EXPECT_EQ(differingFields(changed, loaded), std::vector<std::string>{});
    }
}

// The stored strings must not contain the plain secrets, yet a new load must give them back
// exactly, non-ASCII characters included.
TEST_F(StoreTest, SecretsAreStoredEncipheredAndLoadBack) {
    TSettings s(false, fakeMachine());
    s.FProxyPassword = "pässwörd 1";
    s.FWeatherAPIKey = "0123456789abcdef";
    s.SaveRegistrySettingsAll();

    const auto proxy = openKey(s.cRegBaseKeyI)->readString("ProxyPassword");
    const auto apiKey = openKey(s.cRegBaseKeyWW)->readString("Weather API Key");
    ASSERT_TRUE(proxy && apiKey);
    EXPECT_FALSE(proxy->empty());
    EXPECT_EQ(proxy->find("pässwörd"), std::string::npos);
    EXPECT_EQ(apiKey->find("0123456789abcdef"), std::string::npos);

    const TSettings loaded(false, fakeMachine());
    EXPECT_EQ(loaded.FProxyPassword, "pässwörd 1");
    EXPECT_EQ(loaded.FWeatherAPIKey, "0123456789abcdef");
}

// The first save has to store an enciphered form, not the plain text, so that the comparison at
// the end can tell one from the other.
TEST_F(StoreTest, SecretThatCannotBeEncipheredIsNeverStoredInTheClear) {
    TSettings s(false, fakeMachine());
    s.FProxyPassword = "before";
    s.SaveRegistrySettingsSection(s.cRegBaseKeyI);
    const auto before = openKey(s.cRegBaseKeyI)->readString("ProxyPassword");
    ASSERT_TRUE(before);
    ASSERT_NE(*before, "before");

    // An initialisation vector of the wrong length makes the library's encipherment fail.
    createKey("Software\\Kestrelworks\\ZRNet").writeString("InitVector", "short");
    s.FProxyPassword = "after";
    s.SaveRegistrySettingsSection(s.cRegBaseKeyI);
    // When encipherment fails, the earlier stored enciphered text is expected to remain, neither
    // replaced by "after" nor emptied.
    EXPECT_EQ(openKey(s.cRegBaseKeyI)->readString("ProxyPassword"), before);
}

TEST_F(StoreTest, HandTypedPlainSecretIsAccepted) {
    // A plain string that cannot be deciphered is expected to load as it stands.
    createKey(kOwnTree + "\\Internet").writeString("ProxyPassword", "typed by hand");
    EXPECT_EQ(TSettings(false, fakeMachine()).FProxyPassword, "typed by hand");
}

} // namespace
} // namespace zonara::test
