/*
 * Maps a block of pasted cells onto a grid and reads a rectangle back out of it, both over the
 * grid's typed columns only. Untyped columns are therefore skipped in either direction, and a
 * copied block pastes back into the same cells.
 */
#include "tables/cell_paste.h"

#include <algorithm>

namespace veska::tables {

// Picks the top-left cell, ordered by row then column, among the current cell and every valid
// selected one. An invalid current cell gives an invalid spot.
CellSpot pasteStart(CellSpot current, const QList<CellSpot>& selected) {
    if (!current.valid())
        return {};
    CellSpot start = current;
    for (const CellSpot& cell : selected)
        if (cell.valid() &&
            (cell.row < start.row || (cell.row == start.row && cell.column < start.column)))
            start = cell;
    return start;
}

PastePlan planPaste(const GridCells& grid, const QList<QStringList>& block, CellSpot start,
                    int maxRows) {
    PastePlan plan;
    if (block.isEmpty() || !start.valid())
        return plan;
    QList<int> columns;
    // Target columns are the typed columns from the start onward, so block column c lands on
    // columns[c].
    for (int c = start.column; c < grid.columns(); ++c)
        if (grid.isTyped(c))
            columns << c;
    qsizetype width = 0;
    for (const QStringList& row : block)
        width = std::max(width, row.size());
    if (width > columns.size()) {
        plan.refusal = QStringLiteral("The cells to paste span %1 columns; from this cell on the "
                                      "table takes %2.")
                           .arg(width)
                           .arg(columns.size());
        return plan;
    }
    // A start at row 8 with a 5-row block and maxRows 10 needs 13 rows and is refused as spanning
    // 5 rows where the table holds 2. A maxRows of 0 or less sets no limit.
    plan.rowsNeeded = start.row + static_cast<int>(block.size());
    if (maxRows > 0 && plan.rowsNeeded > maxRows) {
        plan.refusal = QStringLiteral("The cells to paste span %1 rows; from this row on the "
                                      "table holds %2.")
                           .arg(block.size())
                           .arg(maxRows - start.row);
        return plan;
    }
    for (qsizetype r = 0; r < block.size(); ++r)
        for (qsizetype c = 0; c < block[r].size(); ++c)
            plan.cells.push_back({{start.row + static_cast<int>(r), columns[c]}, block[r][c]});
    plan.first = start;
    plan.last = {plan.rowsNeeded - 1, columns[width - 1]};
    return plan;
}

QList<QStringList> copiedBlock(const GridCells& grid, const QList<CellSpot>& selected,
                               CellSpot current,
                               const std::function<QString(CellSpot cell)>& text) {
    QList<CellSpot> cells = selected;
    if (cells.isEmpty() && current.valid())
        cells.append(current);
    if (cells.isEmpty())
        return {};
    // Takes the bounding rectangle of the cells, so unselected cells inside it are copied too.
    int top = cells.front().row;
    int bottom = top;
    int left = cells.front().column;
    int right = left;
    for (const CellSpot& cell : cells) {
        top = std::min(top, cell.row);
        bottom = std::max(bottom, cell.row);
        left = std::min(left, cell.column);
        right = std::max(right, cell.column);
    }
    QList<QStringList> rows;
    for (int r = top; r <= bottom; ++r) {
        QStringList row;
        for (int c = left; c <= right; ++c)
            if (grid.isTyped(c))
                row << text({r, c});
        rows << row;
    }
    return rows;
}

} // namespace veska::tables
