#pragma once
// The control kinds of the preferences dialog that Qt has no direct counterpart for, and the
// small conversions its control table needs.

#include "settings/ZRSettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QString>
#include <QStringList>

class QButtonGroup;

namespace zonara {

// The colour boxes' "default" entry: selecting it means the box's default colour.
inline constexpr TColor kColorBoxDefaultEntry = 0x20000000;

// Track bar position of a panel scale factor: round-half-even of log4(factor) * 100, so
// 0.25 -> -100, 1 -> 0, 2 -> 50, 4 -> 100. Factors of 0 or below give -100.
int ScaleToTrackPos(double factor);
// The inverse: 4 ^ (position / 100).
double TrackPosToScale(int position);

// Name of the button image list for a screen density: "IL16" up to 107 dots per inch,
// "IL20" up to 131, "IL24" up to 155, "IL32" above.
QString ButtonImageListForDpi(int dpi);

// A colour picker: a "default" entry, the usual named colours, the desktop's system colours
// and "Custom..." (which asks with the colour dialog). A value that is none of these (a colour
// read from the settings) gets an entry of its own, so loading and saving never change it.
class TColorBox : public QComboBox {
    Q_OBJECT
public:
    TColorBox(TColor defaultColor, QWidget* parent = nullptr);
    TColor defaultColor() const { return m_default; }
    // The selected entry's value; kColorBoxDefaultEntry when "default" is selected.
    TColor value() const;
    void setValue(TColor color);

private:
    int indexOfValue(TColor color) const;
    int addColor(TColor color, const QString& name);
    void onActivated(int index);

    TColor m_default;
    int m_lastIndex = 0;
};

// What the box stands for: its default colour when "default" is selected, else its value.
TColor ColorBoxValue(const TColorBox& box);

// An editable list of the installed font families; any stored name is kept as typed, even
// one that is not installed.
class TFontNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFontNameBox(QWidget* parent = nullptr);
    QString fontName() const { return currentText().trimmed(); }
    void setFontName(const QString& name);
};

// A framed group of radio buttons with an item index (-1: none), as a single control.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr,
                int columns = 1);
    int itemIndex() const;
    void setItemIndex(int index);
    int count() const;

signals:
    // A button was clicked by the user (not by setItemIndex).
    void itemClicked(int index);

private:
    QButtonGroup* m_buttons;
};

// The "tag" of a control: the group or button value that the position groups carry.
// A coordinate from a service (always "." as the decimal separator) or typed by the user
// (the user's locale); 0 when neither reads it.
double CoordinateOf(const QString& text);

int TagOf(const QObject* object);
void SetTag(QObject* object, int tag);

} // namespace zonara
