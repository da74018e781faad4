// The Internet/Location page without a stored home position: the position of the computer's
// time zone shows as a hint "from the time zone", and stays out of the settings until the user
// enters or geocodes one.

#include "config_ui/HomeLocationControls.h"
#include "support/ScopedEnv.h"
#include "tests/config_ui/PrefsTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ctime>

namespace zonara::test {
namespace {

// Fixture that sets the process time zone through the TZ variable held in m_zone, so the dialog
// takes its hint from the zone a test chooses.
class PrefsHomeFromZoneTest : public PrefsTest {
protected:
    // tzset makes the C library read TZ again; without it the dialog would still see the zone of
    // the previous test or of the machine.
    void useZone(const char* zone) {
        m_zone.set("TZ", zone);
        tzset();
    }
    // The base TearDown runs first and removes the temporary root; TZ is then cleared through
    // m_zone and tzset runs again, so later tests see the machine's zone.
    void TearDown() override {
        PrefsTest::TearDown();
        m_zone.set("TZ", std::nullopt);
        tzset();
    }
    ScopedEnv m_zone;
};

// Saving the default settings first gives the dialog a stored record whose latitude and longitude
// are both 0, which the end of the test expects to find unchanged.
TEST_F(PrefsHomeFromZoneTest, TheZonesPositionIsAHintThatIsNeverStored) {
    useZone("Europe/Berlin");
    savedSettings().SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    auto* latitude = find<QLineEdit>(*prefs, "EditLatitude");
    auto* longitude = find<QLineEdit>(*prefs, "EditLongitude");
    auto* note = find<QLabel>(*prefs, "LabHomeFromZone");
    EXPECT_TRUE(latitude->text().isEmpty());
    EXPECT_TRUE(longitude->text().isEmpty());
    // The hint is the zone's position, formatted by the default locale with four decimals: 13 + 22
    // / 60.0 is 13.3667.
    EXPECT_EQ(latitude->placeholderText(), QLocale().toString(52.5, 'f', 4));
    EXPECT_EQ(longitude->placeholderText(), QLocale().toString(13 + 22 / 60.0, 'f', 4));
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains("from the time zone (Europe/Berlin)")) << note->text().toStdString();

    // Clicking Ok confirms the dialog; the stored position stays 0, 0 because the placeholder text
    // is never read back as a value.
    QTest::mouseClick(find<QPushButton>(*prefs, "BBOk"), Qt::LeftButton);
    const TSettings saver = savedSettings();
    EXPECT_EQ(saver.FLatitude, 0.0) << "a hint, not a setting";
    EXPECT_EQ(saver.FLongitude, 0.0);
}

TEST_F(PrefsHomeFromZoneTest, AnEnteredPositionReplacesTheHint) {
    useZone("Australia/Sydney");
    auto prefs = dialog();
    prefs->show();
    auto* latitude = find<QLineEdit>(*prefs, "EditLatitude");
    auto* longitude = find<QLineEdit>(*prefs, "EditLongitude");
    auto* note = find<QLabel>(*prefs, "LabHomeFromZone");
    // Without a stored position and outside UTC, the hint must be shown before typing starts.
    ASSERT_FALSE(note->isHidden());
    // A typed 0 stays (the user may be typing "0.5"); a half-entered position keeps the hint.
    latitude->setFocus();
    // Only the latitude is filled here, so the note stays because a position needs both values.
    QTest::keyClicks(latitude, "-33");
    EXPECT_EQ(latitude->text(), QStringLiteral("-33"));
    EXPECT_FALSE(note->isHidden());
    longitude->setFocus();
    QTest::keyClicks(longitude, "0");
    EXPECT_EQ(longitude->text(), QStringLiteral("0"));
    // The "0" is cleared by the test itself; typing 151 completes the pair, which hides the note
    // and empties the placeholders.
    longitude->clear();
    QTest::keyClicks(longitude, "151");
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(latitude->placeholderText().isEmpty());

    QTest::mouseClick(find<QPushButton>(*prefs, "BBOk"), Qt::LeftButton);
    // Both typed values are written once the dialog is confirmed.
    EXPECT_EQ(savedSettings().FLatitude, -33.0);
    EXPECT_EQ(savedSettings().FLongitude, 151.0);
}

// UTC gives no hint: the note is hidden and the latitude edit shows 0 as text rather than a
// placeholder.
TEST_F(PrefsHomeFromZoneTest, UtcAndAStoredPositionShowNoHint) {
    useZone("UTC");
    {
        auto prefs = dialog();
        prefs->show();
        EXPECT_TRUE(find<QLabel>(*prefs, "LabHomeFromZone")->isHidden());
        EXPECT_EQ(find<QLineEdit>(*prefs, "EditLatitude")->text(), QLocale().toString(0));
    }
    // A stored position takes precedence over the Berlin zone, so no hint appears and the stored
    // 45.5 is shown as text.
    useZone("Europe/Berlin");
    TSettings stored = savedSettings();
    stored.FLatitude = 45.5;
    stored.FLongitude = -73.5;
    stored.SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    EXPECT_TRUE(find<QLabel>(*prefs, "LabHomeFromZone")->isHidden());
    EXPECT_EQ(find<QLineEdit>(*prefs, "EditLatitude")->text(), QLocale().toString(45.5));
}

} // namespace
} // namespace zonara::test
