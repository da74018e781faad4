#pragma once
// TPlaceBox: the place tree of the "World Map (Places)" page. Eleven region roots, then
// countries, states and places; every parent is a check group, so ticking a country ticks its
// places. The ticked places become the four time-panel slots of the settings.
//
// A leaf's data (Qt::UserRole) is its place's 0-based index in the list the tree was built
// from; a group node has none. Slots name places by number (index + 1), but the tree and the
// slots meet by display name, so a slot whose place cannot be found in the tree is emptied.

#include "services/PlaceDatabase.h"
#include "settings/ZRSettings.h"

#include <QString>
#include <QTreeWidget>
#include <array>
#include <span>
#include <unordered_map>

namespace zonara {

// The first direct child of `parent` whose text equals `text` ignoring case, or null.
QTreeWidgetItem* FindChildNodeByText(const QTreeWidgetItem* parent, const QString& text);
// Searches `node` and its following siblings; for each, its children first (recursively),
// then its own text (ignoring case). Null when nothing matches or `node` is null.
QTreeWidgetItem* FindNodeByText(QTreeWidgetItem* node, const QString& text);
// Every node becomes checkable, every parent a check group, every node unticked.
void InitPlaceCheckGroups(QTreeWidget& tree);

class TPlaceBox : public QTreeWidget {
    Q_OBJECT
public:
    // Builds the tree from `places` (kept by reference: it must outlive the box).
    explicit TPlaceBox(std::span<const TPlaceRec> places, QWidget* parent = nullptr);

    // Unticks everything, then ticks each slot's place and expands the nodes above it; the
    // first ticked place becomes the current item and is scrolled into view.
    // A slot whose place number is not in 1..places or whose place is not found under its
    // region is emptied (PlaceIdx set to 0).
    void LoadTimePanelPlaces(std::array<TPlacePosRec, 4>& panelSlots);
    // The ticked places in tree order into the slots, at most four. A place that already had
    // a slot keeps that slot's corner and offsets; a new place gets zero relocation data.
    void StoreTimePanelPlaces(std::array<TPlacePosRec, 4>& panelSlots);

    QTreeWidgetItem* RootNode(int region) const { return RootNodes.at(size_t(region)); }
    // The leaf showing place `index` (0-based), or null.
    QTreeWidgetItem* NodeOfPlace(int index) const;

    // Hover text: a place leaf under the mouse shows "Name, State, Country".
    void HoverAt(const QPoint& viewportPos);
    void EndHover();
    QTreeWidgetItem* HoveredItem() const { return OldItem; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    // Scrolls the current (first ticked) place into the middle of the view.
    void showCurrentPlace();
    QTreeWidgetItem* groupNode(QTreeWidgetItem* parent, const std::string& text);
    // Index of the first place whose display name equals `text` exactly, or -1.
    int firstPlaceNamed(const QString& text) const;

    std::span<const TPlaceRec> m_places;
    std::unordered_map<QString, int> m_firstByName; // display name -> first place index
    std::array<QTreeWidgetItem*, PlaceRegionNames.size()> RootNodes{};
    QTreeWidgetItem* OldItem = nullptr;
    QString OldItemText;
    int OldItemIndex = -1;
    bool m_scrollPending = false; // the first ticked place is to be shown when the box is
};

} // namespace zonara
