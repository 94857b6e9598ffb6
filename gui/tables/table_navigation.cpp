/*
 * Computes where keys move the current cell, using only the grid's row count and the typing flag
 * of each column. Each function answers an invalid spot rather than leave the grid.
 */
#include "tables/table_navigation.h"

#include <algorithm>

namespace veska::tables {

CellSpot enterTarget(const GridCells& grid, CellSpot current) {
    if (!grid.contains(current))
        return {};
    if (current.row < grid.rows - 1)
        return {current.row + 1, current.column};
    // From the last row of column 2 of 4 columns, the steps try columns 3, 0, 1 and then 2; the
    // current column comes last.
    for (int step = 1; step <= grid.columns(); ++step) {
        const int column = (current.column + step) % grid.columns();
        if (grid.isTyped(column))
            return {0, column};
    }
    return {};
}

CellSpot tabTarget(const GridCells& grid, CellSpot current, bool forward) {
    if (!grid.contains(current))
        return {};
    // Cells are numbered row by row: in 3 columns, cell (1,2) is 5, so Tab goes to 6, which is
    // cell (2,0).
    const int at = current.row * grid.columns() + current.column + (forward ? 1 : -1);
    if (at < 0 || at >= grid.rows * grid.columns())
        return {};
    return {at / grid.columns(), at % grid.columns()};
}

CellSpot tabEntry(const GridCells& grid, bool forward) {
    if (grid.rows == 0 || grid.columns() == 0)
        return {};
    return forward ? CellSpot{0, 0} : CellSpot{grid.rows - 1, grid.columns() - 1};
}

CellSpot keptCurrentCell(const GridCells& grid, CellSpot wanted) {
    if (grid.rows == 0 || grid.columns() == 0)
        return {};
    const int row = std::clamp(wanted.row, 0, grid.rows - 1);
    int column = std::clamp(wanted.column, 0, grid.columns() - 1);
    for (int step = 0; step < grid.columns() && !grid.isTyped(column); ++step)
        column = (column + 1) % grid.columns();
    return {row, column};
}

} // namespace veska::tables
