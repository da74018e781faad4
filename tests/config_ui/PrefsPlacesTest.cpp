// The place tree and the relocation editor inside the preferences dialog, on the shipped
// place database: slots repaired at load, the editor opened from the tree's places, and its
// "Ok" saving every setting while the dialog stays open.
#include "RelocTestSupport.h"
#include "config_ui/PlaceBox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zonara::test {
namespace {

// First-run places of the shipped database.
constexpr int kTokyo = 188;
constexpr int kLondon = 725;
constexpr int kSydney = 769;

class PrefsPlacesTest : public PrefsTest {
protected:
    // The editor the dialog opened, or null.
    static TZRRelocPanelsF* openEditor(TZRPrefsF& prefs) {
        QTest::mouseClick(find<QPushButton>(prefs, "BtnReloc"), Qt::LeftButton);
        QApplication::processEvents();
        return prefs.findChild<TZRRelocPanelsF*>();
    }
    // Clicks an editor button and lets the closed editor free itself.
    static void clickAndSettle(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(PrefsPlacesTest, LoadingEmptiesSlotsWithoutAPlaceAndTicksTheOthers) {
    TSettings stored = savedSettings();
    stored.PlacePosRec = {TPlacePosRec{0, 1, 1.0, 1.0}, TPlacePosRec{-4, 0, 0, 0},
                          TPlacePosRec{kTokyo, 2, 3.0, 4.0}, TPlacePosRec{1000000, 0, 0, 0}};
    stored.SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    auto* box = find<TPlaceBox>(*prefs, "PlaceBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->NodeOfPlace(kTokyo - 1)->checkState(0), Qt::Checked);
    EXPECT_EQ(box->NodeOfPlace(kTokyo - 1)->text(0), "Tokyo, JP");
    ASSERT_TRUE(prefs->Confirm(false));
    const std::array<TPlacePosRec, 4> expected = {TPlacePosRec{kTokyo, 2, 3.0, 4.0}, {}, {}, {}};
    EXPECT_EQ(savedSettings().PlacePosRec, expected);
}

TEST_F(PrefsPlacesTest, EditorOkSavesEverySettingAndLeavesTheDialogOpen) {
    TSettings stored = savedSettings();
    stored.PlacePosRec = {
        TPlacePosRec{kTokyo, 0, 0, 0}, TPlacePosRec{kLondon, 3, 1.0, 2.0}, {}, {}};
    stored.SaveRegistrySettingsAll();
    auto prefs = dialog();
    prefs->show();
    prefs->ShowPage(2);
    // A place ticked just before the editor opens has a label in it.
    find<TPlaceBox>(*prefs, "PlaceBox")->NodeOfPlace(kSydney - 1)->setCheckState(0, Qt::Checked);
    find<QCheckBox>(*prefs, "CBShow24")->setChecked(!stored.FShowTime24);

    TZRRelocPanelsF* editor = openEditor(*prefs);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isModal());
    ASSERT_NE(editor->Shape(2), nullptr);
    EXPECT_EQ(editor->Shape(2)->FPlaceIdx, kSydney);
    DragLabel(*editor->Shape(0), {5, 5}, {95, 51});
    clickAndSettle(find<QPushButton>(*editor, "BtnOk"));

    EXPECT_EQ(prefs->findChild<TZRRelocPanelsF*>(), nullptr) << "the editor frees itself";
    EXPECT_TRUE(prefs->isVisible());
    const TSettings saved = savedSettings();
    const std::array<TPlacePosRec, 4> expected = {TPlacePosRec{kTokyo, 0, 18.0, 36.0},
                                                  TPlacePosRec{kLondon, 3, 1.0, 2.0},
                                                  TPlacePosRec{kSydney, 0, 0, 0},
                                                  {}};
    EXPECT_EQ(saved.PlacePosRec, expected);
    EXPECT_EQ(saved.FShowTime24, !stored.FShowTime24) << "the whole dialog was confirmed";
}

TEST_F(PrefsPlacesTest, EditorCancelWritesNothing) {
    TSettings stored = savedSettings();
    stored.PlacePosRec = {TPlacePosRec{kTokyo, 0, 0, 0}, {}, {}, {}};
    stored.SaveRegistrySettingsAll();
    const std::string before = ReadFileBytes(hive());
    auto prefs = dialog();
    prefs->show();
    TZRRelocPanelsF* editor = openEditor(*prefs);
    ASSERT_NE(editor, nullptr);
    DragLabel(*editor->Shape(0), {5, 5}, {95, 51});
    clickAndSettle(find<QPushButton>(*editor, "BtnCancel"));
    EXPECT_EQ(ReadFileBytes(hive()), before);
    EXPECT_EQ(prefs->Settings().PlacePosRec[0], (TPlacePosRec{kTokyo, 0, 0, 0}));
}

} // namespace
} // namespace zonara::test
