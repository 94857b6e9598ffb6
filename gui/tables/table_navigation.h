#pragma once

#include <vector>

// Where the keys move the current cell of a table window's grid. The grid's
// data cells are counted from 0; a column either takes typing or has a
// drop-down list or a button laid over each of its cells.
namespace veska::tables {

struct CellSpot {
    int row = -1;
    int column = -1;

    bool valid() const { return row >= 0 && column >= 0; }
    bool operator==(const CellSpot&) const = default;
};

// The data cells of a grid.
struct GridCells {
    int rows = 0;
    // Per column: its cells take typing (else a list or a button lies over
    // each of them).
    std::vector<bool> typed;

    int columns() const { return static_cast<int>(typed.size()); }
    bool isTyped(int column) const {
        return column >= 0 && column < columns() && typed[static_cast<std::size_t>(column)];
    }
    bool contains(CellSpot cell) const {
        return cell.valid() && cell.row < rows && cell.column < columns();
    }
};

// Enter: one row down; from the last row to the first row of the next column
// that takes typing, after the last column back to the first. Invalid when
// no column takes typing.
CellSpot enterTarget(const GridCells& grid, CellSpot current);

// Tab (forward) and Shift+Tab: the next cell along the row and on to the next
// row, as in a spreadsheet; cells under lists and buttons count, as the user
// reaches them too. Invalid past the last cell (or before the first): the
// focus leaves the grid.
CellSpot tabTarget(const GridCells& grid, CellSpot current, bool forward);

// The cell Tab enters the grid at from outside: the first cell going
// forward, the last going back.
CellSpot tabEntry(const GridCells& grid, bool forward);

// Where the current cell stands after the table changed: `wanted` brought
// into the grid, then on to the right (round to the first column) to a
// column that takes typing. Invalid for a grid without cells.
CellSpot keptCurrentCell(const GridCells& grid, CellSpot wanted);

} // namespace veska::tables
