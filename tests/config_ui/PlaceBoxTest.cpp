// The place tree on a small list of places: its shape, check groups, the four time-panel
// slots it stores and repairs, and the hover text.
#include "config_ui/PlaceBox.h"

#include "PrefsTestSupport.h"

#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zonara::test {
namespace {

// Fills only the fields the tree uses for grouping and labels; every other field keeps its
// TPlaceRec default.
TPlaceRec Place(uint8_t region, const char* country, const char* iso, const char* state,
                const char* stateCode, const char* name) {
    TPlaceRec p;
    p.Region = region;
    p.Country = country;
    p.ISO3166Code = iso;
    p.State = state;
    p.StateCode = stateCode;
    p.Name = name;
    return p;
}

// Place numbers (index + 1) in the comments. Tree order: Nairobi, Tokyo, Lyon, Paris,
// Zürich, Los Angeles, San Francisco, New York, UTC.
const std::vector<TPlaceRec>& Places() {
    // Built once and shared by every test. The list covers two places in one state, two states,
    // country names that differ only in case, a place without a country, and region 12, which has
    // no root.
    static const std::vector<TPlaceRec> places = {
        Place(0, "Kenya", "KE", "", "", "Nairobi"),                           // 1
        Place(9, "United States", "US", "California", "CA", "San Francisco"), // 2
        Place(9, "United States", "US", "California", "CA", "Los Angeles"),   // 3
        Place(9, "United States", "US", "New York", "NY", "New York"),        // 4
        Place(5, "Switzerland", "CH", "", "", "Zürich"),                      // 5
        Place(10, "", "", "", "", "UTC"),                                     // 6
        Place(5, "France", "FR", "", "", "Paris"),                            // 7
        Place(5, "france", "FR", "", "", "Lyon"),                             // 8
        Place(1, "Japan", "JP", "", "", "Tokyo"),                             // 9
        Place(12, "Nowhere", "", "", "", "Lost"),                             // 10: no root
    };
    return places;
}

// First-column texts of a node's direct children, in display order.
std::vector<QString> Texts(const QTreeWidgetItem* node) {
    std::vector<QString> texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts.push_back(node->child(i)->text(0));
    return texts;
}

class PlaceBoxTest : public ::testing::Test {
protected:
    // Each test gets a fresh box built from the same place list after TestApplication.
    void SetUp() override {
        TestApplication();
        m_box = std::make_unique<TPlaceBox>(Places());
    }
    // Tests number places from 1, as the Places() comments do; NodeOfPlace takes the zero-based
    // index.
    QTreeWidgetItem* node(int number) const { return box().NodeOfPlace(number - 1); }
    TPlaceBox& box() const { return *m_box; }
    void tick(std::initializer_list<int> numbers) {
        for (int n : numbers)
            node(n)->setCheckState(0, Qt::Checked);
    }
    std::unique_ptr<TPlaceBox> m_box;
};

TEST_F(PlaceBoxTest, RegionsCountriesAndStatesHoldTheirPlacesSortedByName) {
    // One top-level node for each of the 11 region names, in PlaceRegionNames order, whether or
    // not any place falls in that region.
    ASSERT_EQ(box().topLevelItemCount(), 11);
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(box().topLevelItem(r)->text(0), QString::fromLatin1(PlaceRegionNames[size_t(r)]));

    // Region 9 nests country, then state, then places; a place under a state is shown as "Name,
    // StateCode".
    const QTreeWidgetItem* us = box().RootNode(9);
    EXPECT_EQ(Texts(us), std::vector<QString>{"United States"});
    EXPECT_EQ(Texts(us->child(0)), (std::vector<QString>{"California", "New York"}));
    EXPECT_EQ(Texts(us->child(0)->child(0)),
              (std::vector<QString>{"Los Angeles, CA", "San Francisco, CA"}));
    // Country names meet ignoring case; the node keeps the first spelling.
    EXPECT_EQ(Texts(box().RootNode(5)), (std::vector<QString>{"France", "Switzerland"}));
    // Places without a state hang directly from the country and are shown as "Name, ISO code";
    // Lyon, from the lowercase "france" record, joins the France node.
    EXPECT_EQ(Texts(box().RootNode(5)->child(0)), (std::vector<QString>{"Lyon, FR", "Paris, FR"}));
    EXPECT_EQ(Texts(box().RootNode(5)->child(1)), std::vector<QString>{"Zürich, CH"});
    // Special zones hang from their root directly.
    EXPECT_EQ(Texts(box().RootNode(10)), std::vector<QString>{"UTC"});
    // Place 10 names region 12, beyond the 11 roots.
    EXPECT_EQ(node(10), nullptr) << "a place of an unknown region has no node";
}

TEST_F(PlaceBoxTest, TickingAGroupTicksItsPlacesAndEverythingStartsUnticked) {
    // QTreeWidgetItemIterator visits every node, not only the top level.
    for (QTreeWidgetItemIterator it(&box()); *it; ++it)
        EXPECT_EQ((*it)->checkState(0), Qt::Unchecked) << (*it)->text(0).toStdString();
    QTreeWidgetItem* california = box().RootNode(9)->child(0)->child(0);
    // Ticking a group node ticks the places under it and leaves its ancestors partly ticked.
    california->setCheckState(0, Qt::Checked);
    EXPECT_EQ(node(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(node(3)->checkState(0), Qt::Checked);
    EXPECT_EQ(node(4)->checkState(0), Qt::Unchecked);
    // New York stays unticked, so the region shows PartiallyChecked rather than Checked.
    EXPECT_EQ(box().RootNode(9)->checkState(0), Qt::PartiallyChecked);
}

TEST_F(PlaceBoxTest, FindNodeByTextSearchesChildrenFirstAndFollowingSiblingsIgnoringCase) {
    QTreeWidgetItem* firstRoot = box().topLevelItem(0);
    // The search descends into children before it moves to later siblings, and it compares text
    // ignoring case.
    EXPECT_EQ(FindNodeByText(firstRoot, "san francisco, ca"), node(2));
    EXPECT_EQ(FindNodeByText(box().RootNode(5)->child(0), "ZÜRICH, CH"), node(5));
    // From region 9, only later siblings and their subtrees are searched, so Paris under region 5
    // is not found.
    EXPECT_EQ(FindNodeByText(box().RootNode(9), "Paris, FR"), nullptr) << "only later siblings";
    // A root's own text can match: "Europe" finds region 5's root.
    EXPECT_EQ(FindNodeByText(firstRoot, "Europe"), box().RootNode(5));
    EXPECT_EQ(FindNodeByText(nullptr, "UTC"), nullptr);
    // FindChildNodeByText looks only one level down.
    EXPECT_EQ(FindChildNodeByText(box().RootNode(5), "FRANCE"), box().RootNode(5)->child(0));
    EXPECT_EQ(FindChildNodeByText(box().RootNode(5), "Paris, FR"), nullptr) << "direct children";
}

TEST_F(PlaceBoxTest, StoringTakesTheTickedPlacesInTreeOrderAndKeepsRelocationWithItsPlace) {
    struct Case {
        const char* what;
        std::array<TPlacePosRec, 4> before;
        std::vector<int> ticked;
        std::array<TPlacePosRec, 4> after;
    };
    // Slots hold place numbers, 0 meaning empty. In the first case the tree order is 1, 9, 8, 7,
    // 5, 3, 2, 4, 6, so of the ticked 6, 4, 9, 1, 7 the kept four are 1, 9, 7, 4 and UTC (6) is
    // dropped.
    const std::vector<Case> cases = {
        {"five ticked: the first four in tree order",
         {},
         {6, 4, 9, 1, 7},
         {{{1, 0, 0, 0}, {9, 0, 0, 0}, {7, 0, 0, 0}, {4, 0, 0, 0}}}},
        {"one of four swapped: the three kept keep their slots' data, the new one starts fresh",
         {{{4, 2, 3.5, 4.5}, {9, 0, 10.0, -20.0}, {7, 4, 0, 0}, {1, 0, -5.0, 6.0}}},
         {4, 9, 1, 5},
         {{{1, 0, -5.0, 6.0}, {9, 0, 10.0, -20.0}, {5, 0, 0, 0}, {4, 2, 3.5, 4.5}}}},
        {"nothing ticked empties every slot",
         {{{4, 2, 3.5, 4.5}, {9, 0, 10.0, -20.0}, {}, {}}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All 11 roots are unticked first, which unticks their descendants too, so each case
        // starts from a clean tree.
        for (int r = 0; r < 11; ++r)
            box().RootNode(r)->setCheckState(0, Qt::Unchecked);
        for (int n : c.ticked)
            node(n)->setCheckState(0, Qt::Checked);
        std::array<TPlacePosRec, 4> panelSlots = c.before;
        // A place that is still ticked moves with its slot data; e.g. place 4 goes from slot 0 to
        // slot 3 keeping 2, 3.5 and 4.5, while place 7, no longer ticked, loses its data.
        box().StoreTimePanelPlaces(panelSlots);
        EXPECT_EQ(panelSlots, c.after);
    }
}

TEST_F(PlaceBoxTest, LoadingEmptiesSlotsWhosePlaceIsNotInTheTree) {
    // Slot values: 5 is a valid place, 0 means empty, -3 is negative and 11 is past the 10 places.
    std::array<TPlacePosRec, 4> panelSlots = {
        {{5, 1, 2.0, 3.0}, {0, 0, 0, 0}, {-3, 2, 0, 0}, {11, 0, 1.0, 1.0}}};
    box().LoadTimePanelPlaces(panelSlots);
    EXPECT_EQ(panelSlots[0], (TPlacePosRec{5, 1, 2.0, 3.0}));
    EXPECT_EQ(node(5)->checkState(0), Qt::Checked);
    EXPECT_EQ(panelSlots[1].PlaceIdx, 0);
    EXPECT_EQ(panelSlots[2].PlaceIdx, 0) << "negative";
    EXPECT_EQ(panelSlots[3].PlaceIdx, 0) << "beyond the list";

    // Place 10 has no node, so its slot is emptied; place 6 stays, keeping its second field of 3.
    panelSlots = {{{10, 0, 0, 0}, {6, 3, 0, 0}, {}, {}}};
    box().LoadTimePanelPlaces(panelSlots);
    EXPECT_EQ(panelSlots[0].PlaceIdx, 0) << "a place the tree does not show";
    EXPECT_EQ(panelSlots[1].PlaceIdx, 6);
    // Place 5, ticked by the previous load, is now unticked: loading clears the tree before
    // ticking.
    EXPECT_EQ(node(5)->checkState(0), Qt::Unchecked) << "loading starts from an unticked tree";
    EXPECT_EQ(node(6)->checkState(0), Qt::Checked);
}

TEST_F(PlaceBoxTest, LoadingOpensTheWayToTheFirstTickedPlaceAndShowsIt) {
    // A box about three rows tall, so the first ticked place is off screen unless the box scrolls
    // to it.
    box().setMinimumHeight(0);
    box().resize(300, 60); // room for about three rows
    std::array<TPlacePosRec, 4> panelSlots = {{{4, 0, 0, 0}, {8, 0, 0, 0}, {}, {}}};
    box().LoadTimePanelPlaces(panelSlots);
    EXPECT_TRUE(box().RootNode(5)->isExpanded());
    EXPECT_TRUE(box().RootNode(9)->child(0)->child(1)->isExpanded()) << "New York state";
    EXPECT_FALSE(box().RootNode(0)->isExpanded());
    // Lyon comes before New York in tree order, so it becomes the current item, even though New
    // York's branch is expanded too.
    EXPECT_EQ(box().currentItem(), node(8)) << "Lyon comes before New York in the tree";
    box().show();
    // Processing events lets the layout and scrolling settle before visualItemRect is read.
    QApplication::processEvents();
    EXPECT_TRUE(box().viewport()->rect().intersects(box().visualItemRect(node(8))));
}

TEST_F(PlaceBoxTest, HoverShowsNameStateAndCountryAndRestoresTheName) {
    box().resize(400, 600);
    box().expandAll();
    box().show();
    QApplication::processEvents();
    // HoverAt takes the centre of the place's visible rectangle, so the tree must be expanded and
    // shown first.
    auto hover = [&](int number) {
        box().HoverAt(box().visualItemRect(node(number)).center());
    };

    hover(2);
    EXPECT_EQ(node(2)->text(0), "San Francisco, California, United States");
    hover(5);
    EXPECT_EQ(node(2)->text(0), "San Francisco, CA") << "moving on restores";
    EXPECT_EQ(node(5)->text(0), "Zürich, Switzerland") << "no state";
    hover(6);
    EXPECT_EQ(node(6)->text(0), "UTC") << "neither state nor country";
    // Hovering a group node clears the hovered item and puts the previously hovered place's short
    // text back.
    box().HoverAt(box().visualItemRect(box().RootNode(9)).center());
    EXPECT_EQ(box().HoveredItem(), nullptr) << "a group node has no hover text";
    EXPECT_EQ(node(6)->text(0), "UTC");
    hover(3);
    // A Leave event puts the last hovered place's short text back.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&box(), &leave);
    EXPECT_EQ(node(3)->text(0), "Los Angeles, CA");
}

TEST_F(PlaceBoxTest, AHoveredTickedPlaceIsStillStored) {
    box().resize(400, 600);
    box().expandAll();
    box().show();
    QApplication::processEvents();
    tick({2, 9});
    box().HoverAt(box().visualItemRect(node(2)).center());
    ASSERT_EQ(box().HoveredItem(), node(2));
    std::array<TPlacePosRec, 4> panelSlots{};
    // Storing follows tree order, so Tokyo (9) takes slot 0 and San Francisco (2) slot 1, and the
    // hovered node gets its short text back.
    box().StoreTimePanelPlaces(panelSlots);
    EXPECT_EQ(panelSlots[0].PlaceIdx, 9);
    EXPECT_EQ(panelSlots[1].PlaceIdx, 2);
    EXPECT_EQ(node(2)->text(0), "San Francisco, CA");
}

} // namespace
} // namespace zonara::test
