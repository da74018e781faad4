/*
 * Drives the time panel placement editor: a dialog over a map widget that paints the earth image,
 * a crosshair per place and leader lines, plus up to four draggable label widgets, one per
 * settings slot that names a valid place. A label is either floating (corner 0) or anchored by one
 * of four corners chosen from its context menu. A floating label moves by left drag or arrow keys
 * and keeps its offset from its place in degrees. LayoutShapes turns places, corners and offsets
 * into pixel geometry and colours, and each label move calls back into the dialog to recolour and
 * repaint the map. BtnOkClick, run by both Apply and Ok, copies corners and floating offsets back
 * into the settings slots.
 */
#include "config_ui/ZRRelocPanels.h"

#include "render/PanelColors.h"
#include "render/TimePanels.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <bit>
#include <cmath>

namespace zonara {

namespace {

// Smallest height of the button strip; buildButtons raises it when the buttons' size hints need
// more room.
constexpr int kBottomPanelHeight = 29;
constexpr int kCrosshairCentre = 8; // PANELCHB is 16 x 16

QColor ToQColor(TColor32 argb) {
    return QColor::fromRgba(argb);
}

// The saver's point on a label nearest to its place: the place itself when inside, else per
// axis the near edge or the middle.
QPoint LeaderEnd(const QPoint& place, const QRect& label) {
    // Right and bottom are left plus width and top plus height, one past QRect's own right() and
    // bottom(), so a place on the label's far edge still counts as inside.
    const int left = label.left(), right = label.left() + label.width();
    const int top = label.top(), bottom = label.top() + label.height();
    if (place.x() >= left && place.x() <= right && place.y() >= top && place.y() <= bottom)
        return place;
    // Per axis, a value below the range gives the low edge, one above gives the high edge, and one
    // within gives the middle; a place at (100, 50) against a label spanning x 120..200 and y
    // 40..60 yields (120, 50).
    auto towards = [](int p, int lo, int hi) {
        return p < lo ? lo : p > hi ? hi : lo + (hi - lo) / 2;
    };
    return {towards(place.x(), left, right), towards(place.y(), top, bottom)};
}

// Degrees of a pixel distance on a map `size` pixels across `span` degrees. The map and the
// saver turn degrees back into pixels by truncation, and some quotients land a hair short of
// the whole number (181 pixels down on 460 rows came back as 180): the value is moved by as
// many units in the last place as it takes to give the same pixels back.
double PixelsToDegrees(int pixels, int size, double span) {
    // First estimate: 181 pixels on 460 rows over 180 degrees gives about 70.83 degrees.
    double degrees = double(pixels) * span / size;
    // Stepping away from zero raises the magnitude, which truncation toward zero needs for both
    // signs; a zero distance already round-trips, so the loop does not run for it.
    const double away = pixels > 0 ? HUGE_VAL : -HUGE_VAL;
    // The test repeats the truncation LayoutShapes uses; after eight steps the last value is
    // returned as it stands.
    for (int i = 0; i < 8 && int(size * degrees / span) != pixels; ++i)
        degrees = std::nextafter(degrees, away);
    return degrees;
}

// Where a label's anchored corner sits (the place, for a laid-out label).
QPoint AnchoredCorner(const TWorkFlowShape& shape) {
    const QRect r = shape.geometry();
    // Corner 2 is top-right, 3 bottom-left and 4 bottom-right, while 0, 1 and any other value give
    // top-left. Far edges use left plus width, matching how LayoutShapes subtracts the label width
    // from the place, so an anchored label's corner lands exactly on its place.
    switch (shape.FCorner) {
    case 2:
        return {r.left() + r.width(), r.top()};
    case 3:
        return {r.left(), r.top() + r.height()};
    case 4:
        return {r.left() + r.width(), r.top() + r.height()};
    default:
        return r.topLeft();
    }
}

} // namespace

// ---- TWorkFlowShape ---------------------------------------------------------------------

TWorkFlowShape::TWorkFlowShape(TWorkFlow* map, int slot, const TPlacePosRec& rec)
    : QWidget(map), FIdx(slot), FPlaceIdx(rec.PlaceIdx), FCorner(rec.Corner), FOffLat(rec.OffLat),
      FOffLon(rec.OffLon), m_map(map) {
    setObjectName(QStringLiteral("PlaceLabel%1").arg(slot + 1));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
}

bool TWorkFlowShape::IsRelocated() const {
    // Anchored labels never count, however far they stand, because their position is derived from
    // the place.
    return FCorner == 0 && pos() != FP0;
}

void TWorkFlowShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the antialiased frame is not cut off at the widget edges.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(FFrameColor, 1.2));
    painter.setBrush(FFillColor);
    painter.drawRoundedRect(box, 5, 5);
    painter.setPen(FTextColor);
    // The accessible name holds the place's display name, set in LayoutShapes.
    painter.drawText(rect(), Qt::AlignCenter, accessibleName());
    // A dotted inner outline shows which label the arrow keys will move.
    if (hasFocus()) {
        QPen focus(FTextColor, 1, Qt::DotLine);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    }
}

void TWorkFlowShape::mousePressEvent(QMouseEvent* event) {
    // Qt button values are single bits, so the bit index identifies the button: Qt::LeftButton
    // gives 0, while no button (giving 32) or buttons past the eighth bit are not recorded.
    const auto bit = size_t(std::countr_zero(unsigned(event->button())));
    if (bit < FIsButtonDown.size())
        FIsButtonDown.set(bit);
    // The grab point keeps the label under the cursor at the same spot while dragging.
    FP1 = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    // For a left press this reapplies the label's current position, so its offsets are re-derived
    // from its pixels even if the mouse never moves.
    mouseMoveEvent(event);
}

void TWorkFlowShape::mouseReleaseEvent(QMouseEvent* event) {
    const auto bit = size_t(std::countr_zero(unsigned(event->button())));
    if (bit < FIsButtonDown.size())
        FIsButtonDown.reset(bit);
}

void TWorkFlowShape::mouseMoveEvent(QMouseEvent* event) {
    constexpr auto kLeft = size_t(std::countr_zero(unsigned(Qt::LeftButton)));
    // Only a left drag moves a label, and anchored labels stay fixed to their place.
    if (!FIsButtonDown.test(kLeft) || FCorner != 0)
        return;
    // The cursor in map coordinates minus the grab point is the new top-left.
    const QPoint mouse = mapToParent(event->position().toPoint());
    moveFloatingTo(mouse.x() - FP1.x(), mouse.y() - FP1.y());
}

void TWorkFlowShape::keyPressEvent(QKeyEvent* event) {
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // An anchored label stays on its place, as it does for the mouse.
    if (FCorner != 0) {
        event->accept();
        return;
    }
    // Shift moves ten pixels per press, so Shift+Right on a label at x 100 puts it at 110.
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    moveFloatingTo(x() + dx * step, y() + dy * step);
    event->accept();
}

void TWorkFlowShape::contextMenuEvent(QContextMenuEvent* event) {
    if (onContextPopup) {
        // A menu key press has no cursor position, so the menu opens at the label's centre.
        const QPoint at = event->reason() == QContextMenuEvent::Mouse
                              ? event->globalPos()
                              : mapToGlobal(rect().center());
        onContextPopup(*this, at);
    }
    event->accept();
}

void TWorkFlowShape::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The dialog hooks this to colourShapes, since a label's colour depends on whether it stands
    // away from its place.
    if (onMoved)
        onMoved();
    // The leader line and the crosshairs follow the label.
    m_map->update();
}

void TWorkFlowShape::moveFloatingTo(int left, int top) {
    move(left, top);
    // Offsets are measured from FP0, the place's point; on the 900-pixel-wide map, 45 pixels to
    // the right is 18 degrees of longitude.
    FOffLon = PixelsToDegrees(left - FP0.x(), m_map->width(), 360.0);
    // Latitude offsets spread 180 degrees over the map height and grow downward, like the y axis.
    FOffLat = PixelsToDegrees(top - FP0.y(), m_map->height(), 180.0);
}

// ---- TWorkFlow --------------------------------------------------------------------------

TWorkFlow::TWorkFlow(const QImage& earth, QWidget* parent)
    : QWidget(parent), m_earth(earth), m_crosshair(QStringLiteral(":/PANELCHB")) {
    setObjectName(QStringLiteral("LWorkFlow"));
    // Every paint covers the whole widget with either the black fill or the full-size map, so Qt
    // need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWorkFlow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Dropping the cached pixmap makes the next paint rescale the earth image to the new size.
    m_scaled = QPixmap();
}

void TWorkFlow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_earth.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        // Scaled once per size, at device pixels so a 200 % screen gets a sharp map.
        const qreal dpr = devicePixelRatioF();
        // The ratio test also rescales when the window moves to a screen with a different scale
        // factor.
        if (m_scaled.isNull() || m_scaled.devicePixelRatio() != dpr) {
            m_scaled = QPixmap::fromImage(
                m_earth.scaled(size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_scaled.setDevicePixelRatio(dpr);
        }
        painter.drawPixmap(0, 0, m_scaled);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Unused slots are null and hidden labels are skipped, so each crosshair marks a shown label's
    // place.
    for (const TWorkFlowShape* shape : Places) {
        if (!shape || !shape->isVisible())
            continue;
        // For an anchored label the anchored corner coincides with its place; floating labels use
        // the stored place point instead.
        QPoint place = AnchoredCorner(*shape);
        if (shape->FCorner == 0) {
            place = shape->FP0;
            if (shape->IsRelocated()) {
                QPen pen(shape->FFrameColor, 1.4);
                painter.setPen(pen);
                const QPoint end = LeaderEnd(place, shape->geometry());
                // The line runs from the place to the label's nearest point given by LeaderEnd,
                // both shifted one pixel right.
                painter.drawLine(QPointF(place.x() + 1, place.y()), QPointF(end.x() + 1, end.y()));
            }
        }
        // Subtracting kCrosshairCentre centres the 16 x 16 crosshair image on the place.
        painter.drawImage(place - QPoint(kCrosshairCentre, kCrosshairCentre), m_crosshair);
    }
}

// ---- TZRRelocPanelsF --------------------------------------------------------------------

TZRRelocPanelsF::TZRRelocPanelsF(TSettings& settings, std::span<const TPlaceRec> places,
                                 const QString& earthImagePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings), m_places(places) {
    setObjectName(QStringLiteral("ZRRelocPanelsF"));
    setWindowTitle(tr(" Configure Time Panel Display Locations"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The map goes first in the vertical layout; buildButtons appends the button strip below it.
    LWorkFlow = new TWorkFlow(QImage(earthImagePath), this);
    LWorkFlow->setFixedSize(kMapWidth, kMapHeight);
    layout->addWidget(LWorkFlow);
    buildButtons();
    buildMenu();
    // findChild depends on buildButtons having already created the frame named BottomPanel; its
    // fixed height also sets its minimum height.
    setFixedSize(kMapWidth,
                 kMapHeight + findChild<QWidget*>(QStringLiteral("BottomPanel"))->minimumHeight());

    // Each of the four settings slots that is valid gets a label stored under the same index in
    // the map's Places array.
    for (int slot = 0; slot < 4; ++slot) {
        const TPlacePosRec& rec = m_settings.PlacePosRec[size_t(slot)];
        // Only a slot that names a place of the list has a label.
        if (rec.PlaceIdx < 1 || rec.PlaceIdx > int(m_places.size()))
            continue;
        // PlaceIdx is 1-based: with three places listed, only 1 to 3 reach here, which keeps the
        // index LayoutShapes computes in range.
        auto* shape = new TWorkFlowShape(LWorkFlow, slot, rec);
        // Right click and the menu key route through the dialog so it can remember which slot the
        // chosen anchor applies to.
        shape->onContextPopup = [this](TWorkFlowShape& s, const QPoint& at) {
            ContextPopup(s, at);
        };
        // Moving a label off its place (or back) may change the saver's colours.
        shape->onMoved = [this] {
            colourShapes();
        };
        LWorkFlow->Places[size_t(slot)] = shape;
    }
    // Tab goes from label to label in slot order, then to the buttons.
    QWidget* previous = nullptr;
    for (TWorkFlowShape* shape : LWorkFlow->Places)
        if (shape) {
            if (previous)
                setTabOrder(previous, shape);
            previous = shape;
        }
    if (previous)
        setTabOrder(previous, BtnReset);
    // Labels are created without geometry; LayoutShapes sizes, positions, shows and colours them.
    LayoutShapes();
}

void TZRRelocPanelsF::buildButtons() {
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    bottom->setFixedHeight(kBottomPanelHeight);
    auto* column = new QVBoxLayout(bottom);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* border = new QFrame(bottom);
    border->setFrameShape(QFrame::HLine);
    border->setFrameShadow(QFrame::Sunken);
    column->addWidget(border);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 1, 4, 2);
    column->addLayout(row, 1);

    // Buttons are not auto-default, so Ok stays the button Enter triggers even while another
    // button has focus.
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, bottom);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    BtnReset = button(tr("&Reset"), "BtnReset");
    BtnCancel = button(tr("Cancel"), "BtnCancel");
    BtnApply = button(tr("Apply"), "BtnApply");
    BtnOk = button(tr("Ok"), "BtnOk");
    BtnOk->setDefault(true);
    BtnApply->setEnabled(false);
    row->addWidget(BtnReset);
    row->addStretch(1);
    for (QPushButton* b : {BtnCancel, BtnApply, BtnOk})
        row->addWidget(b);
    // Scripts with taller glyphs (Japanese) need taller buttons than the English panel has.
    int tallest = 0;
    for (QPushButton* b : {BtnReset, BtnCancel, BtnApply, BtnOk})
        tallest = std::max(tallest, b->sizeHint().height());
    const QMargins margins = row->contentsMargins();
    // The strip keeps at least kBottomPanelHeight; if the tallest hint were 30 and the rule 2
    // pixels, the 1 and 2 pixel margins would make it 35.
    bottom->setFixedHeight(std::max(kBottomPanelHeight, tallest + border->sizeHint().height() +
                                                            margins.top() + margins.bottom()));
    layout()->addWidget(bottom);

    connect(BtnReset, &QPushButton::clicked, this, &TZRRelocPanelsF::BtnResetClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Apply stores the current layout in the settings but keeps the dialog open; Ok stores it and
    // then closes with accept, while Cancel only rejects.
    connect(BtnApply, &QPushButton::clicked, this, &TZRRelocPanelsF::BtnOkClick);
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        BtnOkClick();
        accept();
    });
}

void TZRRelocPanelsF::buildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    m_anchorItems = new QActionGroup(PopupMenu1);
    // Exclusive checking keeps only one anchor item ticked.
    m_anchorItems->setExclusive(true);
    const QString texts[] = {tr("No Anchor"), tr("Anchor Top-Left"), tr("Anchor Top-Right"),
                             tr("Anchor Bottom-Left"), tr("Anchor Bottom-Right")};
    for (int tag = 0; tag < 5; ++tag) {
        QAction* item = PopupMenu1->addAction(texts[tag]);
        item->setCheckable(true);
        // The tag equals the FCorner value and items are added in tag order, so ContextPopup can
        // pick an item by its position in the group.
        item->setData(tag);
        m_anchorItems->addAction(item);
    }
    connect(m_anchorItems, &QActionGroup::triggered, this, &TZRRelocPanelsF::AnchorClick);
}

void TZRRelocPanelsF::LayoutShapes() {
    const int W = LWorkFlow->width(), H = LWorkFlow->height();
    const QFontMetrics metrics(font());
    for (TWorkFlowShape* shape : LWorkFlow->Places) {
        if (!shape)
            continue;
        // FPlaceIdx is 1-based and was range-checked when the label was made.
        const TPlaceRec& place = m_places[size_t(shape->FPlaceIdx - 1)];
        const QString name = QString::fromStdString(PlaceDisplayName(place));
        shape->setAccessibleName(name);

        // Longitude maps to x with 0 degrees at the map centre: on 900 pixels, 180 degrees gives
        // 900, which wraps to 0, and -90 gives 225.
        int x = int(W * place.Longitude / 360.0) + W / 2;
        if (x >= W)
            x -= W;
        else if (x < 0)
            x += W;
        // Latitude maps to y with north up: on 460 rows, 90 degrees gives 0 and -45 gives 230 +
        // 115 = 345.
        const int y = H / 2 - int(H * place.Latitude / 180.0);
        // The place point is refreshed on every layout, and floating offsets and IsRelocated are
        // measured from it.
        shape->FP0 = {x, y};

        // Two spaces on each side pad the name inside the frame, and the height adds 8 pixels to
        // the font's line height.
        const int tw =
            metrics.horizontalAdvance(QStringLiteral("  ") + name + QStringLiteral("  "));
        const int th = metrics.height() + 8;
        QPoint topLeft;
        // Each anchor puts the chosen corner on the place point, so AnchoredCorner gives the place
        // back.
        switch (shape->FCorner) {
        case 1:
            topLeft = {x, y};
            break;
        case 2:
            topLeft = {x - tw, y};
            break;
        case 3:
            topLeft = {x, y - th};
            break;
        case 4:
            topLeft = {x - tw, y - th};
            break;
        default:
            // Floating labels turn stored degrees back into pixels by truncation, the step
            // PixelsToDegrees was nudged to match: 70.83 degrees of latitude on 460 rows returns
            // 181 pixels.
            topLeft = {x + int(W * shape->FOffLon / 360.0), y + int(H * shape->FOffLat / 180.0)};
            break;
        }
        // Setting the geometry may already recolour through moveEvent; the call after the loop
        // also covers labels that did not move.
        shape->setGeometry(QRect(topLeft, QSize(tw, th)));
        shape->show();
    }
    colourShapes();
    LWorkFlow->update();
}

void TZRRelocPanelsF::colourShapes() {
    const TPanelStyle style = ResolvePanelStyle(m_settings, TPanelKind::TimePanels);
    const QColor text = ToQColor(SettingsColorToColor32(m_settings.FTimePanelsNameColorT));
    int counter = 0;
    for (TWorkFlowShape* shape : LWorkFlow->Places) {
        if (!shape)
            continue;
        // A label is marked when it stands away from its place or is anchored; a floating label
        // left on its place is not.
        const bool marked = shape->IsRelocated() || shape->FCorner > 0;
        shape->FFrameColor =
            ToQColor(marked && m_settings.FTimePanelsColorize ? TimePanelColorizeColor(counter++)
                                                              : style.outlineColor);
        shape->FFillColor = ToQColor(style.fillColor);
        shape->FTextColor = text;
        shape->update();
    }
}

void TZRRelocPanelsF::ContextPopup(TWorkFlowShape& shape, const QPoint& globalPos) {
    // The slot is remembered for AnchorClick, which the menu's trigger reaches later.
    CurrPanel = shape.FIdx;
    // Corners outside 1..4 show as No Anchor; indexing by position works because the items were
    // added in tag order.
    const int corner = shape.FCorner >= 1 && shape.FCorner <= 4 ? shape.FCorner : 0;
    m_anchorItems->actions().at(corner)->setChecked(true);
    PopupMenu1->popup(globalPos);
}

void TZRRelocPanelsF::AnchorClick(QAction* item) {
    // Nothing happens before a menu has been opened on some label, since CurrPanel starts at -1.
    if (CurrPanel < 0 || !item)
        return;
    TWorkFlowShape* shape = LWorkFlow->Places[size_t(CurrPanel)];
    if (!shape)
        return;
    // Clearing the offsets means a label switched to No Anchor reappears on its place, with no
    // leader line, rather than at an old drag position.
    shape->FCorner = item->data().toInt();
    shape->FOffLat = 0.0;
    shape->FOffLon = 0.0;
    // Relayout positions the label for its new corner and recolours all labels.
    LayoutShapes();
}

void TZRRelocPanelsF::BtnResetClick() {
    for (TWorkFlowShape* shape : LWorkFlow->Places)
        if (shape) {
            // Every label becomes floating with zero offset, which puts it back on its place; the
            // settings change only on Apply or Ok.
            shape->FCorner = 0;
            shape->FOffLat = 0.0;
            shape->FOffLon = 0.0;
        }
    LayoutShapes();
}

void TZRRelocPanelsF::BtnOkClick() {
    for (const TWorkFlowShape* shape : LWorkFlow->Places) {
        if (!shape)
            continue;
        // Only slots that have a label are written; the others keep their stored record unchanged.
        TPlacePosRec& slot = m_settings.PlacePosRec[size_t(shape->FIdx)];
        slot.Corner = shape->FCorner;
        // An anchored slot keeps its stored offsets; the map ignores them while it is anchored.
        if (shape->FCorner == 0) {
            slot.OffLat = shape->FOffLat;
            slot.OffLon = shape->FOffLon;
        }
    }
}

} // namespace zonara
