/*
 * Checks the dialog's enable rules, its keyboard access and its layout. Each kRules row gets a
 * fresh dialog: its actions are applied in order, then each named control's enabled state is
 * compared. Loading is covered separately, because the rules must also hold for stored settings
 * and not only after clicks. Other tests walk every child widget, checking that each editor has a
 * buddy label, each button a mnemonic, and each visible label or button the width of its size
 * hint.
 */
#include "PrefsTestSupport.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <functional>
#include <utility>

namespace zonara::test {
namespace {

// Actions run in list order, because several rules depend on which control changed last.
struct TRuleRow {
    const char* name;
    // Control changes, in order: a button name and the state to set ("CBMapCenter" takes an
    // item index instead).
    std::vector<std::pair<const char*, int>> actions;
    // Controls and whether they must then be enabled.
    std::vector<std::pair<const char*, bool>> enabled;
};

// The stored settings restrict the map to one monitor, so the map monitor buttons start out
// enabled and the "map not restricted" row must show them disabled.
const TRuleRow kRules[] = {
    {"show sun", {{"CBSunPos", 0}}, {{"LabSS", false}, {"SESunRadius", false}}},
    {"show sun again",
     {{"CBSunPos", 0}, {"CBSunPos", 1}},
     {{"LabSS", true}, {"SESunRadius", true}}},
    {"show moon", {{"CBMoonPos", 1}}, {{"LabMS", true}, {"SEMoonRadius", true}}},
    {"no moon", {{"CBMoonPos", 0}}, {{"LabMS", false}, {"SEMoonRadius", false}}},
    {"map not restricted",
     {{"CBWMOneMon", 0}},
     {{"BBWMon1", false}, {"BBWMon2", false}, {"BBWMon3", false}, {"BBWMonX", false}}},
    {"map centre custom", {{"CBMapCenter", 10}}, {{"UTCLabel", true}, {"SEUTCCenter", true}}},
    {"map centre asia", {{"CBMapCenter", 3}}, {{"UTCLabel", false}, {"SEUTCCenter", false}}},
    {"no night shadow", {{"CBShadow", 0}}, {{"GBShadow", false}, {"TBNSShadowTrans", false}}},
    {"night lights",
     {{"CBShadow", 1}, {"RBNSNight", 1}},
     {{"GBShadow", true},
      {"LabNSTran", false},
      {"LabNSTranColor", false},
      {"TBNSShadowTrans", false},
      {"CENSShadowTint", false},
      {"RBNSTermZ", true}}},
    {"translucent shading",
     {{"CBShadow", 1}, {"RBNSTrans", 1}},
     {{"LabNSTran", true},
      {"LabNSTranColor", true},
      {"TBNSShadowTrans", true},
      {"CENSShadowTint", true}}},
    {"margins", {{"CBApplyMargins", 1}}, {{"GBApplyMargins", true}, {"SELMargin", true}}},
    {"no margins", {{"CBApplyMargins", 0}}, {{"GBApplyMargins", false}, {"SEBMargin", false}}},
    {"time panel override", {{"CBTPDisplayOverride", 1}}, {{"GBTPDisplayOverride", true}}},
    {"no time panel override", {{"CBTPDisplayOverride", 0}}, {{"FETimePanelsFont", false}}},
    {"weather on with override",
     {{"CBWeatherOnDT", 1}, {"CBSBDisplayOverride", 1}},
     {{"GBWeatherOnDT", true},
      {"BBSMon1", true},
      {"BBSMon2", false},
      {"GBSBDisplayOverride", true}}},
    {"weather off keeps its override off",
     {{"CBSBDisplayOverride", 1}, {"CBWeatherOnDT", 0}},
     {{"GBWeatherOnDT", false}, {"BBSMon1", false}, {"GBSBDisplayOverride", false}}},
    {"calendar on",
     {{"CBCalendarOnDT", 1},
      {"CBCalCircleEnabled", 1},
      {"CBCalRectEnabled", 0},
      {"CBCalDisplayOverride", 1}},
     {{"GBCalendarOnDT", true},
      {"GBCalendarOnDT2", true},
      {"BBCMon1", true},
      {"GBCircle", true},
      {"GBRect", false},
      {"GBCalDisplayOverride", true}}},
    {"calendar off",
     {{"CBCalDisplayOverride", 1}, {"CBCalendarOnDT", 0}},
     {{"GBCalendarOnDT", false},
      {"GBCalendarOnDT2", false},
      {"BBCMon1", false},
      {"GBCalDisplayOverride", false},
      {"CBCalHolidaysCountry", false}}},
    {"clock panel style",
     {{"CBClockOnDT", 1}, {"RBTimePanel", 1}, {"CBClockDisplayOverride", 1}},
     {{"GBClockOnDT", true},
      {"BBKMon1", true},
      {"CBWFShowDate", false},
      {"GBWFShowDate", false},
      {"GBWFOptions", false},
      {"CBClockDisplayOverride", true},
      {"GBClockDisplayOverride", true}}},
    {"clock face style",
     {{"CBClockOnDT", 1}, {"CBClockDisplayOverride", 1}, {"RBSilver", 1}, {"CBWFShowDate", 1}},
     {{"CBWFShowDate", true},
      {"GBWFShowDate", true},
      {"GBWFOptions", true},
      {"CBClockDisplayOverride", false},
      {"GBClockDisplayOverride", false}}},
    {"clock face without date",
     {{"CBClockOnDT", 1}, {"RBFlipMoon", 1}, {"CBWFShowDate", 0}},
     {{"GBWFOptions", true}, {"GBWFShowDate", false}, {"SEWFHandThick", true}}},
    {"clock off",
     {{"CBClockOnDT", 0}},
     {{"GBClockOnDT", false}, {"BBKMon1", false}, {"GBClockDisplayOverride", false}}},
    {"sun and moon on",
     {{"CBMoonOnDT", 1}, {"CBMoonDisplayOverride", 1}},
     {{"GBMoonOnDT", true}, {"BBMMon1", true}, {"GBMoonDisplayOverride", true}}},
    {"sun and moon off",
     {{"CBMoonDisplayOverride", 1}, {"CBMoonOnDT", 0}},
     {{"GBMoonOnDT", false}, {"BBMMon1", false}, {"GBMoonDisplayOverride", false}}},
    {"mail through the provider",
     {{"RBEPSMTPI", 1}},
     {{"RBEPMAPI", false},
      {"EditSMTPServer", true},
      {"LabSMTPServer", true},
      {"EditSMTPReturn", true},
      {"LabSMTPReturn", true},
      {"CBSMTPSendHTML", true}}},
    {"mail through gmail",
     {{"RBEPSMTPG", 1}},
     {{"EditSMTPServer", false},
      {"LabSMTPServer", false},
      {"EditSMTPReturn", true},
      {"LabSMTPReturn", true},
      {"CBSMTPSendHTML", true}}},
    {"proxy", {{"CBUseProxy", 1}}, {{"GBProxy", true}, {"EditProxyPW", true}}},
    {"no proxy", {{"CBUseProxy", 0}}, {{"GBProxy", false}, {"cbProxyType", false}}},
};

TEST_F(PrefsTest, EnableRules) {
    // Saved once. Each row then starts from a fresh dialog loaded from the same settings, so rows
    // do not affect each other.
    TSettings stored = savedSettings();
    stored.FMapOneMonitor = true;
    stored.SaveRegistrySettingsAll();
    for (const TRuleRow& row : kRules) {
        SCOPED_TRACE(row.name);
        auto prefs = dialog();
        prefs->show();
        for (const auto& [name, state] : row.actions) {
            // CBMapCenter is the only combo box among the actions; its state is an item index.
            if (QByteArray(name) == "CBMapCenter")
                find<QComboBox>(*prefs, name)->setCurrentIndex(state);
            else
                find<QAbstractButton>(*prefs, name)->setChecked(state != 0);
        }
        for (const auto& [name, on] : row.enabled) {
            const QWidget* w = find<QWidget>(*prefs, name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->isEnabled(), on) << name;
        }
    }
}

TEST_F(PrefsTest, LoadingAppliesTheRulesToTheStoredSettings) {
    TSettings stored = savedSettings();
    stored.FDrawClock = true;
    // Stored clock style 2 must load as RBBlue checked, with the face options enabled but the date
    // group disabled because FClockShowDate is false.
    stored.FClockStyle = 2;
    stored.FClockShowDate = false;
    stored.FPaintShadow = false;
    stored.FUseProxy = true;
    stored.FEmailProtocol = 0; // MAPI is not offered: the provider's SMTP is shown instead
    stored.SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    EXPECT_TRUE(find<QAbstractButton>(*prefs, "RBBlue")->isChecked());
    EXPECT_TRUE(find<QWidget>(*prefs, "GBWFOptions")->isEnabled());
    EXPECT_FALSE(find<QWidget>(*prefs, "GBWFShowDate")->isEnabled());
    EXPECT_FALSE(find<QWidget>(*prefs, "GBShadow")->isEnabled());
    EXPECT_TRUE(find<QWidget>(*prefs, "GBProxy")->isEnabled());
    EXPECT_TRUE(find<QAbstractButton>(*prefs, "RBEPSMTPI")->isChecked());
    EXPECT_TRUE(find<QWidget>(*prefs, "EditSMTPServer")->isEnabled());
}

TEST_F(PrefsTest, EveryEditingControlHasALabelOrCaptionForTheKeyboard) {
    auto prefs = dialog();
    prefs->show();
    // Widgets that some label names as its buddy, so the label's mnemonic reaches them.
    QSet<const QWidget*> buddies;
    for (const QLabel* label : prefs->findChildren<QLabel*>())
        if (label->buddy())
            buddies.insert(label->buddy());
    for (const QWidget* w : prefs->findChildren<QWidget*>()) {
        const bool editor =
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
            qobject_cast<const QListWidget*>(w);
        // Unnamed widgets, Memo3, and the inner editors of combo and spin boxes are exempt. Every
        // other editing control must be some label's buddy.
        if (!editor || w->objectName().isEmpty() || w->objectName() == "Memo3" ||
            w->parentWidget()->inherits("QComboBox") ||
            w->parentWidget()->inherits("QAbstractSpinBox"))
            continue;
        EXPECT_TRUE(buddies.contains(w)) << w->objectName().toStdString();
    }
    for (const QAbstractButton* b : prefs->findChildren<QAbstractButton*>()) {
        // Unnamed buttons, those whose text starts with "M " or equals "All", and OK and Cancel
        // need no mnemonic.
        if (b->objectName().isEmpty() || b->text().startsWith("M ") || b->text() == "All" ||
            b->objectName() == "BBOk" || b->objectName() == "BBCancel")
            continue;
        // Radio buttons are reached with the arrow keys once their group has the focus.
        if (qobject_cast<const QRadioButton*>(b))
            continue;
        EXPECT_TRUE(b->text().contains('&'))
            << b->objectName().toStdString() << ": " << b->text().toStdString();
    }
}

TEST_F(PrefsTest, NoTextIsClippedOnAnyPage) {
    auto prefs = dialog();
    prefs->show();
    // Pages 0 to 10.
    for (int page = 0; page < 11; ++page) {
        prefs->ShowPage(page);
        // Processing pending events lets the page's layout settle before widths are read.
        QCoreApplication::processEvents();
        for (const QWidget* w : prefs->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) {
                // A visible label or button narrower than its minimum size hint would cut off its
                // text.
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << "page " << page << ": " << w->objectName().toStdString();
            }
        }
    }
}

} // namespace
} // namespace zonara::test
