// A saver frame composed after the relocation editor's "Ok": each panel stands where its label
// stood in the editor (the editor's map and the frame are both 900 x 460 here), compared with
// a stored image. After an intended change of the picture, regenerate it with
//   ZONARA_UPDATE_GOLDENS=1 build/<dir>/bin/test_config_ui --gtest_filter='*RelocGolden*'
// and look at tests/data/config_ui/reloc_after_ok.png before committing it.
#include "RelocTestSupport.h"
#include "render/DpiScale.h"
#include "render/MonitorLayout.h"
#include "render/RenderTestSupport.h"
#include "render/TimePanels.h"
#include "render/WorldMap.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace zonara::test {
namespace {

namespace fs = std::filesystem;

double SolsticeNoon() {
    using namespace std::chrono;
    return double((sys_days{year{2026} / 6 / 21} - sys_days{year{1899} / 12 / 30}).count()) + 0.5;
}

// Fixed offsets instead of the zone database: the picture tests placement, not time zones.
TPlaceClock FixedClock(double utc) {
    static const std::map<std::string, double> offsets = {{"Africa/Libreville", 1},
                                                          {"America/New_York", -4},
                                                          {"Australia/Perth", 8},
                                                          {"Asia/Anadyr", 12}};
    return {[utc](const std::string& zone) { return utc + offsets.at(zone) / 24.0; },
            [](const std::string& zone) {
                return zone == "America/New_York";
            }};
}

void FrameSettings(TSettings& s) {
    s.FPanelFontName = "Roboto Condensed";
    s.FTimePanelsFontName = "Roboto Condensed";
    s.FTimePanelsDisplayOverride = false;
    s.FTimePanelsScaleFactor = 0.75;
    s.FTimePanelsUseFlag = false;
    s.FTimePanelsColorize = true;
    s.FShowTime24 = true;
    s.FMapFitToScreen = true;
    s.FApplyMargins = false;
    s.FPaintClouds = false;
    s.FPaintLines = false;
    s.FPaintSunPos = true;
    s.FPaintMoonPos = false;
    s.FMapCenterIdx = 0;
    s.FMapOneMonitor = false;
}

class RelocGoldenTest : public PrefsTest {};

TEST_F(RelocGoldenTest, PanelsStandWhereTheLabelsStoodAfterOk) {
    TSettings settings(false, machine());
    FrameSettings(settings);
    settings.PlacePosRec = {TPlacePosRec{1, 0, 0, 0}, TPlacePosRec{2, 0, 0, 0},
                            TPlacePosRec{3, 0, 0, 0}, TPlacePosRec{4, 0, 0, 0}};

    std::array<QPoint, 4> labelAt;
    {
        TZRRelocPanelsF editor(settings, RelocPlaces(), EarthImagePath());
        editor.show();
        QApplication::processEvents();
        DragLabel(*editor.Shape(0), {5, 5}, {95, 51});     // right and down
        DragLabel(*editor.Shape(2), {5, 5}, {-195, -115}); // left and up
        OpenAnchorMenu(*editor.Shape(1));
        editor.AnchorMenu()->actions().at(2)->trigger(); // top-right on Washington
        OpenAnchorMenu(*editor.Shape(3));
        editor.AnchorMenu()->actions().at(4)->trigger(); // bottom-right on Anadyr
        editor.AnchorMenu()->hide();
        for (int slot = 0; slot < 4; ++slot)
            labelAt[size_t(slot)] = editor.Shape(slot)->FCorner == 0 ? editor.Shape(slot)->pos()
                                                                     : editor.Shape(slot)->FP0;
        QTest::mouseClick(find<QPushButton>(editor, "BtnOk"), Qt::LeftButton);
        ASSERT_EQ(editor.result(), QDialog::Accepted);
    }

    constexpr int W = TZRRelocPanelsF::kMapWidth, H = TZRRelocPanelsF::kMapHeight;
    const ScopedScreenPpiForTesting screen(96);
    // Floating panels have their top-left at the label's top-left; anchored ones their
    // corner on the place, where the label's corner was.
    const TMapGeometry g = ComputeMapGeometry(W, H, settings, 96);
    const std::vector<TPanelEntry> entries =
        PlaceTimePanels(g, 0, RelocPlaces(), settings.PlacePosRec);
    ASSERT_EQ(entries.size(), 4u);
    for (size_t slot = 0; slot < 4; ++slot) {
        const TPanelEntry& e = entries[slot];
        const QPoint panel = e.corner == 0 ? QPoint(e.ax, e.ay) : QPoint(e.px, e.py);
        EXPECT_EQ(panel, labelAt[slot]) << "slot " << slot;
    }

    TWorldMap map;
    map.loadMapImages(ZONARA_SOURCE_DIR "/data/", "/nonexistent/Clouds.jpg");
    const double utc = SolsticeNoon();
    TTimePanelPainter panels(settings, RelocPlaces(), {}, FixedClock(utc), 96);
    const TMonitorSize whole[] = {{W, H}};
    TBitmap32 frame(W, H, 0xFF000000);
    DrawMapLayer(frame, TMonitorLayout::SideBySide(whole), map, false, settings, utc, 96, &panels);
    ExpectMatchesGolden(frame.image(),
                        fs::path(ZONARA_TEST_DATA_DIR) / "config_ui" / "reloc_after_ok.png",
                        "reloc_after_ok");
}

} // namespace
} // namespace zonara::test
