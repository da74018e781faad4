#pragma once
// TZRRelocPanelsF: the modal editor in which the user decides where each time panel stands
// relative to its place. It shows the day earth image with one label per used slot; a label
// is dragged to an offset from its place, or anchored to the place by one of its corners
// through its context menu. "Ok" writes corners and offsets into the settings' slots;
// "Cancel" and the close box change nothing.
//
// Offsets are stored in degrees (longitude to the right, latitude downward) of the editor's
// map, so they mean the same on any map size and at any screen scale. The map is 900 x 460
// device-independent pixels.

#include "services/PlaceDatabase.h"
#include "settings/ZRSettings.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <array>
#include <bitset>
#include <functional>
#include <span>

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;

namespace zonara {

class TWorkFlow;

// One draggable label: a time panel's stand-in on the editor map.
class TWorkFlowShape : public QWidget {
    Q_OBJECT
public:
    TWorkFlowShape(TWorkFlow* map, int slot, const TPlacePosRec& rec);

    int FIdx;       // slot 0..3
    int FPlaceIdx;  // 1-based place number
    int FCorner;    // 0 floating, 1..4 anchored by that corner
    double FOffLat; // degrees, downward
    double FOffLon; // degrees, to the right
    QPoint FP0;     // the place's point on the editor map
    QPoint FP1;     // grab point inside the label
    // The saver's colours of this panel: frame (and leader line), fill, name.
    QColor FFrameColor, FFillColor, FTextColor;
    // Whether the saver draws this panel away from its place (and so with a leader line).
    bool IsRelocated() const;

    // Right click or the menu key: where the menu opens (global position).
    std::function<void(TWorkFlowShape&, const QPoint&)> onContextPopup;
    // After every move of the label.
    std::function<void()> onMoved;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Puts the label's top-left at (left, top) of the map and derives the offsets from it.
    void moveFloatingTo(int left, int top);
    TWorkFlow* m_map;
    std::bitset<8> FIsButtonDown;
};

// The earth image under the labels, with a crosshair on each anchored place and a leader
// line from each moved label to its place.
class TWorkFlow : public QWidget {
    Q_OBJECT
public:
    TWorkFlow(const QImage& earth, QWidget* parent);
    std::array<TWorkFlowShape*, 4> Places{};

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_earth;
    QPixmap m_scaled; // m_earth at the widget's device size
    QImage m_crosshair;
};

class TZRRelocPanelsF : public QDialog {
    Q_OBJECT
public:
    // Edits settings.PlacePosRec; the panel colours come from the same settings. `places`
    // must outlive the editor. A missing or unreadable earth image leaves the map black.
    TZRRelocPanelsF(TSettings& settings, std::span<const TPlaceRec> places,
                    const QString& earthImagePath, QWidget* parent = nullptr);

    static constexpr int kMapWidth = 900;
    static constexpr int kMapHeight = 460;

    TWorkFlow* Map() const { return LWorkFlow; }
    // The label of a slot, or null for an unused slot.
    TWorkFlowShape* Shape(int slot) const { return LWorkFlow->Places.at(size_t(slot)); }
    QMenu* AnchorMenu() const { return PopupMenu1; }
    int CurrentPanel() const { return CurrPanel; }

    void LayoutShapes();
    void ContextPopup(TWorkFlowShape& shape, const QPoint& globalPos);
    void AnchorClick(QAction* item);
    void BtnResetClick();
    void BtnOkClick();

private:
    void buildButtons();
    void buildMenu();
    void colourShapes();

    TSettings& m_settings;
    std::span<const TPlaceRec> m_places;
    int CurrPanel = -1;
    TWorkFlow* LWorkFlow = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QActionGroup* m_anchorItems = nullptr;
    QPushButton* BtnReset = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnApply = nullptr;
    QPushButton* BtnOk = nullptr;
};

} // namespace zonara
