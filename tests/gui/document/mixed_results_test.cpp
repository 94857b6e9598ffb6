#include "main_form_fixture_test.h"

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

// A design-load run whose first diameters reach the load in rock and later
// ones in soil: its plot data carry the settlement bounds from a later block
// on, and the program shows every graph.
namespace main_form_fixture {

namespace {

TEST_F(MainFormTest, ADesignLoadRunWithRockAndSoilTipsShowsItsGraphs) {
    const QString file = project(
        QStringLiteral("mixed.vkd"),
        readBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/mixed_tips_design_load_en.vkd")));
    start({file});
    document().SetAnalysisLibraryPath(QStringLiteral(VESKA_CALC_LIBRARY));
    // The library's console stream stays out of the test log.
    {
        const SilencedStdout silenced;
        actions().runAnalysis->trigger();
    }

    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Computations are completed.\rPlease, "
                                                        "check output file for results or error "
                                                        "messages.")});
    EXPECT_TRUE(document().ResultsLoaded());
    dropDown(actions().graphics);
    for (QAction* item : actions().graphs)
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    const auto& g = document().Graphs();
    ASSERT_EQ(g.pltAxial.curveCount(), 7);
    EXPECT_EQ(g.pltAxial.curve(6).name, QStringLiteral("Dia=6 ft"));
    EXPECT_TRUE(g.pltUpper.curve(0).points.empty());
    EXPECT_EQ(g.pltUpper.curve(6).points.size(), 16u);
    EXPECT_GT(g.pltUpper.curve(6).points.back().X, 0);

    // Opening the project again reads the same results.
    openThroughDialog(file);
    EXPECT_TRUE(document().ResultsLoaded());
    EXPECT_EQ(document().Project().SettlementCurves, 3);
}

} // namespace

} // namespace main_form_fixture
