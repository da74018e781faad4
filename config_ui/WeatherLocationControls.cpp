/*
 * Drives the weather-location part of the preferences dialog. It adds Search and Stop buttons to
 * the dialog's city-search area and runs city searches through a TServiceRequest, so the network
 * work stays off the dialog's thread. Results fill two parallel lists, names in Memo1 and codes in
 * Memo3. Clicking a row writes that city into the dialog's settings through ApplyCitySelection. A
 * newly typed key of the right length is tested in the background and, if it works, stored
 * enciphered in the registry. Hiding the dialog cancels both requests, and requestFinished is
 * emitted once a search or key-test answer has been handled.
 */
#include "config_ui/WeatherLocationControls.h"

#include "config_ui/ApiKeyPrompt.h"
#include "config_ui/PrefsControls.h"
#include "config_ui/ZRPrefs.h"
#include "location/LocationServices.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "services/ServiceSettings.h"
#include "services/UrlEncode.h"
#include "services/ZRNetInterface.h"
#include "weather/WeatherKeyTest.h"
#include "weather/WeatherProviders.h"
#include "weather/WeatherServices.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace zonara {

namespace {

// Caption for every message box shown from this file.
constexpr const char* kCaption = " Zonara";
// Only keys of exactly this many characters are tested. For the providers in needsOwnKey, a key of
// any other length blocks searching and brings up the key prompt.
constexpr int kKeyLength = 32;

// The providers for which a city search needs the user's own key.
bool needsOwnKey(TWeatherAPI provider) {
    return provider == waOpenWeatherMap || provider == waTomorrowIo;
}

// The cast through unsigned char keeps std::tolower defined for bytes above 127. The result lets a
// retyped key that differs only in letter case be treated as already stored.
std::string lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// A four-part code "id|lat|lon|tz" is split into its fields, so "abc|48.85|2.35|Europe/Paris" sets
// code "abc", latitude 48.85, longitude 2.35 and that timezone. Any other shape is kept whole as
// the code, with coordinates zeroed and the timezone cleared, so no values from a previously
// chosen city survive.
void ApplyCitySelection(TSettings& s, const std::string& name, const std::string& code) {
    s.FWeatherCityName = name;
    const QStringList parts = QString::fromStdString(code).split(u'|');
    if (parts.size() == 4) {
        s.FWeatherCityCode = parts[0].toStdString();
        s.FWeatherCityLatitude = CoordinateOf(parts[1]);
        s.FWeatherCityLongitude = CoordinateOf(parts[2]);
        s.FWeatherCityTimezone = parts[3].toStdString();
    } else {
        s.FWeatherCityCode = code;
        s.FWeatherCityLatitude = 0.0;
        s.FWeatherCityLongitude = 0.0;
        s.FWeatherCityTimezone.clear();
    }
}

// Memo1 and Memo3 are the dialog's existing lists, found by objectName. The constructor adds
// Search and Stop buttons to the existing city-search area. Neither is auto-default, so giving one
// focus does not make Enter press it. Stop starts disabled and is enabled only while a search
// runs.
TWeatherLocationControls::TWeatherLocationControls(TZRPrefsF& dialog, OpenUrl openUrl)
    : QObject(&dialog), m_dialog(dialog), m_openUrl(std::move(openUrl)),
      m_names(dialog.findChild<QListWidget*>(QStringLiteral("Memo1"))),
      m_codes(dialog.findChild<QListWidget*>(QStringLiteral("Memo3"))), m_search(this),
      m_keyTest(this) {
    auto* area = dialog.findChild<QWidget*>(QStringLiteral("CitySearchArea"));
    m_find = new QPushButton(tr("&SEARCH"), area);
    m_find->setObjectName(QStringLiteral("BBFindCity"));
    m_find->setAutoDefault(false);
    m_stop = new QPushButton(tr("S&top"), area);
    m_stop->setObjectName(QStringLiteral("BtnStopCitySearch"));
    m_stop->setAutoDefault(false);
    m_stop->setEnabled(false);
    area->layout()->addWidget(m_find);
    area->layout()->addWidget(m_stop);

    connect(m_find, &QPushButton::clicked, this, &TWeatherLocationControls::BBFindCityClick);
    // Cancelling also drops the pending result callback, so the lists stay as BBFindCityClick left
    // them, cleared.
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_search.cancel();
        setBusyButtons();
    });
    // A mouse click and keyboard activation both select a row the same way.
    const auto choose = [this](QListWidgetItem* item) {
        Memo1Click(m_names->row(item));
    };
    connect(m_names, &QListWidget::itemClicked, this, choose);
    connect(m_names, &QListWidget::itemActivated, this, choose);
    connect(dialog.findChild<QLineEdit*>(QStringLiteral("REWeatherAPIKey")),
            &QLineEdit::textChanged, this, &TWeatherLocationControls::REWeatherAPIKeyChange);

    // Each label's text becomes a link so it can be clicked and reached by keyboard. The lambda
    // captures the literal's pointer, which has static storage and stays valid for the
    // connection's life.
    for (const char* image : {"Image1", "Image4", "Image5", "Image6"}) {
        auto* mark = dialog.findChild<QLabel*>(QString::fromLatin1(image));
        mark->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(image, mark->text()));
        mark->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        mark->setCursor(Qt::PointingHandCursor);
        connect(mark, &QLabel::linkActivated, this, [this, image] { ProviderMarkClick(image); });
    }
    dialog.installEventFilter(this);
}

// A spontaneous Hide comes from the window system (for example minimising); a non-spontaneous one
// comes from hide() or close(). Cancelling discards the result callbacks, so no late answer
// touches the lists or shows a message after the dialog closes.
bool TWeatherLocationControls::eventFilter(QObject* watched, QEvent* event) {
    // A closed dialog (not a minimised one) drops what it was waiting for.
    if (watched == &m_dialog && event->type() == QEvent::Hide && !event->spontaneous()) {
        m_search.cancel();
        m_keyTest.cancel();
        setBusyButtons();
    }
    return QObject::eventFilter(watched, event);
}

std::string TWeatherLocationControls::trimmedKey() const {
    return m_dialog.findChild<QLineEdit*>(QStringLiteral("REWeatherAPIKey"))
        ->text()
        .trimmed()
        .toStdString();
}

// Only Stop follows the search state. Search stays enabled, and BBFindCityClick returns early
// while a search runs.
void TWeatherLocationControls::setBusyButtons() {
    m_stop->setEnabled(m_search.running());
}

// True when the trimmed key has kKeyLength UTF-16 units or the chosen provider needs no own key;
// otherwise it shows the key prompt and returns false.
bool TWeatherLocationControls::CheckShowWeatherKey() {
    const TSettings& s = m_dialog.Settings();
    const QString key = QString::fromStdString(trimmedKey());
    if (key.size() == kKeyLength || !needsOwnKey(s.FWeatherAPI))
        return true;
    ShowApiKeyPrompt(s);
    return false;
}

// A second click while a search runs is ignored. A key problem shows the prompt, and a service
// that is not configured shows a warning; in both cases nothing is cleared. Any other exception is
// reported as an error.
void TWeatherLocationControls::BBFindCityClick() {
    if (m_search.running())
        return;
    try {
        TSettings& s = m_dialog.Settings();
        const QString key = QString::fromStdString(trimmedKey());
        if (key.size() != kKeyLength && needsOwnKey(s.FWeatherAPI)) {
            ShowApiKeyPrompt(s);
            return;
        }
        // After a search, Ok takes over as the default button in place of Search.
        m_find->setDefault(false);
        if (auto* ok = m_dialog.findChild<QPushButton*>(QStringLiteral("BBOk")))
            ok->setDefault(true);
        // CityEdit2 is the name-override field in the control table, so clearing it lets the
        // searched name be used on confirm.
        m_dialog.findChild<QLineEdit*>(QStringLiteral("CityEdit2"))->clear();
        WeatherRefreshPending = true;
        WeatherDownloadPending = true;
        const std::string city =
            m_dialog.findChild<QLineEdit*>(QStringLiteral("CityEdit"))->text().toStdString();
        TCitySearchRequest request;
        try {
            request = PrepareCitySearch(s, city);
        } catch (const TServiceNotConfigured& e) {
            platform::showMessage(platform::MessageKind::Warning, e.what(), kCaption);
            return;
        }
        // The lists are emptied only after the request is prepared, so a preparation failure
        // leaves the earlier results in place.
        m_names->clear();
        m_codes->clear();
        // The prepared request is copied into the work, which is what TServiceRequest requires.
        // The cancel flag is passed so RunCitySearch can stop early.
        m_search.start(
            [request](const std::atomic<bool>& cancel) { return RunCitySearch(request, &cancel); },
            [this](TCitySearchResult result) { showSearchResult(std::move(result)); });
        setBusyButtons();
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Error, e.what(), kCaption);
    }
}

// Runs on the dialog's thread. Names and codes are appended pairwise, by index into names. The
// first row is selected and applied to the settings at once. With no results, nothing is selected
// and the settings keep the previous city.
void TWeatherLocationControls::showSearchResult(TCitySearchResult result) {
    setBusyButtons();
    for (size_t i = 0; i < result.names.size(); ++i) {
        m_names->addItem(QString::fromStdString(result.names[i]));
        m_codes->addItem(QString::fromStdString(result.codes[i]));
    }
    if (m_names->count() > 0) {
        m_names->setCurrentRow(0);
        m_codes->setCurrentRow(0);
        Memo1Click(0);
    } else {
        m_names->setCurrentRow(-1);
        m_codes->setCurrentRow(-1);
    }
    emit requestFinished();
}

// A code row can be missing if the two lists differ in length; the empty code then leaves the
// city's coordinates zeroed. The pending-refresh flags are raised only while the dialog is shown.
void TWeatherLocationControls::Memo1Click(int row) {
    if (row < 0 || row >= m_names->count())
        return;
    m_codes->setCurrentRow(row);
    const QString code = row < m_codes->count() ? m_codes->item(row)->text() : QString();
    ApplyCitySelection(m_dialog.Settings(), m_names->item(row)->text().toStdString(),
                       code.toStdString());
    if (m_dialog.isVisible()) {
        WeatherRefreshPending = true;
        WeatherDownloadPending = true;
    }
}

// Ignored while the dialog is loading its values, and for keys that are not kKeyLength long or
// that equal the stored key apart from letter case. A preparation failure is shown as a warning
// and no test starts.
void TWeatherLocationControls::REWeatherAPIKeyChange() {
    if (m_dialog.InFormShow())
        return;
    const std::string key = trimmedKey();
    const TSettings& s = m_dialog.Settings();
    if (QString::fromStdString(key).size() != kKeyLength ||
        lowered(key) == lowered(s.FWeatherAPIKey))
        return;
    TWeatherKeyTest test;
    try {
        test = PrepareWeatherKeyTest(s, key);
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Warning, e.what(), kCaption);
        return;
    }
    // A newer key replaces a test still running for an older one.
    m_keyTest.cancel();
    // Copied out of test so the done callback can pick the right warning text without holding the
    // whole test.
    const bool openWeatherMap = test.openWeatherMap;
    m_keyTest.start(
        [test](const std::atomic<bool>& cancel) {
            // Exceptions are caught here and turned into failure text. An escaping one would come
            // back as a default result (works false, failure empty), which would be reported as a
            // bad key.
            KeyTestOutcome outcome;
            try {
                outcome.works = RunWeatherKeyTest(test, &cancel);
            } catch (const std::exception& e) {
                outcome.failure = e.what();
            }
            return outcome;
        },
        [this, key, openWeatherMap](KeyTestOutcome outcome) {
            showKeyTestOutcome(key, openWeatherMap, std::move(outcome));
        });
}

// A failed test reports the error and keeps the key. A working key is stored, and the success
// message appears only if storing succeeded. A rejected key gets a warning, then the edit is
// cleared and focused; the resulting empty text is too short to start another test.
void TWeatherLocationControls::showKeyTestOutcome(const std::string& key, bool openWeatherMap,
                                                  KeyTestOutcome outcome) {
    using platform::MessageKind;
    auto* edit = m_dialog.findChild<QLineEdit*>(QStringLiteral("REWeatherAPIKey"));
    if (trimmedKey() != key) { // the user typed on; this answer is about an older text
        emit requestFinished();
        return;
    }
    if (!outcome.failure.empty()) {
        platform::showMessage(MessageKind::Error,
                              tr("The API key could not be tested: %1")
                                  .arg(QString::fromStdString(outcome.failure))
                                  .toStdString(),
                              kCaption);
    } else if (outcome.works) {
        if (storeApiKey(key))
            platform::showMessage(
                MessageKind::Information,
                tr("Your API key tested successfully with the weather service.\r\n\r\nAfter "
                   "you select your location via the SEARCH button on the left, don't forget to "
                   "check the \"Show Weather\" checkbox in the \"Weather (Display)\" options to "
                   "enable your weather panel display.")
                    .toStdString(),
                kCaption);
    } else {
        platform::showMessage(
            MessageKind::Warning,
            (openWeatherMap
                 ? tr("The API key you have entered does not seem be working. This can be due to "
                      "one of two reasons:\r\n\r\n1. The key has not been activated yet; please "
                      "note that OpenWeatherMap may take up to two hours to activate your key so "
                      "you might want to try again later.\r\n\r\n2. You may have entered the key "
                      "incorrectly; you might want to try entering your key again.")
                 : tr("The API key you have entered does not seem be working. You may have "
                      "entered the key incorrectly; you might want to try entering your key "
                      "again."))
                .toStdString(),
            kCaption);
        edit->clear();
        edit->setFocus();
    }
    emit requestFinished();
}

// The key goes into the dialog's settings first, so it is kept even if the registry write fails.
// An enciphered form equal to the plain key counts as failure, so the plain text is never written.
// The registry write happens inside a transaction, and the commit's result decides success; on any
// problem the user is warned and false is returned.
bool TWeatherLocationControls::storeApiKey(const std::string& key) {
    TSettings& s = m_dialog.Settings();
    s.FWeatherAPIKey = key;
    const std::string stored = NetEncryptString(key);
    std::string problem;
    if (stored == key) {
        problem = tr("the key could not be enciphered").toStdString();
    } else {
        platform::RegTransaction transaction;
        if (auto weatherKey =
                platform::RegKey::create(platform::RegRoot::CurrentUser, s.cRegBaseKeyWW)) {
            weatherKey->writeString("Weather API Key", stored);
            weatherKey->flush();
        }
        const auto result = transaction.commit();
        if (!result.ok)
            problem = result.error;
    }
    if (problem.empty())
        return true;
    // The key stays in the dialog and is saved with the other settings on "Ok".
    platform::showMessage(platform::MessageKind::Warning,
                          tr("Your API key works but could not be saved now: %1")
                              .arg(QString::fromStdString(problem))
                              .toStdString(),
                          kCaption);
    return false;
}

// The first two marks link to a page for the current city code, percent-encoded; the last branch
// covers Image6 and any other name. Each base URL comes from the service settings with a built-in
// default. An empty URL does nothing, while a missing opener or a failed open shows the URL in a
// warning.
void TWeatherLocationControls::ProviderMarkClick(const char* image) {
    const TSettings& s = m_dialog.Settings();
    const std::string mark(image);
    std::string url;
    if (mark == "Image1")
        url = serviceSetting(kWeatherCompanySiteUrlSetting, kWeatherCompanySiteUrlDefault) +
              "/weather/today/l/" + PercentEncode(s.FWeatherCityCode);
    else if (mark == "Image4")
        url = serviceSetting(kOpenWeatherMapSiteUrlSetting, kOpenWeatherMapSiteUrlDefault) +
              "/city/" + PercentEncode(s.FWeatherCityCode);
    else if (mark == "Image5")
        url = serviceSetting(kTomorrowIoHomeUrlSetting, kTomorrowIoHomeUrlDefault);
    else
        url = serviceSetting(kAccuWeatherHomeUrlSetting, kAccuWeatherHomeUrlDefault);
    if (url.empty())
        return;
    const bool opened = m_openUrl ? m_openUrl(url) : false;
    if (!opened)
        platform::showMessage(
            platform::MessageKind::Warning,
            tr("The page could not be opened:\n%1").arg(QString::fromStdString(url)).toStdString(),
            kCaption);
}

} // namespace zonara
