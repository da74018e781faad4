/*
 * Runs the screen saver's preferences dialog: it builds a page list beside stacked, scrolling
 * pages, copies a TSettings object into the controls and copies the controls back when the user
 * confirms. The constructor picks the settings object from the share choice and the environment,
 * builds every page, then connects signals. Each showEvent reloads the controls through
 * LoadControls (table rows, special controls, enable rules) with m_inFormShow set, so handlers
 * ignore changes made by loading. Confirm stores the controls, applies the weather place, checks
 * it and writes everything in one registry transaction. The time zone update runs on a QThread
 * that the destructor waits for.
 */
#include "config_ui/ZRPrefs.h"

#include "config_ui/BuildInfo.h"
#include "config_ui/HomeLocationControls.h"
#include "config_ui/MapPreview.h"
#include "config_ui/PlaceBox.h"
#include "config_ui/PrefsControlTable.h"
#include "config_ui/PrefsControls.h"
#include "config_ui/WeatherLocationControls.h"
#include "config_ui/ZRRelocPanels.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"
#include "platform/Utf16.h"
#include "services/PlaceDatabase.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"
#include "weather/WeatherProviders.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QThread>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace zonara {

namespace {

// Caption of every message box shown from this file.
constexpr const char* kCaption = " Zonara";
// Per-user key that holds the ShareSettings value read in initShareSettings and written by
// onShareSettingsClicked.
constexpr const char* kScreenSaverKey = "Software\\Kestrelworks\\Zonara ScreenSaver";
// Local-machine key: the share box appears only when it exists and has an InstallPath value.
constexpr const char* kDesktopEditionKey = "Software\\Kestrelworks\\Zonara";

// One entry of the page list: its text, marked for translation and translated when the list is
// built, and the help context placed in the help URL fragment.
struct TPageInfo {
    const char* text;
    int helpContext;
};

// The index in this array is the page index everywhere: item data in the page list, index in the
// stacked widget and case in buildFrame's switch. Reordering it means reordering that switch too.
const TPageInfo kPages[] = {
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "General"), 0},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "World Map (Options)"), 1050},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "World Map (Places)"), 1050},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Weather (Options)"), 1060},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Weather (Display)"), 1060},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Calendar (Options)"), 1070},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Calendar (Display)"), 1070},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Clock"), 1080},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Sun/Moon"), 0},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Internet/Location"), 0},
    {QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "About"), 0},
};
// Page count, used to bound ShowPage and HelpContextOfPage and to build the page list.
constexpr int kPageCount = int(std::size(kPages));

// The panels whose position groups follow one rule: group, position prefix, monitor prefix,
// offset edits, and the settings fields behind them.
struct TPanelPosition {
    // Group box whose tag holds the panel's chosen position.
    const char* group;
    // Prefix of the position buttons: the prefix plus the position number names the button, as
    // nameOf builds it.
    const char* posPrefix;
    // Prefix of the monitor buttons, numbered 1 to 3 in storeSpecial and onPositionClicked.
    const char* monPrefix;
    // Spin box that onPositionClicked sets to 0.
    const char* xOff;
    // Spin box that onPositionClicked sets to the desktop height less the chosen monitor's height.
    const char* yOff;
    // Pointers to members let one loop load and store all four panels' position and monitor
    // fields.
    int32_t TSettings::*pos;
    int32_t TSettings::*monitor;
};

// The calendar row uses "CalSide" and FCalSide where the other panels use a position prefix and
// field.
const TPanelPosition kPanelPositions[] = {
    {"GBWeatherPos", "RBWeatherPos", "BBSMon", "SEWeatherXOff", "SEWeatherYOff",
     &TSettings::FWeatherPos, &TSettings::FWeatherMonIdx},
    {"GBClockPos", "RBClockPos", "BBKMon", "SEClockXOff", "SEClockYOff", &TSettings::FClockPos,
     &TSettings::FClockMonIdx},
    {"GBMoonPos", "RBMoonPos", "BBMMon", "SEMoonXOff", "SEMoonYOff", &TSettings::FMoonPos,
     &TSettings::FMoonMonIdx},
    {"GBCalSide", "CalSide", "BBCMon", "SECalXOff", "SECalYOff", &TSettings::FCalSide,
     &TSettings::FCalMonIdx},
};

// The index in this array is the FClockStyle value; its eight entries match the 0..7 range checked
// in loadSpecial and looped in storeSpecial.
const char* const kClockStyles[] = {"RBTimePanel", "RBSilver",      "RBBlue",         "RBWhite",
                                    "RBFlipPlain", "RBFlipWeather", "RBFlipForecast", "RBFlipMoon"};
// The index in this array is FMapOneMonitorIdx, 0 to 3.
const char* const kMapMonitors[] = {"BBWMon1", "BBWMon2", "BBWMon3", "BBWMonX"};

// Builds a control name, e.g. nameOf("BBKMon", 2) gives "BBKMon2".
QByteArray nameOf(const char* prefix, int number) {
    return QByteArray(prefix) + QByteArray::number(number);
}

// Screen geometries sorted by left edge. Without a QGuiApplication there are no screens and the
// list stays empty; the stable sort keeps Qt's order for screens sharing a left edge.
std::vector<QRect> systemMonitors() {
    std::vector<QRect> monitors;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* screen : QGuiApplication::screens())
            monitors.push_back(screen->geometry());
    std::stable_sort(monitors.begin(), monitors.end(),
                     [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return monitors;
}

// Library messages raised on a worker thread are shown on the user-interface thread, which
// waits for the user's answer as a direct call would.
void showLibraryMessage(int32_t icon, const char16_t* caption, const char16_t* text) {
    // Runs on whichever thread the library calls it from.
    platform::MessageRequest request;
    // Any icon value other than Error or Warning is shown as Information.
    const auto kind = static_cast<TNetMessageIcon>(icon);
    request.kind = kind == TNetMessageIcon::Error     ? platform::MessageKind::Error
                   : kind == TNetMessageIcon::Warning ? platform::MessageKind::Warning
                                                      : platform::MessageKind::Information;
    // A null caption or text becomes an empty string before conversion.
    request.caption = platform::fromUtf16(caption ? caption : u"");
    request.text = platform::fromUtf16(text ? text : u"");
    QCoreApplication* app = QCoreApplication::instance();
    // On the user-interface thread, or with no application, the box is shown directly; a blocking
    // queued call from that same thread would deadlock.
    if (!app || QThread::currentThread() == app->thread()) {
        platform::showMessage(request);
        return;
    }
    // The lambda holds its own copy of request; the worker thread stays blocked until the box is
    // closed.
    QMetaObject::invokeMethod(
        app, [request] { platform::showMessage(request); }, Qt::BlockingQueuedConnection);
}

// Default time zone update when the environment gives none; it runs on m_tzWorker and reports
// through showLibraryMessage.
void updateTimeZoneDatabaseWithMessages() {
    NetSetupTZDBProviderShowing(true, &showLibraryMessage);
}

// Help files live in ../share/zonara/help beside the executable's directory.
QString helpFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/zonara/help"));
}

} // namespace

// Version data shown on the About page; FileVersion joins the version and commit with a space.
TEXEVersionData GetExeVersionData() {
    TEXEVersionData info;
    info.CompanyName = "Kestrelworks";
    info.FileDescription = "Zonara world-clock screen saver";
    info.ProductName = "Zonara Screen Saver";
    info.ProductVersion = kZonaraVersion;
    info.FileVersion = std::string(kZonaraVersion) + " " + kZonaraCommit;
    info.InternalName = "zonarascr";
    info.OriginalFileName = "zonarascr";
    info.LegalCopyright = "MIT licence";
    return info;
}

// The order matters: the share choice and monitors must be known before TSettings is built, the
// frame must exist before any control<> lookup, and the weather controls add BBFindCity before
// connectSignals wires the CityEdit handler that looks for it.
TZRPrefsF::TZRPrefsF(uint32_t parentWnd, TPrefsEnvironment environment, QWidget* parent)
    : QDialog(parent), m_env(std::move(environment)), m_parentWnd(parentWnd) {
    // A caller that gives no updater gets the one that relays library messages to the
    // user-interface thread.
    if (!m_env.updateTimeZoneDatabase)
        m_env.updateTimeZoneDatabase = updateTimeZoneDatabaseWithMessages;
    // The first-run location lookup would wait for the network before the dialog appears;
    // the saver does it on its own first start.
    m_env.settings.locationFromIP = nullptr;

    // Fills m_shareSettingsVisible and m_shareTicked, which the settings constructor below needs.
    initShareSettings();
    initMonitorButtons();
    // Shared settings are used only when the box is both shown and ticked.
    m_settings =
        std::make_unique<TSettings>(m_shareSettingsVisible && m_shareTicked, m_env.settings);
    // m_defaults starts as a copy of the settings and then has InitializeSettings run on it with
    // FFirstRun cleared.
    m_defaults = std::make_unique<TSettings>(*m_settings);
    m_defaults->FFirstRun = false;
    m_defaults->InitializeSettings();
    LoadPlaceDatabase();

    buildFrame();
    auto* share = control<QCheckBox>("CBShareSettings");
    share->setVisible(m_shareSettingsVisible);
    share->setChecked(m_shareTicked);
    // The time panels take at most 4 places.
    control<QLabel>("Label30")->setText(tr("Select Time Panel Places (%1 Max): ").arg(4));
    // The extra icon set is added only for this provider, and findText keeps it from being added
    // twice.
    if (m_settings->FWeatherAPI == waAccuWeather) {
        auto* icons = control<QComboBox>("CBWeatherIconSet");
        if (icons->findText(tr("Simple")) < 0)
            icons->addItem(tr("Simple"));
    }
    // A weather refresh is requested for every opening of the dialog.
    WeatherRefreshPending = true;
    ShowPage(0);
    showProviderMark();
    FileInfo = GetExeVersionData();
    control<QLabel>("PName")->setText(QString::fromStdString(
        FileInfo.ProductName + "\n" + " Version " + FileInfo.ProductVersion));
    control<QLabel>("Build")->setText(
        QString::fromStdString("(Build: " + FileInfo.FileVersion + ")"));
    fillHolidayCountries();
    // URLs go to the environment's opener when it has one, otherwise to the platform shell.
    m_weatherLocation = new TWeatherLocationControls(*this, [this](const std::string& url) {
        return m_env.openUrl ? m_env.openUrl(url) : platform::shellOpen(url);
    });
    m_homeLocation = new THomeLocationControls(*this);
    connectSignals();

    // A parentWnd of 0 means the dialog has no foreign parent window.
    if (m_parentWnd != 0) {
        // The counterpart of disabling the parent: transient for it and modal over it, so
        // the window manager keeps the dialog above and the parent's own input waits.
        winId();
        // winId() above creates the native window so windowHandle() is not null here; the foreign
        // window is made top-level and kept in m_foreignParent for the dialog's lifetime.
        if (QWindow* foreign = QWindow::fromWinId(WId(m_parentWnd))) {
            foreign->setParent(nullptr);
            windowHandle()->setTransientParent(foreign);
            m_foreignParent.reset(foreign);
        }
        // Window-modal blocks input to the transient parent while the dialog is open.
        setWindowModality(Qt::WindowModal);
    }
}

// A QThread must not be destroyed while it runs, so a pending time zone update is waited for.
TZRPrefsF::~TZRPrefsF() {
    if (m_tzWorker)
        m_tzWorker->wait();
    // Set by a units or wind icon click: the cached weather file of the current provider is
    // removed so the saver downloads afresh. The error-code form makes a missing file or a failed
    // removal silent instead of throwing.
    if (WeatherDownloadPending) {
        std::error_code ec;
        std::filesystem::remove(GetUserDataPath() + WeatherCacheFileName(m_settings->FWeatherAPI),
                                ec);
    }
}

// The share box is shown only when the local-machine key has InstallPath. A missing ShareSettings
// value is written as 0; a per-user key that cannot be opened read-write leaves the box unticked.
void TZRPrefsF::initShareSettings() {
    using platform::RegKey;
    using platform::RegRoot;
    const auto machine = RegKey::open(RegRoot::LocalMachine, kDesktopEditionKey);
    m_shareSettingsVisible = machine && machine->hasValue("InstallPath");
    m_shareTicked = false;
    if (!m_shareSettingsVisible)
        return;
    if (auto key = RegKey::open(RegRoot::CurrentUser, kScreenSaverKey, RegKey::Access::ReadWrite)) {
        if (const auto value = key->readDWord("ShareSettings"))
            m_shareTicked = *value != 0;
        else
            key->writeDWord("ShareSettings", 0);
    }
}

// Environment monitors replace the system's and are sorted again since they may come unsorted. The
// desktop is their bounding box, e.g. 1920x1080 at x 0 and 1280x1024 at x 1920 give 3200x1080;
// with no monitors it is 0x0.
void TZRPrefsF::initMonitorButtons() {
    m_monitors = m_env.monitors.empty() ? systemMonitors() : m_env.monitors;
    std::stable_sort(m_monitors.begin(), m_monitors.end(),
                     [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    QRect desktop;
    for (const QRect& m : m_monitors)
        desktop = desktop.united(m);
    DesktopW = desktop.width();
    DesktopH = desktop.height();
}

// Every widget gets an object name, so control<>() and findChild can find it later by that name.
void TZRPrefsF::buildFrame() {
    setWindowTitle(tr(" Zonara Screen Saver Preferences"));
    setObjectName(QStringLiteral("ZRPrefsF"));

    PrefsPages = new QTreeWidget(this);
    PrefsPages->setObjectName(QStringLiteral("PrefsPages"));
    PrefsPages->setHeaderHidden(true);
    PrefsPages->setRootIsDecorated(false);
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    // Any index past 9 builds the About page.
    const auto buildPage = [this](int index, QWidget* page) {
        switch (index) {
        case 0:
            buildPageGeneral(page);
            break;
        case 1:
            buildPageMapOptions(page);
            break;
        case 2:
            buildPageMapPlaces(page);
            break;
        case 3:
            buildPageWeatherOptions(page);
            break;
        case 4:
            buildPageWeatherDisplay(page);
            break;
        case 5:
            buildPageCalendarOptions(page);
            break;
        case 6:
            buildPageCalendarDisplay(page);
            break;
        case 7:
            buildPageClock(page);
            break;
        case 8:
            buildPageSunMoon(page);
            break;
        case 9:
            buildPageInternet(page);
            break;
        default:
            buildPageAbout(page);
            break;
        }
    };
    // Widest page title in pixels, used to fix the page list's width.
    int widest = 0;
    for (int i = 0; i < kPageCount; ++i) {
        auto* item = new QTreeWidgetItem(PrefsPages, {tr(kPages[i].text)});
        // The page index rides on the item so page changes need no text lookup.
        item->setData(0, Qt::UserRole, i);
        widest = std::max(widest, PrefsPages->fontMetrics().horizontalAdvance(item->text(0)));
        // Each page scrolls on its own, so nothing is clipped on a small or scaled screen.
        auto* scroll = new QScrollArea(PageControl);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Page%1").arg(i));
        buildPage(i, page);
        scroll->setWidget(page);
        PageControl->addWidget(scroll);
    }
    // List width is the widest title plus four average characters plus both frame edges.
    PrefsPages->setFixedWidth(widest + PrefsPages->fontMetrics().averageCharWidth() * 4 +
                              2 * PrefsPages->frameWidth());

    // Without a screen, 96 dots per inch is assumed.
    const int dpi = screen() ? int(screen()->logicalDotsPerInch()) : 96;
    const QString list = ButtonImageListForDpi(dpi);
    // The icon size is the number after the first two characters of the list name; toInt gives 0
    // when they are not a number.
    const int iconSize = list.mid(2).toInt();
    BBOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok   "), this);
    BBOk->setObjectName(QStringLiteral("BBOk"));
    BBOk->setDefault(true);
    BBCancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    BBCancel->setObjectName(QStringLiteral("BBCancel"));
    BBHelp = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), tr("&Help"), this);
    BBHelp->setObjectName(QStringLiteral("BBHelp"));
    auto* viewMap = new QPushButton(tr("&VIEW MAP"), this);
    viewMap->setObjectName(QStringLiteral("BtnViewMap"));
    // All three dialog buttons share the icon size.
    for (QPushButton* b : {BBOk, BBCancel, BBHelp})
        b->setIconSize(QSize(iconSize, iconSize));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(viewMap);
    buttons->addStretch(1);
    buttons->addWidget(BBOk);
    buttons->addWidget(BBCancel);
    buttons->addWidget(BBHelp);
    auto* body = new QHBoxLayout;
    body->addWidget(PrefsPages);
    body->addWidget(PageControl, 1);
    // Pages above, dialog buttons below; the page body takes all extra height.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // The page list first, then the page's own controls, then the buttons.
    setTabOrder(PrefsPages, PageControl);

    // Big enough for the largest page without scrolling, where the screen has the room.
    QSize pages;
    // Largest size hint among all pages, read through each scroll area's inner widget.
    for (int i = 0; i < kPageCount; ++i)
        pages = pages.expandedTo(
            static_cast<QScrollArea*>(PageControl->widget(i))->widget()->sizeHint());
    // Room for a scroll bar, four spacings and the side margins, added to both width and height.
    const int extra = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * layout->spacing() +
                      layout->contentsMargins().left() + layout->contentsMargins().right();
    const QSize wanted(pages.width() + PrefsPages->width() + extra,
                       pages.height() + BBOk->sizeHint().height() + extra);
    // The size is capped at 90% of the screen's available area; with no screen the wanted size is
    // used as is.
    const QSize room = screen() ? screen()->availableGeometry().size() * 0.9 : wanted;
    resize(wanted.boundedTo(room));
}

// Shows exactly one of the four provider marks for each known provider and hides the text label
// when its text is empty; an unknown provider leaves the marks as they were.
void TZRPrefsF::showProviderMark() {
    auto* label = control<QLabel>("LabWeatherProvider");
    const auto only = [&](const char* image, const QString& text) {
        for (const char* name : {"Image1", "Image4", "Image5", "Image6"})
            control<QLabel>(name)->setVisible(QByteArray(name) == image);
        label->setVisible(!text.isEmpty());
        label->setText(text);
    };
    switch (m_settings->FWeatherAPI) {
    case waAccuWeather:
        only("Image6", tr("Weather Data Provided By\nAccuWeather"));
        break;
    case waTheWeatherCompany:
        only("Image1", tr("Weather Data Provided By\nThe Weather Company"));
        break;
    case waOpenWeatherMap:
        only("Image4", tr("Weather Data Provided By\nOpen Weather Map"));
        break;
    case waTomorrowIo:
        only("Image5", QString());
        break;
    default:
        break;
    }
}

// The country list is CRLF-separated "code,name" lines split at the first comma, so names may hold
// commas; a line without a comma is all code with an empty name. The blocker stops per-item change
// signals, and the county list is filled once at the end.
void TZRPrefsF::fillHolidayCountries() {
    auto* box = control<QComboBox>("CBCalHolidaysCountry");
    const QSignalBlocker block(box);
    box->clear();
    const QString text = QString::fromStdString(NetGetCountries(""));
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty())
            continue;
        const qsizetype comma = line.indexOf(u',');
        const QString code = comma < 0 ? line : line.left(comma);
        const QString name = comma < 0 ? QString() : line.mid(comma + 1);
        box->addItem(name, code);
    }
    // First country selected, or none when the list is empty.
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    onHolidayCountryChanged();
}

// Refills the county box for the country code held as item data, using the same "code,name"
// parsing; with no country selected the box stays empty.
void TZRPrefsF::onHolidayCountryChanged() {
    auto* country = control<QComboBox>("CBCalHolidaysCountry");
    auto* county = control<QComboBox>("CBCalHolidaysCounty");
    county->clear();
    if (country->currentIndex() < 0)
        return;
    const QString text =
        QString::fromStdString(NetGetCounties(country->currentData().toString().toStdString()));
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty())
            continue;
        const qsizetype comma = line.indexOf(u',');
        // Text is the part after the first comma, data the part before; a line without a comma
        // gives empty text.
        county->addItem(comma < 0 ? QString() : line.mid(comma + 1),
                        comma < 0 ? line : line.left(comma));
    }
    // First county selected when the country has any.
    if (county->count() > 0)
        county->setCurrentIndex(0);
}

// Wires every control to its handler or enable rule once, after all pages and the weather and home
// controls exist.
void TZRPrefsF::connectSignals() {
    // The page list drives the stacked widget through the index stored as item data.
    connect(PrefsPages, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            PageControl->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    });
    // Ok closes the dialog only when Confirm has written the settings.
    connect(BBOk, &QPushButton::clicked, this, [this] { Confirm(true); });
    connect(BBCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BBHelp, &QPushButton::clicked, this, &TZRPrefsF::onHelp);
    connect(control<QPushButton>("BtnViewMap"), &QPushButton::clicked, this, &TZRPrefsF::onViewMap);
    connect(control<QPushButton>("TZUpdateBtn"), &QPushButton::clicked, this,
            &TZRPrefsF::onTimeZoneUpdate);
    connect(control<QCheckBox>("CBShareSettings"), &QCheckBox::clicked, this,
            &TZRPrefsF::onShareSettingsClicked);
    connect(control<QComboBox>("CBCalHolidaysCountry"), &QComboBox::currentIndexChanged, this,
            &TZRPrefsF::onHolidayCountryChanged);

    // Enable rules.
    const auto onToggle = [this](const char* name, auto rule) {
        connect(control<QAbstractButton>(name), &QAbstractButton::toggled, this, rule);
    };
    onToggle("CBSunPos", &TZRPrefsF::ruleShowSun);
    onToggle("CBMoonPos", &TZRPrefsF::ruleShowMoon);
    onToggle("CBWMOneMon", &TZRPrefsF::ruleMapMonitors);
    onToggle("CBShadow", &TZRPrefsF::ruleNightShadow);
    onToggle("RBNSTrans", &TZRPrefsF::ruleNightStyle);
    onToggle("CBApplyMargins", &TZRPrefsF::ruleMargins);
    onToggle("CBTPDisplayOverride", &TZRPrefsF::ruleTimePanelOverride);
    onToggle("CBSBDisplayOverride", &TZRPrefsF::ruleWeatherOverride);
    onToggle("CBCalendarOnDT", &TZRPrefsF::ruleShowCalendar);
    onToggle("CBCalCircleEnabled", &TZRPrefsF::ruleCalCircle);
    onToggle("CBCalRectEnabled", &TZRPrefsF::ruleCalRect);
    onToggle("CBCalDisplayOverride", &TZRPrefsF::ruleCalOverride);
    onToggle("CBClockOnDT", &TZRPrefsF::ruleShowClock);
    // All eight clock style buttons share one rule.
    for (const char* style : kClockStyles)
        onToggle(style, &TZRPrefsF::ruleClockStyle);
    onToggle("CBClockDisplayOverride", &TZRPrefsF::ruleClockOverride);
    onToggle("CBWFShowDate", &TZRPrefsF::ruleClockDate);
    onToggle("CBMoonOnDT", &TZRPrefsF::ruleShowMoonInfo);
    onToggle("CBMoonDisplayOverride", &TZRPrefsF::ruleMoonOverride);
    for (const char* mail : {"RBEPMAPI", "RBEPSMTPI", "RBEPSMTPG"})
        onToggle(mail, &TZRPrefsF::ruleEmailProtocol);
    onToggle("CBUseProxy", &TZRPrefsF::ruleProxy);
    // clicked fires only on user clicks, not on setChecked while loading. Ticking needs the key
    // check first and then the place check; either failing unticks the box, and the place warning
    // is shown only when the key passed.
    connect(control<QCheckBox>("CBWeatherOnDT"), &QCheckBox::clicked, this, [this] {
        if (!m_inFormShow && ticked("CBWeatherOnDT") &&
            !(m_weatherLocation->CheckShowWeatherKey() && checkWeatherLocation()))
            control<QCheckBox>("CBWeatherOnDT")->setChecked(false);
        ruleShowWeather();
    });
    // toggled also reruns the rule after loading and after the untick above.
    connect(control<QCheckBox>("CBWeatherOnDT"), &QCheckBox::toggled, this,
            &TZRPrefsF::ruleShowWeather);
    // A user choice fires activated (true) and currentIndexChanged (false); a load fires only the
    // second.
    connect(control<QComboBox>("CBMapCenter"), &QComboBox::activated, this,
            [this] { ruleMapCenter(true); });
    connect(control<QComboBox>("CBMapCenter"), &QComboBox::currentIndexChanged, this,
            [this] { ruleMapCenter(false); });
    connect(control<QSlider>("TBWUpdateInterval"), &QSlider::valueChanged, this,
            &TZRPrefsF::updateIntervalLabel);
    // After typing a place, Enter runs the search rather than confirming the dialog; the button
    // exists only when the weather controls added it.
    connect(control<QLineEdit>("CityEdit"), &QLineEdit::textEdited, this, [this] {
        // The search button (when present) becomes the default instead of "Ok   ".
        if (auto* search = findChild<QPushButton*>(QStringLiteral("BBFindCity"))) {
            BBOk->setDefault(false);
            search->setDefault(true);
        }
    });

    // Panel positions.
    for (const TPanelPosition& p : kPanelPositions) {
        auto* group = control<QGroupBox>(p.group);
        for (QAbstractButton* b : group->findChildren<QAbstractButton*>()) {
            connect(b, &QAbstractButton::clicked, this,
                    [this, b, p] { onPositionClicked(b, p.group, p.xOff, p.yOff, p.monPrefix); });
        }
    }
    // CalStyle0 to CalStyle2 each put their own tag on GBCalStyle.
    for (int i = 0; i < 3; ++i) {
        auto* b = control<QRadioButton>(nameOf("CalStyle", i).constData());
        connect(b, &QRadioButton::clicked, this,
                [this, b] { SetTag(control<QGroupBox>("GBCalStyle"), TagOf(b)); });
    }

    // Scales.
    for (const char* scale : {"TBTimePanelsScale", "TBWeatherScale", "TBCalendarScale",
                              "TBClockScale", "TBMoonScale"}) {
        // The slider names are string literals, so the captured pointers stay valid.
        connect(control<QSlider>(scale), &QSlider::valueChanged, this,
                [this, scale](int position) { onScaleMoved(scale, position); });
    }
    const std::pair<const char*, const char*> resets[] = {
        {"BtnTimePanelsScaleReset", "TBTimePanelsScale"},
        {"BtnWeatherScaleReset", "TBWeatherScale"},
        {"BtnCalendarScaleReset", "TBCalendarScale"},
        {"BtnClockScaleReset", "TBClockScale"},
        {"BtnMoonScaleReset", "TBMoonScale"}};
    // Each reset button captures the name of its own slider.
    for (const auto& [reset, scale] : resets)
        connect(control<QPushButton>(reset), &QPushButton::clicked, this,
                [this, slider = scale] { onScaleReset(slider); });

    // Units and wind icon: the next weather update downloads afresh.
    connect(control<TRadioGroup>("RGUnits"), &TRadioGroup::itemClicked, this,
            &TZRPrefsF::onWeatherRefreshClick);
    connect(control<TRadioGroup>("RGWindIcon"), &TRadioGroup::itemClicked, this,
            &TZRPrefsF::onWeatherRefreshClick);
}

// Falls back to page 0 when no item is current.
int TZRPrefsF::CurrentPage() const {
    const QTreeWidgetItem* item = PrefsPages->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

// Out-of-range pages are ignored; both the list and the stack are set.
void TZRPrefsF::ShowPage(int page) {
    if (page < 0 || page >= kPageCount)
        return;
    PrefsPages->setCurrentItem(PrefsPages->topLevelItem(page));
    PageControl->setCurrentIndex(page);
}

// Out-of-range pages get context 0.
int TZRPrefsF::HelpContextOfPage(int page) {
    return page >= 0 && page < kPageCount ? kPages[page].helpContext : 0;
}

// A local file URL to index.html in the help folder with fragment "context-" plus the page's
// context, e.g. page 3 gives "#context-1060".
std::string TZRPrefsF::HelpUrlOfPage(int page) const {
    QUrl url =
        QUrl::fromLocalFile(QDir(helpFolder()).absoluteFilePath(QStringLiteral("index.html")));
    url.setFragment(QStringLiteral("context-%1").arg(HelpContextOfPage(page)));
    return url.toString().toStdString();
}

// When opening fails, the warning shows the URL so the user can open it by hand.
void TZRPrefsF::onHelp() {
    const std::string url = HelpUrlOfPage(CurrentPage());
    const bool opened = m_env.openUrl ? m_env.openUrl(url) : platform::shellOpen(url);
    if (!opened)
        platform::showMessage(platform::MessageKind::Warning,
                              tr("The help page could not be opened:\n%1")
                                  .arg(QString::fromStdString(url))
                                  .toStdString(),
                              kCaption);
}

// ---- loading ----------------------------------------------------------------------------

void TZRPrefsF::showEvent(QShowEvent* event) {
    // Controls are refilled from m_settings on every show, so reopening a hidden dialog shows the
    // stored values.
    LoadControls();
    QDialog::showEvent(event);
}

namespace {

// Visited with each table row's pointer to member; the overload is chosen by the field's type and
// the control by qobject_cast. A widget of no matching kind is left unchanged.
struct TLoadVisitor {
    QWidget* widget;
    const TSettings& s;

    template <class T> void operator()(T TSettings::*field) const { load(s.*field); }

    void load(bool value) const {
        if (auto* b = qobject_cast<QAbstractButton*>(widget))
            b->setChecked(value);
    }
    // For a line edit the group separator is removed, so 12345 shows as "12345" rather than
    // "12,345".
    void load(int32_t value) const {
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            slider->setValue(value);
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            spin->setValue(value);
        else if (auto* group = qobject_cast<TRadioGroup*>(widget))
            group->setItemIndex(value);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(value);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(QLocale().toString(value).remove(QLocale().groupSeparator()));
    }
    void load(TColor value) const {
        if (auto* box = qobject_cast<TColorBox*>(widget))
            box->setValue(value);
    }
    // The font-name box is checked before the line edit.
    void load(const std::string& value) const {
        const QString text = QString::fromStdString(value);
        if (auto* font = qobject_cast<TFontNameBox*>(widget))
            font->setFontName(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(text);
    }
    // A slider gets the factor as a track position; text uses the shortest form that reads back to
    // the same value.
    void load(double value) const {
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            slider->setValue(ScaleToTrackPos(value));
        else if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
            spin->setValue(value);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(QLocale()
                              .toString(value, 'g', QLocale::FloatingPointShortest)
                              .remove(QLocale().groupSeparator()));
    }
    // A long double is shown through the double overload.
    void load(long double value) const { load(double(value)); }
};

// The reverse of TLoadVisitor: it writes the control's value into the field, and leaves the field
// unchanged when the widget is of no matching kind.
struct TStoreVisitor {
    const QWidget* widget;
    TSettings& s;

    template <class T> void operator()(T TSettings::*field) const { store(s.*field); }

    void store(bool& value) const {
        if (auto* b = qobject_cast<const QAbstractButton*>(widget))
            value = b->isChecked();
    }
    // Several branches keep the field when nothing is selected, rather than storing -1.
    void store(int32_t& value) const {
        if (auto* slider = qobject_cast<const QAbstractSlider*>(widget)) {
            value = slider->value();
        } else if (auto* spin = qobject_cast<const QSpinBox*>(widget)) {
            value = spin->value();
        } else if (auto* group = qobject_cast<const TRadioGroup*>(widget)) {
            // Nothing selected (a stored index the list does not have) keeps the value.
            if (group->itemIndex() >= 0)
                value = group->itemIndex();
        } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // A combo with no selection keeps the stored value.
            if (combo->currentIndex() >= 0)
                value = combo->currentIndex();
        } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // Text is trimmed and read in the current locale; empty or unparsable text stores 0.
            bool ok = false;
            const int number = QLocale().toInt(edit->text().trimmed(), &ok);
            value = ok ? number : 0;
        }
    }
    void store(TColor& value) const {
        if (auto* box = qobject_cast<const TColorBox*>(widget))
            value = ColorBoxValue(*box);
    }
    void store(std::string& value) const {
        if (auto* font = qobject_cast<const TFontNameBox*>(widget))
            value = font->fontName().toStdString();
        else if (auto* edit = qobject_cast<const QLineEdit*>(widget))
            value = edit->text().toStdString();
    }
    // The scale track bars are skipped here.
    void store(double& value) const {
        // Scale track bars store their factor into the settings as they move.
        if (qobject_cast<const QAbstractSlider*>(widget))
            return;
        if (auto* spin = qobject_cast<const QDoubleSpinBox*>(widget)) {
            value = spin->value();
        } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // Empty or unparsable text stores 0.0.
            bool ok = false;
            const double number = QLocale().toDouble(edit->text().trimmed(), &ok);
            value = ok ? number : 0.0;
        }
    }
    // Only spin boxes store long doubles, e.g. stored 1.23456 shows as 1.23 and stays exact;
    // typing 1.25 differs by more than 0.005 and is stored.
    void store(long double& value) const {
        if (auto* spin = qobject_cast<const QDoubleSpinBox*>(widget)) {
            // An unchanged box keeps the stored value exactly; the box shows two decimals.
            if (std::abs(double(value) - spin->value()) >= 0.005)
                value = spin->value();
        }
    }
};

} // namespace

// Loads every row of the control table into its named control.
void TZRPrefsF::loadTable() {
    for (const TControlField& row : PrefsControlTable())
        std::visit(TLoadVisitor{control<QWidget>(row.control), *m_settings}, row.field);
}

// Writes into the given settings object, which may be m_settings or a preview copy.
void TZRPrefsF::storeTable(TSettings& settings) const {
    for (const TControlField& row : PrefsControlTable())
        std::visit(TStoreVisitor{control<QWidget>(row.control), settings}, row.field);
}

// m_inFormShow is cleared on both the normal and the exception path, so handlers do not stay muted
// after a failed load.
void TZRPrefsF::LoadControls() {
    m_inFormShow = true;
    try {
        // E-mail protocol; MAPI is never offered.
        enable("RBEPMAPI", false);
        // A stored value outside 0..2 leaves RBEPMAPI as the choice.
        const char* protocol = "RBEPMAPI";
        switch (m_settings->FEmailProtocol) {
        case 0:
            // MAPI was disabled just above, so a stored 0 always selects RBEPSMTPI.
            protocol = control<QRadioButton>("RBEPMAPI")->isEnabled() ? "RBEPMAPI" : "RBEPSMTPI";
            break;
        case 1:
            protocol = "RBEPSMTPI";
            break;
        case 2:
            protocol = "RBEPSMTPG";
            break;
        }
        control<QRadioButton>(protocol)->setChecked(true);

        // The table first, then the controls it cannot express, then the enable rules on the
        // loaded state.
        loadTable();
        loadSpecial();
        runEnableRules();
    } catch (...) {
        m_inFormShow = false;
        throw;
    }
    m_inFormShow = false;
}

// Missing buttons are skipped, since findChild returns null for a stored index with no matching
// name.
void TZRPrefsF::loadSpecial() {
    const TSettings& s = *m_settings;
    for (const TPanelPosition& p : kPanelPositions) {
        if (auto* mon = findChild<QAbstractButton*>(nameOf(p.monPrefix, s.*p.monitor)))
            mon->setChecked(true);
        SetTag(control<QGroupBox>(p.group), s.*p.pos);
        if (auto* pos = findChild<QAbstractButton*>(nameOf(p.posPrefix, s.*p.pos)))
            pos->setChecked(true);
    }
    SetTag(control<QGroupBox>("GBCalStyle"), s.FCalStyle);
    if (auto* style = findChild<QAbstractButton*>(nameOf("CalStyle", s.FCalStyle)))
        style->setChecked(true);

    // Only 0 to 3 name a map monitor button; other values check none.
    if (s.FMapOneMonitorIdx >= 0 && s.FMapOneMonitorIdx <= 3)
        control<QAbstractButton>(kMapMonitors[s.FMapOneMonitorIdx])->setChecked(true);
    // Night shadow style 0 is RBNSNight; any other value is RBNSTrans.
    control<QRadioButton>(s.FNightShadowStyle == 0 ? "RBNSNight" : "RBNSTrans")->setChecked(true);
    control<QRadioButton>(s.FTerminatorZone ? "RBNSTermZ" : "RBNSTermL")->setChecked(true);
    if (s.FClockStyle >= 0 && s.FClockStyle < 8)
        control<QRadioButton>(kClockStyles[s.FClockStyle])->setChecked(true);

    // A changed index refills the county box through its signal; an unchanged one is refilled by
    // hand, so the list is current either way. An unknown code gives index -1 and an empty county
    // list.
    auto* country = control<QComboBox>("CBCalHolidaysCountry");
    const int countryIndex = country->findData(QString::fromStdString(s.FCalHolidaysCountry));
    if (countryIndex != country->currentIndex())
        country->setCurrentIndex(countryIndex); // refills the county box
    else
        onHolidayCountryChanged();
    auto* county = control<QComboBox>("CBCalHolidaysCounty");
    // An unknown county leaves no selection.
    county->setCurrentIndex(county->findData(QString::fromStdString(s.FCalHolidaysCounty)));

    control<TPlaceBox>("PlaceBox")->LoadTimePanelPlaces(m_settings->PlacePosRec);
    loadWeatherLists();
}

// One visible row and one hidden "code|latitude|longitude|time zone" row, the four-field form
// ApplyCitySelection splits. Numbers use the current locale, e.g. code "X", 10.5 and -3.25 give
// "X|10.5|-3.25|zone" with a dot separator.
void TZRPrefsF::loadWeatherLists() {
    const TSettings& s = *m_settings;
    const QLocale locale;
    auto* names = control<QListWidget>("Memo1");
    auto* codes = control<QListWidget>("Memo3");
    names->clear();
    codes->clear();
    names->addItem(QString::fromStdString(s.FWeatherCityName));
    codes->addItem(QString::fromStdString(s.FWeatherCityCode) + u'|' +
                   locale.toString(s.FWeatherCityLatitude, 'g', QLocale::FloatingPointShortest) +
                   u'|' +
                   locale.toString(s.FWeatherCityLongitude, 'g', QLocale::FloatingPointShortest) +
                   u'|' + QString::fromStdString(s.FWeatherCityTimezone));
    names->setCurrentRow(0);
    codes->setCurrentRow(0);
    // The search edit starts with the stored place name.
    control<QLineEdit>("CityEdit")->setText(names->item(0)->text());
}

// ---- confirming -------------------------------------------------------------------------

void TZRPrefsF::storeSpecial(TSettings& s) const {
    // With no protocol button checked the stored protocol is kept.
    if (control<QRadioButton>("RBEPMAPI")->isChecked())
        s.FEmailProtocol = 0;
    else if (control<QRadioButton>("RBEPSMTPI")->isChecked())
        s.FEmailProtocol = 1;
    else if (control<QRadioButton>("RBEPSMTPG")->isChecked())
        s.FEmailProtocol = 2;
    // The world map is always stored as drawn.
    s.FDrawWorldMap = true;

    // The table is stored before the special controls below, which override any fields both touch.
    storeTable(s);

    // The last checked map monitor wins; none checked keeps the stored index.
    for (int i = 0; i < 4; ++i)
        if (control<QAbstractButton>(kMapMonitors[i])->isChecked())
            s.FMapOneMonitorIdx = i;
    s.FNightShadowStyle = control<QRadioButton>("RBNSNight")->isChecked() ? 0 : 1;
    s.FTerminatorZone = control<QRadioButton>("RBNSTermZ")->isChecked();
    control<TPlaceBox>("PlaceBox")->StoreTimePanelPlaces(s.PlacePosRec);
    // Clock style falls back to 0 when no style button is checked.
    s.FClockStyle = 0;
    for (int i = 0; i < 8; ++i)
        if (control<QRadioButton>(kClockStyles[i])->isChecked())
            s.FClockStyle = i;

    // Only monitor buttons 1 to 3 are read; none checked keeps the stored monitor. The position is
    // the group's tag, which position clicks keep up to date.
    for (const TPanelPosition& p : kPanelPositions) {
        for (int m = 1; m <= 3; ++m)
            if (control<QAbstractButton>(nameOf(p.monPrefix, m).constData())->isChecked())
                s.*p.monitor = m;
        s.*p.pos = TagOf(control<QGroupBox>(p.group));
    }
    s.FCalStyle = TagOf(control<QGroupBox>("GBCalStyle"));

    const auto* country = control<QComboBox>("CBCalHolidaysCountry");
    const auto* county = control<QComboBox>("CBCalHolidaysCounty");
    // No country selected keeps the stored code; no county stores an empty one.
    if (country->currentIndex() >= 0)
        s.FCalHolidaysCountry = country->currentData().toString().toStdString();
    s.FCalHolidaysCounty =
        county->currentIndex() >= 0 ? county->currentData().toString().toStdString() : "";
}

// With no selected row the lists are refilled from the settings, discarding search results, and
// the place is unchanged. Otherwise the hidden row is synced; a missing hidden row gives an empty
// code.
void TZRPrefsF::applyWeatherListSelection() {
    auto* names = control<QListWidget>("Memo1");
    auto* codes = control<QListWidget>("Memo3");
    const int row = names->currentRow();
    if (row < 0 || !names->currentItem()->isSelected()) {
        loadWeatherLists();
        return;
    }
    codes->setCurrentRow(row);
    const QString code = row < codes->count() ? codes->item(row)->text() : QString();
    ApplyCitySelection(*m_settings, names->item(row)->text().toStdString(), code.toStdString());
}

// Providers asked by code need a non-empty code, those asked by position need coordinates not both
// exactly 0, and any other provider never reports a missing place. E.g. latitude 0 with longitude
// 12 counts as set.
bool TZRPrefsF::weatherLocationMissing() const {
    const TSettings& s = *m_settings;
    const bool needsCode = s.FWeatherAPI == waTheWeatherChannel || s.FWeatherAPI == waAccuWeather ||
                           s.FWeatherAPI == waOpenWeatherMap;
    // Only the providers asked by position need one; the Weather Channel's places carry none.
    const bool needsPosition =
        s.FWeatherAPI == waTheWeatherCompany || s.FWeatherAPI == waTomorrowIo;
    return (needsPosition && s.FWeatherCityLatitude == 0.0 && s.FWeatherCityLongitude == 0.0) ||
           (needsCode && s.FWeatherCityCode.empty());
}

void TZRPrefsF::warnWeatherLocation() const {
    platform::showMessage(
        platform::MessageKind::Warning,
        tr("You have enabled the weather feature but you have not yet selected a location. Please "
           "go to the \"Weather (Options)\" preferences page and select a location before "
           "enabling the weather feature.")
            .toStdString(),
        kCaption);
}

// True when the place is usable; otherwise it warns and returns false.
bool TZRPrefsF::checkWeatherLocation() {
    if (!weatherLocationMissing())
        return true;
    warnWeatherLocation();
    return false;
}

// The dialog buttons are disabled while saving and repainted first, since user input is excluded
// from the processed events. Weather is switched off, with a warning, when its place is missing,
// before anything is written. Only a write from Ok closes the dialog; onRelocClick passes false to
// save and stay open.
bool TZRPrefsF::Confirm(bool fromOkButton) {
    for (QPushButton* b : {BBOk, BBCancel, BBHelp})
        b->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool written = false;
    try {
        TSettings& s = *m_settings;
        storeSpecial(s);
        applyWeatherListSelection();
        // The name override and API key are copied from their edits as typed.
        s.FWeatherCityNameOverride = control<QLineEdit>("CityEdit2")->text().toStdString();
        s.FWeatherAPIKey = control<QLineEdit>("REWeatherAPIKey")->text().toStdString();
        if (s.FDrawWeather && weatherLocationMissing()) {
            s.FDrawWeather = false;
            control<QCheckBox>("CBWeatherOnDT")->setChecked(false);
            warnWeatherLocation();
        }
        written = writeSettings();
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Error, e.what(), kCaption);
    }
    for (QPushButton* b : {BBOk, BBCancel, BBHelp})
        b->setEnabled(true);
    if (written && fromOkButton)
        accept();
    return written;
}

// All settings are saved inside one transaction, so a failed commit leaves the stored settings as
// they were and returns false, keeping the dialog open with the user's changes.
bool TZRPrefsF::writeSettings() {
    platform::RegTransaction transaction;
    m_settings->SaveRegistrySettingsAll();
    const platform::RegTransaction::Result result = transaction.commit();
    if (!result.ok) {
        platform::showMessage(
            platform::MessageKind::Error,
            tr("Your preferences could not be saved: %1\n\n%2\n\nNothing was written; the file "
               "is as it was. Your changes are still in this window: correct the problem and "
               "press \"Ok\" again, or press \"Cancel\" to leave without saving.")
                .arg(QString::fromStdString(result.error),
                     QString::fromStdString(result.hive.string()))
                .toStdString(),
            kCaption);
        return false;
    }
    // A commit that repaired unreadable lines still succeeds; the user is told where the backup
    // is.
    if (result.repairedDamage)
        platform::showMessage(
            platform::MessageKind::Information,
            tr("Your preferences were saved.\n\nThe settings file %1 had lines that could not "
               "be read; they are kept in it as comments, and the file as it was is saved as "
               "%2.")
                .arg(QString::fromStdString(result.hive.string()),
                     QString::fromStdString(result.backup.string()))
                .toStdString(),
            kCaption);
    return true;
}

// ---- handlers ---------------------------------------------------------------------------

void TZRPrefsF::onShareSettingsClicked() {
    using platform::RegKey;
    using platform::RegRoot;
    // The tick is written and flushed at once. The dialog then closes without saving other
    // changes, because which settings object it edits is chosen at construction from this flag.
    if (auto key = RegKey::create(RegRoot::CurrentUser, kScreenSaverKey)) {
        key->writeDWord("ShareSettings", control<QCheckBox>("CBShareSettings")->isChecked());
        key->flush();
    }
    platform::showMessage(platform::MessageKind::Information,
                          tr("The screensaver configuration setup window has to be closed for "
                             "this change to take effect. Please re-open after it closes.")
                              .toStdString(),
                          kCaption);
    reject();
}

// Ignored while hidden. X offset becomes 0 and Y offset the desktop height less the chosen
// monitor's height: monitor button 1 is row 0, button 2 row 1, else row 2. E.g. DesktopH 1200 with
// monitor 1 at 1080 high gives 120; a row past the list gives DesktopH.
void TZRPrefsF::onPositionClicked(QAbstractButton* button, const char* group, const char* xOff,
                                  const char* yOff, const char* monitorPrefix) {
    if (!isVisible())
        return;
    control<QSpinBox>(xOff)->setValue(0);
    int row = 2;
    if (control<QAbstractButton>(nameOf(monitorPrefix, 1).constData())->isChecked())
        row = 0;
    else if (control<QAbstractButton>(nameOf(monitorPrefix, 2).constData())->isChecked())
        row = 1;
    const int rowHeight = row < int(m_monitors.size()) ? m_monitors[size_t(row)].height() : 0;
    control<QSpinBox>(yOff)->setValue(DesktopH - rowHeight);
    // A button tagged -1 leaves the group's tag unchanged.
    if (TagOf(button) != -1)
        SetTag(control<QGroupBox>(group), TagOf(button));
}

// Maps a scale slider's name to its settings field; any name not listed maps to the moon factor.
double* TZRPrefsF::scaleFieldOf(const char* track) {
    TSettings& s = *m_settings;
    const QByteArray name(track);
    if (name == "TBTimePanelsScale")
        return &s.FTimePanelsScaleFactor;
    if (name == "TBWeatherScale")
        return &s.FWeatherScaleFactor;
    if (name == "TBCalendarScale")
        return &s.FCalScaleFactor;
    if (name == "TBClockScale")
        return &s.FClockScaleFactor;
    return &s.FMoonScaleFactor;
}

// Skipped while loading so setting a slider does not replace the stored factor with one read back
// from the track position.
void TZRPrefsF::onScaleMoved(const char* track, int position) {
    if (m_inFormShow)
        return;
    *scaleFieldOf(track) = TrackPosToScale(position);
}

// The blocker stops onScaleMoved, so the exact base factor stays rather than one read back from
// the track.
void TZRPrefsF::onScaleReset(const char* track) {
    double* factor = scaleFieldOf(track);
    *factor = m_settings->FBaseScaleFactor;
    const QSignalBlocker block(control<QSlider>(track));
    control<QSlider>(track)->setValue(ScaleToTrackPos(*factor));
}

// Ignored while hidden; the destructor later deletes the cache file.
void TZRPrefsF::onWeatherRefreshClick() {
    if (!isVisible())
        return;
    WeatherRefreshPending = true;
    WeatherDownloadPending = true;
}

// Only one update runs at a time. The finished handler runs on this dialog's thread: it releases
// the pointer before deleteLater so the thread is deleted once, and clearing m_tzWorker allows a
// new update and skips the destructor's wait.
void TZRPrefsF::onTimeZoneUpdate() {
    if (m_tzWorker)
        return;
    auto* button = control<QPushButton>("TZUpdateBtn");
    button->setEnabled(false);
    setCursor(Qt::BusyCursor);
    m_tzWorker.reset(QThread::create(m_env.updateTimeZoneDatabase));
    connect(m_tzWorker.get(), &QThread::finished, this, [this, button] {
        button->setEnabled(true);
        unsetCursor();
        m_tzWorker.release()->deleteLater();
        emit timeZoneUpdateFinished();
    });
    m_tzWorker->start();
}

// Time panel places are stored first so the editor starts from the current choices. The editor is
// non-modal and deletes itself on close; accepting it writes the settings without closing this
// dialog.
void TZRPrefsF::onRelocClick() {
    try {
        control<TPlaceBox>("PlaceBox")->StoreTimePanelPlaces(m_settings->PlacePosRec);
        auto* editor = new TZRRelocPanelsF(
            *m_settings, PlaceList, QString::fromStdString(GetCommonDataPath() + "EarthMapD.jpg"),
            this);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor, &QDialog::finished, this, [this](int result) {
            if (result == QDialog::Accepted)
                Confirm(false);
        });
        editor->open();
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Error, e.what(), kCaption);
    }
}

// The preview gets a copy of the settings with the current control values; m_settings is not
// changed. An environment viewer, when given, replaces the preview window.
void TZRPrefsF::onViewMap() {
    try {
        TSettings preview(*m_settings);
        storeSpecial(preview);
        if (m_env.viewMap) {
            m_env.viewMap(preview);
            return;
        }
        auto* window = new TMapPreview(preview, m_monitors, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Error, e.what(), kCaption);
    }
}

} // namespace zonara
