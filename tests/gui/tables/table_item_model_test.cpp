/*
 * Tests TableItemModel, the item model of a table window, over the layer table D and a TableEdits
 * undo stack. The fixture hides the two LRFD columns, gives D two rows with depth 10 in row 0, and
 * only then attaches the model with setTable. Shape changes made directly on D reach the model
 * through sync, and value changes through dataChanged. Typed entries go in through store or
 * setData, which evaluate the text and push the change onto the undo stack; a refused entry stays
 * held in its cell until dropEntry.
 */
#include "table_fakes_test.h"

#include "tables/float_column.h"
#include "tables/program_tables.h"
#include "tables/table_edits.h"
#include "tables/table_item_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

// The cells of a table window over the layer table and its undo stack.
namespace {

using namespace veska::tables;
using namespace table_fakes;
namespace lc = layer_column;

class TableItemModelTest : public ::testing::Test {
  protected:
    TableItemModelTest() {
        installFakeWindows(registry, log);
        // As an ASD project shows it.
        D().Column(lc::lrfdSide).SetVisible(false);
        D().Column(lc::lrfdEndBearing).SetVisible(false);
        D().SetRowCount(2);
        D().Cell(lc::depth, 0).SetFloat(10);
        // setTable comes last so that the model starts from the finished shape: two rows and five
        // visible columns.
        model.setTable(&D(), &edits);
    }

    TGridTable& D() const { return tables.D(); }

    TableRegistry registry;
    WindowLog log;
    ProgramTables tables{registry};
    // edits is built from D, so it is declared after tables; model, declared last, is destroyed
    // first.
    TableEdits edits{tables.D()};
    TableItemModel model;
};

TEST_F(TableItemModelTest, TheModelKeepsTheTablesShapeThroughEveryChange) {
    // Fails the test process on any inconsistency of the model's signals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto expectShape = [&](const char* after) {
        // The shape is compared after sync, which brings the model up to date with D.
        model.sync();
        EXPECT_EQ(model.rowCount(), D().RowCount()) << after;
        EXPECT_EQ(model.columnCount(), D().VisibleColumnCount()) << after;
    };
    D().AddRowGroup();
    expectShape("a row added");
    D().InsertRowGroup(0);
    expectShape("a row inserted");
    D().DeleteRowGroup(1);
    expectShape("a row deleted");
    D().Column(lc::lrfdSide).SetVisible(true);
    D().Column(lc::lrfdEndBearing).SetVisible(true);
    expectShape("the LRFD columns shown");
    // All seven columns are visible once the two LRFD columns are shown.
    EXPECT_EQ(model.columnCount(), 7);
    D().SetRowCount(0);
    expectShape("every row gone");
    // Detaching the table leaves an empty model.
    model.setTable(nullptr, nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(TableItemModelTest, CellsShowTheTablesTextsAndListsAndButtonsTakeNoTyping) {
    EXPECT_EQ(model.data(model.index(0, lc::depth), Qt::DisplayRole).toString(), "10");
    EXPECT_EQ(model.data(model.index(1, lc::maxEndBearing), Qt::EditRole).toString(), "0");
    // Drop-down and button cells show no text of their own and are not editable by typing.
    EXPECT_EQ(model.cellText(0, lc::soilType), QString());
    EXPECT_EQ(model.cellText(0, lc::layerData), QString());
    EXPECT_TRUE(model.flags(model.index(0, lc::depth)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, lc::soilType)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.isEditable(lc::layerData));
    EXPECT_EQ(model.headerData(lc::depth, Qt::Horizontal, TableItemModel::captionLinesRole)
                  .toStringList(),
              model.captionLines(lc::depth));
    EXPECT_EQ(model.captionLines(lc::depth).value(1), "of each Layer (ft)  ");
    // Vertical headers show one-based row numbers.
    EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "2");

    // Rows in groups are labelled by their group.
    TGridTable grouped(registry);
    grouped.SetRowGroup(2);
    grouped.AddColumn(std::make_unique<TFloatColumn>(grouped));
    grouped.SetRowCount(4);
    TableEdits groupedEdits(grouped);
    TableItemModel groupedModel;
    groupedModel.setTable(&grouped, &groupedEdits);
    // With groups of two, row 3 lies in the second group.
    EXPECT_EQ(groupedModel.headerData(3, Qt::Vertical, Qt::DisplayRole).toString(), "2");
}

TEST_F(TableItemModelTest, EntriesAreStoredThroughTheUndoStackAndARefusedOneStaysHeld) {
    QSignalSpy changes(&model, &TableItemModel::dataChanged);
    // store returns no refusal on success; the text is evaluated to 12.5, the cell is signalled,
    // and one undo entry is pushed.
    EXPECT_FALSE(model.store(0, lc::depth, "12+0.5").has_value());
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last()[0].toModelIndex(), model.index(0, lc::depth));
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 12.5L);
    EXPECT_EQ(model.cellText(0, lc::depth), "12.5");
    EXPECT_EQ(edits.Stack().count(), 1);
    // The text the cell shows changes nothing.
    EXPECT_FALSE(model.store(0, lc::depth, "12.5").has_value());
    EXPECT_EQ(edits.Stack().count(), 1);
    edits.Stack().undo();
    EXPECT_EQ(model.cellText(0, lc::depth), "10");

    // A refused entry stores nothing and leaves the table unchanged.
    D().ResetChanged();
    // "abc" cannot be evaluated: the refusal carries a message and is not flagged as an error, and
    // the table and its changed flag stay untouched.
    const std::optional<Refusal> refusal = model.store(0, lc::depth, "abc");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_FALSE(D().GetChanged());
    EXPECT_TRUE(refusal->message.startsWith("Entry could not be evaluated:"));
    EXPECT_FALSE(refusal->error);
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 10);
    // The refused text is held in the cell while storedText still reads 10; dropEntry discards the
    // held text.
    EXPECT_EQ(model.cellText(0, lc::depth), "abc");
    EXPECT_EQ(model.storedText(0, lc::depth), "10");
    EXPECT_FALSE(model.setData(model.index(0, lc::depth), "abc", Qt::EditRole));
    model.dropEntry();
    EXPECT_EQ(model.cellText(0, lc::depth), "10");

    // Typing left in a cell is held, not stored; storing it takes it.
    EXPECT_TRUE(model.setData(model.index(1, lc::depth), "7", TableItemModel::entryRole));
    EXPECT_TRUE(model.holdsEntry(1, lc::depth));
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 0);
    EXPECT_TRUE(model.setData(model.index(1, lc::depth), "7", Qt::EditRole));
    EXPECT_FALSE(model.holdsEntry(1, lc::depth));
    EXPECT_EQ(D().Cell(lc::depth, 1).GetFloat(), 7);
    // The soil type column is not editable by typing, so setData refuses it.
    EXPECT_FALSE(model.setData(model.index(1, lc::soilType), "2", Qt::EditRole));
}

TEST_F(TableItemModelTest, AChangedValueOfTheTableIsSignalledAtItsVisibleCell) {
    D().Column(lc::lrfdSide).SetVisible(true);
    model.sync();
    QSignalSpy changes(&model, &TableItemModel::dataChanged);
    // A value set directly on D is signalled at its visible model column, 5 here, since
    // lrfdEndBearing stays hidden.
    D().Cell(lc::lrfdSide, 1).SetFloat(0.5);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex(), model.index(1, 5));
    // A hidden column has no cell.
    D().Cell(lc::lrfdEndBearing, 1).SetFloat(0.5);
    EXPECT_EQ(changes.size(), 1);
}

} // namespace
