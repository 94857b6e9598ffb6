#include "main_form_fixture_test.h"

#include "tables/grid_table.h"
#include "tables/program_tables.h"
#include "tables/widgets/table_form.h"
#include "tables/widgets/table_grid.h"
#include "tables/widgets/table_window_proxy.h"
#include "units/widgets/data_edit.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>

// The Edit menu acting on the table or field the user works in.
namespace main_form_fixture {

namespace {

using veska::TableGrid;
using veska::TableWindowProxy;
using veska::TTableForm;
using veska::tables::TGridTable;
namespace lc = veska::tables::layer_column;

class EditMenuTest : public MainFormTest {
  protected:
    void SetUp() override {
        start();
        form->Children().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The items that the Edit menu offers when it drops down, by access key.
    QString enabledItems() {
        dropDown(actions().edit);
        QString keys;
        const std::pair<QAction*, char> items[] = {
            {actions().undo, 'U'}, {actions().redo, 'R'},  {actions().cut, 'T'},
            {actions().copy, 'C'}, {actions().paste, 'P'}, {actions().selectAll, 'A'}};
        for (const auto& [action, key] : items)
            if (action->isEnabled())
                keys += QLatin1Char(key);
        return keys;
    }
    // An item chosen while the menu bar holds the focus, as with Alt+E (a
    // field loses its selection then).
    void choose(QAction* item) {
        dropDown(actions().edit);
        form->menuBar()->setFocus(Qt::MenuBarFocusReason);
        QApplication::processEvents();
        item->trigger();
        QApplication::processEvents();
    }
    static void type(const QString& text) {
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    static void key(int key) {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }

    TGridTable& sandData() { return *document().Tables().D().Cell(lc::layerData, 0).GetTable(); }
    static TTableForm* formOf(const TGridTable& table) {
        auto* proxy = dynamic_cast<TableWindowProxy*>(table.Window());
        return proxy != nullptr ? qobject_cast<TTableForm*>(proxy->widget()) : nullptr;
    }
    // The sand layer's table of the new project, with the focus in its grid.
    TTableForm& openSandTable() {
        actions().soilLayerData->trigger();
        sandData().ShowWindow();
        TTableForm* table = formOf(sandData());
        EXPECT_NE(table, nullptr);
        QApplication::processEvents();
        return *table;
    }
};

TEST_F(EditMenuTest, NothingToActOnLeavesEveryItemDisabled) {
    EXPECT_EQ(enabledItems(), QString());
}

TEST_F(EditMenuTest, UndoRedoCopyPasteAndSelectAllActOnTheTable) {
    TTableForm& sand = openSandTable();
    const TableGrid& grid = sand.Grid();
    QApplication::clipboard()->clear();
    // The cell's entry is selected for typing over: Cut takes it.
    EXPECT_EQ(enabledItems(), QStringLiteral("TCA"));

    // Typing in the cell is undone first, then the stored entries.
    type(QStringLiteral("110"));
    key(Qt::Key_Return);
    type(QStringLiteral("7"));
    EXPECT_EQ(enabledItems(), QStringLiteral("UCA"));
    choose(actions().undo);
    EXPECT_EQ(grid.currentText(), QStringLiteral("0"));
    EXPECT_EQ(sandData().Cell(0, 0).GetFloat(), 110);
    choose(actions().undo);
    EXPECT_EQ(sandData().Cell(0, 0).GetFloat(), 0);
    // The user goes on typing in the table.
    EXPECT_TRUE(QApplication::focusWidget() == &grid ||
                grid.isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(enabledItems(), QStringLiteral("RTCA"));
    choose(actions().redo);
    EXPECT_EQ(sandData().Cell(0, 0).GetFloat(), 110);

    // Select All and Copy give the whole table as tab-separated rows; from a
    // button of the window they act on its grid all the same.
    sand.BtnAdd().setFocus();
    choose(actions().selectAll);
    choose(actions().copy);
    const QStringList rows = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), sandData().RowCount());
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("110\t"))) << rows[0].toStdString();

    // Paste stores a block from the current cell on.
    QApplication::clipboard()->setText(QStringLiteral("120\t33\n"));
    EXPECT_TRUE(enabledItems().contains(u'P'));
    choose(actions().paste);
    EXPECT_EQ(sandData().Cell(0, 0).GetFloat(), 120);
    EXPECT_EQ(sandData().Cell(1, 0).GetFloat(), 33);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(EditMenuTest, CutCopyPasteUndoAndSelectAllActOnTheField) {
    form->Children().show(veska::ChildWindow::WaterTable);
    auto* field = form->findChild<veska::TDataEdit*>(QStringLiteral("DataEdit1"));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->setText(QStringLiteral("12.5"));
    field->deselect();
    QApplication::clipboard()->clear();
    EXPECT_EQ(enabledItems(), QStringLiteral("A"));

    choose(actions().selectAll);
    EXPECT_EQ(field->selectedText(), QStringLiteral("12.5"));
    EXPECT_EQ(enabledItems(), QStringLiteral("TCA"));
    choose(actions().cut);
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.5"));
    EXPECT_EQ(enabledItems(), QStringLiteral("UP"));
    choose(actions().undo);
    EXPECT_EQ(field->text(), QStringLiteral("12.5"));
    choose(actions().redo);
    EXPECT_EQ(field->text(), QString());
    choose(actions().paste);
    choose(actions().paste);
    EXPECT_EQ(field->text(), QStringLiteral("12.512.5"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace

} // namespace main_form_fixture
