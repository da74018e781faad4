/*
 * Builds and drives the home-location part of the preferences dialog. The constructor adds the
 * geocoding radio buttons, the GEOCODE and stop buttons and the address list to the dialog's
 * existing GeoCodeArea. It finds the latitude and longitude edits by object name and filters their
 * keys and the dialog's hide event. A geocode click hands the chosen service's lookup to m_lookup,
 * whose Outcome arrives in showOutcome to be reported or listed. Choosing a listed match writes
 * its coordinates and address into the settings, saves the internet registry section and fills the
 * edits. ShowHomeSource runs on each edit change.
 */
#include "config_ui/HomeLocationControls.h"

#include "config_ui/PrefsControls.h"
#include "config_ui/ZRPrefs.h"
#include "location/GeoCode.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "services/ZRNetInterface.h"
#include "services/ZoneLocation.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace zonara {

namespace {

constexpr const char* kCaption = " Zonara";
// At most this many matches are listed, though m_items keeps them all, so a list row always
// indexes m_items as well.
constexpr size_t kListedAddresses = 16;

// The fields of a match line: latitude, longitude and the address (which may not hold "|").
QStringList fieldsOf(const std::string& line) {
    // Splits at every "|"; a line with fewer fields gives a shorter list, and callers check the
    // size before indexing.
    return QString::fromStdString(line).split(u'|');
}

} // namespace

THomeLocationControls::THomeLocationControls(TZRPrefsF& dialog)
    : QObject(&dialog), m_dialog(dialog), m_lookup(this) {
    // The dialog must already hold a widget named GeoCodeArea whose layout is a QVBoxLayout; the
    // static_cast further down does not check this.
    auto* area = dialog.findChild<QWidget*>(QStringLiteral("GeoCodeArea"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Each radio gets an object name so it can be found by name, and joins the same row in call
    // order.
    const auto radio = [area, row](const char* name, const QString& text) {
        auto* button = new QRadioButton(text, area);
        button->setObjectName(QString::fromLatin1(name));
        row->addWidget(button);
        return button;
    };
    m_google = radio("RBGCGoogle", tr("Google "));
    m_bing = radio("RBGCBing", tr("Bing"));
    m_mapbox = radio("RBGCMapbox", tr("Mapbox"));
    // Mapbox is preselected; BtnGeoCodeClick codes Mapbox as 2, Google as 0 and anything else
    // (Bing) as 1.
    m_mapbox->setChecked(true);
    row->addStretch(1);
    m_geocode = new QPushButton(tr("GEO&CODE"), area);
    m_geocode->setObjectName(QStringLiteral("BtnGeoCode"));
    // Neither button becomes the dialog's default when focused, so Enter keeps going to the
    // dialog's own default button.
    m_geocode->setAutoDefault(false);
    m_stop = new QPushButton(tr("Stop loo&kup"), area);
    m_stop->setObjectName(QStringLiteral("BtnStopGeoCode"));
    m_stop->setAutoDefault(false);
    // Enabled only while a lookup is pending: BtnGeoCodeClick turns it on; showOutcome, the stop
    // handler and the dialog's hide turn it off.
    m_stop->setEnabled(false);
    row->addWidget(m_geocode);
    row->addWidget(m_stop);
    static_cast<QVBoxLayout*>(area->layout())->addLayout(row);
    m_addresses = new QListWidget(area);
    m_addresses->setObjectName(QStringLiteral("LBAddresses"));
    // At most six lines of the current font tall, so it grows with larger fonts.
    m_addresses->setMaximumHeight(m_addresses->fontMetrics().height() * 6);
    auto* found = new QLabel(tr("Addresses &found:"), area);
    found->setBuddy(m_addresses);
    area->layout()->addWidget(found);
    area->layout()->addWidget(m_addresses);

    m_latitude = dialog.findChild<QLineEdit*>(QStringLiteral("EditLatitude"));
    m_longitude = dialog.findChild<QLineEdit*>(QStringLiteral("EditLongitude"));
    // Key presses in both edits pass through eventFilter, which drops the ones AcceptsNumberKey
    // refuses.
    m_latitude->installEventFilter(this);
    m_longitude->installEventFilter(this);
    m_zoneNote = new QLabel(dialog.findChild<QWidget*>(QStringLiteral("GBHomeLocation")));
    m_zoneNote->setObjectName(QStringLiteral("LabHomeFromZone"));
    m_zoneNote->setWordWrap(true);
    m_zoneNote->hide();
    // The note becomes a full-width row only when the longitude's layout is a QFormLayout;
    // otherwise it is just parented to the group box and not laid out.
    if (auto* form = qobject_cast<QFormLayout*>(m_longitude->parentWidget()->layout()))
        form->addRow(m_zoneNote);
    // Every text change, typed or set by LBAddressesClick, re-checks whether the zone hint
    // applies.
    for (QLineEdit* edit : {m_latitude, m_longitude})
        connect(edit, &QLineEdit::textChanged, this, &THomeLocationControls::ShowHomeSource);

    connect(m_geocode, &QPushButton::clicked, this, &THomeLocationControls::BtnGeoCodeClick);
    // Stop only cancels and disables itself; the list and m_items are left as they are.
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_lookup.cancel();
        m_stop->setEnabled(false);
    });
    // A mouse click and keyboard activation both choose the row.
    const auto choose = [this](QListWidgetItem* item) {
        LBAddressesClick(m_addresses->row(item));
    };
    connect(m_addresses, &QListWidget::itemClicked, this, choose);
    connect(m_addresses, &QListWidget::itemActivated, this, choose);
    // The dialog itself is watched so that closing it cancels a pending lookup.
    dialog.installEventFilter(this);
}

// Empty typed text (keys with no text) passes, and longer text is refused. Example: with text
// "-12.5", caret 3 and '.' as the separator, another '.' is refused because one is present, '-' is
// refused, and '7' passes.
bool THomeLocationControls::AcceptsNumberKey(const QString& typed, const QString& text, int caret,
                                             QChar decimalSeparator) {
    if (typed.size() != 1)
        return typed.isEmpty();
    const QChar c = typed[0];
    if (c == u'\b' || c.unicode() < 0x20)
        return true; // backspace and other control keys
    // isDigit alone would also accept digits of other scripts; the code-point check keeps only
    // ASCII 0-9.
    if (c.isDigit() && c.unicode() < 0x80)
        return true;
    if (c == decimalSeparator)
        return !text.contains(decimalSeparator);
    // A minus is taken once and only at the start, e.g. at caret 0 of "12", giving "-12".
    if (c == u'-')
        return !text.contains(u'-') && caret == 0;
    return false;
}

bool THomeLocationControls::eventFilter(QObject* watched, QEvent* event) {
    // A closed dialog (not a minimised one) drops what it was waiting for.
    if (watched == &m_dialog && event->type() == QEvent::Hide && !event->spontaneous()) {
        m_lookup.cancel();
        m_stop->setEnabled(false);
    }
    if ((watched == m_latitude || watched == m_longitude) && event->type() == QEvent::KeyPress) {
        auto* edit = static_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key so the edit never sees it; the separator is the first
        // character of the default locale's decimalPoint().
        if (!AcceptsNumberKey(key->text(), edit->text(), edit->cursorPosition(),
                              QLocale().decimalPoint().at(0)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void THomeLocationControls::ShowHomeSource() {
    // A coordinate that reads as 0 counts as not entered, so a position counts only when both are
    // non-zero; otherwise the zone position is asked for.
    const bool entered =
        CoordinateOf(m_latitude->text()) != 0 && CoordinateOf(m_longitude->text()) != 0;
    const std::optional<TGeoPosition> zone =
        entered ? std::nullopt : ComputerZonePosition(TZoneSources::System());
    // Either a position is entered or no zone position is known: no placeholders and no note.
    if (!zone) {
        m_latitude->setPlaceholderText({});
        m_longitude->setPlaceholderText({});
        m_zoneNote->hide();
        return;
    }
    const QLocale locale;
    // The stored "no position" (a loaded 0, not one the user typed) gives way to the hint.
    for (QLineEdit* edit : {m_latitude, m_longitude})
        if (!edit->isModified() && !edit->text().isEmpty() && CoordinateOf(edit->text()) == 0) {
            // Blocked so that clearing does not fire textChanged and re-enter this method.
            const QSignalBlocker quiet(edit);
            edit->clear();
        }
    // Four decimals in the user's format, e.g. 51.5 becomes "51.5000", or "51,5000" where the
    // comma is the separator.
    const QString latitude = locale.toString(zone->latitude, 'f', 4);
    const QString longitude = locale.toString(zone->longitude, 'f', 4);
    m_latitude->setPlaceholderText(latitude);
    m_longitude->setPlaceholderText(longitude);
    m_zoneNote->setText(tr("%1, %2 from the time zone (%3) until you enter or geocode a position.")
                            .arg(latitude, longitude,
                                 QString::fromStdString(ComputerZoneName(TZoneSources::System()))));
    m_zoneNote->show();
}

void THomeLocationControls::BtnGeoCodeClick() {
    using platform::MessageKind;
    // A click while a lookup is pending is ignored.
    if (m_lookup.running())
        return;
    try {
        // The address edit is found by name on each click and must exist.
        const std::string address =
            m_dialog.findChild<QLineEdit*>(QStringLiteral("EditGeoCodeAddress"))
                ->text()
                .toStdString();
        if (address.empty()) {
            platform::showMessage(
                MessageKind::Warning,
                tr("You have not entered an address in the edit box.").toStdString(), kCaption);
            return;
        }
        // Only the visible list is cleared here; m_items is replaced only when a lookup succeeds.
        m_addresses->clear();
        const int service = m_mapbox->isChecked() ? 2 : m_google->isChecked() ? 0 : 1;
        // Captured by value into the worker function, which makes its own copy to attach the
        // cancel flag to.
        TGeoCode geo(m_dialog.Settings());
        m_lookup.start(
            [geo, address, service](const std::atomic<bool>& cancel) {
                Outcome outcome;
                if (!NetIsInternetAvailable()) {
                    outcome.noInternet = true;
                    return outcome;
                }
                TGeoCode lookup(geo);
                lookup.setCancel(&cancel);
                try {
                    // The chosen service fills outcome.items and returns its status text.
                    outcome.status = service == 2   ? lookup.MapboxGeoCode(address, outcome.items)
                                     : service == 0 ? lookup.GoogleGeoCode(address, outcome.items)
                                                    : lookup.BingGeoCode(address, outcome.items);
                } catch (const TServiceNotConfigured& e) {
                    outcome.problem = e.what();
                } catch (const std::exception& e) {
                    outcome.failure = e.what();
                }
                return outcome;
            },
            [this](Outcome outcome) { showOutcome(std::move(outcome)); });
        m_stop->setEnabled(true);
    } catch (const std::exception& e) {
        platform::showMessage(MessageKind::Error, e.what(), kCaption);
    }
}

void THomeLocationControls::showOutcome(Outcome outcome) {
    using platform::MessageKind;
    m_stop->setEnabled(false);
    // Upper-cased so "ok" and "OK" compare alike; "zero_results" counts as no match, not an error.
    const std::string status = QString::fromStdString(outcome.status).toUpper().toStdString();
    // One message at most, checked in this order: no internet, not configured, failure, bad
    // status, no items; the list is filled only when none of these applies.
    if (outcome.noInternet) {
        platform::showMessage(MessageKind::Warning,
                              tr("Could not retrieve your GeoCode information because it seems "
                                 "that you do not have access to the Internet. Please check your "
                                 "connection and try again.")
                                  .toStdString(),
                              kCaption);
    } else if (!outcome.problem.empty()) {
        platform::showMessage(MessageKind::Warning, outcome.problem, kCaption);
    } else if (!outcome.failure.empty()) {
        platform::showMessage(MessageKind::Error,
                              tr("Could not retrieve your GeoCode information: %1")
                                  .arg(QString::fromStdString(outcome.failure))
                                  .toStdString(),
                              kCaption);
    } else if (status != "OK" && status != "ZERO_RESULTS") {
        platform::showMessage(MessageKind::Error,
                              tr("An error was returned [%1] trying to GeoCode your address. "
                                 "Please ensure you have entered a valid address.")
                                  .arg(QString::fromStdString(status))
                                  .toStdString(),
                              kCaption);
    } else if (outcome.items.empty()) {
        platform::showMessage(MessageKind::Information,
                              tr("There were no matches for your address. Please ensure you "
                                 "have entered a valid address.")
                                  .toStdString(),
                              kCaption);
    } else {
        // On failure the list stays empty (it was cleared at the click) while m_items keeps older
        // matches; LBAddressesClick checks both sizes, so no stale match can be chosen.
        m_items = std::move(outcome.items);
        // Stored as -1 and saved at once; LBAddressesClick sets 0 or 1 when a match is chosen.
        m_dialog.Settings().FGeoCodeProvider = -1;
        saveInternetSection();
        for (size_t i = 0; i < std::min(m_items.size(), kListedAddresses); ++i) {
            const QStringList fields = fieldsOf(m_items[i]);
            m_addresses->addItem(fields.size() > 2 ? fields[2] : QString());
        }
    }
    // Emitted on every path, error or not.
    emit lookupFinished();
}

void THomeLocationControls::LBAddressesClick(int row) {
    // Rejects rows outside the list or outside m_items.
    if (row < 0 || row >= m_addresses->count() || size_t(row) >= m_items.size())
        return;
    TSettings& s = m_dialog.Settings();
    const QStringList fields = fieldsOf(m_items[size_t(row)]);
    const QString text = m_addresses->item(row)->text();
    // A missing field gives 0, which ShowHomeSource treats as no position.
    s.FLatitude = fields.size() > 0 ? CoordinateOf(fields[0]) : 0.0;
    s.FLongitude = fields.size() > 1 ? CoordinateOf(fields[1]) : 0.0;
    s.FGeoCodeAddress = text.toStdString();
    // Google gives 0; Bing and Mapbox both give 1.
    s.FGeoCodeProvider = m_google->isChecked() ? 0 : 1;
    // Saved on the click itself, before the edits are filled.
    saveInternetSection();
    // Shown in the user's number format, as the edits are read back on "Ok".
    const QLocale locale;
    m_latitude->setText(locale.toString(s.FLatitude, 'g', QLocale::FloatingPointShortest));
    m_longitude->setText(locale.toString(s.FLongitude, 'g', QLocale::FloatingPointShortest));
    // Setting the edits fires textChanged, so ShowHomeSource reruns and hides the zone hint once
    // both coordinates are non-zero.
    m_dialog.findChild<QLineEdit*>(QStringLiteral("EditGeoCodeAddress"))->setText(text);
}

bool THomeLocationControls::saveInternetSection() {
    TSettings& s = m_dialog.Settings();
    // The section is written inside a registry transaction. A failed commit shows its error text,
    // and ok is returned, though neither caller here checks it.
    platform::RegTransaction transaction;
    s.SaveRegistrySettingsSection(s.cRegBaseKeyI);
    const auto result = transaction.commit();
    if (!result.ok)
        platform::showMessage(platform::MessageKind::Error,
                              tr("Your home location could not be saved now: %1")
                                  .arg(QString::fromStdString(result.error))
                                  .toStdString(),
                              kCaption);
    return result.ok;
}

} // namespace zonara
