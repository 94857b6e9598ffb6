#include "document/file_title.h"
#include "main_form_fixture_test.h"
#include "tables/program_tables.h"
#include "tables/table_item_model.h"
#include "tables/widgets/table_form.h"
#include "tables/widgets/table_grid.h"
#include "tables/widgets/table_window_proxy.h"

#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

// Values the computation library would refuse are refused at Run, by their
// field, before anything is saved or run; the layer table marks the depths
// of layers that do not lie below the one above as the user types them.
namespace main_form_fixture {

namespace {

namespace lc = veska::tables::layer_column;
using Mark = veska::tables::TableItemModel::Mark;

const QString notStarted =
    QStringLiteral("The analysis was not started: the computation library refuses these values.\r");

// The depth column among the columns the layer table shows.
constexpr int shownDepth = 1;

class RunRefusalTest : public MainFormTest {
  protected:
    QString startOnExample() {
        const QString file =
            project(QStringLiteral("pier.vkd"),
                    readBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/clay_over_sand_en.vkd")));
        start({file});
        document().SetAnalysisLibraryPath(QStringLiteral(VESKA_CALC_LIBRARY));
        return file;
    }
    // Run Analysis; the library's console stream stays out of the test log.
    void run() {
        const SilencedStdout silenced;
        actions().runAnalysis->trigger();
    }
    veska::tables::TGridTable& D() { return document().Tables().D(); }
    veska::TTableForm* layerWindow() {
        auto* proxy = dynamic_cast<veska::TableWindowProxy*>(D().Window());
        return proxy ? qobject_cast<veska::TTableForm*>(proxy->widget()) : nullptr;
    }
    const veska::tables::TableItemModel& grid() { return layerWindow()->Grid().Model(); }
    QString tip(int row) {
        return grid().data(grid().index(row, shownDepth), Qt::ToolTipRole).toString();
    }
    bool reportWritten(const QString& file) {
        return QFileInfo::exists(veska::document::withExtension(file, ".vko"));
    }
};

TEST_F(RunRefusalTest, TheLayerTableMarksDepthsOutOfOrderAndRunNamesTheLayers) {
    const QString file = startOnExample();
    actions().soilLayerData->trigger();
    ASSERT_NE(layerWindow(), nullptr);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(grid().cellMark(row, shownDepth), Mark::None) << row;

    // Layer 2 above layer 1 (18 ft): taken as typed, and marked.
    D().Cell(lc::depth, 1).SetFloat(15);
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 15);
    EXPECT_EQ(grid().cellMark(1, shownDepth), Mark::Error);
    EXPECT_EQ(tip(1), QStringLiteral("The bottom of layer 2 (15 ft) lies above the bottom of "
                                     "layer 1 (18 ft): the analysis refuses the profile."));
    EXPECT_EQ(grid().cellMark(0, shownDepth), Mark::None);
    EXPECT_EQ(grid().cellMark(2, shownDepth), Mark::None);

    form->Children().closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    boxes.shown.clear();
    run();
    EXPECT_EQ(boxes.texts(),
              QStringList{notStarted + "Soil Layer Data, Depth at Bottom of each Layer, layer 2: "
                                       "the bottom of layer 2 (15 ft) lies above the bottom of "
                                       "layer 1 (18 ft)."});
    EXPECT_EQ(boxes.shown[0].kind, veska::platform::RecordingMessageBoxes::Kind::Warning);
    EXPECT_FALSE(reportWritten(file));
    // Nothing was saved either, and the layer table shows the marked cell.
    EXPECT_EQ(readBytes(file),
              readBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/clay_over_sand_en.vkd")));
    ASSERT_NE(layerWindow(), nullptr);
    EXPECT_EQ(grid().cellMark(1, shownDepth), Mark::Error);

    // Fixed from the other end: layer 1 raised to 15 leaves a layer without
    // thickness, which runs with a warning.
    D().Cell(lc::depth, 0).SetFloat(15);
    EXPECT_EQ(grid().cellMark(1, shownDepth), Mark::Warning);
    EXPECT_EQ(tip(1), QStringLiteral("Layer 2 has no thickness: its bottom is the bottom of "
                                     "layer 1 (15 ft): the analysis warns of it."));
    D().Cell(lc::depth, 0).SetFloat(10);
    EXPECT_EQ(grid().cellMark(1, shownDepth), Mark::None);
    EXPECT_TRUE(tip(1).isEmpty());
    boxes.shown.clear();
    run();
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("Computations are completed")));
    EXPECT_TRUE(reportWritten(file));
}

TEST_F(RunRefusalTest, AMinimumDiameterOfZeroIsRefusedAtRunByItsField) {
    const QString file = startOnExample();
    document().Project().MinDiameter = 0;
    document().Project().SafetySide = 0.001L;
    run();
    EXPECT_EQ(boxes.texts(),
              QStringList{notStarted +
                          "Drilled-Shaft Properties, Minimum Shaft Diameter: must be greater "
                          "than 0.\r"
                          "Factor of Safety (F.S.), F.S. applied to the ultimate side friction: "
                          "must be 0 or at least 0.01 in size."});
    EXPECT_FALSE(reportWritten(file));
    EXPECT_FALSE(D().WindowOpen());

    // A new project is refused before Save As is offered.
    boxes.answers = {Answer::No};
    actions().newFile->trigger();
    boxes.shown.clear();
    run();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
}

} // namespace

} // namespace main_form_fixture
