#pragma once

#include <QSize>
#include <vector>

// The size a table window takes while the user drags one of its edges: the
// proposed size is replaced by one that shows whole columns and whole rows.
// Four candidates are weighed (without scroll bars, with a vertical bar only,
// with a horizontal bar only, with both); the one that exceeds the proposed
// size least wins, the earlier one on a tie.
namespace veska::tables {

// The measures of the window as laid out, in pixels.
struct WindowMeasures {
    // Outer size minus client size.
    int frameWidth = 0;
    int frameHeight = 0;
    // The margin around and between the window's parts.
    int margin = 0;
    // The grid's own border on both sides together.
    int gridChromeWidth = 0;
    int gridChromeHeight = 0;
    int verticalBarWidth = 0;
    int horizontalBarHeight = 0;
    // From the left edge of the first row button to the right edge of the last.
    int buttonSpan = 0;
    // What stands below the grid: row buttons, comments and picture, each
    // with its margin, as far as they are shown.
    int belowGridHeight = 0;
    // Widths of the grid columns, the row-label column first.
    std::vector<int> columnWidths;
    int rowHeight = 0;
    int headerRows = 0;
    int rowCount = 0;
};

// Which part of the table the grid shows: data columns and rows counted
// from 0.
struct GridView {
    int firstColumn = 0;
    int displayedColumns = 0;
    int firstRow = 0;
    int visibleRows = 0;

    bool operator==(const GridView&) const = default;
};

struct SizedView {
    GridView view;
    QSize size; // outer size of the window
};

// Which edges the user drags.
struct DraggedEdges {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

// The candidate that replaces the proposed outer size. Fails with "There
// must be at least 2 columns in grid" for a grid without data columns.
SizedView chooseDraggedSize(const WindowMeasures& measures, const GridView& current, QSize proposed,
                            DraggedEdges edges);

// The size of the grid showing `view`: whole columns and rows, with a
// scroll bar where not all of them are shown.
QSize gridSizeFor(const WindowMeasures& measures, const GridView& view);

} // namespace veska::tables
