// The enable rules of the preferences dialog: which controls a box or a button switches on
// and off. A disabled group disables everything inside it; a box counts as ticked only when
// it is enabled and ticked.

#include "config_ui/ZRPrefs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

namespace zonara {

// A box counts as ticked only while it is also enabled. When a parent rule has already disabled a
// box, every rule that reads it sees false, so the switch-off spreads down the chain.
bool TZRPrefsF::ticked(const char* name) const {
    const auto* box = control<QAbstractButton>(name);
    return box->isEnabled() && box->isChecked();
}

void TZRPrefsF::enable(const char* name, bool on) const {
    control<QWidget>(name)->setEnabled(on);
}

// Order matters: each rule reads enabled states that earlier rules set. Group rules run before the
// override rules that test those groups. Passing false to ruleMapCenter keeps this bulk pass from
// moving the focus.
void TZRPrefsF::runEnableRules() {
    ruleMapMonitors();
    ruleShowSun();
    ruleShowMoon();
    ruleMapCenter(false);
    ruleNightShadow();
    ruleMargins();
    ruleTimePanelOverride();
    ruleShowWeather();
    ruleShowCalendar();
    ruleShowClock();
    ruleClockStyle();
    ruleShowMoonInfo();
    updateIntervalLabel();
    ruleTimePanelOverride();
    ruleWeatherOverride();
    ruleClockOverride();
    ruleCalOverride();
    ruleMoonOverride();
    ruleEmailProtocol();
    ruleProxy();
}

void TZRPrefsF::ruleShowSun() {
    const bool on = ticked("CBSunPos");
    enable("LabSS", on);
    enable("SESunRadius", on);
}

void TZRPrefsF::ruleShowMoon() {
    const bool on = ticked("CBMoonPos");
    enable("LabMS", on);
    enable("SEMoonRadius", on);
}

// Example: box ticked with 2 monitors enables BBWMon1, BBWMon2 and BBWMonX, and leaves BBWMon3
// disabled.
void TZRPrefsF::ruleMapMonitors() {
    const bool on = ticked("CBWMOneMon");
    const int monitors = MonitorCount();
    enable("BBWMon1", on);
    enable("BBWMon2", on && monitors > 1);
    enable("BBWMon3", on && monitors > 2);
    enable("BBWMonX", on && monitors > 1);
}

// Combo index 10 selects a custom centre, which enables the spin box. Focus moves to it only when
// the user made the choice and page 1 is showing.
void TZRPrefsF::ruleMapCenter(bool userChoice) {
    constexpr int kCustom = 10;
    const bool custom = control<QComboBox>("CBMapCenter")->currentIndex() == kCustom;
    enable("UTCLabel", custom);
    enable("SEUTCCenter", custom);
    if (custom && userChoice && CurrentPage() == 1)
        control<QSpinBox>("SEUTCCenter")->setFocus();
}

// The style rule runs after the group rule so that both are updated together.
void TZRPrefsF::ruleNightShadow() {
    enable("GBShadow", ticked("CBShadow"));
    ruleNightStyle();
}

void TZRPrefsF::ruleNightStyle() {
    // Reads the radio button's checked state directly rather than through ticked, so the controls
    // follow the radio even when the radio is disabled.
    const bool translucent = control<QAbstractButton>("RBNSTrans")->isChecked();
    for (const char* name : {"LabNSTran", "LabNSTranColor", "TBNSShadowTrans", "CENSShadowTint"})
        enable(name, translucent);
}

void TZRPrefsF::ruleMargins() {
    enable("GBApplyMargins", ticked("CBApplyMargins"));
}

void TZRPrefsF::ruleTimePanelOverride() {
    // The override group needs both its parent group enabled and its own box ticked.
    enable("GBTPDisplayOverride",
           control<QGroupBox>("GBWorldMapOnDT")->isEnabled() && ticked("CBTPDisplayOverride"));
}

// Builds control names from the prefix plus a digit. Example: prefix "BBSMon" with 1 monitor
// enables BBSMon1 when the group is on, and disables BBSMon2 and BBSMon3.
void TZRPrefsF::rulePanelMonitors(const char* prefix, bool groupEnabled) {
    const int monitors = MonitorCount();
    const QByteArray p(prefix);
    enable((p + "1").constData(), groupEnabled);
    enable((p + "2").constData(), groupEnabled && monitors > 1);
    enable((p + "3").constData(), groupEnabled && monitors > 2);
}

void TZRPrefsF::ruleShowWeather() {
    const bool on = ticked("CBWeatherOnDT");
    enable("GBWeatherOnDT", on);
    rulePanelMonitors("BBSMon", on);
    ruleWeatherOverride();
}

void TZRPrefsF::ruleWeatherOverride() {
    enable("GBSBDisplayOverride",
           control<QGroupBox>("GBWeatherOnDT")->isEnabled() && ticked("CBSBDisplayOverride"));
}

void TZRPrefsF::ruleShowCalendar() {
    const bool on = ticked("CBCalendarOnDT");
    enable("GBCalendarOnDT", on);
    enable("GBCalendarOnDT2", on);
    rulePanelMonitors("BBCMon", on);
    // The circle, rect and override rules run after the groups are set, because their ticked and
    // isEnabled checks read the new state.
    ruleCalCircle();
    ruleCalRect();
    ruleCalOverride();
}

void TZRPrefsF::ruleCalCircle() {
    enable("GBCircle", ticked("CBCalCircleEnabled"));
}

void TZRPrefsF::ruleCalRect() {
    enable("GBRect", ticked("CBCalRectEnabled"));
}

void TZRPrefsF::ruleCalOverride() {
    enable("GBCalDisplayOverride",
           control<QGroupBox>("GBCalendarOnDT")->isEnabled() && ticked("CBCalDisplayOverride"));
}

void TZRPrefsF::ruleShowClock() {
    const bool on = ticked("CBClockOnDT");
    enable("GBClockOnDT", on);
    rulePanelMonitors("BBKMon", on);
    ruleClockOverride();
    ruleClockDate();
}

void TZRPrefsF::ruleClockStyle() {
    // Later calls here overwrite some of these settings. Example: with the panel style,
    // CBWFShowDate is disabled, so ruleClockDate finds it not ticked and disables GBWFShowDate.
    // ruleClockOverride then decides GBClockDisplayOverride in place of the plain panel setting.
    const bool panel = control<QAbstractButton>("RBTimePanel")->isChecked();
    enable("CBWFShowDate", !panel);
    enable("GBWFShowDate", !panel);
    enable("GBWFOptions", !panel);
    enable("CBClockDisplayOverride", panel);
    enable("GBClockDisplayOverride", panel);
    ruleClockOverride();
    ruleClockDate();
}

void TZRPrefsF::ruleClockOverride() {
    enable("GBClockDisplayOverride",
           control<QGroupBox>("GBClockOnDT")->isEnabled() && ticked("CBClockDisplayOverride"));
}

void TZRPrefsF::ruleClockDate() {
    enable("GBWFShowDate", ticked("CBWFShowDate"));
}

void TZRPrefsF::ruleShowMoonInfo() {
    const bool on = ticked("CBMoonOnDT");
    enable("GBMoonOnDT", on);
    rulePanelMonitors("BBMMon", on);
    ruleMoonOverride();
}

void TZRPrefsF::ruleMoonOverride() {
    enable("GBMoonDisplayOverride",
           control<QGroupBox>("GBMoonOnDT")->isEnabled() && ticked("CBMoonDisplayOverride"));
}

void TZRPrefsF::ruleEmailProtocol() {
    // ISP enables the server fields. ISP or the Gmail choice enables the return address and HTML
    // option. With any other choice, all of them are disabled.
    const bool isp = control<QAbstractButton>("RBEPSMTPI")->isChecked();
    const bool gmail = control<QAbstractButton>("RBEPSMTPG")->isChecked();
    for (const char* name : {"EditSMTPReturn", "LabSMTPReturn", "CBSMTPSendHTML"})
        enable(name, isp || gmail);
    enable("EditSMTPServer", isp);
    enable("LabSMTPServer", isp);
}

void TZRPrefsF::ruleProxy() {
    // Uses isChecked directly rather than ticked, so the group follows the box even when the box
    // itself is disabled.
    enable("GBProxy", control<QAbstractButton>("CBUseProxy")->isChecked());
}

void TZRPrefsF::updateIntervalLabel() {
    // Shows the slider value as a count of minutes. Example: a value of 15 gives " 15 Minutes ".
    control<QLabel>("LabWUpdFrq")
        ->setText(tr(" %1 Minutes ").arg(control<QSlider>("TBWUpdateInterval")->value()));
}

} // namespace zonara
