#pragma once

#include "tables/table_navigation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Which cells of a table window a block of cells pastes into and which
// cells a copy takes. Blocks go to the columns that take typing only; the
// columns of lists and buttons are stepped over.
namespace veska::tables {

struct PastedCell {
    CellSpot cell;
    QString text;
};

struct PastePlan {
    // Why the block does not fit the table from its start on; empty when it
    // does.
    QString refusal;
    // The rows the table needs for the block.
    int rowsNeeded = 0;
    // Row by row, each cell in the order the user reads it.
    std::vector<PastedCell> cells;
    // The corners of the block as pasted.
    CellSpot first;
    CellSpot last;
};

// Where a paste starts: the first of the selected cells in reading order,
// or the current cell when it comes first. Invalid without a current cell.
CellSpot pasteStart(CellSpot current, const QList<CellSpot>& selected);

// The cells `block` pastes into from `start` on, in a table that holds at
// most `maxRows` rows (0: no limit).
PastePlan planPaste(const GridCells& grid, const QList<QStringList>& block, CellSpot start,
                    int maxRows);

// The block a copy takes: the rectangle around the selected cells (the
// current cell when none is selected), its columns that take typing, each
// cell as `text` gives it. Empty when there is nothing to copy.
QList<QStringList> copiedBlock(const GridCells& grid, const QList<CellSpot>& selected,
                               CellSpot current, const std::function<QString(CellSpot cell)>& text);

} // namespace veska::tables
