// Defaults that depend on the machine, the first-run lookup and the icon-set names.

#include "SettingsTestSupport.h"
#include "support/OffscreenApplication.h"

#include <QGuiApplication>
#include <stdexcept>

namespace zonara::test {
namespace {

using DefaultsTest = SettingsTest;

// Each row lists the installed families and the three fonts it expects. The panel font also covers
// the time-panel, calendar, moon and weather fonts, so one column checks five fields. With Segoe
// UI and Trebuchet MS installed, the panel and clock fonts expect Trebuchet MS while the time box
// expects Segoe UI. Tahoma alone changes only the time box, so the time box picks from a different
// list.
TEST_F(DefaultsTest, FontDefaultsTakeTheFirstInstalledFamily) {
    struct Row {
        const char* name;
        std::set<std::string> fonts;
        const char* panelFont;
        const char* clockFont;
        const char* timeBoxFont;
    };
    const Row rows[] = {
        {"nothing installed", {}, "Arial", "Arial", "Arial"},
        {"only Segoe UI", {"Segoe UI"}, "Segoe UI", "Segoe UI", "Segoe UI"},
        {"Segoe UI and the light cut",
         {"Segoe UI", "Roboto Condensed Light"},
         "Segoe UI",
         "Roboto Condensed Light",
         "Roboto Condensed Light"},
        {"Trebuchet beats Segoe",
         {"Segoe UI", "Trebuchet MS"},
         "Trebuchet MS",
         "Trebuchet MS",
         "Segoe UI"},
        {"Roboto Condensed beats all",
         {"Roboto Condensed", "Trebuchet MS", "Segoe UI", "Tahoma"},
         "Roboto Condensed",
         "Roboto Condensed",
         "Segoe UI"},
        {"Tahoma only counts for the time box", {"Tahoma"}, "Arial", "Arial", "Tahoma"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs an empty store so that its TSettings is a first run and takes machine
        // defaults instead of loading the tree the previous row's constructor wrote.
        freshTree();
        const TSettings s(false, fakeMachine(row.fonts));
        EXPECT_EQ(s.FPanelFontName, row.panelFont);
        EXPECT_EQ(s.FTimePanelsFontName, row.panelFont);
        EXPECT_EQ(s.FCalFontName, row.panelFont);
        EXPECT_EQ(s.FMoonFontName, row.panelFont);
        EXPECT_EQ(s.FWeatherFontName, row.panelFont);
        EXPECT_EQ(s.FClockFontName, row.clockFont);
        EXPECT_EQ(s.FTimeBoxFontName, row.timeBoxFont);
    }
}

// The rows pair a monitor count with the expected FMapOneMonitor: one monitor gives false, two or
// three give true.
TEST_F(DefaultsTest, MapOnOneMonitorDefaultsToTrueOnlyWithSeveralMonitors) {
    const std::pair<int, bool> rows[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& [monitors, expected] : rows) {
        SCOPED_TRACE(monitors);
        freshTree();
        EXPECT_EQ(TSettings(false, fakeMachine({}, monitors)).FMapOneMonitor, expected);
    }
}

// A default-constructed environment has no callbacks at all. The constructor is expected to read
// that as no fonts (Arial), one monitor (map flag false) and no position lookup (latitude 0), and
// still mark a first run.
TEST_F(DefaultsTest, EmptyEnvironmentMeansNoFontsOneMonitorNoLookup) {
    const TSettings s(false, TSettingsEnvironment{});
    EXPECT_EQ(s.FPanelFontName, "Arial");
    EXPECT_FALSE(s.FMapOneMonitor);
    EXPECT_EQ(s.FLatitude, 0.0);
    EXPECT_TRUE(s.FFirstRun);
}

// No freshTree is needed here: the folder name is taken from FWeatherIconSet on each call. Sets 0
// to 6 have folders of their own, while 7, 9 and -1 all expect the same folder as set 1.
TEST_F(DefaultsTest, WeatherIconSetFolders) {
    const std::pair<int, const char*> rows[] = {
        {0, "Images.Weather.Colour"},  {1, "Images.Weather.Colour2"},
        {2, "Images.Weather.Gray"},    {3, "Images.Weather.Flat"},
        {4, "Images.Weather.B&W"},     {5, "Images.Weather.V5"},
        {6, "Images.Weather.Simple"},  {7, "Images.Weather.Colour2"},
        {9, "Images.Weather.Colour2"}, {-1, "Images.Weather.Colour2"},
    };
    TSettings s(false, fakeMachine());
    for (const auto& [set, folder] : rows) {
        s.FWeatherIconSet = set;
        EXPECT_EQ(s.GetWeatherIconSetFile(), folder) << "icon set " << set;
    }
}

// The rows expect an answer of the form latitude|longitude|address, with blanks around the numbers
// trimmed. An empty answer, fewer than three parts, an unparsable number (a decimal comma
// included) or a throwing lookup all expect 0, 0 and an empty address, and the run still counts as
// a first run. A bad longitude also discards a good latitude.
TEST_F(DefaultsTest, FirstRunTakesHomePositionFromTheIpLookup) {
    struct Row {
        const char* name;
        std::function<std::string()> lookup;
        double latitude;
        double longitude;
        const char* address;
    };
    const Row rows[] = {
        {"full answer", [] { return "45.5019|-73.5674|Montréal, Quebec, Canada, H2X"; }, 45.5019,
         -73.5674, "Montréal, Quebec, Canada, H2X"},
        {"blanks around numbers", [] { return " 51.5 | -0.12 |London, England, UK, EC1"; }, 51.5,
         -0.12, "London, England, UK, EC1"},
        {"empty answer", [] { return ""; }, 0.0, 0.0, ""},
        {"only two parts", [] { return "10|20"; }, 0.0, 0.0, ""},
        {"latitude not a number", [] { return "north|20|Somewhere"; }, 0.0, 0.0, ""},
        {"longitude not a number keeps the latitude too", [] { return "10|east|Somewhere"; }, 0.0,
         0.0, ""},
        {"decimal comma is not a number", [] { return "10,5|20|Somewhere"; }, 0.0, 0.0, ""},
        {"lookup throws", []() -> std::string { throw std::runtime_error("offline"); }, 0.0, 0.0,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshTree();
        TSettingsEnvironment env = fakeMachine();
        // Only the lookup is replaced; fonts and monitors keep the fakeMachine defaults.
        env.locationFromIP = row.lookup;
        const TSettings s(false, env);
        EXPECT_TRUE(s.FFirstRun);
        EXPECT_EQ(s.FLatitude, row.latitude);
        EXPECT_EQ(s.FLongitude, row.longitude);
        EXPECT_EQ(s.FGeoCodeAddress, row.address);
    }
}

// Each pass builds two TSettings on the same tree. The first is a first run and copies the
// locale's 24-hour choice. The second loads the stored value and ignores the locale that now
// answers the opposite.
TEST_F(DefaultsTest, TheFirstRunTakesTheLocalesHourClockAndLaterRunsKeepTheStoredOne) {
    for (const bool localeClock24 : {true, false}) {
        SCOPED_TRACE(localeClock24);
        freshTree();
        TSettingsEnvironment env = fakeMachine();
        env.localeUses24Hour = [localeClock24] {
            return localeClock24;
        };
        EXPECT_EQ(TSettings(false, env).FShowTime24, localeClock24);
        // The locale changes; the stored choice stays.
        env.localeUses24Hour = [localeClock24] {
            return !localeClock24;
        };
        EXPECT_EQ(TSettings(false, env).FShowTime24, localeClock24);
    }
    freshTree();
    // fakeMachine leaves localeUses24Hour unset, and an unset callback is expected to give the
    // 12-hour clock.
    EXPECT_FALSE(TSettings(false, fakeMachine()).FShowTime24) << "no locale: 12-hour";
}

TEST_F(DefaultsTest, LaterRunsNeitherAskForThePositionNorFillTheSlots) {
    { const TSettings first(false, fakeMachine({}, 1, "1|2|First")); }
    int lookups = 0;
    TSettingsEnvironment env = fakeMachine();
    // The lambda captures the counter by reference. That is valid because env and later are both
    // locals of the same scope.
    env.locationFromIP = [&lookups] {
        ++lookups;
        return std::string("3|4|Second");
    };
    TSettings later(false, env);
    EXPECT_FALSE(later.FFirstRun);
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(later.FGeoCodeAddress, "First");

    // Even an explicit InitializeSettings on a later run is expected to skip the lookup and leave
    // every PlacePosRec slot default-constructed.
    later.InitializeSettings();
    EXPECT_EQ(lookups, 0);
    for (const TPlacePosRec& slot : later.PlacePosRec)
        EXPECT_EQ(slot, TPlacePosRec{});
}

// These setters and getters are named differently from the fields they change. ClocksTop(4)
// throwing std::out_of_range puts the valid indices at 0 to 3.
TEST_F(DefaultsTest, PropertiesWithNamesOfTheirOwn) {
    TSettings s(false, fakeMachine());
    s.SetDrawMoonSunInfo(true);
    EXPECT_TRUE(s.FDrawMoon);
    s.SetCalendarScaleFactor(2.5);
    EXPECT_EQ(s.FCalScaleFactor, 2.5);
    s.SetWeatherCityFontUnderline(true);
    EXPECT_TRUE(s.FWeatherrCityFontUnderline);
    s.SetClocksTop(3, 77);
    EXPECT_EQ(s.FClocksTop[3], 77);
    EXPECT_EQ(s.ClocksTop(3), 77);
    EXPECT_THROW(s.ClocksTop(4), std::out_of_range);
}

// The real machine: this project's test set-up installs the Roboto fonts.
TEST(SystemEnvironmentTest, FindsInstalledFamiliesExactlyWithoutAGuiApplication) {
    // This test needs that no Qt application exists yet. Without one, the system environment is
    // expected to match families case-insensitively but not by prefix, and to report one monitor.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const TSettingsEnvironment env = TSettingsEnvironment::System();
    EXPECT_TRUE(env.isFontInstalled("Roboto Condensed"));
    EXPECT_TRUE(env.isFontInstalled("roboto condensed"));
    EXPECT_FALSE(env.isFontInstalled("Roboto Cond"));
    EXPECT_FALSE(env.isFontInstalled("Zonara No Such Family"));
    EXPECT_EQ(env.monitorCount(), 1);
}

TEST(SystemEnvironmentTest, AsksQtOnceAGuiApplicationRuns) {
    // The offscreen platform lets a QGuiApplication start with no display. Once it runs, the
    // monitor count is expected to equal the length of Qt's screen list.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const OffscreenApplication<QGuiApplication> app;
    const TSettingsEnvironment env = TSettingsEnvironment::System();
    EXPECT_TRUE(env.isFontInstalled("Roboto Condensed"));
    EXPECT_FALSE(env.isFontInstalled("Zonara No Such Family"));
    EXPECT_EQ(env.monitorCount(), int(QGuiApplication::screens().size()));
}

} // namespace
} // namespace zonara::test
