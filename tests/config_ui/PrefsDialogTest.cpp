/*
 * Drives the preferences dialog through its Qt widgets by object name and checks what reaches the
 * settings file, the saver's settings and the message, URL and hook sinks of the test fixture.
 * Most tests save a TSettings first, open a dialog(...) that loads it, edit controls, then call
 * Confirm or click a button and compare savedSettings() or the file's raw bytes with a snapshot.
 * differingFields lists which persisted fields changed, so a failed round trip names them.
 * TOddValues fills each table field with a value its control can hold but that differs from the
 * default, so a control that drops or alters its field shows up.
 */
#include "PrefsTestSupport.h"
#include "config_ui/MapPreview.h"
#include "config_ui/PrefsControlTable.h"
#include "weather/WeatherProviders.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <variant>

namespace zonara::test {
namespace {

// A value for every field of the control table that differs from the default and that its
// control can show: the middle third of a range, the last item of a list, a colour of no
// named entry, a font that need not be installed.
struct TOddValues {
    // The control bound to the field, looked up by the table's name; the integer, string and
    // double cases choose their value by its widget type.
    const QWidget* widget;
    // The settings object being filled in place; the probe dialog only lends its controls for
    // ranges and counts.
    TSettings& s;
    // Called by std::visit with the table row's member pointer and forwards to the set overload
    // for that field's type.
    template <class T> void operator()(T TSettings::*field) const { set(s.*field); }

    // Flipping guarantees a change whatever the stored default is.
    void set(bool& v) const { v = !v; }
    // A third of the way into the range stays clear of both ends. For example a 0..100 slider gets
    // 33, a 0..10 spin box gets 0 + 3 + 1 = 4.
    void set(int32_t& v) const {
        // Sliders are tested first, so a slider never reaches the spin box branch.
        if (auto* slider = qobject_cast<const QAbstractSlider*>(widget))
            v = slider->minimum() + (slider->maximum() - slider->minimum()) / 3;
        else if (auto* spin = qobject_cast<const QSpinBox*>(widget))
            v = spin->minimum() + (spin->maximum() - spin->minimum()) / 3 + 1;
        else if (auto* group = qobject_cast<const TRadioGroup*>(widget))
            v = group->count() - 1 == v ? 0 : group->count() - 1;
        else if (auto* combo = qobject_cast<const QComboBox*>(widget))
            v = combo->count() - 1 == v ? 0 : combo->count() - 1;
        else
            v = 3128;
    }
    // An arbitrary colour value.
    void set(TColor& v) const { v = 0x00123456; }
    void set(std::string& v) const {
        // An uninstalled font checks that the font box keeps a name it cannot resolve. Other text
        // controls get a string unique to their object name.
        v = qobject_cast<const TFontNameBox*>(widget)
                ? "Some Font Not Installed"
                : "text of " + widget->objectName().toStdString();
    }
    void set(double& v) const {
        // 2.0 lands exactly on track position 50 of the logarithmic scale bars, so it survives the
        // slider round trip. 12.345678 checks that edits keep several decimals.
        v = qobject_cast<const QAbstractSlider*>(widget) ? 2.0 : 12.345678;
    }
    void set(long double& v) const { v = 2.5L; }
};

// Compares two field values with ==. Used by the ZR_COMPARE expansion below.
template <class T> bool equalValues(const T& a, const T& b) {
    return a == b;
}

// Every persisted scalar field, for comparing two settings objects.
std::vector<std::string> differingFields(const TSettings& a, const TSettings& b) {
    // Empty when the two settings agree, so tests compare the result with an empty vector and
    // gtest prints the differing names on failure.
    std::vector<std::string> names;
// Expanded once per entry of ZR_FIELDS_ALL. Only the field name is used, and it is prefixed with F
// to match the member.
#define ZR_COMPARE(type, field, prop, valueName, def)                                              \
    if (!equalValues(a.F##field, b.F##field))                                                      \
        names.push_back("F" #field);
    ZR_FIELDS_ALL(ZR_COMPARE)
#undef ZR_COMPARE
    if (a.PlacePosRec != b.PlacePosRec)
        names.push_back("PlacePosRec");
    // PlacePosRec is compared as a whole, after the macro fields.
    return names;
}

// Each name from the control table, plus the buttons, groups and areas outside it, must resolve to
// a widget. The title, OK caption and label text are checked verbatim, including their spaces.
TEST_F(PrefsTest, EveryControlOfTheTableExistsUnderItsName) {
    auto prefs = dialog();
    for (const TControlField& row : PrefsControlTable())
        EXPECT_NE(prefs->findChild<QWidget*>(row.control), nullptr) << row.control;
    for (const char* name : {"CBShareSettings",
                             "RBNSNight",
                             "RBNSTrans",
                             "RBNSTermZ",
                             "RBNSTermL",
                             "BBWMon1",
                             "BBWMon2",
                             "BBWMon3",
                             "BBWMonX",
                             "RBTimePanel",
                             "RBSilver",
                             "RBBlue",
                             "RBWhite",
                             "RBFlipPlain",
                             "RBFlipWeather",
                             "RBFlipForecast",
                             "RBFlipMoon",
                             "CalStyle0",
                             "CalStyle1",
                             "CalStyle2",
                             "CalSide3",
                             "RBWeatherPos4",
                             "RBClockPos4",
                             "RBMoonPos4",
                             "BBSMon3",
                             "BBCMon3",
                             "BBKMon3",
                             "BBMMon3",
                             "CBCalHolidaysCountry",
                             "CBCalHolidaysCounty",
                             "Memo1",
                             "Memo3",
                             "CityEdit",
                             "RBEPMAPI",
                             "RBEPSMTPI",
                             "RBEPSMTPG",
                             "TZUpdateBtn",
                             "BtnViewMap",
                             "BBOk",
                             "BBCancel",
                             "BBHelp",
                             "PName",
                             "Build",
                             "Label30",
                             "LabWUpdFrq",
                             "PlaceBoxArea",
                             "CitySearchArea",
                             "GeoCodeArea"})
        EXPECT_NE(prefs->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(prefs->windowTitle(), " Zonara Screen Saver Preferences");
    EXPECT_EQ(find<QPushButton>(*prefs, "BBOk")->text(), "Ok   ");
    EXPECT_EQ(find<QLabel>(*prefs, "Label30")->text(), "Select Time Panel Places (4 Max): ");
}

TEST_F(PrefsTest, EveryControlRoundTripsItsFieldWhenConfirmedUnchanged) {
    // Filled with odd values and saved, then loaded by a fresh dialog and confirmed unchanged. Any
    // field the dialog misreads or rewrites breaks the settings or byte comparison.
    TSettings stored(false, machine(3));
    {
        // Used only to read control ranges and item counts. It is destroyed at the end of this
        // scope, before stored is saved.
        auto probe = dialog(3);
        for (const TControlField& row : PrefsControlTable())
            std::visit(TOddValues{probe->findChild<QWidget*>(row.control), stored}, row.field);
    }
    // The fields the dialog shows through buttons, groups and lists.
    stored.FDrawWorldMap = true;
    stored.FDrawWeather = true;
    stored.FMapOneMonitorIdx = 2;
    stored.FNightShadowStyle = 1;
    stored.FTerminatorZone = false;
    stored.FClockStyle = 5;
    stored.FWeatherPos = 4;
    stored.FWeatherMonIdx = 2;
    stored.FClockPos = 1;
    stored.FClockMonIdx = 3;
    stored.FMoonPos = 0;
    stored.FMoonMonIdx = 2;
    stored.FCalSide = 2;
    stored.FCalMonIdx = 3;
    stored.FCalStyle = 1;
    stored.FEmailProtocol = 2;
    stored.FCalHolidaysCountry = "DE";
    stored.FCalHolidaysCounty = "DE-BY";
    stored.FWeatherCityName = "Reykjavík, IS";
    stored.FWeatherCityCode = "3413829";
    stored.FWeatherCityLatitude = 64.13548;
    stored.FWeatherCityLongitude = -21.89541;
    stored.FWeatherCityTimezone = "Atlantic/Reykjavik";
    stored.FWeatherUpdateInterval = 100;
    // Time-panel places in tree order (region, country, state, name), as confirming stores
    // them; one moved, one anchored.
    stored.PlacePosRec = {TPlacePosRec{12, 0, 1.5, -2.25}, TPlacePosRec{188, 2, 0.0, 0.0},
                          TPlacePosRec{769, 0, 0.0, 0.0}, TPlacePosRec{1187, 0, 0.0, 0.0}};
    // Both the parsed settings and the exact file bytes are kept, so a rewrite that changes only
    // formatting or order still fails.
    stored.SaveRegistrySettingsAll();
    const TSettings before = savedSettings();
    const std::string bytesBefore = ReadFileBytes(hive());

    auto prefs = dialog(3);
    prefs->show();
    // Confirm(true) must succeed and hide the dialog.
    ASSERT_TRUE(prefs->Confirm(true));
    EXPECT_FALSE(prefs->isVisible());

    EXPECT_EQ(differingFields(before, savedSettings()), std::vector<std::string>{});
    EXPECT_EQ(ReadFileBytes(hive()), bytesBefore);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrefsTest, ConfirmWritesTheWholeTreeThatTheSaverReadsNext) {
    // Starts from a saved default tree so that the dialog loads a known state.
    savedSettings().SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    find<QCheckBox>(*prefs, "CBLines")->setChecked(true);
    find<QCheckBox>(*prefs, "CBShow24")->setChecked(true);
    find<QSpinBox>(*prefs, "SESunRadius")->setValue(77);
    find<QComboBox>(*prefs, "CBMapCenter")->setCurrentIndex(1);
    find<TColorBox>(*prefs, "CEClockFontColor")->setValue(0x00FF00FF);
    // The edit is filled with locale-formatted text, so the decimal separator matches what the
    // edit parses.
    find<QLineEdit>(*prefs, "EditLatitude")->setText(QLocale().toString(48.5));
    // Clicking OK, rather than calling Confirm, also covers the button's wiring.
    QTest::mouseClick(find<QPushButton>(*prefs, "BBOk"), Qt::LeftButton);
    EXPECT_FALSE(prefs->isVisible());

    const TSettings saver = savedSettings();
    EXPECT_TRUE(saver.FPaintLines);
    EXPECT_TRUE(saver.FShowTime24);
    EXPECT_EQ(saver.FSunRadius, 77);
    EXPECT_EQ(saver.FMapCenterIdx, 1);
    EXPECT_EQ(saver.FClockFontColor, 0x00FF00FFu);
    EXPECT_EQ(saver.FLatitude, 48.5);
    EXPECT_TRUE(saver.FDrawWorldMap);
    // Apart from the checked fields, the saved settings must match the dialog's in every field.
    EXPECT_EQ(differingFields(prefs->Settings(), saver), std::vector<std::string>{});

    // The saver's next frame is the one composed from the dialog's settings.
    const std::vector<QRect> screen{QRect(0, 0, 1920, 1080)};
    const double utc = 46194.5;
    const QImage fromDialog = ComposePreviewFrame(prefs->Settings(), screen, utc, 320, 180);
    EXPECT_EQ(ComposePreviewFrame(saver, screen, utc, 320, 180), fromDialog);
    // The frame from the settings before the two edits must differ from the dialog's frame.
    // Otherwise the equality above would show nothing.
    TSettings old = saver;
    old.FPaintLines = false;
    old.FMapCenterIdx = 0;
    EXPECT_NE(ComposePreviewFrame(old, screen, utc, 320, 180), fromDialog);
}

TEST_F(PrefsTest, CancelLeavesTheSettingsFileByteIdentical) {
    savedSettings().SaveRegistrySettingsAll();
    const std::string before = ReadFileBytes(hive());
    auto prefs = dialog();
    prefs->show();
    // Several kinds of control are changed before Cancel: a check box, a slider, a radio group and
    // a line edit.
    find<QCheckBox>(*prefs, "CBLines")->click();
    find<QSlider>(*prefs, "TBClockScale")->setValue(60);
    find<TRadioGroup>(*prefs, "RGUnits")->setItemIndex(0);
    find<QLineEdit>(*prefs, "EditProxyName")->setText("proxy.invalid");
    QTest::mouseClick(find<QPushButton>(*prefs, "BBCancel"), Qt::LeftButton);
    EXPECT_FALSE(prefs->isVisible());
    // The dialog is destroyed before the comparison, so a write made on destruction would also be
    // caught.
    prefs.reset();
    EXPECT_EQ(ReadFileBytes(hive()), before);
}

TEST_F(PrefsTest, ScaleBarsAreLogarithmicAndResetToTheBaseFactor) {
    // Scale factor = 2^(position / 50). For example position 50 gives 2.0, and -100 gives 0.25.
    const std::pair<double, int> kScales[] = {
        {0.25, -100}, {0.5, -50}, {1.0, 0}, {2.0, 50}, {4.0, 100}};
    for (const auto& [factor, position] : kScales) {
        EXPECT_EQ(ScaleToTrackPos(factor), position) << factor;
        EXPECT_DOUBLE_EQ(TrackPosToScale(position), factor) << position;
    }

    TSettings stored = savedSettings();
    stored.FWeatherScaleFactor = 2.0;
    stored.FDrawClock = true;
    stored.SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    // The expectation needs TBWeatherScale to show the stored 2.0 as position 50 once page 7 is
    // shown.
    prefs->ShowPage(7);
    EXPECT_EQ(find<QSlider>(*prefs, "TBWeatherScale")->value(), 50);

    auto* clock = find<QSlider>(*prefs, "TBClockScale");
    // Moving the clock slider must update Settings() at once, before any confirm.
    clock->setValue(50);
    EXPECT_DOUBLE_EQ(prefs->Settings().FClockScaleFactor, 2.0);
    // The reset button must return the slider to 0, which is factor 1.0.
    QTest::mouseClick(find<QPushButton>(*prefs, "BtnClockScaleReset"), Qt::LeftButton);
    EXPECT_EQ(clock->value(), 0);
    EXPECT_DOUBLE_EQ(prefs->Settings().FClockScaleFactor, 1.0);
}

TEST_F(PrefsTest, MonitorButtonsFollowTheNumberOfMonitors) {
    // The expectations require monitor button n to be enabled only when dialog(count) has at least
    // n monitors. BBWMonX needs at least two.
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        TSettings stored = savedSettings();
        // The panels are turned on, and the map restricted to one monitor, so their button groups
        // are not disabled by other rules.
        stored.FDrawCalendar = stored.FDrawClock = stored.FDrawMoon = true;
        stored.FMapOneMonitor = true;
        stored.SaveRegistrySettingsAll();
        auto prefs = dialog(count);
        prefs->show();
        for (const char* prefix : {"BBCMon", "BBKMon", "BBMMon"}) {
            SCOPED_TRACE(prefix);
            const QByteArray p(prefix);
            EXPECT_TRUE(find<QPushButton>(*prefs, p + "1")->isEnabled());
            EXPECT_EQ(find<QPushButton>(*prefs, p + "2")->isEnabled(), count > 1);
            EXPECT_EQ(find<QPushButton>(*prefs, p + "3")->isEnabled(), count > 2);
        }
        EXPECT_TRUE(find<QPushButton>(*prefs, "BBWMon1")->isEnabled());
        EXPECT_EQ(find<QPushButton>(*prefs, "BBWMon2")->isEnabled(), count > 1);
        EXPECT_EQ(find<QPushButton>(*prefs, "BBWMon3")->isEnabled(), count > 2);
        EXPECT_EQ(find<QPushButton>(*prefs, "BBWMonX")->isEnabled(), count > 1);
    }
}

TEST_F(PrefsTest, PanelMonitorClickPutsThePanelOnTheBottomOfThatMonitor) {
    TSettings stored = savedSettings();
    stored.FDrawClock = true;
    stored.SaveRegistrySettingsAll();
    TPrefsEnvironment env;
    // Two monitors of different heights. The expected offsets below follow from them.
    env.monitors = {QRect(0, 0, 2560, 1440), QRect(2560, 0, 1920, 1080)};
    auto prefs = dialog(0, env);
    prefs->show();
    // A nonzero X offset shows that the monitor click resets it.
    find<QSpinBox>(*prefs, "SEClockXOff")->setValue(55);
    QTest::mouseClick(find<QPushButton>(*prefs, "BBKMon2"), Qt::LeftButton);
    EXPECT_EQ(find<QSpinBox>(*prefs, "SEClockXOff")->value(), 0);
    // 360 equals 1440 − 1080, the difference between the two monitors' heights.
    EXPECT_EQ(find<QSpinBox>(*prefs, "SEClockYOff")->value(), 360);
    // Choosing the position after the monitor click must keep the offsets the click set.
    QTest::mouseClick(find<QRadioButton>(*prefs, "RBClockPos2"), Qt::LeftButton);
    ASSERT_TRUE(prefs->Confirm(false));
    EXPECT_EQ(savedSettings().FClockPos, 2);
    EXPECT_EQ(savedSettings().FClockMonIdx, 2);
    EXPECT_EQ(savedSettings().FClockYOff, 360);
}

// Weather is on but the city position is 0,0. Confirm still succeeds, but it saves weather off and
// issues exactly one warning with this caption and text.
TEST_F(PrefsTest, WeatherOnWithoutALocationIsTurnedOffWithAWarning) {
    TSettings stored = savedSettings();
    stored.FDrawWeather = true;
    stored.FWeatherCityLatitude = 0.0;
    stored.FWeatherCityLongitude = 0.0;
    stored.SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    ASSERT_TRUE(prefs->Confirm(true));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(messages[0].caption, " Zonara");
    EXPECT_EQ(messages[0].text,
              "You have enabled the weather feature but you have not yet selected a location. "
              "Please go to the \"Weather (Options)\" preferences page and select a location "
              "before enabling the weather feature.");
    EXPECT_FALSE(savedSettings().FDrawWeather);
}

// Which place each provider needs: the Weather Channel, AccuWeather and OpenWeatherMap ask by
// the place's code, the Weather Company and Tomorrow.io by its position. A place without
// coordinates (the Weather Channel's) is a place all the same.
TEST_F(PrefsTest, WeatherLocationCheckAsksEachProviderForWhatItUses) {
    // One case per row: provider, stored place code and position, and whether weather must stay on
    // after confirming.
    struct Row {
        const char* name;
        TWeatherAPI provider;
        const char* code;
        double latitude, longitude;
        bool kept;
    };
    const Row rows[] = {
        {"Weather Channel place without coordinates", waTheWeatherChannel, "USNY0996", 0, 0, true},
        {"Weather Channel without a code", waTheWeatherChannel, "", 40.7, -74.0, false},
        {"OpenWeatherMap place without coordinates", waOpenWeatherMap, "6077243", 0, 0, true},
        {"Weather Company at 0,0", waTheWeatherCompany, "", 0, 0, false},
        {"Weather Company with a position and no code", waTheWeatherCompany, "", 45.5, -73.6, true},
        {"Tomorrow.io at 0,0", waTomorrowIo, "6077243", 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // messages is shared across iterations, so it is cleared for each row.
        messages.clear();
        TSettings stored = savedSettings();
        stored.FDrawWeather = true;
        stored.FWeatherAPI = row.provider;
        stored.FWeatherCityCode = row.code;
        stored.FWeatherCityLatitude = row.latitude;
        stored.FWeatherCityLongitude = row.longitude;
        // Every row has a non-empty key, so a drop can only come from the missing code or
        // position.
        stored.FWeatherAPIKey = "0123456789abcdef0123456789abcdef";
        stored.SaveRegistrySettingsAll();
        auto prefs = dialog();
        prefs->show();
        ASSERT_TRUE(prefs->Confirm(true));
        EXPECT_EQ(savedSettings().FDrawWeather, row.kept);
        // A dropped feature comes with exactly one message, a kept one with none.
        EXPECT_EQ(messages.size(), row.kept ? 0u : 1u);
    }
}

TEST_F(PrefsTest, CanadaListsItsProvincesAndTerritoriesInOrder) {
    auto prefs = dialog();
    prefs->show();
    auto* country = find<QComboBox>(*prefs, "CBCalHolidaysCountry");
    auto* county = find<QComboBox>(*prefs, "CBCalHolidaysCounty");
    ASSERT_GE(country->findData("CA"), 0);
    // Switching through another country first makes the CA selection a real index change, so the
    // county list is rebuilt from it.
    country->setCurrentIndex(country->findData("US"));
    country->setCurrentIndex(country->findData("CA"));
    QStringList codes;
    for (int i = 0; i < county->count(); ++i)
        codes << county->itemData(i).toString();
    // Provinces come in code order, then the three territories.
    EXPECT_EQ(codes, QStringList({"CA-AB", "CA-BC", "CA-MB", "CA-NB", "CA-NL", "CA-NS", "CA-ON",
                                  "CA-PE", "CA-QC", "CA-SK", "CA-NT", "CA-NU", "CA-YT"}))
        << codes.join(",").toStdString();
    // The first province is selected after the switch.
    EXPECT_EQ(county->currentIndex(), 0);
    EXPECT_EQ(county->itemText(county->findData("CA-QC")), QString::fromUtf8("Québec"));
}

TEST_F(PrefsTest, ADamagedSettingsFileIsKeptAndRepairedWithAMessage) {
    savedSettings().SaveRegistrySettingsAll();
    {
        // A line that is not registry syntax is appended to an otherwise valid saved file.
        std::ofstream out(hive(), std::ios::app);
        out << "this line is not a registry line\n";
    }
    const std::string damaged = ReadFileBytes(hive());
    auto prefs = dialog();
    prefs->show();
    find<QCheckBox>(*prefs, "CBClouds")->setChecked(true);
    // Confirm must still succeed. It issues one Information message that names the backup file.
    ASSERT_TRUE(prefs->Confirm(true));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Information);
    EXPECT_NE(messages[0].text.find("user.reg.bak"), std::string::npos) << messages[0].text;
    // The backup holds the damaged bytes unchanged. The rewritten file keeps the foreign line and
    // holds the new clouds setting.
    EXPECT_EQ(ReadFileBytes(hive().string() + ".bak"), damaged);
    EXPECT_NE(ReadFileBytes(hive()).find("this line is not a registry line"), std::string::npos);
    EXPECT_TRUE(savedSettings().FPaintClouds);
}

TEST_F(PrefsTest, AReadOnlySettingsFileIsLeftAloneAndTheDialogStaysOpen) {
    savedSettings().SaveRegistrySettingsAll();
    const std::string before = ReadFileBytes(hive());
    // No write permission for anyone, so saving must fail.
    std::filesystem::permissions(hive(), std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read);
    auto prefs = dialog();
    prefs->show();
    find<QCheckBox>(*prefs, "CBClouds")->setChecked(true);
    QTest::mouseClick(find<QPushButton>(*prefs, "BBOk"), Qt::LeftButton);
    // After the failed save the dialog stays open with OK enabled and the edit kept, so the user
    // can retry. One Error message mentions read-only, and the file is untouched.
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_TRUE(find<QPushButton>(*prefs, "BBOk")->isEnabled());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Error);
    EXPECT_NE(messages[0].text.find("read-only"), std::string::npos) << messages[0].text;
    EXPECT_EQ(ReadFileBytes(hive()), before);
    EXPECT_TRUE(find<QCheckBox>(*prefs, "CBClouds")->isChecked());
}

TEST_F(PrefsTest, UnitsAndWindIconClicksAskForFreshWeather) {
    for (const char* group : {"RGUnits", "RGWindIcon"}) {
        SCOPED_TRACE(group);
        auto prefs = dialog();
        prefs->show();
        // These pending flags are globals, so they are cleared before each click. Afterwards they
        // must be set by the click alone.
        WeatherRefreshPending = WeatherDownloadPending = false;
        auto* g = find<TRadioGroup>(*prefs, group);
        QTest::mouseClick(g->findChildren<QRadioButton*>().at(0), Qt::LeftButton);
        EXPECT_TRUE(WeatherRefreshPending);
        EXPECT_TRUE(WeatherDownloadPending);
        // Cleared again so that later tests start with no pending download.
        WeatherDownloadPending = false;
    }
}

TEST_F(PrefsTest, HelpOpensTheShippedPageOfTheCurrentPagesContext) {
    auto prefs = dialog();
    prefs->show();
    // Page index and expected help context. Pages 0 and 10 map to context 0, and pages 1 and 2
    // share 1050.
    const std::pair<int, int> kContexts[] = {{0, 0},    {1, 1050}, {2, 1050}, {4, 1060},
                                             {6, 1070}, {7, 1080}, {10, 0}};
    for (const auto& [page, context] : kContexts) {
        SCOPED_TRACE(page);
        openedUrls.clear();
        prefs->ShowPage(page);
        QTest::mouseClick(find<QPushButton>(*prefs, "BBHelp"), Qt::LeftButton);
        ASSERT_EQ(openedUrls.size(), 1u);
        const QUrl url(QString::fromStdString(openedUrls[0]));
        // Help must open exactly one URL whose fragment is context-N.
        EXPECT_EQ(url.fragment(), QStringLiteral("context-%1").arg(context));
        // The local page named by the URL must hold an element with that id, so the fragment
        // resolves.
        const std::string page_html = ReadFileBytes(url.toLocalFile().toStdString());
        EXPECT_NE(page_html.find("id=\"" + url.fragment().toStdString() + "\""), std::string::npos)
            << url.toLocalFile().toStdString();
    }
}

TEST_F(PrefsTest, TimeZoneUpdateRunsOffTheUserInterfaceThread) {
    std::atomic<bool> release{false};
    std::atomic<bool> ranOnWorker{false};
    const auto uiThread = std::this_thread::get_id();
    TPrefsEnvironment env;
    // Records whether the hook runs on a thread other than the UI thread, then blocks until
    // released. If it ran on the UI thread, the click below would never return, because release is
    // only set after it.
    env.updateTimeZoneDatabase = [&] {
        ranOnWorker = std::this_thread::get_id() != uiThread;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    auto prefs = dialog(1, env);
    prefs->show();
    auto* button = find<QPushButton>(*prefs, "TZUpdateBtn");
    QTest::mouseClick(button, Qt::LeftButton);
    // The button stays disabled while the update runs.
    EXPECT_FALSE(button->isEnabled());
    QCoreApplication::processEvents(); // the user interface keeps running meanwhile
    release = true;
    QSignalSpy finished(prefs.get(), &TZRPrefsF::timeZoneUpdateFinished);
    // Waits up to 10 seconds for the finish signal. The button must then be enabled again.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(ranOnWorker);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(PrefsTest, ViewMapShowsTheUnsavedSettings) {
    savedSettings().SaveRegistrySettingsAll();
    const std::string before = ReadFileBytes(hive());
    std::optional<TSettings> shown;
    TPrefsEnvironment env;
    // Captures the settings that View Map hands over.
    env.viewMap = [&](const TSettings& s) {
        shown = s;
    };
    auto prefs = dialog(1, env);
    prefs->show();
    find<QCheckBox>(*prefs, "CBLines")->setChecked(true);
    find<QComboBox>(*prefs, "CBMapCenter")->setCurrentIndex(3);
    QTest::mouseClick(find<QPushButton>(*prefs, "BtnViewMap"), Qt::LeftButton);
    // The captured settings must carry both edits. Settings() must still report FPaintLines false,
    // and the file must be unchanged.
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->FPaintLines);
    EXPECT_EQ(shown->FMapCenterIdx, 3);
    EXPECT_FALSE(prefs->Settings().FPaintLines);
    EXPECT_EQ(ReadFileBytes(hive()), before);
}

TEST_F(PrefsTest, AboutPageNamesTheBuild) {
    auto prefs = dialog();
    const QString name = find<QLabel>(*prefs, "PName")->text();
    EXPECT_TRUE(name.startsWith("Zonara Screen Saver\n Version ")) << name.toStdString();
    const QString build = find<QLabel>(*prefs, "Build")->text();
    EXPECT_TRUE(build.startsWith("(Build: ") && build.endsWith(")")) << build.toStdString();
    // The build label must be longer than this minimal form, so it carries more than a bare
    // version.
    EXPECT_GT(build.size(), QStringLiteral("(Build: 0.1.0 )").size());
}

} // namespace
} // namespace zonara::test

namespace zonara::test {
namespace {

TEST_F(PrefsTest, TheMapWindowShowsAComposedFrame) {
    TSettings settings = savedSettings();
    // Two 1920x1080 monitors side by side form a 3840x1080 desktop.
    TMapPreview window(settings, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)});
    const auto* picture = find<QLabel>(window, "MapPreviewImage");
    ASSERT_NE(picture, nullptr);
    const QPixmap pixmap = picture->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    // Two monitors side by side keep their shape when shrunk to fit.
    EXPECT_NEAR(double(pixmap.width()) / pixmap.height(), 3840.0 / 1080.0, 0.02);
    const QImage image = pixmap.toImage();
    // The centre pixel must not be pure black, so something was drawn.
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 0));
}

} // namespace
} // namespace zonara::test
