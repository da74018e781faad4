// The relocation editor driven offscreen: mouse drags, the anchor menu, the keyboard, and
// what "Ok", "Cancel" and "Reset" leave in the settings.
#include "RelocTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace zonara::test {
namespace {

// Each test gets a fresh TSettings whose four slots start at the default record, so a slot the
// test does not fill gets no label in the editor (see OnlyUsedSlotsHaveLabels).
class RelocPanelsTest : public PrefsTest {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        settings = std::make_unique<TSettings>(false, machine());
        settings->PlacePosRec = {};
    }
    // Builds the editor over the fixture's settings, shows it and processes pending events so the
    // labels are laid out before a test reads their positions; "Ok" writes back into the same
    // TSettings object.
    std::unique_ptr<TZRRelocPanelsF> editor() {
        auto e = std::make_unique<TZRRelocPanelsF>(*settings, RelocPlaces(), EarthImagePath());
        e->show();
        QApplication::processEvents();
        return e;
    }
    std::unique_ptr<TSettings> settings;
};

TEST_F(RelocPanelsTest, FormHasItsCaptionButtonsMenuAndAMapOf900By460) {
    settings->PlacePosRec[0] = {1, 0, 0, 0};
    auto e = editor();
    EXPECT_EQ(e->windowTitle(), " Configure Time Panel Display Locations");
    EXPECT_EQ(e->Map()->size(), QSize(900, 460));
    // The form is 29 pixels taller than the 900 x 460 map.
    EXPECT_EQ(e->size(), QSize(900, 489));
    EXPECT_EQ(find<QPushButton>(*e, "BtnReset")->text(), "&Reset");
    EXPECT_TRUE(find<QPushButton>(*e, "BtnOk")->isEnabled());
    EXPECT_TRUE(find<QPushButton>(*e, "BtnCancel")->isEnabled());
    EXPECT_FALSE(find<QPushButton>(*e, "BtnApply")->isEnabled());
    QStringList items;
    for (QAction* a : e->AnchorMenu()->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"No Anchor", "Anchor Top-Left", "Anchor Top-Right",
                                  "Anchor Bottom-Left", "Anchor Bottom-Right"}));
}

TEST_F(RelocPanelsTest, OnlyUsedSlotsHaveLabels) {
    // Slot 1 stays at the default record, and place 99 lies past the end of RelocPlaces(); neither
    // gets a label. Slot 2 gets one even though it is anchored.
    settings->PlacePosRec = {
        TPlacePosRec{2, 0, 0, 0}, {}, TPlacePosRec{4, 1, 0, 0}, TPlacePosRec{99, 0, 0, 0}};
    auto e = editor();
    EXPECT_NE(e->Shape(0), nullptr);
    EXPECT_EQ(e->Shape(1), nullptr);
    EXPECT_NE(e->Shape(2), nullptr);
    EXPECT_EQ(e->Shape(3), nullptr) << "a place number beyond the list";
    // Place numbers count from 1, so slot 0 with place 2 shows the second place.
    EXPECT_EQ(e->Shape(0)->accessibleName(), "Washington, DC");
}

// The record fields are place, corner, latitude offset, longitude offset: 36 degrees of longitude
// is 36 * 900 / 360 = 90 pixels and 18 of latitude 18 * 460 / 180 = 46, so slot 0 stands at (540,
// 276). Slot 1's offsets of 5 are not applied because it is anchored.
TEST_F(RelocPanelsTest, LabelsStandByTheirCornerOrAtTheirOffsetFromThePlace) {
    // Place 1 lies at (450, 230) on the map, place 2 at (225, 115), place 3 at (750, 306).
    settings->PlacePosRec = {TPlacePosRec{1, 0, 18.0, 36.0}, TPlacePosRec{2, 2, 5.0, 5.0},
                             TPlacePosRec{3, 3, 0, 0}, TPlacePosRec{4, 4, 0, 0}};
    auto e = editor();
    EXPECT_EQ(e->Shape(0)->FP0, QPoint(450, 230));
    EXPECT_EQ(e->Shape(1)->FP0, QPoint(225, 115));
    EXPECT_EQ(e->Shape(2)->FP0, QPoint(750, 306));
    EXPECT_EQ(e->Shape(0)->pos(), QPoint(540, 276)) << "90 and 46 pixels from the place";
    const QRect r1 = e->Shape(1)->geometry(), r2 = e->Shape(2)->geometry(),
                r3 = e->Shape(3)->geometry();
    // left + width is one past QRect::right(), the point just outside the label where its corner
    // meets the place.
    EXPECT_EQ(QPoint(r1.left() + r1.width(), r1.top()), e->Shape(1)->FP0) << "top-right";
    EXPECT_EQ(QPoint(r2.left(), r2.top() + r2.height()), e->Shape(2)->FP0) << "bottom-left";
    EXPECT_EQ(QPoint(r3.left() + r3.width(), r3.top() + r3.height()), e->Shape(3)->FP0)
        << "bottom-right";
}

TEST_F(RelocPanelsTest, ADragOf90By46PixelsStores36And18Degrees) {
    settings->PlacePosRec[0] = {1, 0, 0, 0};
    auto e = editor();
    // The variable is set only in the child started by the 200 % test, which confirms the child
    // really runs at the requested scale.
    if (const char* ratio = std::getenv("ZONARA_EXPECT_DPR")) {
        ASSERT_EQ(e->devicePixelRatioF(), std::atof(ratio)) << "the screen's scale";
    }
    TWorkFlowShape* label = e->Shape(0);
    ASSERT_EQ(label->pos(), QPoint(450, 230));
    // Grabbing at (5, 5) and releasing at (95, 51) moves the label by 90 x 46 pixels: 90 * 360 /
    // 900 = 36 degrees of longitude and 46 * 180 / 460 = 18 of latitude.
    DragLabel(*label, {5, 5}, {95, 51});
    EXPECT_EQ(label->pos(), QPoint(540, 276));
    EXPECT_DOUBLE_EQ(label->FOffLon, 36.0);
    EXPECT_DOUBLE_EQ(label->FOffLat, 18.0);
    QTest::mouseClick(find<QPushButton>(*e, "BtnOk"), Qt::LeftButton);
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(settings->PlacePosRec[0], (TPlacePosRec{1, 0, 18.0, 36.0}));
}

// The scale is fixed when the application starts, so the drag and key tests run again in a
// child process on a screen at 200 %: the stored degrees must not change with it.
TEST_F(RelocPanelsTest, DragsAndKeysStoreTheSameDegreesAt200Percent) {
    // Without this check the child would start another child of its own.
    if (std::getenv("ZONARA_EXPECT_DPR"))
        GTEST_SKIP() << "already the child";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt reads QT_SCALE_FACTOR at startup and doubles the device pixel ratio of the child's
    // windows.
    env.insert("QT_SCALE_FACTOR", "2");
    env.insert("ZONARA_EXPECT_DPR", "2");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=RelocPanelsTest.ADragOf90By46PixelsStores36And18Degrees:"
                 "RelocPanelsTest.ArrowKeysMoveTheFocusedLabelByOnePixelOrTenWithShift"});
    // Waits up to three minutes.
    ASSERT_TRUE(child.waitForFinished(180000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 alone would also come from a filter that matched nothing; this line
    // requires both tests to have run.
    EXPECT_TRUE(output.contains("[  PASSED  ] 2 tests")) << output.toStdString();
}

// Some pixel distances turned into degrees and truncated back came out one pixel short.
TEST_F(RelocPanelsTest, AMovedLabelStaysPutWhenTheLabelsAreLaidOutAgain) {
    // For example, -726 pixels is -290.4 degrees, and 900 * -290.4 / 360 must come back as exactly
    // -726. Because int() truncates toward zero, a result of -725.9999 would lose a pixel.
    const QPoint moves[] = {{90, 46}, {1, 1}, {-1, -1}, {-726, -181}, {-721, -176}, {-9, 19}};
    for (const QPoint& by : moves) {
        SCOPED_TRACE(testing::Message() << by.x() << " x " << by.y());
        // Slot 1 has a label only so that its anchor menu can force a fresh layout.
        settings->PlacePosRec = {TPlacePosRec{1, 0, 0, 0}, TPlacePosRec{2, 0, 0, 0}, {}, {}};
        auto e = editor();
        TWorkFlowShape* label = e->Shape(0);
        DragLabel(*label, {5, 5}, QPoint(5, 5) + by);
        const QPoint dropped = label->pos();
        // A floating label with zero offsets starts with its top-left on the place, so after the
        // drop it stands at FP0 plus the move.
        EXPECT_EQ(dropped, label->FP0 + by);
        OpenAnchorMenu(*e->Shape(1));
        e->AnchorMenu()->actions().at(1)->trigger(); // lays every label out again
        e->AnchorMenu()->hide();
        EXPECT_EQ(label->pos(), dropped);
        // Converting the stored degrees back to pixels with truncation must give exactly the
        // pixels dragged.
        EXPECT_EQ(int(900 * label->FOffLon / 360.0), by.x());
        EXPECT_EQ(int(460 * label->FOffLat / 180.0), by.y());
    }
}

TEST_F(RelocPanelsTest, AnchoringResetsTheOffsetsAndNoAnchorPutsTheLabelOnItsPlace) {
    settings->PlacePosRec[1] = {2, 0, 10.0, 20.0};
    auto e = editor();
    TWorkFlowShape* label = e->Shape(1);
    OpenAnchorMenu(*label);
    // Opening the menu marks which label it acts on, and the action matching the label's current
    // corner is checked.
    EXPECT_EQ(e->CurrentPanel(), 1);
    EXPECT_TRUE(e->AnchorMenu()->actions().at(0)->isChecked());
    e->AnchorMenu()->actions().at(4)->trigger();
    EXPECT_EQ(label->FCorner, 4);
    EXPECT_EQ(label->FOffLat, 0.0);
    EXPECT_EQ(label->FOffLon, 0.0);
    // bottomRight() is the last pixel inside the label, so adding (1, 1) gives the corner point
    // that sits on the place.
    EXPECT_EQ(label->geometry().bottomRight() + QPoint(1, 1), label->FP0);

    OpenAnchorMenu(*label);
    EXPECT_TRUE(e->AnchorMenu()->actions().at(4)->isChecked());
    // "No Anchor" does not restore the 10 and 20 degrees. With the offsets already zeroed, the
    // label's top-left goes onto the place.
    e->AnchorMenu()->actions().at(0)->trigger();
    EXPECT_EQ(label->FCorner, 0);
    EXPECT_EQ(label->pos(), label->FP0);
    e->AnchorMenu()->hide();
}

TEST_F(RelocPanelsTest, TheMenuKeyOpensTheAnchorMenuOfTheFocusedLabel) {
    settings->PlacePosRec = {TPlacePosRec{1, 0, 0, 0}, TPlacePosRec{2, 3, 0, 0}, {}, {}};
    auto e = editor();
    TWorkFlowShape* label = e->Shape(1);
    label->setFocus();
    // A keyboard context-menu event is what the menu key sends. It goes to the label that has
    // focus.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), label->mapToGlobal(QPoint()));
    QApplication::sendEvent(label, &key);
    EXPECT_TRUE(e->AnchorMenu()->isVisible());
    EXPECT_EQ(e->CurrentPanel(), 1);
    // Slot 1 was stored with corner 3, so "Anchor Bottom-Left" is checked.
    EXPECT_TRUE(e->AnchorMenu()->actions().at(3)->isChecked());
    e->AnchorMenu()->hide();
}

TEST_F(RelocPanelsTest, AnAnchoredLabelIgnoresDragsAndArrowKeys) {
    // Corner 1 anchors top-left. The latitude offset is 3 and the longitude offset 4.
    settings->PlacePosRec[0] = {1, 1, 3.0, 4.0};
    auto e = editor();
    TWorkFlowShape* label = e->Shape(0);
    const QPoint before = label->pos();
    DragLabel(*label, {5, 5}, {95, 51});
    QTest::keyClick(label, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(label->pos(), before);
    EXPECT_EQ(label->FOffLon, 4.0);
    EXPECT_EQ(label->FOffLat, 3.0);
}

// Right 1, Shift+Down twice, Shift+Left and Up move the label by 1 - 10 = -9 pixels across and 20
// - 1 = 19 down, which is -3.6 degrees of longitude and about 7.43 of latitude.
TEST_F(RelocPanelsTest, ArrowKeysMoveTheFocusedLabelByOnePixelOrTenWithShift) {
    settings->PlacePosRec[0] = {1, 0, 0, 0};
    auto e = editor();
    TWorkFlowShape* label = e->Shape(0);
    label->setFocus();
    QTest::keyClick(label, Qt::Key_Right);
    QTest::keyClick(label, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(label, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(label, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(label, Qt::Key_Up);
    EXPECT_EQ(label->pos(), QPoint(450 - 9, 230 + 19));
    EXPECT_DOUBLE_EQ(label->FOffLon, -9 * 360.0 / 900);
    EXPECT_DOUBLE_EQ(label->FOffLat, 19 * 180.0 / 460);
}

// The slots mix a floating offset, a top-right anchor and a bottom-right anchor with offsets. Slot
// 3 has no label.
TEST_F(RelocPanelsTest, ResetPutsEveryLabelOnItsPlaceWithoutAnchor) {
    settings->PlacePosRec = {
        TPlacePosRec{1, 0, 18.0, 36.0}, TPlacePosRec{2, 2, 0, 0}, TPlacePosRec{3, 4, 7.0, 7.0}, {}};
    auto e = editor();
    QTest::mouseClick(find<QPushButton>(*e, "BtnReset"), Qt::LeftButton);
    for (int slot = 0; slot < 3; ++slot) {
        const TWorkFlowShape* label = e->Shape(slot);
        EXPECT_EQ(label->FCorner, 0) << slot;
        EXPECT_EQ(label->FOffLat, 0.0) << slot;
        EXPECT_EQ(label->FOffLon, 0.0) << slot;
        EXPECT_EQ(label->pos(), label->FP0) << slot;
    }
    // "Ok" stores the reset values and keeps each slot's place number.
    QTest::mouseClick(find<QPushButton>(*e, "BtnOk"), Qt::LeftButton);
    EXPECT_EQ(settings->PlacePosRec[2], (TPlacePosRec{3, 0, 0.0, 0.0}));
}

// Slot 0 is anchored and untouched. Slot 1 is anchored in the editor, which zeroes the label's
// offsets, yet "Ok" changes only its corner and keeps the stored 1.0 and 1.0.
TEST_F(RelocPanelsTest, OkKeepsTheStoredOffsetsOfAnAnchoredSlot) {
    settings->PlacePosRec = {TPlacePosRec{1, 3, 5.5, -7.25}, TPlacePosRec{2, 0, 1.0, 1.0}, {}, {}};
    auto e = editor();
    OpenAnchorMenu(*e->Shape(1));
    e->AnchorMenu()->actions().at(2)->trigger();
    e->AnchorMenu()->hide();
    QTest::mouseClick(find<QPushButton>(*e, "BtnOk"), Qt::LeftButton);
    EXPECT_EQ(settings->PlacePosRec[0], (TPlacePosRec{1, 3, 5.5, -7.25}));
    EXPECT_EQ(settings->PlacePosRec[1], (TPlacePosRec{2, 2, 1.0, 1.0})) << "anchored in the editor";
}

TEST_F(RelocPanelsTest, CancelAndTheCloseBoxChangeNothing) {
    const std::array<TPlacePosRec, 4> stored = {
        TPlacePosRec{1, 0, 2.0, 3.0}, TPlacePosRec{2, 1, 4.0, 5.0}, {}, {}};
    // Runs the same changes twice, once leaving through "Cancel" and once through the close box.
    for (const bool useCancel : {true, false}) {
        SCOPED_TRACE(useCancel ? "Cancel" : "close box");
        settings->PlacePosRec = stored;
        auto e = editor();
        // Both a drag and a change of anchor are made, so the test would catch either one leaking
        // into the settings.
        DragLabel(*e->Shape(0), {5, 5}, {40, 60});
        OpenAnchorMenu(*e->Shape(1));
        e->AnchorMenu()->actions().at(0)->trigger();
        e->AnchorMenu()->hide();
        if (useCancel)
            QTest::mouseClick(find<QPushButton>(*e, "BtnCancel"), Qt::LeftButton);
        else
            e->close();
        // QDialog::close() on an open dialog ends it as rejected, the same result "Cancel" gives.
        EXPECT_EQ(e->result(), QDialog::Rejected);
        EXPECT_EQ(settings->PlacePosRec, stored);
    }
}

} // namespace
} // namespace zonara::test
