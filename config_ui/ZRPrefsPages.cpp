// The eleven pages of the preferences dialog: controls, captions, ranges and layout. The
// behaviour behind them lives in ZRPrefs.cpp and ZRPrefsRules.cpp.

#include "config_ui/PlaceBox.h"
#include "config_ui/PrefsControls.h"
#include "config_ui/ZRPrefs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zonara {

namespace {

// Gives a widget the object name that TZRPrefsF::control and findChild search for, and returns it
// with its own static type so it can be created, named and placed in one expression. A lookup by a
// name that no widget was given throws.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// All check boxes of the pages are made here so each carries its name. The & in a caption marks
// the Alt mnemonic letter.
QCheckBox* check(QWidget* parent, const char* name, const QString& text) {
    return named(new QCheckBox(text, parent), name);
}

// Radio buttons are named the same way. Which buttons exclude each other is set by the button
// groups the callers make, not here.
QRadioButton* radio(QWidget* parent, const char* name, const QString& text) {
    return named(new QRadioButton(text, parent), name);
}

// Integer spin box limited to [min, max] that moves by step per arrow click. Acceleration makes a
// held arrow speed up, which helps on the offset boxes spanning -4096..4096.
QSpinBox* spin(QWidget* parent, const char* name, int min, int max, int step = 1) {
    auto* box = named(new QSpinBox(parent), name);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setAccelerated(true);
    return box;
}

// Horizontal track bar whose page step and tick spacing come from its span. For 32..255 the span
// is 223, which gives a page step of 22 and a tick every 27. max(1, ...) keeps both at least 1 for
// spans under 10 or 8: 0..5 gives 1 and 1 instead of 0. Callers that want other steps overwrite
// them afterwards.
QSlider* track(QWidget* parent, const char* name, int min, int max) {
    auto* slider = named(new QSlider(Qt::Horizontal, parent), name);
    slider->setRange(min, max);
    slider->setPageStep(std::max(1, (max - min) / 10));
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(std::max(1, (max - min) / 8));
    slider->setMinimumWidth(180);
    return slider;
}

// Named group box, found by name like any control. An empty title gives an untitled frame that
// sits under a separate check box.
QGroupBox* group(QWidget* parent, const char* name, const QString& title) {
    return named(new QGroupBox(title, parent), name);
}

// The name may be nullptr, which leaves captions that nothing looks up unnamed. With a buddy, the
// caption's & mnemonic moves focus to that control, so Alt+Z on "Sun si&ze:" lands in the size
// box.
QLabel* label(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// Colour of the settings defaults for the colour boxes.
TColorBox* colorBox(QWidget* parent, const char* name, TColor defaultColor) {
    // The default colour goes to the box's constructor. Callers take it from m_defaults, the
    // dialog's default settings, not from the settings being edited.
    return named(new TColorBox(defaultColor, parent), name);
}

// Puts the widgets side by side in a container with no margins, so the row lines up with the form
// or grid cell it goes into. With stretch, a trailing spacer keeps the widgets at their natural
// width on the left. The scale and interval rows pass false so the track bar can take the spare
// width.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets, bool stretch = true) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    if (stretch)
        layout->addStretch(1);
    return holder;
}

} // namespace

// The panel style rows shared by the master panel and every override group.
struct TStyleNames {
    // Font, tint, outline and translucency rows are always created, so these four names must be
    // set in every block.
    const char* font;
    // nullptr skips the font colour row, as the time panel override does.
    const char* fontColor;
    const char* shadowColor; // nullptr: the panel has none
    const char* tint;
    const char* outline;
    const char* translucency;
};

// Adds the rows in a fixed order: font, font colour, shadow colour, tint, outline, translucency.
// Each colour box starts from the matching default argument. The default for a row whose name is
// nullptr is never read, which is why the time panel override passes 0 for both of them.
static void addStyleRows(QWidget* box, QFormLayout* form, const TStyleNames& n,
                         const TSettings& defaults, TColor fontDef, TColor shadowDef,
                         TColor tintDef, TColor outlineDef) {
    form->addRow(QObject::tr("&Font:"), named(new TFontNameBox(box), n.font));
    if (n.fontColor)
        form->addRow(QObject::tr("F&ont colour:"), colorBox(box, n.fontColor, fontDef));
    if (n.shadowColor)
        form->addRow(QObject::tr("Font shadow colour:"), colorBox(box, n.shadowColor, shadowDef));
    // Tint and outline boxes are added for every block, master and overrides alike.
    form->addRow(QObject::tr("Pa&nel tint colour:"), colorBox(box, n.tint, tintDef));
    form->addRow(QObject::tr("&Panel outline colour:"), colorBox(box, n.outline, outlineDef));
    // Translucency runs 32..255, the same range as the night shading track, so the helper gives it
    // a page step of 22 and ticks every 27.
    form->addRow(QObject::tr("Panel transl&ucency:"), track(box, n.translucency, 32, 255));
    (void)defaults;
}

// A scale track bar with its "Reset" button, as one form row.
static void addScaleRow(QWidget* box, QFormLayout* form, const char* trackName,
                        const char* resetName) {
    // Scale runs -100..100 with 0 in the middle. The helper would give a page step of 20 and ticks
    // every 25; the ticks are reset to 50 so the marks fall at -100, -50, 0, 50 and 100.
    auto* bar = track(box, trackName, -100, 100);
    bar->setTickInterval(50);
    auto* reset = named(new QPushButton(QObject::tr("Rese&t"), box), resetName);
    // The caption's buddy is the bar, so Alt+S focuses the track. The row has no stretch, so the
    // bar grows and the reset button stays at its right edge.
    form->addRow(label(box, nullptr, QObject::tr("&Scale:"), bar), row(box, {bar, reset}, false));
}

// Position radio buttons (tags 0..n-1), monitor buttons "M 1".."M 3" (tag -1) and the two
// offset edits of a panel.
static QGroupBox* addPositionGroup(QWidget* parent, const char* groupName, const char* posPrefix,
                                   int positions, const char* monPrefix, const char* xOff,
                                   const char* yOff, int offStep) {
    // Captions in tag order. positions must not exceed five; the calendar passes four to leave out
    // Centre. The macro only marks each text for the translation tools; the loop passes it through
    // QObject::tr when it makes the button.
    static const char* const kPositions[] = {
        QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Top-left "),
        QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Top-right "),
        QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Bottom-left "),
        QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Bottom-right "),
        QT_TRANSLATE_NOOP("zonara::TZRPrefsF", "Centre ")};
    auto* box = group(parent, groupName, QObject::tr("Position"));
    auto* grid = new QGridLayout(box);
    auto* posButtons = new QButtonGroup(box);
    // Buttons are named prefix plus index, e.g. RBWeatherPos0..RBWeatherPos4, and laid out two per
    // row at (i/2, i%2). With five positions, index 4 (Centre) sits alone at row 2, column 0,
    // which leaves rows 3 and 4 for the monitor row and the offsets.
    for (int i = 0; i < positions; ++i) {
        const QByteArray name = QByteArray(posPrefix) + QByteArray::number(i);
        auto* b = radio(box, name.constData(), QObject::tr(kPositions[i]));
        SetTag(b, i);
        // The group makes the position buttons one exclusive set, with group ids equal to their
        // tags.
        posButtons->addButton(b, i);
        grid->addWidget(b, i / 2, i % 2);
    }
    auto* monButtons = new QButtonGroup(box);
    auto* monRow = new QHBoxLayout;
    monRow->addWidget(new QLabel(QObject::tr("Monitor:"), box));
    // Monitor buttons are named prefix plus 1..3, e.g. BBSMon1..BBSMon3, and get ids 1..3 in a
    // group of their own. QButtonGroup is exclusive by default, so checking one monitor unchecks
    // the other two without touching the position choice.
    for (int m = 1; m <= 3; ++m) {
        const QByteArray name = QByteArray(monPrefix) + QByteArray::number(m);
        auto* b = named(new QPushButton(QStringLiteral("M %1").arg(m), box), name.constData());
        b->setCheckable(true);
        SetTag(b, -1);
        monButtons->addButton(b, m);
        monRow->addWidget(b);
    }
    monRow->addStretch(1);
    grid->addLayout(monRow, 3, 0, 1, 2);
    // Both offsets share the range -4096..4096. offStep is the arrow step: 10 for the weather
    // panel and 1 for the clock, calendar and sun/moon panels.
    auto* offsets = new QFormLayout;
    auto* x = spin(box, xOff, -4096, 4096, offStep);
    auto* y = spin(box, yOff, -4096, 4096, offStep);
    offsets->addRow(QObject::tr("&X offset:"), x);
    offsets->addRow(QObject::tr("&Y offset:"), y);
    // The offsets span both grid columns at row 4, the last row this function fills.
    grid->addLayout(offsets, 4, 0, 1, 2);
    return box;
}

// Builds the general page: the master panel style block, two display options, the idle wait, the
// share option and the time-zone update button.
void TZRPrefsF::buildPageGeneral(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* master = group(page, "GBPanelDisplay", tr("Master Panel Display"));
    auto* form = new QFormLayout(master);
    // Every colour box on the pages takes its starting colour from m_defaults, never from
    // m_settings.
    const TSettings& d = *m_defaults;
    addStyleRows(master, form,
                 {"FEPanelFont", "CEPanelFontColor", "CEPanelFontShadowColor", "CEPanelTintColor",
                  "CEPanelTintOutlineColor", "TBPanelTranslucency"},
                 d, d.FPanelFontColor, d.FPanelFontShadowColor, d.FPanelTintColor,
                 d.FPanelTintOutlineColor);
    layout->addWidget(master);
    layout->addWidget(
        check(page, "CBInvertMoon", tr("&Invert the moon image (southern hemisphere) ")));
    layout->addWidget(check(page, "CBShow24", tr("Show times in &24-hour format ")));
    // Read by the idle watcher of desktops without XScreenSaver.
    auto* idleWait = spin(page, "SEIdleWait", 0, 720);
    // At the minimum, 0, the box shows "Off" instead of "0 min". The suffix applies to every value
    // from 1 to 720.
    idleWait->setSpecialValueText(tr("Off"));
    idleWait->setSuffix(tr(" min"));
    layout->addWidget(
        row(page, {label(page, "LabIdleWait", tr("&Wait before the saver starts:"), idleWait),
                   idleWait}));
    // The "\n" splits the caption over two lines.
    auto* share = check(page, "CBShareSettings",
                        tr(" Main Zonara program and\n &screen saver share preferences"));
    // The box starts hidden but is still created, so a lookup by its name always finds it.
    share->setVisible(false);
    layout->addWidget(share);
    auto* tz =
        named(new QPushButton(tr("Check for Timezone &Database Update"), page), "TZUpdateBtn");
    // Inside row() with stretch the button keeps its natural width on the left instead of spanning
    // the page.
    layout->addWidget(row(page, {tz}));
    // The final stretch on each page takes the leftover height, so the groups stay packed at the
    // top of the stack.
    layout->addStretch(1);
}

// Builds the world map page as one group on a three-column grid. Rows that hold a caption with its
// control span columns 1..2, and the shadow and margin frames span all three.
void TZRPrefsF::buildPageMapOptions(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* map = group(page, "GBWorldMapOnDT", tr("World Map"));
    layout->addWidget(map);
    auto* grid = new QGridLayout(map);

    grid->addWidget(check(map, "CBLines", tr("Show &lines ")), 0, 0);
    grid->addWidget(check(map, "CBClouds", tr("Sh&ow clouds ")), 0, 1);
    grid->addWidget(check(map, "CBFitScreen", tr("Fit map &to screen ")), 0, 2);
    auto* sun = check(map, "CBSunPos", tr("Show s&un "));
    // The sun size box runs 16..128 and the moon size box 16..125; the two limits are set
    // separately.
    auto* sunSize = spin(map, "SESunRadius", 16, 128);
    grid->addWidget(sun, 1, 0);
    grid->addWidget(row(map, {label(map, "LabSS", tr("Sun si&ze:"), sunSize), sunSize}), 1, 1, 1,
                    2);
    auto* moon = check(map, "CBMoonPos", tr("Show &moon "));
    auto* moonSize = spin(map, "SEMoonRadius", 16, 125);
    grid->addWidget(moon, 2, 0);
    grid->addWidget(row(map, {label(map, "LabMS", tr("Moo&n size:"), moonSize), moonSize}), 2, 1, 1,
                    2);

    grid->addWidget(check(map, "CBShadow", tr("Sho&w Night Shadow ")), 3, 0, 1, 3);
    // Untitled frame under the CBShadow check box. It holds the shading style, the shading
    // controls and the terminator choice.
    auto* shadow = group(map, "GBShadow", QString());
    auto* shadowGrid = new QGridLayout(shadow);
    // The two button groups split the four radio buttons of this one parent into two exclusive
    // pairs. Without them, Qt's auto-exclusivity would make all four a single set, and picking the
    // sharp line would clear the night-lights choice.
    auto* styleButtons = new QButtonGroup(shadow);
    auto* night = radio(shadow, "RBNSNight", tr("&Earth night lights "));
    auto* trans = radio(shadow, "RBNSTrans", tr("Tr&anslucent shading "));
    styleButtons->addButton(night, 0);
    styleButtons->addButton(trans, 1);
    shadowGrid->addWidget(night, 0, 0);
    shadowGrid->addWidget(trans, 1, 0);
    // The shading track runs 32..255 like the panel translucency tracks.
    auto* shadeTrans = track(shadow, "TBNSShadowTrans", 32, 255);
    auto* shadeTint = colorBox(shadow, "CENSShadowTint", m_defaults->FShadowTint);
    shadowGrid->addWidget(label(shadow, "LabNSTran", tr("Sha&ding translucency:"), shadeTrans), 2,
                          0);
    shadowGrid->addWidget(shadeTrans, 2, 1);
    shadowGrid->addWidget(label(shadow, "LabNSTranColor", tr("&Shading colour:"), shadeTint), 3, 0);
    shadowGrid->addWidget(shadeTint, 3, 1);
    auto* termButtons = new QButtonGroup(shadow);
    auto* zone = radio(shadow, "RBNSTermZ", tr("G&radual transition zone "));
    auto* line = radio(shadow, "RBNSTermL", tr("Shar&p demarcator line "));
    // These two get no explicit id, so QButtonGroup assigns negative ids from -2 down, unlike the
    // style pair with 0 and 1.
    termButtons->addButton(zone);
    termButtons->addButton(line);
    // The terminator pair takes column 1 beside the style pair in rows 0 and 1; the shading rows
    // fill rows 2 and 3.
    shadowGrid->addWidget(zone, 0, 1);
    shadowGrid->addWidget(line, 1, 1);
    grid->addWidget(shadow, 4, 0, 1, 3);

    // Items keep their list order: index 0 is Standard and index 10 is Custom..., in eleven
    // entries.
    auto* centre = named(new QComboBox(map), "CBMapCenter");
    centre->addItems({tr("Standard"), tr("Americas"), tr("Europe & Africa"), tr("Asia"),
                      tr("Home Time Zone"), tr("Selected Time Zone"), tr("Noon"), tr("Midnight"),
                      tr("Sunrise"), tr("Sunset"), tr("Custom...")});
    // SEUTCCenter runs -12..12 in whole steps.
    auto* utc = spin(map, "SEUTCCenter", -12, 12);
    grid->addWidget(label(map, nullptr, tr("Map &centre:"), centre), 5, 0);
    grid->addWidget(centre, 5, 1);
    grid->addWidget(row(map, {label(map, "UTCLabel", tr("UTC o&ffset:"), utc), utc}), 5, 2);

    grid->addWidget(check(map, "CBWMOneMon", tr("Restr&ict map to monitor(s) ")), 6, 0);
    // Four checkable buttons in one exclusive group. BBWMon1..BBWMon3 get ids 0..2, one below
    // their number, and BBWMonX ("All") gets id 3.
    auto* monButtons = new QButtonGroup(map);
    const char* const monNames[] = {"BBWMon1", "BBWMon2", "BBWMon3", "BBWMonX"};
    const QString monTexts[] = {QStringLiteral("M 1"), QStringLiteral("M 2"), QStringLiteral("M 3"),
                                tr("All")};
    auto* monRow = new QWidget(map);
    auto* monLayout = new QHBoxLayout(monRow);
    monLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = named(new QPushButton(monTexts[i], monRow), monNames[i]);
        b->setCheckable(true);
        monButtons->addButton(b, i);
        monLayout->addWidget(b);
    }
    monLayout->addStretch(1);
    grid->addWidget(monRow, 6, 1, 1, 2);

    grid->addWidget(check(map, "CBApplyMargins", tr("Mar&gins ")), 7, 0);
    auto* margins = group(map, "GBApplyMargins", QString());
    auto* marginForm = new QGridLayout(margins);
    // Each margin box runs 0..512. Caption i goes to column 2i and its box to 2i+1, so Bottom
    // takes columns 6 and 7 of the single row.
    const char* const marginNames[] = {"SELMargin", "SETMargin", "SERMargin", "SEBMargin"};
    const QString marginTexts[] = {tr("Left:"), tr("Top:"), tr("Right:"), tr("Bottom:")};
    for (int i = 0; i < 4; ++i) {
        auto* s = spin(margins, marginNames[i], 0, 512);
        marginForm->addWidget(label(margins, nullptr, marginTexts[i], s), 0, i * 2);
        marginForm->addWidget(s, 0, i * 2 + 1);
    }
    // The margin frame sits under the CBApplyMargins check box and spans all three columns.
    grid->addWidget(margins, 8, 0, 1, 3);
    layout->addStretch(1);
}

// Builds the map places page: an empty label, the place tree area and the time panel group.
void TZRPrefsF::buildPageMapPlaces(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    // Label30 is created without text.
    layout->addWidget(named(new QLabel(page), "Label30"));
    // PlaceBoxArea holds the place tree and the relocation button in one vertical column with no
    // margins.
    auto* area = named(new QWidget(page), "PlaceBoxArea");
    area->setLayout(new QVBoxLayout);
    area->layout()->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the area all the spare height of the page, so the tree grows with the
    // dialog while the time panel group keeps its natural size.
    layout->addWidget(area, 1);
    // The place tree is built with PlaceList and parented to the area, so it goes when the area
    // goes.
    auto* places = new TPlaceBox(PlaceList, area);
    area->layout()->addWidget(places);
    // The relocation button sits left-aligned under the tree. Its click is wired here, straight to
    // onRelocClick.
    auto* reloc = named(new QPushButton(tr("C&onfigure Display Locations"), area), "BtnReloc");
    area->layout()->addWidget(reloc);
    area->layout()->setAlignment(reloc, Qt::AlignLeft);
    connect(reloc, &QPushButton::clicked, this, &TZRPrefsF::onRelocClick);

    auto* panels = group(page, "GBTimePanels", tr("Time Panels"));
    auto* form = new QFormLayout(panels);
    // The time panels have their own scale track and reset button, named TBTimePanelsScale and
    // BtnTimePanelsScaleReset.
    addScaleRow(panels, form, "TBTimePanelsScale", "BtnTimePanelsScaleReset");
    const TSettings& d = *m_defaults;
    form->addRow(tr("P&lace name colour:"),
                 colorBox(panels, "CETNColorT", d.FTimePanelsNameColorT));
    form->addRow(tr("Place name shado&w:"),
                 colorBox(panels, "CETNColorS", d.FTimePanelsNameColorS));
    form->addRow(tr("Time &colour:"), colorBox(panels, "CETTColorT", d.FTimePanelsTimeColorT));
    form->addRow(tr("T&ime shadow:"), colorBox(panels, "CETTColorS", d.FTimePanelsTimeColorS));
    // The flag, colourize and override check boxes each take a full form row without a caption.
    form->addRow(check(panels, "CBTPFlag", tr("Show th&e country flag ")));
    form->addRow(check(panels, "CBTPColorize", tr("Colou&rize panels by day and night ")));
    form->addRow(check(panels, "CBTPDisplayOverride", tr("Override Master Panel &Display ")));
    auto* over = group(panels, "GBTPDisplayOverride", QString());
    auto* overForm = new QFormLayout(over);
    // The time panel override has no font colour or shadow colour rows, hence two nullptr names
    // and two 0 defaults. The weather, calendar, clock and sun/moon blocks pass all six names.
    addStyleRows(over, overForm,
                 {"FETimePanelsFont", nullptr, nullptr, "CETimePanelsTintColor",
                  "CETimePanelsTintOutlineColor", "TBTimePanelsTranslucency"},
                 d, 0, 0, d.FTimePanelsTintColor, d.FTimePanelsTintOutlineColor);
    // The override group becomes a full-width row under its check box.
    form->addRow(over);
    layout->addWidget(panels);
}

// Builds the weather options page: the show check box, the location group and the update and
// display group.
void TZRPrefsF::buildPageWeatherOptions(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(check(page, "CBWeatherOnDT", tr("Show &Weather ")));

    auto* location = group(page, "GBWeatherLocation", tr("Location"));
    auto* grid = new QGridLayout(location);
    // Row 0 holds the caption, the CityEdit search text and CitySearchArea in column 2.
    auto* city = named(new QLineEdit(location), "CityEdit");
    grid->addWidget(label(location, nullptr, tr("Fin&d city:"), city), 0, 0);
    grid->addWidget(city, 0, 1);
    // The city search button is added here by the web-service code.
    auto* search = named(new QWidget(location), "CitySearchArea");
    // The container gets an empty horizontal layout with no margins, so whatever is added to it
    // later lines up with the edit in row 0.
    search->setLayout(new QHBoxLayout);
    search->layout()->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(search, 0, 2);
    auto* found = named(new QListWidget(location), "Memo1");
    // Memo1 is capped at six text lines of its font; with a 16-pixel line height, that is 96
    // pixels.
    found->setMaximumHeight(found->fontMetrics().height() * 6);
    grid->addWidget(label(location, nullptr, tr("&Location:"), found), 1, 0, Qt::AlignTop);
    grid->addWidget(found, 1, 1, 1, 2);
    // Memo3 is hidden and not placed in the grid. It exists, with the location group as parent, so
    // a lookup by its name finds it.
    auto* codes = named(new QListWidget(location), "Memo3");
    codes->setVisible(false);
    auto* display = named(new QLineEdit(location), "CityEdit2");
    grid->addWidget(label(location, nullptr, tr("Loc&ation Display Name"), display), 2, 0);
    grid->addWidget(display, 2, 1, 1, 2);
    // REWeatherAPIKey is an ordinary edit, so the key shows as typed.
    auto* key = named(new QLineEdit(location), "REWeatherAPIKey");
    grid->addWidget(label(location, nullptr, tr("API &Key"), key), 3, 0);
    grid->addWidget(key, 3, 1, 1, 2);
    layout->addWidget(location);

    auto* options = group(page, "GBWeatherOptions", tr("Updates and Display"));
    auto* form = new QFormLayout(options);
    // The interval runs 30..240. The helper's page step of 21 and tick spacing of 26 are replaced:
    // a click on the bar moves 30, ticks fall at 30, 60, ... 240, and the arrow keys move 5.
    auto* interval = track(options, "TBWUpdateInterval", 30, 240);
    interval->setSingleStep(5);
    interval->setPageStep(30);
    interval->setTickInterval(30);
    form->addRow(label(options, nullptr, tr("&Update interval:"), interval),
                 row(options, {interval, named(new QLabel(options), "LabWUpdFrq")}, false));
    form->addRow(check(options, "CBPopupUpdateAlert", tr("Notify after &each weather update ")));
    form->addRow(check(options, "CBPopupUpdateErrorAlert", tr("Notify when an update &fails ")));
    const TSettings& d = *m_defaults;
    form->addRow(tr("Location te&xt colour:"),
                 colorBox(options, "CEWCFontColorT", d.FWeatherCityFontColorT));
    form->addRow(tr("L&ocation text shadow:"),
                 colorBox(options, "CEWCFontColorS", d.FWeatherCityFontColorS));
    form->addRow(row(options, {check(options, "CBWCFontBold", tr("&Bold ")),
                               check(options, "CBWCFontItalic", tr("&Italic ")),
                               check(options, "CBWCFontUnderline", tr("U&nderline "))}));
    // Six icon sets, indices 0 (Colour) to 5 (V5) in list order.
    auto* icons = named(new QComboBox(options), "CBWeatherIconSet");
    icons->addItems({tr("Colour"), tr("Colour2"), tr("Gray"), tr("Flat"), tr("B&W"), tr("V5")});
    form->addRow(tr("I&con set:"), icons);
    auto* radios = new QWidget(options);
    auto* radiosLayout = new QHBoxLayout(radios);
    radiosLayout->setContentsMargins(0, 0, 0, 0);
    // Two two-choice TRadioGroups sit side by side in one row, pushed left by the stretch.
    radiosLayout->addWidget(
        named(new TRadioGroup(tr("Wind Icon"), {tr("White"), tr("Black")}, radios), "RGWindIcon"));
    radiosLayout->addWidget(
        named(new TRadioGroup(tr("Units"), {tr("Imperial"), tr("Metric")}, radios), "RGUnits"));
    radiosLayout->addStretch(1);
    form->addRow(radios);
    layout->addWidget(options);
    layout->addStretch(1);
}

// Builds the weather display page: the provider row, then the weather panel with its position,
// wind offsets, scale and override.
void TZRPrefsF::buildPageWeatherDisplay(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* provider = new QWidget(page);
    auto* providerRow = new QHBoxLayout(provider);
    providerRow->setContentsMargins(0, 0, 0, 0);
    providerRow->addWidget(
        named(new QLabel(tr("Weather Data Provided By"), provider), "LabWeatherProvider"));
    // Four named provider marks. All start hidden, so the row shows only its caption until one is
    // made visible.
    const std::pair<const char*, QString> marks[] = {{"Image1", tr("The Weather Company")},
                                                     {"Image4", tr("OpenWeather")},
                                                     {"Image5", tr("Tomorrow.io")},
                                                     {"Image6", tr("AccuWeather")}};
    for (const auto& [name, text] : marks) {
        auto* mark = named(
            new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), provider), name);
        mark->setVisible(false);
        providerRow->addWidget(mark);
    }
    providerRow->addStretch(1);
    layout->addWidget(provider);

    auto* weather = group(page, "GBWeatherOnDT", tr("Weather Panel"));
    auto* v = new QVBoxLayout(weather);
    // Five positions, monitor buttons BBSMon1..BBSMon3, and offsets in steps of 10.
    auto* pos = addPositionGroup(weather, "GBWeatherPos", "RBWeatherPos", 5, "BBSMon",
                                 "SEWeatherXOff", "SEWeatherYOff", 10);
    // addPositionGroup gives its box a QGridLayout, so the cast yields that grid. Rows 0..4 are in
    // use, so the wind offsets go to row 5 across both columns.
    auto* posForm = qobject_cast<QGridLayout*>(pos->layout());
    auto* wind = new QFormLayout;
    // The wind icon offsets also run -4096..4096 in steps of 10, matching the panel offsets.
    wind->addRow(tr("&Wind icon X offset:"), spin(pos, "SEWindXOff", -4096, 4096, 10));
    wind->addRow(tr("Wind &icon Y offset:"), spin(pos, "SEWindYOff", -4096, 4096, 10));
    posForm->addLayout(wind, 5, 0, 1, 2);
    v->addWidget(pos);
    auto* style = new QWidget(weather);
    auto* form = new QFormLayout(style);
    // The style container has no margins, so its form lines up with the position group above it.
    form->setContentsMargins(0, 0, 0, 0);
    addScaleRow(style, form, "TBWeatherScale", "BtnWeatherScaleReset");
    form->addRow(check(style, "CBSBDisplayOverride", tr("Override Master Panel &Display ")));
    auto* over = group(style, "GBSBDisplayOverride", QString());
    auto* overForm = new QFormLayout(over);
    const TSettings& d = *m_defaults;
    addStyleRows(over, overForm,
                 {"FEWeatherFontName", "CEWeatherFontColor", "CEWeatherFontShadowColor",
                  "CEWeatherTintColor", "CEWeatherTintOutlineColor", "TBWeatherTranslucency"},
                 d, d.FWeatherFontColor, d.FWeatherFontShadowColor, d.FWeatherTintColor,
                 d.FWeatherTintOutlineColor);
    form->addRow(over);
    v->addWidget(style);
    layout->addWidget(weather);
    layout->addStretch(1);
}

// Builds the calendar options page: the show check box, then the panel group holding the two mark
// groups and the calendar style form.
void TZRPrefsF::buildPageCalendarOptions(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(check(page, "CBCalendarOnDT", tr("Show C&alendar ")));
    auto* cal = group(page, "GBCalendarOnDT", tr("Calendar Panel"));
    auto* v = new QVBoxLayout(cal);
    const TSettings& d = *m_defaults;

    // The two mark groups share a page: their "Filled" and "Colour" take different keys.
    const auto markGroup = [&](const char* checkName, const QString& checkText,
                               const char* groupName, const char* filled, const QString& filledText,
                               const char* xOff, const char* yOff, const char* colour,
                               const QString& colourText, TColor colourDef) {
        // Each call adds the mark's enabling check box to the panel column, then an untitled group
        // below it. Row 0 holds Filled and the colour; row 1 holds X and Y offsets of -10..10.
        // Captions sit in columns 1 and 3, boxes in columns 2 and 4.
        v->addWidget(check(cal, checkName, checkText));
        auto* box = group(cal, groupName, QString());
        auto* grid = new QGridLayout(box);
        grid->addWidget(check(box, filled, filledText), 0, 0);
        auto* c = colorBox(box, colour, colourDef);
        grid->addWidget(label(box, nullptr, colourText, c), 0, 1);
        grid->addWidget(c, 0, 2);
        auto* x = spin(box, xOff, -10, 10);
        auto* y = spin(box, yOff, -10, 10);
        grid->addWidget(label(box, nullptr, tr("X offset:"), x), 1, 1);
        grid->addWidget(x, 1, 2);
        grid->addWidget(label(box, nullptr, tr("Y offset:"), y), 1, 3);
        grid->addWidget(y, 1, 4);
        v->addWidget(box);
    };
    // The circle around today's date uses the GBCircle names and the circle colour default.
    markGroup("CBCalCircleEnabled", tr("Circl&e Today's Date "), "GBCircle", "CBCalCircleFilled",
              tr("F&illed "), "SECalCircXOff", "SECalCircYOff", "CECalCircColor", tr("Colou&r:"),
              d.FCalCircColor);
    // The holiday rectangle uses the GBRect names. Its Filled and Colour captions take different
    // mnemonic letters from the circle's, since both share the page.
    markGroup("CBCalRectEnabled", tr("Draw Rectan&gle Around Holidays "), "GBRect",
              "CBCalRectFilled", tr("Fi&lled "), "SECalRectXOff", "SECalRectYOff", "CECalRectColor",
              tr("&Colour:"), d.FCalRectColor);

    auto* style = new QWidget(cal);
    auto* form = new QFormLayout(style);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("&Weekend text colour:"),
                 colorBox(style, "CECalWEFontColor", d.FCalWeekendFontColor));
    form->addRow(tr("Wee&kend text shadow:"),
                 colorBox(style, "CECalWEFontShadowColor", d.FCalWeekendFontShadowColor));
    // The header offsets run -10..10, like the mark offsets.
    form->addRow(tr("Header &X offset:"), spin(style, "SECalHdrXOff", -10, 10));
    form->addRow(tr("Header &Y offset:"), spin(style, "SECalHdrYOff", -10, 10));
    addScaleRow(style, form, "TBCalendarScale", "BtnCalendarScaleReset");
    form->addRow(check(style, "CBCalDisplayOverride", tr("Override Master Panel &Display ")));
    auto* over = group(style, "GBCalDisplayOverride", QString());
    auto* overForm = new QFormLayout(over);
    addStyleRows(over, overForm,
                 {"FECalFontName", "CECalFontColor", "CECalFontShadowColor", "CECalTintColor",
                  "CECalTintOutlineColor", "TBCalTranslucency"},
                 d, d.FCalFontColor, d.FCalFontShadowColor, d.FCalTintColor,
                 d.FCalTintOutlineColor);
    form->addRow(over);
    v->addWidget(style);
    layout->addWidget(cal);
    layout->addStretch(1);
}

// Builds the calendar display page on a two-column grid: months, arrangement and week options on
// top, then the position group and the holiday lists, each spanning both columns.
void TZRPrefsF::buildPageCalendarDisplay(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* cal = group(page, "GBCalendarOnDT2", tr("Calendar Panel"));
    auto* grid = new QGridLayout(cal);
    // GBCalMonths has seven choices and spans rows 0 and 1 of column 0, so Arrangement and the
    // week options stack beside it in column 1.
    grid->addWidget(named(new TRadioGroup(tr("Months"),
                                          {tr("This month"), tr("This + next"), tr("Last + this"),
                                           tr("This + next two"), tr("Last + this + next"),
                                           tr("Four months"), tr("Six months")},
                                          cal),
                          "GBCalMonths"),
                    0, 0, 2, 1);
    auto* arrangement = group(cal, "GBCalStyle", tr("Arrangement"));
    auto* arrLayout = new QVBoxLayout(arrangement);
    auto* arrButtons = new QButtonGroup(arrangement);
    const QString styles[] = {tr("C&orner "), tr("Ro&w "), tr("Col&umn ")};
    // CalStyle0..CalStyle2 get tags and group ids 0..2 in caption order: corner, row, column.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "CalStyle" + QByteArray::number(i);
        auto* b = radio(arrangement, name.constData(), styles[i]);
        SetTag(b, i);
        arrButtons->addButton(b, i);
        arrLayout->addWidget(b);
    }
    grid->addWidget(arrangement, 0, 1);
    auto* week = new QWidget(cal);
    auto* weekLayout = new QVBoxLayout(week);
    weekLayout->addWidget(check(week, "CBCalShowWeekNos", tr("Show wee&k numbers ")));
    weekLayout->addWidget(
        check(week, "CBCalFirstDayOfWeekIsMonday", tr("Weeks start on &Monday ")));
    grid->addWidget(week, 1, 1);
    // Four positions, without Centre: radio buttons CalSide0..CalSide3, monitor buttons
    // BBCMon1..BBCMon3, offset step 1. The group fills grid row 2.
    grid->addWidget(
        addPositionGroup(cal, "GBCalSide", "CalSide", 4, "BBCMon", "SECalXOff", "SECalYOff", 1), 2,
        0, 1, 2);
    auto* holidays = group(cal, "GBCalHolidays", tr("Public Holidays"));
    auto* form = new QFormLayout(holidays);
    auto* country = named(new QComboBox(holidays), "CBCalHolidaysCountry");
    auto* county = named(new QComboBox(holidays), "CBCalHolidaysCounty");
    // AdjustToContents sizes each combo to its longest entry, so its width follows whatever list
    // is put in it.
    country->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    county->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(tr("Cou&ntry:"), country);
    form->addRow(tr("&Region:"), county);
    grid->addWidget(holidays, 3, 0, 1, 2);
    layout->addWidget(cal);
    layout->addStretch(1);
}

// Builds the clock page: style and clock face groups side by side, then the position group and the
// style form below, each across both columns.
void TZRPrefsF::buildPageClock(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(check(page, "CBClockOnDT", tr("Show &Clock ")));
    auto* clock = group(page, "GBClockOnDT", tr("Clock Panel"));
    auto* grid = new QGridLayout(clock);

    auto* styles = group(clock, "GBClockStyle", tr("Style"));
    auto* styleGrid = new QGridLayout(styles);
    auto* styleButtons = new QButtonGroup(styles);
    const std::pair<const char*, QString> kStyles[] = {{"RBTimePanel", tr("Clock panel ")},
                                                       {"RBSilver", tr("S&ilver clock")},
                                                       {"RBBlue", tr("&Blue clock")},
                                                       {"RBWhite", tr("&White clock")},
                                                       {"RBFlipPlain", tr("F&lip ")},
                                                       {"RBFlipWeather", tr("Flip (w&eather) ")},
                                                       {"RBFlipForecast", tr("Flip (fo&recast) ")},
                                                       {"RBFlipMoon", tr("Flip (&moon) ")}};
    // Eight styles with ids 0..7 in table order, laid out down then across at row i%4, column i/4.
    // The four clock styles fill column 0 and the four Flip styles column 1; i=5, Flip (weather),
    // lands at row 1, column 1.
    for (int i = 0; i < 8; ++i) {
        auto* b = radio(styles, kStyles[i].first, kStyles[i].second);
        styleButtons->addButton(b, i);
        styleGrid->addWidget(b, i % 4, i / 4);
    }
    grid->addWidget(styles, 0, 0);

    auto* faces = group(clock, "GBWFOptions", tr("Clock Faces"));
    auto* facesLayout = new QVBoxLayout(faces);
    facesLayout->addWidget(check(faces, "CBWFShowDate", tr("Show Date on Cloc&kFaces ")));
    // GBWFShowDate is the untitled frame under CBWFShowDate. Its date offsets run -10..10.
    auto* date = group(faces, "GBWFShowDate", QString());
    auto* dateForm = new QFormLayout(date);
    dateForm->addRow(tr("Date X offset:"), spin(date, "SEWFClockDateXOff", -10, 10));
    dateForm->addRow(tr("Date Y offset:"), spin(date, "SEWFClockDateYOff", -10, 10));
    facesLayout->addWidget(date);
    facesLayout->addWidget(
        check(faces, "CBWFShowArrowHeadTail", tr("Show &arrow heads and tails ")));
    // Hand thickness runs 1.00..10.00 in steps of 0.1, shown with two decimals.
    auto* thick = named(new QDoubleSpinBox(faces), "SEWFHandThick");
    thick->setRange(1.0, 10.0);
    thick->setSingleStep(0.1);
    thick->setDecimals(2);
    facesLayout->addWidget(
        row(faces, {label(faces, nullptr, tr("Hand thickness:"), thick), thick}));
    grid->addWidget(faces, 0, 1);

    // Five positions, monitor buttons BBKMon1..BBKMon3, offset step 1.
    grid->addWidget(addPositionGroup(clock, "GBClockPos", "RBClockPos", 5, "BBKMon", "SEClockXOff",
                                     "SEClockYOff", 1),
                    1, 0, 1, 2);
    auto* style = new QWidget(clock);
    auto* form = new QFormLayout(style);
    form->setContentsMargins(0, 0, 0, 0);
    addScaleRow(style, form, "TBClockScale", "BtnClockScaleReset");
    form->addRow(check(style, "CBClockDisplayOverride", tr("Override Master Panel &Display ")));
    auto* over = group(style, "GBClockDisplayOverride", QString());
    auto* overForm = new QFormLayout(over);
    const TSettings& d = *m_defaults;
    addStyleRows(over, overForm,
                 {"FEClockFontName", "CEClockFontColor", "CEClockFontShadowColor",
                  "CEClockTintColor", "CEClockTintOutlineColor", "TBClockTranslucency"},
                 d, d.FClockFontColor, d.FClockFontShadowColor, d.FClockTintColor,
                 d.FClockTintOutlineColor);
    form->addRow(over);
    grid->addWidget(style, 2, 0, 1, 2);
    layout->addWidget(clock);
    layout->addStretch(1);
}

// Builds the sun and moon page: its show check box, then one group with the position controls,
// scale and override.
void TZRPrefsF::buildPageSunMoon(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(check(page, "CBMoonOnDT", tr("Show Sun/&Moon Information ")));
    auto* moon = group(page, "GBMoonOnDT", tr("Sun and Moon Panel"));
    auto* v = new QVBoxLayout(moon);
    // Five positions, monitor buttons BBMMon1..BBMMon3, offset step 1.
    v->addWidget(addPositionGroup(moon, "GBMoonPos", "RBMoonPos", 5, "BBMMon", "SEMoonXOff",
                                  "SEMoonYOff", 1));
    auto* style = new QWidget(moon);
    auto* form = new QFormLayout(style);
    form->setContentsMargins(0, 0, 0, 0);
    addScaleRow(style, form, "TBMoonScale", "BtnMoonScaleReset");
    form->addRow(check(style, "CBMoonDisplayOverride", tr("Override Master Panel &Display ")));
    auto* over = group(style, "GBMoonDisplayOverride", QString());
    auto* overForm = new QFormLayout(over);
    const TSettings& d = *m_defaults;
    addStyleRows(over, overForm,
                 {"FEMoonFontName", "CEMoonFontColor", "CEMoonFontShadowColor", "CEMoonTintColor",
                  "CEMoonTintOutlineColor", "TBMoonTranslucency"},
                 d, d.FMoonFontColor, d.FMoonFontShadowColor, d.FMoonTintColor,
                 d.FMoonTintOutlineColor);
    form->addRow(over);
    v->addWidget(style);
    layout->addWidget(moon);
    layout->addStretch(1);
}

// Builds the internet page: e-mail, home location and proxy, each as its own group.
void TZRPrefsF::buildPageInternet(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* mail = group(page, "GBEmail", tr("E-mail"));
    auto* grid = new QGridLayout(mail);
    auto* protocols = new QButtonGroup(mail);
    const std::pair<const char*, QString> kProtocols[] = {{"RBEPMAPI", tr("MAPI ")},
                                                          {"RBEPSMTPI", tr("SMTP (via &ISP) ")},
                                                          {"RBEPSMTPG", tr("SMTP (via &Gmail) ")}};
    // MAPI, SMTP via ISP and SMTP via Gmail take ids 0..2 and sit side by side in row 0.
    for (int i = 0; i < 3; ++i) {
        auto* b = radio(mail, kProtocols[i].first, kProtocols[i].second);
        protocols->addButton(b, i);
        grid->addWidget(b, 0, i);
    }
    auto* server = named(new QLineEdit(mail), "EditSMTPServer");
    auto* reply = named(new QLineEdit(mail), "EditSMTPReturn");
    // Unlike most captions, these two labels are named, so a lookup by name finds them as well as
    // their edits.
    grid->addWidget(label(mail, "LabSMTPServer", tr("S&MTP server:"), server), 1, 0);
    grid->addWidget(server, 1, 1, 1, 2);
    grid->addWidget(label(mail, "LabSMTPReturn", tr("&Reply address:"), reply), 2, 0);
    grid->addWidget(reply, 2, 1, 1, 2);
    grid->addWidget(check(mail, "CBSMTPSendHTML", tr("S&end HTML ")), 3, 0);
    layout->addWidget(mail);

    auto* home = group(page, "GBHomeLocation", tr("Home Location"));
    auto* homeForm = new QFormLayout(home);
    homeForm->addRow(tr("&Address:"), named(new QLineEdit(home), "EditGeoCodeAddress"));
    // The geocoding services, their button and the address list are added here by their
    // own code.
    auto* geo = named(new QWidget(home), "GeoCodeArea");
    // The geocoding container gets an empty vertical layout with no margins. It is added as a
    // full-width row between Address and Latitude.
    geo->setLayout(new QVBoxLayout);
    geo->layout()->setContentsMargins(0, 0, 0, 0);
    homeForm->addRow(geo);
    // Latitude and longitude are free-text edits, not number boxes.
    homeForm->addRow(tr("&Latitude:"), named(new QLineEdit(home), "EditLatitude"));
    homeForm->addRow(tr("L&ongitude:"), named(new QLineEdit(home), "EditLongitude"));
    layout->addWidget(home);

    layout->addWidget(check(page, "CBUseProxy", tr("&Use Proxy ")));
    // GBProxy sits under the CBUseProxy check box.
    auto* proxy = group(page, "GBProxy", tr("Proxy"));
    auto* proxyForm = new QFormLayout(proxy);
    auto* type = named(new QComboBox(proxy), "cbProxyType");
    // Proxy types are indices 0..2 in list order: HTTP, SOCKS4, SOCKS5.
    type->addItems({tr("HTTP Proxy"), tr("SOCKS4 Firewall"), tr("SOCKS5 Firewall")});
    proxyForm->addRow(tr("&Type:"), type);
    proxyForm->addRow(tr("&Server:"), named(new QLineEdit(proxy), "EditProxyName"));
    proxyForm->addRow(tr("&Port:"), named(new QLineEdit(proxy), "EditProxyPort"));
    proxyForm->addRow(tr("User &name:"), named(new QLineEdit(proxy), "EditProxyID"));
    auto* password = named(new QLineEdit(proxy), "EditProxyPW");
    // Password echo mode hides the typed characters in the proxy password edit.
    password->setEchoMode(QLineEdit::Password);
    proxyForm->addRow(tr("Pass&word:"), password);
    layout->addWidget(proxy);
    layout->addStretch(1);
}

// Builds the about page: the name and build labels, which start without text, and a fixed
// description.
void TZRPrefsF::buildPageAbout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* name = named(new QLabel(page), "PName");
    QFont big = name->font();
    // The name is bold and 1.5 times the label's inherited point size, e.g. 9 pt becomes 13.5 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name);
    layout->addWidget(named(new QLabel(page), "Build"));
    auto* text = new QLabel(tr("A world-clock screen saver: the lit and the dark side of the "
                               "Earth, time panels for chosen places, a calendar with public "
                               "holidays, a clock, sun and moon times and the weather."),
                            page);
    // Word wrap lets the description break at the page width instead of widening the dialog.
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch(1);
}

} // namespace zonara
