/*
 * Provides the dialog's custom control kinds and a few pure conversions. Track-bar positions map
 * to scale factors on a base-4 logarithmic scale, and screen density picks an image-list name.
 * TColorBox keeps colours as 0x00BBGGRR item data and adds an entry on demand for any value it is
 * given, so a stored colour round-trips unchanged. It also remembers the last real selection, so a
 * cancelled "Custom..." dialog can restore it. TFontNameBox keeps typed font names verbatim.
 * TRadioGroup turns a button group into one index. The tag helpers and CoordinateOf are small free
 * conversions used by the dialog.
 */
#include "config_ui/PrefsControls.h"

#include "render/PanelColors.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVariant>
#include <cmath>

namespace zonara {

// The negated test also sends NaN to -100. Example: 1.5 gives log4(1.5) ≈ 0.2925, times 100 =
// 29.25, rounded to 29. TrackPosToScale(29) then returns about 1.495, so a round trip is only as
// exact as one track step.
int ScaleToTrackPos(double factor) {
    if (!(factor > 0.0))
        return -100;
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(std::log(factor) / std::log(4.0) * 100.0));
}

double TrackPosToScale(int position) {
    return std::pow(4.0, position / 100.0);
}

// Thresholds are inclusive, so 120 dpi falls in the second band and gets "IL20", while 156 dpi
// already gets "IL32".
QString ButtonImageListForDpi(int dpi) {
    if (dpi <= 107)
        return QStringLiteral("IL16");
    if (dpi <= 131)
        return QStringLiteral("IL20");
    if (dpi <= 155)
        return QStringLiteral("IL24");
    return QStringLiteral("IL32");
}

namespace {

struct TNamedColor {
    const char* name;
    TColor value; // 0x00BBGGRR
};

// Values are in the same 0x00BBGGRR order as TColor, so red is 0x000000FF. The names are only
// marked for translation here under the TColorBox context; tr() in the constructor translates them
// when the entries are built.
constexpr TNamedColor kNamedColors[] = {
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Black"), 0x00000000},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Maroon"), 0x00000080},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Green"), 0x00008000},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Olive"), 0x00008080},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Navy"), 0x00800000},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Purple"), 0x00800080},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Teal"), 0x00808000},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Gray"), 0x00808080},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Silver"), 0x00C0C0C0},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Red"), 0x000000FF},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Lime"), 0x0000FF00},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Yellow"), 0x0000FFFF},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Blue"), 0x00FF0000},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Fuchsia"), 0x00FF00FF},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Aqua"), 0x00FFFF00},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "White"), 0x00FFFFFF},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Light gray"), 0x00A4A0A0},
    {QT_TRANSLATE_NOOP("zonara::TColorBox", "Orange"), 0x000066FF},
};

// A value with all these top bits set is shown as "System colour n", where n is its low byte.
constexpr TColor kSystemColorFlag = 0xFF000000;
// Colour entries carry UInt data and value()/onActivated test for that type; this Int data is what
// marks the "Custom..." entry instead.
constexpr int kCustomEntry = -2; // data of the "Custom..." entry

// Lets SettingsColorToColor32 resolve the settings colour first, then takes the red, green and
// blue bytes from its 32-bit result; alpha is left opaque.
QColor toQColor(TColor color) {
    const TColor32 argb = SettingsColorToColor32(color);
    return QColor::fromRgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// Packs blue into the high byte, so QColor(255,128,0) becomes 0x000080FF; alpha is dropped.
TColor fromQColor(const QColor& c) {
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

// The outline spans 0..15 because a rectangle drawn with a pen covers one pixel past its width,
// which keeps the border inside the 16x16 pixmap. The transparent fill keeps the corners clear.
QIcon swatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

TColorBox::TColorBox(TColor defaultColor, QWidget* parent)
    : QComboBox(parent), m_default(defaultColor) {
    // The "Default" entry shows the default colour's swatch but stores the kColorBoxDefaultEntry
    // marker, so value() can tell it apart from an entry holding that same colour.
    addItem(swatch(toQColor(defaultColor)), tr("Default"),
            QVariant::fromValue(kColorBoxDefaultEntry));
    for (const TNamedColor& named : kNamedColors)
        addColor(named.value, tr(named.name));
    addItem(tr("Custom..."), QVariant::fromValue(kCustomEntry));
    connect(this, &QComboBox::activated, this, &TColorBox::onActivated);
}

// Only entries with UInt data are compared, so the Int-tagged "Custom..." entry never matches a
// colour.
int TColorBox::indexOfValue(TColor color) const {
    for (int i = 0; i < count(); ++i) {
        const QVariant data = itemData(i);
        if (data.typeId() == QMetaType::UInt && data.toUInt() == color)
            return i;
    }
    return -1;
}

// The entry is inserted in front of "Custom..." so that entry stays last. Returns the new index so
// setValue can select it.
int TColorBox::addColor(TColor color, const QString& name) {
    // New entries go before "Custom...", which stays last.
    const int customIndex = findData(QVariant::fromValue(kCustomEntry));
    const int at = customIndex < 0 ? count() : customIndex;
    insertItem(at, swatch(toQColor(color)), name, QVariant::fromValue(color));
    return at;
}

TColor TColorBox::value() const {
    const QVariant data = itemData(currentIndex());
    return data.typeId() == QMetaType::UInt ? data.toUInt() : kColorBoxDefaultEntry;
}

// An unknown value first gets an entry of its own: "None" for NoColor, "System colour n" for
// flagged values, otherwise the upper-case hex name. Repeat loads of the same value then reuse
// that entry rather than adding duplicates. m_lastIndex follows every set.
void TColorBox::setValue(TColor color) {
    int index = indexOfValue(color);
    if (index < 0) {
        QString name;
        if (color == NoColor)
            name = tr("None");
        else if ((color & kSystemColorFlag) == kSystemColorFlag)
            name = tr("System colour %1").arg(color & 0xFF);
        else
            name = toQColor(color).name(QColor::HexRgb).toUpper();
        index = addColor(color, name);
    }
    setCurrentIndex(index);
    m_lastIndex = index;
}

// Choosing a colour entry only records it. Choosing "Custom..." (non-UInt data) opens the colour
// dialog; because that entry is current at this point, value() yields the marker and the dialog
// starts on the box's default colour. Cancelling returns to the last real selection.
void TColorBox::onActivated(int index) {
    if (itemData(index).typeId() == QMetaType::UInt) {
        m_lastIndex = index;
        return;
    }
    const TColor current = ColorBoxValue(*this);
    const QColor chosen = QColorDialog::getColor(toQColor(current), this, tr("Colour"));
    if (chosen.isValid())
        setValue(fromQColor(chosen));
    else
        setCurrentIndex(m_lastIndex);
}

TColor ColorBoxValue(const TColorBox& box) {
    const TColor value = box.value();
    return value == kColorBoxDefaultEntry ? box.defaultColor() : value;
}

// NoInsert keeps typed names out of the list while leaving them in the edit text, and the minimum
// length of 18 characters stops long family names from making the box grow wide.
TFontNameBox::TFontNameBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(QFontDatabase::families());
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(18);
}

// MatchFixedString compares without case, so an entry is selected only when the text also matches
// exactly. Otherwise the name goes into the edit as given: "arial" next to an installed "Arial"
// stays "arial".
void TFontNameBox::setFontName(const QString& name) {
    const int index = findText(name, Qt::MatchFixedString);
    if (index >= 0 && itemText(index) == name)
        setCurrentIndex(index);
    else
        setEditText(name);
}

// Buttons are laid out column by column, and each button's id is its item index, so checkedId() is
// the index and -1 means none is checked. Example: 5 items in 2 columns give 3 rows, and item 3
// goes to row 0, column 1.
TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent,
                         int columns)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        m_buttons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, &TRadioGroup::itemClicked);
}

int TRadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

// An exclusive group refuses to leave every button unchecked, so exclusivity is switched off while
// clearing and then restored. Programmatic checks do not emit idClicked, so itemClicked stays
// user-only.
void TRadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = m_buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // No button: show none selected.
    m_buttons->setExclusive(false);
    for (QAbstractButton* b : m_buttons->buttons())
        b->setChecked(false);
    m_buttons->setExclusive(true);
}

int TRadioGroup::count() const {
    return int(m_buttons->buttons().size());
}

// A null object, or one without a "tag" property, reads as 0.
int TagOf(const QObject* object) {
    return object ? object->property("tag").toInt() : 0;
}

void SetTag(QObject* object, int tag) {
    object->setProperty("tag", tag);
}

// The C locale is tried first so service text with "." always parses. Text it rejects, such as
// "48,85" typed in a locale that uses a comma as decimal separator, is then read with the user's
// locale; if both fail the result is 0.
double CoordinateOf(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok)
        return value;
    const double local = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? local : 0.0;
}

} // namespace zonara
