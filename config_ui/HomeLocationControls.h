#pragma once
// The home-location controls of the preferences dialog: the geocoding services (RBGCGoogle,
// RBGCBing, RBGCMapbox), "GEOCODE" (BtnGeoCode) with its stop button, the found addresses
// (LBAddresses) whose click stores the home position, and the number filter of the latitude
// and longitude edits.
//
// The lookup runs on a worker (TServiceRequest); the dialog stays usable.
//
// Without a stored home position the edits stay empty and show the position of the
// computer's time zone, which the saver uses then, as a hint marked "from the time zone"
// (LabHomeFromZone); nothing of it is stored unless the user enters or geocodes a position.

#include "config_ui/ServiceRequest.h"

#include <QObject>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zonara {

class TZRPrefsF;

class THomeLocationControls : public QObject {
    Q_OBJECT
public:
    // Adds the controls to the dialog's "GeoCodeArea" and connects them.
    explicit THomeLocationControls(TZRPrefsF& dialog);

    // The match lines of the last lookup, "latitude|longitude|address".
    const std::vector<std::string>& GeoCodeItems() const { return m_items; }
    bool LookupRunning() const { return m_lookup.running(); }

    void BtnGeoCodeClick();
    // Shows the time zone's position in the empty edits while no position is entered.
    void ShowHomeSource();
    void LBAddressesClick(int row);

    // Whether the number filter lets a typed text into an edit whose text and caret are given.
    static bool AcceptsNumberKey(const QString& typed, const QString& text, int caret,
                                 QChar decimalSeparator);

signals:
    // A lookup has ended (its outcome is shown).
    void lookupFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Outcome {
        bool noInternet = false;
        std::string problem; // the service is not set up
        std::string failure; // no readable answer
        std::string status;  // the service's status
        std::vector<std::string> items;
    };

    void showOutcome(Outcome outcome);
    bool saveInternetSection();

    TZRPrefsF& m_dialog;
    QRadioButton* m_google;
    QRadioButton* m_bing;
    QRadioButton* m_mapbox;
    QPushButton* m_geocode;
    QPushButton* m_stop;
    QListWidget* m_addresses;
    QLineEdit* m_latitude;
    QLineEdit* m_longitude;
    QLabel* m_zoneNote;
    std::vector<std::string> m_items;
    TServiceRequest<Outcome> m_lookup;
};

} // namespace zonara
