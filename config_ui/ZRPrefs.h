#pragma once
// TZRPrefsF: the preferences dialog of configure mode. It owns a settings object of its own,
// shows every option on eleven pages (a page list on the left, the pages in a stack) and
// writes the whole settings tree back in one atomic write when the user confirms.
//
// Cycle: creation builds the pages and fills the lists (holiday countries through the
// services library), showing loads every control from the settings (InFormShow is set while
// it does, so handlers that must not react to loading can tell), "Ok   " confirms and closes,
// "Cancel" closes without writing. A failed write keeps the dialog open with the user's
// changes and says what went wrong; the settings file is left as it was.
//
// Controls carry the names of the control table as their objectName (CBShow24,
// TBWUpdateInterval, ...); tests and the place and web-service additions find them by it.
// The place tree (TPlaceBox) and the relocation editor (TZRRelocPanelsF) are units of their
// own in "PlaceBoxArea". The weather city search and key test (TWeatherLocationControls) and
// the geocoding controls (THomeLocationControls) fill the containers "CitySearchArea" and
// "GeoCodeArea".

#include "settings/ZRSettings.h"

#include <QDialog>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QThread;
class QTreeWidget;
class QWindow;

namespace zonara {

class TColorBox;
class THomeLocationControls;
class TWeatherLocationControls;

// The version strings of the program file, in the order of a version block.
struct TEXEVersionData {
    std::string CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright,
        LegalTrademarks, OriginalFileName, ProductName, ProductVersion, Comments, PrivateBuild,
        SpecialBuild;
};

// The program's version strings, from the build itself: product name and version from the
// project, the file version as version + the commit the build was configured from.
TEXEVersionData GetExeVersionData();

// What the dialog asks of the machine; tests replace parts of it.
struct TPrefsEnvironment {
    // Monitor rectangles sorted by left edge (empty: the screens of the application).
    std::vector<QRect> monitors;
    // The settings object's environment.
    TSettingsEnvironment settings = TSettingsEnvironment::System();
    // The time-zone database update with its messages; runs on a worker thread.
    std::function<void()> updateTimeZoneDatabase;
    // Shows a frame of the given (unsaved) settings; empty: the built-in map window.
    std::function<void(const TSettings&)> viewMap;
    // Opens a help address; empty: the desktop's browser.
    std::function<bool(const std::string& url)> openUrl;
};

class TZRPrefsF : public QDialog {
    Q_OBJECT
public:
    // parentWnd: an X11 window id the dialog is made transient for and modal over (0: none).
    explicit TZRPrefsF(uint32_t parentWnd = 0, TPrefsEnvironment environment = {},
                       QWidget* parent = nullptr);
    ~TZRPrefsF() override;

    TSettings& Settings() { return *m_settings; }
    const TSettings& Settings() const { return *m_settings; }
    bool InFormShow() const { return m_inFormShow; }

    // Loads every control from the settings (also run when the dialog is shown).
    void LoadControls();
    // Confirm: reads every control into the settings and writes the whole tree. fromOkButton
    // closes the dialog after a successful write. False when nothing could be written.
    bool Confirm(bool fromOkButton);
    // The page whose tree node is selected, 0 to 10.
    int CurrentPage() const;
    void ShowPage(int page);
    // The help context and the help address of a page.
    static int HelpContextOfPage(int page);
    std::string HelpUrlOfPage(int page) const;
    // Number of monitors the dialog works with.
    int MonitorCount() const { return int(m_monitors.size()); }

signals:
    // The time-zone database update started by its button has ended.
    void timeZoneUpdateFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Creation
    void buildFrame();
    void buildPageGeneral(QWidget* page);
    void buildPageMapOptions(QWidget* page);
    void buildPageMapPlaces(QWidget* page);
    void buildPageWeatherOptions(QWidget* page);
    void buildPageWeatherDisplay(QWidget* page);
    void buildPageCalendarOptions(QWidget* page);
    void buildPageCalendarDisplay(QWidget* page);
    void buildPageClock(QWidget* page);
    void buildPageSunMoon(QWidget* page);
    void buildPageInternet(QWidget* page);
    void buildPageAbout(QWidget* page);
    void initShareSettings();
    void initMonitorButtons();
    void fillHolidayCountries();
    void showProviderMark();
    void connectSignals();

    // Loading and confirming
    void loadTable();
    void storeTable(TSettings& settings) const;
    void loadSpecial();
    // Everything the controls hold except the weather location, into `settings`.
    void storeSpecial(TSettings& settings) const;
    void loadWeatherLists();
    void applyWeatherListSelection();
    bool weatherLocationMissing() const;
    void warnWeatherLocation() const;
    bool checkWeatherLocation();
    bool writeSettings();

    // Enable rules
    void runEnableRules();
    void ruleShowSun();
    void ruleShowMoon();
    void ruleMapMonitors();
    void ruleMapCenter(bool userChoice);
    void ruleNightShadow();
    void ruleNightStyle();
    void ruleMargins();
    void ruleTimePanelOverride();
    void ruleShowWeather();
    void ruleWeatherOverride();
    void ruleShowCalendar();
    void ruleCalCircle();
    void ruleCalRect();
    void ruleCalOverride();
    void ruleShowClock();
    void ruleClockStyle();
    void ruleClockOverride();
    void ruleClockDate();
    void ruleShowMoonInfo();
    void ruleMoonOverride();
    void ruleEmailProtocol();
    void ruleProxy();
    void rulePanelMonitors(const char* prefix, bool groupEnabled);
    void updateIntervalLabel();

    // Handlers
    void onShareSettingsClicked();
    void onPositionClicked(QAbstractButton* button, const char* group, const char* xOff,
                           const char* yOff, const char* monitorPrefix);
    void onScaleMoved(const char* track, int position);
    void onScaleReset(const char* track);
    void onHolidayCountryChanged();
    void onWeatherRefreshClick();
    void onTimeZoneUpdate();
    void onHelp();
    void onViewMap();
    void onRelocClick();

    // Lookups by control name; a missing control is a programming error and throws.
    template <class T> T* control(const char* name) const {
        T* widget = findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            throw std::logic_error(std::string("preferences dialog: no control ") + name);
        return widget;
    }
    bool ticked(const char* name) const;
    void enable(const char* name, bool on) const;
    double* scaleFieldOf(const char* track);

    TPrefsEnvironment m_env;
    uint32_t m_parentWnd;
    std::vector<QRect> m_monitors;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TSettings> m_defaults; // the default colours of the colour boxes
    bool m_inFormShow = false;
    bool m_shareSettingsVisible = false;
    bool m_shareTicked = false;
    std::unique_ptr<QWindow> m_foreignParent;              // the /c:<id> window
    std::unique_ptr<QThread> m_tzWorker;                   // the running time-zone database update
    TWeatherLocationControls* m_weatherLocation = nullptr; // child object: the weather place
    THomeLocationControls* m_homeLocation = nullptr;       // child object: the home location
    int DesktopW = 0;
    int DesktopH = 0;
    TEXEVersionData FileInfo;

    QTreeWidget* PrefsPages = nullptr;
    QStackedWidget* PageControl = nullptr;
    QPushButton* BBOk = nullptr;
    QPushButton* BBCancel = nullptr;
    QPushButton* BBHelp = nullptr;
};

} // namespace zonara
