/*
 * Checks the cell-movement rules of a table window as plain functions over a GridCells. A
 * GridCells gives a row count and, for each column, whether it takes typed entries. Each test
 * walks an array of cases. A case names its start cell, its expected target and a label that is
 * streamed into any failure message. The empty CellSpot {} is the result expected where a move has
 * no target.
 */
#include "tables/table_navigation.h"

#include <gtest/gtest.h>

// Where Enter and Tab move the current cell of a table window.
namespace {

using namespace veska::tables;

// As the layer table: a list, a typed column, a button, two typed columns;
// three rows.
const GridCells layers{3, {false, true, false, true, true}};
// Two rows and no typed column, so Enter has nowhere to go.
const GridCells buttonsOnly{2, {false, false}};
// No rows at all, though both columns are typed, so there is no cell to enter or keep.
const GridCells empty{0, {true, true}};

struct Move {
    const char* what;
    const GridCells* grid;
    CellSpot from;
    CellSpot to;
};

// Row 2 is the last row of layers and column 2 holds the button, so Enter from {2, 1} skips to the
// top of column 3.
TEST(TableNavigationTest, EnterGoesDownThenToTheTopOfTheNextTypedColumn) {
    const Move moves[] = {
        {"down the column", &layers, {0, 1}, {1, 1}},
        {"over the button's column", &layers, {2, 1}, {0, 3}},
        {"from the last column round to the first typed one", &layers, {2, 4}, {0, 1}},
        {"no typed column", &buttonsOnly, {1, 0}, {}},
        {"outside the grid", &layers, {3, 1}, {}},
    };
    for (const Move& move : moves)
        EXPECT_EQ(enterTarget(*move.grid, move.from), move.to) << move.what;
}

TEST(TableNavigationTest, TabGoesAlongTheRowOverEveryCellAndOnToTheNextRow) {
    const struct {
        const char* what;
        CellSpot from;
        bool forward;
        CellSpot to;
    } moves[] = {
        {"to the button", {0, 1}, true, {0, 2}},
        {"from the button", {0, 2}, true, {0, 3}},
        {"to the list of the next row", {0, 4}, true, {1, 0}},
        {"past the last cell", {2, 4}, true, {}},
        {"back to the last cell of the row before", {1, 0}, false, {0, 4}},
        {"back onto the list", {1, 1}, false, {1, 0}},
        {"before the first cell", {0, 0}, false, {}},
        {"outside the grid", {0, 5}, true, {}},
    };
    for (const auto& move : moves)
        EXPECT_EQ(tabTarget(layers, move.from, move.forward), move.to) << move.what;

    EXPECT_EQ(tabEntry(layers, true), (CellSpot{0, 0}));
    EXPECT_EQ(tabEntry(layers, false), (CellSpot{2, 4}));
    EXPECT_FALSE(tabEntry(empty, true).valid());
}

// Row 7 lies past the three rows and comes back to row 2. Column 9 comes back to column 4, the
// last typed one.
TEST(TableNavigationTest, TheCurrentCellStaysInTheGridInATypedColumn) {
    const Move kept[] = {
        {"as it was", &layers, {1, 3}, {1, 3}},
        {"rows gone", &layers, {7, 1}, {2, 1}},
        {"off the button's column to the right", &layers, {0, 2}, {0, 3}},
        {"off the list's column", &layers, {1, 0}, {1, 1}},
        {"columns gone", &layers, {0, 9}, {0, 4}},
        {"no typed column: where it was", &buttonsOnly, {0, 1}, {0, 1}},
        {"no rows", &empty, {0, 0}, {}},
    };
    for (const Move& move : kept)
        EXPECT_EQ(keptCurrentCell(*move.grid, move.from), move.to) << move.what;
}

} // namespace
