#include "main_form_fixture_test.h"
#include "platform/widgets/answering_message_boxes.h"
#include "tables/grid_table.h"
#include "tables/program_tables.h"
#include "tables/widgets/table_cell_controls.h"
#include "tables/widgets/table_form.h"
#include "tables/widgets/table_grid.h"
#include "tables/widgets/table_grid_model.h"
#include "tables/widgets/table_window_proxy.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

// Refused entries on every path by which an entry is committed, with
// message boxes that are real modal windows.
namespace main_form_fixture {

namespace {

using veska::CellButton;
using veska::TableWindowProxy;
using veska::TTableForm;
using veska::tables::TGridTable;
namespace lc = veska::tables::layer_column;

TTableForm* formOf(const TGridTable& table) {
    auto* proxy = dynamic_cast<TableWindowProxy*>(table.Window());
    return proxy != nullptr ? qobject_cast<TTableForm*>(proxy->widget()) : nullptr;
}

class RefusedEntriesTest : public MainFormTest {
  protected:
    void SetUp() override {
        const QString example = path(QStringLiteral("large.vkd"));
        writeBytes(example,
                   readBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/large_profile_en.vkd")));
        start({example});
    }

    TGridTable& D() { return document().Tables().D(); }
    TGridTable& layerData(int row) { return *D().Cell(lc::layerData, row).GetTable(); }
    TTableForm& openLayers() {
        actions().soilLayerData->trigger();
        QApplication::processEvents();
        return *formOf(D());
    }
    TTableForm& openLayerData(TTableForm& layers, int row) {
        const int k = row - layers.firstRowInView();
        QPushButton* button =
            dynamic_cast<CellButton*>(layers.Table()->Column(lc::layerData).GetControl(k))
                ->widget();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        return *formOf(layerData(row));
    }
    static void click(TTableForm& form, int row, int column) {
        QApplication::processEvents();
        veska::TableGrid& grid = form.Grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.Model().index(row, column)).center());
        QApplication::processEvents();
    }
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }

    veska::platform::AnsweringMessageBoxes modalBoxes;
    veska::platform::ScopedMessageBoxes installedModalBoxes{modalBoxes};
};

TEST_F(RefusedEntriesTest, ABlankCohesionLeftForTheLayerTableKeepsTheProgramAndTheOldValue) {
    TTableForm& layers = openLayers();
    TTableForm& clay = openLayerData(layers, 7);
    ASSERT_EQ(clay.windowTitle(), QStringLiteral("Clay Layer Data  8"));
    const long double cohesion = layerData(7).Cell(1, 0).GetFloat();
    click(clay, 0, 1);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    click(layers, 2, lc::depth);
    QApplication::processEvents();
    EXPECT_EQ(modalBoxes.texts().value(0),
              QStringLiteral("Entry could not be evaluated:\rentry cannot be blank"));
    EXPECT_EQ(layerData(7).Cell(1, 0).GetFloat(), cohesion);
    QApplication::processEvents();
    EXPECT_EQ(form->MdiArea().activeSubWindow(), clay.Frame());
    EXPECT_TRUE(clay.Grid().hasGridFocus());
    EXPECT_EQ(clay.Grid().currentIndex(), clay.Grid().Model().index(0, 1));
    ASSERT_NE(clay.Grid().currentEditor(), nullptr);
    EXPECT_EQ(clay.Grid().currentText(), QString());
}

} // namespace

} // namespace main_form_fixture
