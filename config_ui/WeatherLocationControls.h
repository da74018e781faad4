#pragma once
// The weather place and key controls of the preferences dialog: "SEARCH" (BBFindCity) with
// its stop button, the found places (Memo1) and their hidden location lines (Memo3), the key
// test on the key edit (REWeatherAPIKey), the key check of "Show Weather ", and the provider
// marks (Image1, Image4, Image5, Image6) that open the providers' pages.
//
// The search and the key test run on a worker (TServiceRequest); the dialog stays usable.

#include "config_ui/ServiceRequest.h"
#include "location/CitySearch.h"

#include <QObject>
#include <functional>
#include <string>

class QListWidget;
class QPushButton;

namespace zonara {

class TZRPrefsF;

// Applies a found place (visible line, hidden "code|latitude|longitude|time zone" line) to
// the weather place of the settings; a hidden line without exactly four fields is taken
// whole as the code, with coordinates 0 and no time zone.
void ApplyCitySelection(TSettings& settings, const std::string& name, const std::string& code);

class TWeatherLocationControls : public QObject {
    Q_OBJECT
public:
    using OpenUrl = std::function<bool(const std::string&)>;
    // Adds the search buttons to the dialog's "CitySearchArea" and connects the controls.
    TWeatherLocationControls(TZRPrefsF& dialog, OpenUrl openUrl);

    // "Show Weather " ticked: false when the provider needs a key and the key edit holds no
    // 32-character key; the key prompt has then been shown.
    bool CheckShowWeatherKey();

    bool SearchRunning() const { return m_search.running(); }
    bool KeyTestRunning() const { return m_keyTest.running(); }

    void BBFindCityClick();
    void Memo1Click(int row);
    void REWeatherAPIKeyChange();
    void ProviderMarkClick(const char* image);

signals:
    // A search or key test has ended (its outcome is shown).
    void requestFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct KeyTestOutcome {
        bool works = false;
        std::string failure; // no answer (network, time-out); empty when the service answered
    };

    void showSearchResult(TCitySearchResult result);
    void showKeyTestOutcome(const std::string& key, bool openWeatherMap, KeyTestOutcome outcome);
    bool storeApiKey(const std::string& key);
    std::string trimmedKey() const;
    void setBusyButtons();

    TZRPrefsF& m_dialog;
    OpenUrl m_openUrl;
    QListWidget* m_names;
    QListWidget* m_codes;
    QPushButton* m_find;
    QPushButton* m_stop;
    TServiceRequest<TCitySearchResult> m_search;
    TServiceRequest<KeyTestOutcome> m_keyTest;
};

} // namespace zonara
