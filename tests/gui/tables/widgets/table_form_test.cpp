#include "main_form_fixture_test.h"
#include "tables/grid_table.h"
#include "tables/program_tables.h"
#include "tables/table_item_model.h"
#include "tables/widgets/table_cell_controls.h"
#include "tables/widgets/table_form.h"
#include "tables/widgets/table_grid.h"
#include "tables/widgets/table_window_proxy.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

// The table window as a user meets it in the main window: opened from the
// Data menu and from a layer's button, driven with the mouse and the keys.
namespace {

using namespace main_form_fixture;
using veska::CellButton;
using veska::CellComboBox;
using veska::TableGrid;
using veska::TableWindowProxy;
using veska::TTableForm;
using veska::tables::TGridTable;
namespace lc = veska::tables::layer_column;

TTableForm* formOf(const TGridTable& table) {
    auto* proxy = dynamic_cast<TableWindowProxy*>(table.Window());
    return proxy != nullptr ? qobject_cast<TTableForm*>(proxy->widget()) : nullptr;
}

class TableFormTest : public MainFormTest {
  protected:
    // The elevation view of the start is closed, so that only the test's own
    // table windows remain.
    void SetUp() override {
        start();
        form->Children().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TGridTable& D() { return document().Tables().D(); }
    TGridTable& layerData(int row) { return *D().Cell(lc::layerData, row).GetTable(); }

    // Data, Soil Layer Data.
    TTableForm& openLayers() {
        actions().soilLayerData->trigger();
        TTableForm* layers = formOf(D());
        EXPECT_NE(layers, nullptr);
        return *layers;
    }
    // The property table of `row`, opened from its button.
    TTableForm& openLayerData(TTableForm& layers, int row) {
        QTest::mouseClick(layerButton(layers, row), Qt::LeftButton);
        TTableForm* properties = formOf(layerData(row));
        EXPECT_NE(properties, nullptr);
        return *properties;
    }

    // The list or button over the cell of a row in view.
    static QComboBox* soilList(const TTableForm& form, int row) {
        const int k = row - form.firstRowInView();
        return dynamic_cast<CellComboBox*>(form.Table()->Column(lc::soilType).GetControl(k))
            ->widget();
    }
    static QPushButton* layerButton(const TTableForm& form, int row) {
        const int k = row - form.firstRowInView();
        return dynamic_cast<CellButton*>(form.Table()->Column(lc::layerData).GetControl(k))
            ->widget();
    }

    static QModelIndex cell(const TTableForm& form, int row, int column) {
        return form.Grid().Model().index(row, column);
    }
    // Each action of the user comes in a turn of the event loop of its own,
    // and what it leaves to the event loop (messages, editors) follows it.
    static void click(TTableForm& form, int row, int column) {
        QApplication::processEvents();
        TableGrid& grid = form.Grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(cell(form, row, column)).center());
        QApplication::processEvents();
    }
    // Types into the widget that has the focus, as a user does.
    static void type(const QString& text) {
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), text);
        QApplication::processEvents();
    }
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    static QString shown(const TTableForm& form, int row, int column) {
        return form.Grid().Model().cellText(row, column);
    }
    // The close button of a child window.
    static void closeWindow(const TTableForm& form) {
        QApplication::processEvents();
        form.Frame()->close();
        QApplication::processEvents();
    }
    static bool gridHasFocus(const TTableForm& form) { return form.Grid().hasGridFocus(); }
    // Selects the whole entry of the current cell's editor.
    static void selectEntry(const TTableForm& form) {
        QApplication::processEvents();
        QLineEdit* editor = form.Grid().currentEditor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
    }
    static void deleteLaterNow() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList shownTexts() const { return boxes.texts(); }
};

TEST_F(TableFormTest, RowButtonsAddInsertAndDeleteLayersAndTheWindowGrowsByWholeRows) {
    TTableForm& layers = openLayers();
    EXPECT_EQ(layers.windowTitle(), QStringLiteral("Soil Layer Data "));
    EXPECT_EQ(D().RowCount(), 1);
    EXPECT_TRUE(layers.BtnAdd().isVisible());
    EXPECT_TRUE(layers.BtnAdd().isEnabled());
    EXPECT_TRUE(layers.BtnIns().isEnabled());
    EXPECT_FALSE(layers.BtnDel().isEnabled()); // MinRows
    EXPECT_TRUE(gridHasFocus(layers));
    // Depth, as typed.
    type(QStringLiteral("10"));
    key(Qt::Key_Return);

    const int heightWithOneRow = layers.Frame()->height();
    QTest::mouseClick(&layers.BtnAdd(), Qt::LeftButton);
    ASSERT_EQ(D().RowCount(), 2);
    EXPECT_EQ(layers.rowsInView(), 2);
    EXPECT_EQ(layers.Frame()->height(), heightWithOneRow + layers.Grid().gridRowHeight());
    EXPECT_TRUE(layers.BtnDel().isEnabled());
    EXPECT_EQ(shown(layers, 0, 1), QStringLiteral("10"));
    EXPECT_EQ(shown(layers, 1, 1), QStringLiteral("0"));
    EXPECT_EQ(layers.Grid().verticalHeader()->model()->headerData(1, Qt::Vertical).toString(),
              QStringLiteral("2"));

    // Insert stands on the current row: a fresh sand layer above layer 1.
    click(layers, 0, 1);
    QTest::mouseClick(&layers.BtnIns(), Qt::LeftButton);
    ASSERT_EQ(D().RowCount(), 3);
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 0);
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 10);
    EXPECT_EQ(layerData(1).Number(), 2);
    EXPECT_EQ(layerButton(layers, 0)->text(), QStringLiteral("1: Sand Layer Data"));

    // Delete takes the current row (layer 2 now).
    click(layers, 1, 1);
    QTest::mouseClick(&layers.BtnDel(), Qt::LeftButton);
    ASSERT_EQ(D().RowCount(), 2);
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 0);
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 0);
    EXPECT_TRUE(document().IsModified());

    // The access key of a row button, pressed in the grid.
    key(Qt::Key_A, Qt::AltModifier);
    for (int i = 0; i < 50 && D().RowCount() == 2; ++i)
        QTest::qWait(10); // the button shows itself pressed a moment
    EXPECT_EQ(D().RowCount(), 3);

    // Up to 20 layers; 10 in view, the others by the scroll bar.
    for (int i = 0; i < 17; ++i)
        QTest::mouseClick(&layers.BtnAdd(), Qt::LeftButton);
    EXPECT_EQ(D().RowCount(), 20);
    EXPECT_EQ(layers.rowsInView(), 10);
    EXPECT_FALSE(layers.BtnAdd().isEnabled());
    EXPECT_FALSE(layers.BtnIns().isEnabled());
    EXPECT_TRUE(layers.Grid().verticalScrollBar()->isVisible());
    EXPECT_EQ(layers.firstRowInView(), 10); // the rows added came into view
    EXPECT_EQ(layerButton(layers, 19)->text(), QStringLiteral("20: Sand Layer Data"));
    EXPECT_TRUE(layerButton(layers, 19)->isVisible());
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TableFormTest, APropertyTableHasNoRowButtonsAndALongTableOpensWithTenRows) {
    D().SetRowCount(12);
    TTableForm& layers = openLayers();
    EXPECT_EQ(layers.rowsInView(), 10);
    EXPECT_EQ(layers.firstRowInView(), 0);
    EXPECT_TRUE(layers.Grid().verticalScrollBar()->isVisible());
    EXPECT_FALSE(layers.Grid().horizontalScrollBar()->isVisible());
    // The grid shows whole rows and columns: they fill the space beside the
    // scroll bar and below the captions.
    const TableGrid& grid = layers.Grid();
    EXPECT_EQ(grid.viewport()->height(), 10 * grid.gridRowHeight());
    int columnsWidth = 0;
    for (int c = 0; c < grid.Model().columnCount(); ++c)
        columnsWidth += grid.columnWidth(c);
    EXPECT_EQ(grid.viewport()->width(), columnsWidth);

    TTableForm& sand = openLayerData(layers, 2);
    EXPECT_EQ(sand.windowTitle(), QStringLiteral("Sand Layer Data  3"));
    EXPECT_FALSE(sand.isModal());
    EXPECT_FALSE(sand.BtnAdd().isVisible());
    EXPECT_FALSE(sand.Grid().verticalScrollBar()->isVisible());
    EXPECT_TRUE(sand.lblComments().isVisible());
    // A sentence the comment breaks over two lines reads as one, whatever
    // the width wraps; the other lines keep their breaks.
    const QStringList sandLines = sand.lblComments().text().split(u'\n');
    ASSERT_EQ(sandLines.size(), 5);
    EXPECT_TRUE(sandLines[0].startsWith(QStringLiteral("The user may optionally")));
    EXPECT_TRUE(sandLines[4].endsWith(QStringLiteral(" will internally generate Beta for "
                                                     "side-friction computation.")));
    EXPECT_EQ(sand.Grid().topLeft(), QStringLiteral("Location, 1=Top, 2=Bottom"));
    EXPECT_EQ(sand.Grid().Model().captionLines(0),
              (QStringList{QStringLiteral("Total Unit Weight"), QStringLiteral("  (lbs/ft^3)  ")}));
    // Without comments and picture the window ends below the grid.
    TTableForm& shale = [&]() -> TTableForm& {
        D().Cell(lc::soilType, 3).SetInt(3); // shale: no comments
        return openLayerData(layers, 3);
    }();
    EXPECT_FALSE(shale.lblComments().isVisible());
    const int margin = shale.logicalDpiX() / 20;
    EXPECT_EQ(shale.height(), shale.Grid().geometry().bottom() + 1 + margin);
    // A help picture set while the window is open shows below the grid.
    int layouts = 0;
    layerData(3).OnResize = [&layouts](QObject*) { ++layouts; };
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    layerData(3).SetHelpPicture(picture);
    EXPECT_TRUE(shale.imgHelp().isVisible());
    EXPECT_EQ(shale.imgHelp().geometry(),
              QRect(margin, shale.Grid().geometry().bottom() + 1 + margin, 120, 40));
    EXPECT_EQ(shale.height(), shale.imgHelp().geometry().bottom() + 1 + margin);
    EXPECT_GE(layouts, 1);
}

TEST_F(TableFormTest, ChangingALayersSoilTypeGivesItTheNestedTableOfThatType) {
    TTableForm& layers = openLayers();
    TTableForm& sand = openLayerData(layers, 0);
    click(sand, 0, 0);
    type(QStringLiteral("118"));
    key(Qt::Key_Return);
    ASSERT_EQ(layerData(0).Cell(0, 0).GetFloat(), 118);

    // Giving a list the focus stores the entry of the current cell and moves
    // the current cell to the list's row.
    QTest::mouseClick(&layers.BtnAdd(), Qt::LeftButton);
    click(layers, 1, lc::depth);
    type(QStringLiteral("7"));
    soilList(layers, 0)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 7);
    EXPECT_EQ(layers.Grid().currentIndex(), cell(layers, 0, lc::depth));

    // The list of layer 1: clay, one item down.
    QComboBox* list = soilList(layers, 0);
    list->setFocus(Qt::MouseFocusReason);
    key(Qt::Key_Down);
    EXPECT_EQ(D().Cell(lc::soilType, 0).GetInt(), 2);
    EXPECT_EQ(layerData(0).Caption(), QStringLiteral("Clay Layer Data"));
    EXPECT_EQ(layerButton(layers, 0)->text(), QStringLiteral("1: Clay Layer Data"));
    deleteLaterNow();
    EXPECT_EQ(formOf(layerData(0)), nullptr); // the sand window went with its table
    EXPECT_EQ(form->MdiArea().subWindowList().size(), 1);

    TTableForm& clay = openLayerData(layers, 0);
    EXPECT_EQ(clay.windowTitle(), QStringLiteral("Clay Layer Data  1"));
    EXPECT_EQ(clay.Grid().Model().captionLines(1).value(0), QStringLiteral("Cohesion"));

    // Undo in the layer table brings the sand layer back with its values.
    layers.Frame()->setFocus();
    form->MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(layers.Frame()));
    layers.Grid().setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(D().Cell(lc::soilType, 0).GetInt(), 1);
    EXPECT_EQ(layerData(0).Caption(), QStringLiteral("Sand Layer Data"));
    EXPECT_EQ(layerData(0).Cell(0, 0).GetFloat(), 118);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TableFormTest, APropertyTableTakesTopAndBottomValuesTypedOrAsExpressions) {
    TTableForm& layers = openLayers();
    TTableForm& sand = openLayerData(layers, 0);
    EXPECT_EQ(sand.Grid().currentIndex(), cell(sand, 0, 0));
    EXPECT_TRUE(gridHasFocus(sand));
    type(QStringLiteral("110"));
    key(Qt::Key_Return); // down to the bottom of the layer
    EXPECT_EQ(sand.Grid().currentIndex(), cell(sand, 1, 0));
    type(QStringLiteral("100+15"));
    key(Qt::Key_Return); // to the top of the next column
    EXPECT_EQ(sand.Grid().currentIndex(), cell(sand, 0, 1));
    EXPECT_EQ(layerData(0).Cell(0, 0).GetFloat(), 110);
    EXPECT_EQ(layerData(0).Cell(0, 1).GetFloat(), 115);
    EXPECT_EQ(shown(sand, 1, 0), QStringLiteral("115"));

    // Typing not yet stored is undone in the cell first, then the entries.
    type(QStringLiteral("31"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sand.Grid().currentText(), QStringLiteral("0"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(layerData(0).Cell(0, 1).GetFloat(), 0);
    EXPECT_EQ(shown(sand, 1, 0), QStringLiteral("0"));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown(sand, 1, 0), QStringLiteral("115"));

    // From the bottom of the last column back to the top of the first.
    click(sand, 1, 4);
    type(QStringLiteral("sqrt(0.25)"));
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sand.Grid().currentIndex(), cell(sand, 0, 0));
    EXPECT_EQ(layerData(0).Cell(4, 1).GetFloat(), 0.5L);
    EXPECT_TRUE(layerData(0).GetChanged());
    EXPECT_TRUE(document().IsModified());

    // Typing over the selected entry replaces it: a minus begins a negative
    // number (never 18-4), and Escape brings the stored value back.
    click(sand, 0, 1);
    type(QStringLiteral("18"));
    key(Qt::Key_Return);
    click(sand, 0, 1);
    selectEntry(sand);
    type(QStringLiteral("-4"));
    EXPECT_EQ(sand.Grid().currentText(), QStringLiteral("-4"));
    key(Qt::Key_Return);
    EXPECT_EQ(layerData(0).Cell(1, 0).GetFloat(), -4);
    click(sand, 0, 1);
    type(QStringLiteral("abc"));
    key(Qt::Key_Escape);
    EXPECT_EQ(sand.Grid().currentText(), QStringLiteral("-4"));
    EXPECT_EQ(shown(sand, 0, 1), QStringLiteral("-4"));

    // In the layer table Enter steps over the columns of lists and buttons.
    layers.Grid().setFocus();
    click(layers, 0, lc::depth);
    key(Qt::Key_Return);
    EXPECT_EQ(layers.Grid().currentIndex(), cell(layers, 0, lc::maxSideFriction));
    key(Qt::Key_Left); // to the start of the entry
    key(Qt::Key_Left); // and on, over the layer's button
    EXPECT_EQ(layers.Grid().currentIndex(), cell(layers, 0, lc::depth));
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TableFormTest, ARejectedEntryIsToldAndKeepsItsCellUntilItIsMended) {
    TTableForm& layers = openLayers();
    TTableForm& sand = openLayerData(layers, 0);
    const QString outOfRange = QStringLiteral("Entry must be between 0 and 100.");
    click(sand, 0, 2); // blow counts
    type(QStringLiteral("150"));
    click(sand, 1, 0);
    EXPECT_EQ(shownTexts(), QStringList{outOfRange});
    EXPECT_EQ(sand.Grid().currentIndex(), cell(sand, 0, 2));
    EXPECT_EQ(sand.Grid().currentText(), QStringLiteral("150"));
    EXPECT_TRUE(gridHasFocus(sand));
    EXPECT_EQ(layerData(0).Cell(2, 0).GetInt(), 0);

    key(Qt::Key_Down); // keys do not leave it either
    EXPECT_EQ(sand.Grid().currentIndex(), cell(sand, 0, 2));
    EXPECT_EQ(shownTexts().size(), 2);

    // Another window does not take over: the table window is active again.
    auto* sandFrame = qobject_cast<QMdiSubWindow*>(sand.Frame());
    QApplication::processEvents();
    form->MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(layers.Frame()));
    QApplication::processEvents();
    EXPECT_EQ(shownTexts().size(), 3);
    EXPECT_EQ(form->MdiArea().activeSubWindow(), sandFrame);
    EXPECT_TRUE(gridHasFocus(sand));

    // Closing is refused with the same message.
    closeWindow(sand);
    EXPECT_EQ(shownTexts().size(), 4);
    EXPECT_EQ(shownTexts().last(), outOfRange);
    EXPECT_EQ(formOf(layerData(0)), &sand);
    EXPECT_TRUE(sand.Frame()->isVisible());

    // A fraction and an entry that does not evaluate are refused likewise.
    selectEntry(sand);
    type(QStringLiteral("12.5"));
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Entry must be an integer."));
    selectEntry(sand);
    type(QStringLiteral("2*("));
    key(Qt::Key_Return);
    EXPECT_TRUE(shownTexts().last().startsWith(QStringLiteral("Entry could not be evaluated:")));

    selectEntry(sand);
    type(QStringLiteral("12.00000000001"));
    key(Qt::Key_Return);
    EXPECT_EQ(layerData(0).Cell(2, 0).GetInt(), 12);
    EXPECT_EQ(shown(sand, 0, 2), QStringLiteral("12"));
    const int told = static_cast<int>(shownTexts().size());

    // Leaving the grid for a button of the layer table returns the focus.
    form->MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(layers.Frame()));
    click(layers, 0, lc::depth);
    type(QStringLiteral("abc"));
    layers.BtnAdd().setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(shownTexts().size(), told + 1);
    EXPECT_TRUE(gridHasFocus(layers));
    EXPECT_EQ(layers.Grid().currentText(), QStringLiteral("abc"));
    selectEntry(layers);
    type(QStringLiteral("25"));
    closeWindow(layers);
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 25);
    EXPECT_FALSE(D().WindowOpen());
    deleteLaterNow();
    EXPECT_EQ(form->MdiArea().subWindowList().size(), 1); // the sand window stays
}

TEST_F(TableFormTest, TabGoesFromCellToCellAlongTheRowsListsAndButtonsIncluded) {
    D().SetRowCount(2);
    TTableForm& layers = openLayers();
    const auto focusedCell = [&layers]() -> QModelIndex {
        return gridHasFocus(layers) ? layers.Grid().currentIndex() : QModelIndex();
    };
    click(layers, 0, lc::depth);
    type(QStringLiteral("12"));
    key(Qt::Key_Tab); // stores the entry on the way to the layer's button
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 12);
    EXPECT_TRUE(layerButton(layers, 0)->hasFocus());
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedCell(), cell(layers, 0, lc::maxSideFriction));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab); // on to the next row, at its list
    EXPECT_TRUE(soilList(layers, 1)->hasFocus());
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedCell(), cell(layers, 1, lc::depth));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(soilList(layers, 1)->hasFocus());
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedCell(), cell(layers, 0, lc::maxEndBearing));

    // Past the last cell to the row buttons, and round into the first cell.
    click(layers, 1, lc::maxEndBearing);
    key(Qt::Key_Tab);
    EXPECT_TRUE(layers.BtnDel().hasFocus());
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_TRUE(layers.BtnIns().hasFocus());
    key(Qt::Key_Tab);
    EXPECT_TRUE(soilList(layers, 0)->hasFocus());
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(layers.BtnIns().hasFocus());

    // Enter, or Space, on a button cell presses it.
    for (const int pressing : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
        click(layers, 1, lc::depth);
        key(Qt::Key_Tab);
        ASSERT_TRUE(layerButton(layers, 1)->hasFocus());
        key(pressing);
        EXPECT_NE(formOf(layerData(1)), nullptr) << pressing;
        closeWindow(*formOf(layerData(1)));
        deleteLaterNow();
        form->MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(layers.Frame()));
    }

    // A table without row buttons: from the last cell round to the first.
    TTableForm& sand = openLayerData(layers, 0);
    const auto sandCell = [&sand]() -> QModelIndex {
        return gridHasFocus(sand) ? sand.Grid().currentIndex() : QModelIndex();
    };
    key(Qt::Key_Tab);
    EXPECT_EQ(sandCell(), cell(sand, 0, 1));
    click(sand, 0, 4);
    key(Qt::Key_Tab);
    EXPECT_EQ(sandCell(), cell(sand, 1, 0));
    click(sand, 1, 4);
    key(Qt::Key_Tab);
    EXPECT_EQ(sandCell(), cell(sand, 0, 0));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(sandCell(), cell(sand, 1, 4));
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TableFormTest, LrfdShowsTheTwoResistanceFactorColumnsAndItsComment) {
    TTableForm& layers = openLayers();
    EXPECT_EQ(layers.Grid().Model().columnCount(), 5);
    const int asdWidth = layers.Frame()->width();
    actions().lrfd->trigger();
    ASSERT_EQ(layers.Grid().Model().columnCount(), 7);
    EXPECT_EQ(
        layers.Grid().Model().captionLines(5),
        (QStringList{QStringLiteral("LRFD Resistance Factor"), QStringLiteral("(Side Friction)")}));
    EXPECT_EQ(layers.Grid().Model().captionLines(6).value(1), QStringLiteral("(End Bearing)"));
    EXPECT_EQ(shown(layers, 0, 5), QStringLiteral("1"));
    EXPECT_EQ(layers.View().displayedColumns, 7);
    EXPECT_FALSE(layers.Grid().horizontalScrollBar()->isVisible());
    EXPECT_GT(layers.Frame()->width(), asdWidth);
    EXPECT_TRUE(layers.lblComments().text().contains(
        QStringLiteral("\nLRFD Resistance Factors\n\u00b7 Options for entering")));

    click(layers, 0, 6);
    type(QStringLiteral("0.45"));
    key(Qt::Key_Return);
    EXPECT_EQ(D().Cell(lc::lrfdEndBearing, 0).GetFloat(), 0.45L);

    actions().asd->trigger();
    EXPECT_EQ(layers.Grid().Model().columnCount(), 5);
    EXPECT_EQ(layers.Frame()->width(), asdWidth);
    EXPECT_FALSE(layers.lblComments().text().contains(QStringLiteral("LRFD")));
}

TEST_F(TableFormTest, SwitchingUnitsConvertsWhatTheWindowsShow) {
    TTableForm& layers = openLayers();
    type(QStringLiteral("10"));
    key(Qt::Key_Return);
    TTableForm& sand = openLayerData(layers, 0);
    type(QStringLiteral("110"));
    key(Qt::Key_Return);
    EXPECT_EQ(layers.Grid().Model().captionLines(lc::depth).value(1),
              QStringLiteral("of each Layer (ft)  "));

    actions().si->trigger();
    EXPECT_EQ(shown(layers, 0, lc::depth), QStringLiteral("3.048"));
    EXPECT_EQ(layers.Grid().Model().captionLines(lc::depth).value(1),
              QStringLiteral("of each Layer (m)  "));
    EXPECT_EQ(shown(sand, 0, 0), D().Cell(lc::layerData, 0).GetTable()->Cell(0, 0).GetText());
    EXPECT_EQ(sand.Grid().Model().captionLines(0).value(1), QStringLiteral("  (kN/m^3)  "));
    // What was done in other units is not undone.
    EXPECT_FALSE(sand.UndoStack()->canUndo());

    actions().english->trigger();
    EXPECT_EQ(shown(layers, 0, lc::depth), QStringLiteral("10"));
}

TEST_F(TableFormTest, APastedSpreadsheetBlockIsStoredCellByCellAndUndoneAsOne) {
    TTableForm& layers = openLayers();
    TTableForm& sand = openLayerData(layers, 0);
    const QString file = path(QStringLiteral("pasted.vkd"));
    dialogs.saveAnswers.append(file);
    actions().save->trigger();
    ASSERT_FALSE(document().IsModified());

    // Three columns, two rows: unit weight, friction angle, blow counts.
    QApplication::clipboard()->setText(QStringLiteral("120\t32\t10\r\n125\t33\t12\r\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    const TGridTable& data = layerData(0);
    EXPECT_EQ(data.Cell(0, 0).GetFloat(), 120);
    EXPECT_EQ(data.Cell(1, 1).GetFloat(), 33);
    EXPECT_EQ(data.Cell(2, 0).GetInt(), 10);
    EXPECT_EQ(data.Cell(2, 1).GetInt(), 12);
    EXPECT_EQ(shown(sand, 1, 2), QStringLiteral("12"));
    EXPECT_EQ(sand.UndoStack()->count(), 1);
    EXPECT_TRUE(document().IsModified());

    actions().save->trigger();
    ASSERT_FALSE(document().IsModified());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(data.Cell(0, 0).GetFloat(), 0);
    EXPECT_EQ(data.Cell(2, 1).GetInt(), 0);
    EXPECT_EQ(shown(sand, 0, 0), QStringLiteral("0"));
    EXPECT_TRUE(document().IsModified()); // an undo is an edit
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(data.Cell(1, 1).GetFloat(), 33);

    // Copied out as the spreadsheet had it.
    sand.Grid().selectionModel()->select(QItemSelection(cell(sand, 0, 0), cell(sand, 1, 2)),
                                         QItemSelectionModel::ClearAndSelect);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("120\t32\t10\n125\t33\t12\n"));

    // A refused cell stops the paste, which then changes nothing, says
    // which cell it was and is told once.
    click(sand, 0, 0);
    QApplication::clipboard()->setText(QStringLiteral("1\t2\t300\n4\t5\t6\n"));
    const int steps = sand.UndoStack()->count();
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Nothing was pasted: row 1 of column \"Blow Counts "
                                         "-Optional-\" refuses \"300\".\rEntry must be between "
                                         "0 and 100.")});
    EXPECT_EQ(data.Cell(0, 0).GetFloat(), 120);
    EXPECT_EQ(data.Cell(1, 0).GetFloat(), 32);
    EXPECT_EQ(data.Cell(2, 0).GetInt(), 10);
    EXPECT_EQ(sand.UndoStack()->count(), steps);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(shown(sand, 0, c), data.Cell(c, 0).GetText()) << c;
    EXPECT_EQ(sand.Grid().currentIndex(), cell(sand, 0, 0));
    EXPECT_EQ(sand.Grid().currentText(), QStringLiteral("120"));
    click(sand, 1, 1);
    form->MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(layers.Frame()));
    QApplication::processEvents();
    EXPECT_EQ(shownTexts().size(), 1) << "nothing refused is left behind";
    form->MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sand.Frame()));

    // A block that the table cannot hold changes nothing.
    click(sand, 1, 3);
    QApplication::clipboard()->setText(QStringLiteral("1\t2\t3\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(data.Cell(3, 1).GetFloat(), 0);
    EXPECT_EQ(shownTexts().size(), 2);
}

TEST_F(TableFormTest, PastingIntoTheLayerTableAddsRowsAndStepsOverListsAndButtons) {
    TTableForm& layers = openLayers();
    QApplication::clipboard()->setText(QStringLiteral("10\t100\t200\n20\t300\t400\n35\t0\t0\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(D().RowCount(), 3);
    EXPECT_EQ(layers.rowsInView(), 3);
    EXPECT_EQ(D().Cell(lc::depth, 2).GetFloat(), 35);
    EXPECT_EQ(D().Cell(lc::maxSideFriction, 1).GetFloat(), 300);
    EXPECT_EQ(D().Cell(lc::maxEndBearing, 0).GetFloat(), 200);
    EXPECT_EQ(layerButton(layers, 2)->text(), QStringLiteral("3: Sand Layer Data"));

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(D().RowCount(), 1);
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 0);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(D().RowCount(), 3);
    EXPECT_EQ(D().Cell(lc::maxSideFriction, 1).GetFloat(), 300);

    // A deleted layer comes back with its own data.
    layerData(1).Cell(0, 0).SetFloat(121);
    click(layers, 1, lc::depth);
    QTest::mouseClick(&layers.BtnDel(), Qt::LeftButton);
    EXPECT_EQ(D().RowCount(), 2);
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 35);
    layers.Grid().setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(D().RowCount(), 3);
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 20);
    EXPECT_EQ(layerData(1).Cell(0, 0).GetFloat(), 121);
    EXPECT_EQ(layerData(2).Number(), 3);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TableFormTest, DraggingAnEdgeSnapsTheWindowToWholeColumnsAndRows) {
    D().SetRowCount(4);
    form->resize(1200, 900); // a document area that holds the whole window
    TTableForm& layers = openLayers();
    auto* frame = qobject_cast<QMdiSubWindow*>(layers.Frame());
    ASSERT_NE(frame, nullptr);
    const QRect full = frame->geometry();
    const TableGrid& grid = layers.Grid();
    const QRect fullGrid = grid.geometry();
    // The mouse on the frame of the child window: over an edge, pressed,
    // moved and let go.
    const auto drag = [&](QPoint from, QPoint to) {
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, frame->mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(frame, &event);
        };
        // The frame finds its new edges a moment after it was resized.
        send(QEvent::MouseMove, from, Qt::NoButton);
        for (int i = 0; i < 100 && frame->cursor().shape() == Qt::ArrowCursor; ++i) {
            QTest::qWait(20);
            send(QEvent::MouseMove, from, Qt::NoButton);
        }
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        QApplication::processEvents();
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    };
    const int right = full.width() - 2;
    const int middle = full.height() / 2;

    // A narrow drag of the right edge: the columns that fit, a scroll bar
    // below them.
    const int lastTwo = grid.columnWidth(3) + grid.columnWidth(4);
    drag(QPoint(right, middle), QPoint(right - lastTwo + 5, middle));
    EXPECT_EQ(layers.View().displayedColumns, 3);
    EXPECT_EQ(layers.View().firstColumn, 0);
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_EQ(frame->geometry().left(), full.left());
    EXPECT_EQ(frame->width(), full.width() - lastTwo);
    EXPECT_EQ(grid.height(), fullGrid.height() + grid.horizontalScrollBar()->height());

    // A wide drag: every column again, and no wider than they need.
    const int now = frame->width() - 2;
    drag(QPoint(now, middle), QPoint(now + 400, middle));
    EXPECT_EQ(layers.View().displayedColumns, 5);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_EQ(frame->geometry(), full);

    // The bottom edge dragged up: two rows in view and a vertical bar.
    const int bottom = full.height() - 2;
    drag(QPoint(full.width() / 2, bottom),
         QPoint(full.width() / 2, bottom - 2 * grid.gridRowHeight() + 3));
    EXPECT_EQ(layers.rowsInView(), 2);
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.height(), fullGrid.height() - 2 * grid.gridRowHeight());
    EXPECT_EQ(frame->height(), full.height() - 2 * grid.gridRowHeight());
    EXPECT_EQ(frame->geometry().top(), full.top());
}

TEST_F(TableFormTest, NestedWindowsAreRetitledWithTheirRowAndModalWhenTheirHolderIs) {
    D().SetRowCount(3);
    TTableForm& layers = openLayers();
    TTableForm& third = openLayerData(layers, 2);
    EXPECT_EQ(third.windowTitle(), QStringLiteral("Sand Layer Data  3"));
    form->MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(layers.Frame()));
    click(layers, 0, lc::depth);
    QTest::mouseClick(&layers.BtnIns(), Qt::LeftButton);
    EXPECT_EQ(third.windowTitle(), QStringLiteral("Sand Layer Data  4"));
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(third.Frame())->windowTitle(),
              QStringLiteral("Sand Layer Data  4"));

    // The layer table shown modally opens its layers' tables modally.
    closeWindow(layers);
    deleteLaterNow();
    bool nestedWasModal = false;
    QTimer::singleShot(0, [&] {
        TTableForm* modal = formOf(D());
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(modal->isModal());
        EXPECT_TRUE(modal->isWindow());
        QTimer::singleShot(0, [&] {
            TTableForm* nested = formOf(layerData(0));
            ASSERT_NE(nested, nullptr);
            nestedWasModal = nested->isModal() && nested->isWindow() &&
                             QApplication::activeModalWidget() == nested;
            nested->close();
        });
        QTest::mouseClick(layerButton(*modal, 0), Qt::LeftButton);
        EXPECT_FALSE(layerData(0).WindowOpen());
        modal->close();
    });
    D().ShowWindowModal();
    EXPECT_TRUE(nestedWasModal);
    EXPECT_FALSE(D().WindowOpen());
    deleteLaterNow();
}

TEST_F(TableFormTest, ClosingATableWindowKeepsTheCaptionsModifiedMark) {
    // The document area clears the main window's mark as a child closes.
    TTableForm& layers = openLayers();
    click(layers, 0, lc::depth);
    type(QStringLiteral("12"));
    key(Qt::Key_Return);
    ASSERT_TRUE(form->isWindowModified());
    closeWindow(openLayerData(layers, 0));
    deleteLaterNow();
    EXPECT_TRUE(form->isWindowModified());
    closeWindow(layers);
    deleteLaterNow();
    EXPECT_TRUE(form->isWindowModified());
    // Saved, the mark goes, and a closing window does not bring it back.
    dialogs.saveAnswers.append(path(QStringLiteral("marked.vkd")));
    actions().saveAs->trigger();
    ASSERT_FALSE(form->isWindowModified());
    closeWindow(openLayerData(openLayers(), 0));
    deleteLaterNow();
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(TableFormTest, NewProjectClosesTheTableWindows) {
    TTableForm& layers = openLayers();
    openLayerData(layers, 0);
    boxes.answers.append(Answer::No);
    press(Qt::Key_N);
    deleteLaterNow();
    EXPECT_TRUE(form->MdiArea().subWindowList().isEmpty());
    EXPECT_FALSE(D().WindowOpen());
}

} // namespace
