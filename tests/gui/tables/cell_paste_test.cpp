/*
 * Checks the planning behind pasting and copying on a grid whose columns are flagged typed or not:
 * where a paste starts, how planPaste spreads a block over the typed columns only and reports the
 * rows to add or a refusal, and which cells copiedBlock takes. Every expectation is a position
 * worked out by hand.
 */
#include "tables/cell_paste.h"

#include <gtest/gtest.h>

// Which cells a pasted block fills and which cells a copy takes.
namespace {

using namespace veska::tables;

// As the layer table: a list, a typed column, a button, two typed columns.
const GridCells layers{3, {false, true, false, true, true}};

QList<CellSpot> spots(const PastePlan& plan) {
    QList<CellSpot> cells;
    for (const PastedCell& pasted : plan.cells)
        cells << pasted.cell;
    return cells;
}

TEST(CellPasteTest, APasteStartsAtTheFirstSelectedCellInReadingOrder) {
    EXPECT_EQ(pasteStart({1, 3}, {}), (CellSpot{1, 3}));
    // Reading order is row first: row 1 column 1 precedes row 1 column 3 and row 2 column 1, and
    // row 0 column 4 precedes row 1 column 1.
    EXPECT_EQ(pasteStart({1, 3}, {{1, 3}, {2, 1}, {1, 1}}), (CellSpot{1, 1}));
    EXPECT_EQ(pasteStart({1, 3}, {{0, 4}, {1, 1}}), (CellSpot{0, 4}));
    EXPECT_FALSE(pasteStart({}, {{0, 1}}).valid());
}

TEST(CellPasteTest, ABlockFillsTheTypedColumnsAndAddsTheRowsItNeeds) {
    // From row 2, column 1 the typed columns are 1, 3 and 4; the short second row fills only
    // column 1 of row 3, so four rows are needed, and last is the block's far corner, row 3 column
    // 4.
    const PastePlan plan = planPaste(layers, {{"10", "100", "200"}, {"20"}}, {2, 1}, 0);
    EXPECT_TRUE(plan.refusal.isEmpty());
    EXPECT_EQ(plan.rowsNeeded, 4);
    EXPECT_EQ(spots(plan), (QList<CellSpot>{{2, 1}, {2, 3}, {2, 4}, {3, 1}}));
    EXPECT_EQ(plan.cells[2].text, QStringLiteral("200"));
    EXPECT_EQ(plan.first, (CellSpot{2, 1}));
    EXPECT_EQ(plan.last, (CellSpot{3, 4}));
}

TEST(CellPasteTest, ABlockTheTableCannotHoldIsRefusedWhole) {
    const struct {
        const char* what;
        QList<QStringList> block;
        CellSpot start;
        int maxRows;
        QString refusal;
    } cases[] = {
        {"too wide from the start",
         {{"1", "2", "3"}},
         {0, 3},
         0,
         "The cells to paste span 3 columns; from this cell on the table takes 2."},
        {"one long row makes it wide",
         {{"1"}, {"1", "2", "3", "4"}},
         {0, 0},
         0,
         "The cells to paste span 4 columns; from this cell on the table takes 3."},
        {"more rows than the table holds",
         {{"1"}, {"2"}},
         {2, 1},
         3,
         "The cells to paste span 2 rows; from this row on the table holds 1."},
    };
    for (const auto& c : cases) {
        // Typed columns from column 3 are 3 and 4, and from column 0 they are 1, 3 and 4; maxRows
        // 3 from row 2 leaves one row.
        const PastePlan plan = planPaste(layers, c.block, c.start, c.maxRows);
        EXPECT_EQ(plan.refusal, c.refusal) << c.what;
        EXPECT_TRUE(plan.cells.empty()) << c.what;
    }
    EXPECT_TRUE(planPaste(layers, {{"1"}, {"2"}}, {1, 1}, 3).refusal.isEmpty());
}

TEST(CellPasteTest, ACopyTakesTheTypedCellsOfTheRectangleAroundTheSelection) {
    const auto text = [](CellSpot cell) {
        return QStringLiteral("%1:%2").arg(cell.row).arg(cell.column);
    };
    // The selection spans rows 0 to 1 and columns 0 to 3, and only the typed columns 1 and 3 of
    // that rectangle are taken.
    EXPECT_EQ(copiedBlock(layers, {{1, 3}, {0, 0}}, {0, 0}, text),
              (QList<QStringList>{{"0:1", "0:3"}, {"1:1", "1:3"}}));
    EXPECT_EQ(copiedBlock(layers, {}, {2, 4}, text), (QList<QStringList>{{"2:4"}}));
    EXPECT_TRUE(copiedBlock(layers, {}, {}, text).isEmpty());
}

} // namespace
