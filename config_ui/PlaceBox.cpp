/*
 * Builds and manages the checkable place tree. build() makes one root per region name and groups
 * places under country nodes, plus state nodes when a state code is set. It then makes every node
 * checkable, with parents as auto-tristate groups, and sorts each level by collation. Time-panel
 * slots are turned into ticks and read back from them by display name, and m_firstByName turns a
 * ticked leaf's text into a place index. Hovering swaps a leaf's text for a longer one and keeps
 * the original in OldItem/OldItemText, so EndHover must run before leaf texts are read, as the
 * load and store methods do.
 */
#include "config_ui/PlaceBox.h"

#include <QCollator>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <vector>

namespace zonara {

namespace {

constexpr int kPlaceRole = Qt::UserRole;

QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Children in alphabetical order of the user's language, case ignored, numbers by value;
// then the same one level down.
void SortChildren(QTreeWidgetItem* node, const QCollator& collator) {
    // Children are taken out, sorted and re-added; stable_sort keeps names that compare equal in
    // build order.
    QList<QTreeWidgetItem*> children = node->takeChildren();
    std::stable_sort(children.begin(), children.end(),
                     [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return collator.compare(a->text(0), b->text(0)) < 0;
                     });
    node->addChildren(children);
    for (QTreeWidgetItem* child : children)
        SortChildren(child, collator);
}

void InitNode(QTreeWidgetItem* node) {
    Qt::ItemFlags flags = node->flags() | Qt::ItemIsUserCheckable;
    // Only nodes that have children when this runs become auto-tristate groups.
    if (node->childCount() > 0)
        flags |= Qt::ItemIsAutoTristate;
    node->setFlags(flags);
    for (int i = 0; i < node->childCount(); ++i)
        InitNode(node->child(i));
    // After the children: a group's state follows from theirs.
    node->setCheckState(0, Qt::Unchecked);
}

QString HoverText(const TPlaceRec& place) {
    QString text = Text(place.Name);
    // Empty parts are skipped, giving "Name, Country" when there is no state.
    for (const std::string* part : {&place.State, &place.Country})
        if (!part->empty())
            text += QStringLiteral(", ") + Text(*part);
    return text;
}

} // namespace

QTreeWidgetItem* FindChildNodeByText(const QTreeWidgetItem* parent, const QString& text) {
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return parent->child(i);
    return nullptr;
}

QTreeWidgetItem* FindNodeByText(QTreeWidgetItem* node, const QString& text) {
    if (!node)
        return nullptr;
    QTreeWidgetItem* parent = node->parent();
    // The scan starts at the node's own position among its siblings, not at the first sibling.
    const int first =
        parent ? parent->indexOfChild(node) : node->treeWidget()->indexOfTopLevelItem(node);
    const int count = parent ? parent->childCount() : node->treeWidget()->topLevelItemCount();
    for (int i = first; i < count; ++i) {
        QTreeWidgetItem* sibling = parent ? parent->child(i) : node->treeWidget()->topLevelItem(i);
        // Depth-first: a match inside a sibling's subtree wins over the sibling's own text, so a
        // group and a place with the same name resolve to the place.
        if (sibling->childCount() > 0)
            if (QTreeWidgetItem* found = FindNodeByText(sibling->child(0), text))
                return found;
        if (sibling->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return sibling;
    }
    return nullptr;
}

void InitPlaceCheckGroups(QTreeWidget& tree) {
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        InitNode(tree.topLevelItem(i));
}

TPlaceBox::TPlaceBox(std::span<const TPlaceRec> places, QWidget* parent)
    : QTreeWidget(parent), m_places(places) {
    setObjectName(QStringLiteral("PlaceBox"));
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for a dozen places even when the page has to scroll (large fonts, 200 %).
    setMinimumHeight(fontMetrics().height() * 12);
    build();
}

QTreeWidgetItem* TPlaceBox::groupNode(QTreeWidgetItem* parent, const std::string& text) {
    const QString name = Text(text);
    if (QTreeWidgetItem* node = FindChildNodeByText(parent, name))
        return node;
    return new QTreeWidgetItem(parent, QStringList{name});
}

void TPlaceBox::build() {
    // The last region name is the special-zones root, whose places hang directly under it without
    // country or state.
    constexpr size_t kSpecialZones = PlaceRegionNames.size() - 1;
    for (size_t r = 0; r < PlaceRegionNames.size(); ++r) {
        RootNodes[r] = new QTreeWidgetItem(QStringList{tr(PlaceRegionNames[r])});
        addTopLevelItem(RootNodes[r]);
    }
    for (size_t i = 0; i < m_places.size(); ++i) {
        const TPlaceRec& place = m_places[i];
        // A region the tree has no root for cannot be shown (and so cannot be ticked).
        if (place.Region >= RootNodes.size())
            continue;
        const QString name = Text(PlaceDisplayName(place));
        // try_emplace keeps only the first index per display name, so duplicate names map to the
        // earliest place.
        m_firstByName.try_emplace(name, int(i));
        QTreeWidgetItem* parent = RootNodes[place.Region];
        if (place.Region != kSpecialZones) {
            parent = groupNode(parent, place.Country);
            // A state node is added only when StateCode is set, but it is named by State.
            if (!place.StateCode.empty())
                parent = groupNode(parent, place.State);
        }
        auto* leaf = new QTreeWidgetItem(parent, QStringList{name});
        leaf->setData(0, kPlaceRole, int(i));
    }
    // Flags and states are set before sorting; sorting moves items along with them.
    InitPlaceCheckGroups(*this);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    for (QTreeWidgetItem* root : RootNodes)
        SortChildren(root, collator);
}

int TPlaceBox::firstPlaceNamed(const QString& text) const {
    const auto it = m_firstByName.find(text);
    return it == m_firstByName.end() ? -1 : it->second;
}

QTreeWidgetItem* TPlaceBox::NodeOfPlace(int index) const {
    // A linear walk over every node; the const_cast is needed because the iterator takes a
    // non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<TPlaceBox*>(this)); *it; ++it) {
        const QVariant data = (*it)->data(0, kPlaceRole);
        if (data.isValid() && data.toInt() == index)
            return *it;
    }
    return nullptr;
}

void TPlaceBox::LoadTimePanelPlaces(std::array<TPlacePosRec, 4>& panelSlots) {
    // Hover text is restored first so the search below compares display names.
    EndHover();
    // On auto-tristate roots, unticking propagates to the whole subtree.
    for (QTreeWidgetItem* root : RootNodes)
        root->setCheckState(0, Qt::Unchecked);
    for (TPlacePosRec& slot : panelSlots) {
        // PlaceIdx is 1-based and 0 means empty; e.g. PlaceIdx 5 reads m_places[4].
        if (slot.PlaceIdx <= 0 || slot.PlaceIdx > int(m_places.size())) {
            slot.PlaceIdx = 0;
            continue;
        }
        const TPlaceRec& place = m_places[size_t(slot.PlaceIdx - 1)];
        QTreeWidgetItem* node = nullptr;
        if (place.Region < RootNodes.size())
            node = FindNodeByText(RootNodes[place.Region]->child(0), Text(PlaceDisplayName(place)));
        if (node) {
            node->setCheckState(0, Qt::Checked);
            // Open the way to it, so the user sees the chosen places at once.
            for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
                up->setExpanded(true);
        } else
            slot.PlaceIdx = 0;
    }
    // The first ticked leaf in tree order, not slot order, becomes current; NoUpdate leaves the
    // selection untouched.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->childCount() == 0 && (*it)->checkState(0) == Qt::Checked) {
            setCurrentItem(*it, 0, QItemSelectionModel::NoUpdate);
            m_scrollPending = true;
            // While hidden, showEvent does the scroll later through m_scrollPending.
            if (isVisible())
                showCurrentPlace();
            break;
        }
}

void TPlaceBox::StoreTimePanelPlaces(std::array<TPlacePosRec, 4>& panelSlots) {
    // A hovered leaf shows its long text, which names no place: put the name back first, or
    // confirming with the keyboard while the mouse rests on a ticked place would drop it.
    EndHover();
    // The old slots are kept aside so places that are still ticked carry their corner and offsets
    // over.
    const std::array<TPlacePosRec, 4> aside = panelSlots;
    panelSlots = {};
    size_t next = 0;
    // Pre-order tree walk that stops once four slots are filled.
    for (QTreeWidgetItemIterator it(this); *it && next < panelSlots.size(); ++it) {
        // Ticked groups reach this too and are skipped when no place has their text as its display
        // name.
        if ((*it)->checkState(0) != Qt::Checked)
            continue;
        // Of two places with the same display name, the slot always gets the earlier one.
        const int index = firstPlaceNamed((*it)->text(0));
        if (index < 0)
            continue;
        const int number = index + 1;
        const auto kept = std::find_if(aside.begin(), aside.end(),
                                       [number](const auto& s) { return s.PlaceIdx == number; });
        // A new place gets {number, 0, 0.0, 0.0}.
        panelSlots[next++] = kept != aside.end() ? *kept : TPlacePosRec{number, 0, 0.0, 0.0};
    }
}

void TPlaceBox::HoverAt(const QPoint& viewportPos) {
    QTreeWidgetItem* item = itemAt(viewportPos);
    if (item == OldItem)
        return;
    EndHover();
    if (!item || item->childCount() > 0)
        return;
    const QVariant data = item->data(0, kPlaceRole);
    if (!data.isValid())
        return;
    const int index = data.toInt();
    // The index was stored by build() from m_places, so it is within range while that span is
    // unchanged.
    const TPlaceRec& place = m_places[size_t(index)];
    // Only a leaf still showing its display name gets the hover text.
    if (item->text(0) != Text(PlaceDisplayName(place)))
        return;
    OldItem = item;
    OldItemText = item->text(0);
    OldItemIndex = index;
    item->setText(0, HoverText(place));
}

void TPlaceBox::EndHover() {
    if (OldItem)
        OldItem->setText(0, OldItemText);
    OldItem = nullptr;
    OldItemText.clear();
    OldItemIndex = -1;
}

void TPlaceBox::mouseMoveEvent(QMouseEvent* event) {
    // Hover is updated before the base handler sees the move.
    HoverAt(event->position().toPoint());
    QTreeWidget::mouseMoveEvent(event);
}

void TPlaceBox::showCurrentPlace() {
    m_scrollPending = false;
    if (currentItem())
        scrollToItem(currentItem(), QAbstractItemView::PositionAtCenter);
}

void TPlaceBox::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    // After the page's layout has given the view its size.
    if (m_scrollPending)
        QTimer::singleShot(0, this, &TPlaceBox::showCurrentPlace);
}

void TPlaceBox::leaveEvent(QEvent* event) {
    // Leaving the view restores the text, so no long text stays behind once the mouse is outside.
    EndHover();
    QTreeWidget::leaveEvent(event);
}

} // namespace zonara
