/*
 * Works out the outer size and the visible part of a table window from pixel measures alone, with
 * no widgets involved. chooseDraggedSize tries four scroll-bar combinations. For each one,
 * candidateWidth fills in the column fields of a GridView and candidateHeight fills in the row
 * fields of the same view. excessOver then scores the result, and the lowest score wins.
 * gridSizeFor gives the grid's own size for a chosen view, without the frame or margins.
 */
#include "tables/table_window_sizing.h"

#include "tables/table_errors.h"

#include <algorithm>
#include <array>
#include <limits>

namespace veska::tables {

namespace {

// excess is the area by which the candidate overshoots the proposed size; 0 means it fits in both
// directions.
struct Candidate {
    SizedView sized;
    long long excess = 0;
};

// columnWidths starts with the row-label column, so the data columns number one fewer;
// chooseDraggedSize makes sure at least one exists.
int dataColumnCount(const WindowMeasures& m) {
    return static_cast<int>(m.columnWidths.size()) - 1;
}

int dataColumnWidth(const WindowMeasures& m, int column) {
    return m.columnWidths[static_cast<std::size_t>(column) + 1];
}

// The window never gets narrower than this, so the row buttons always fit.
int leastWidth(const WindowMeasures& m) {
    return m.frameWidth + 2 * m.margin + m.buttonSpan;
}

// The width of a candidate and the columns it shows.
int candidateWidth(const WindowMeasures& m, const GridView& current, int proposedWidth,
                   bool verticalBar, bool horizontalBar, DraggedEdges edges, GridView& view) {
    const int least = leastWidth(m);
    int width = m.frameWidth + 2 * m.margin + m.gridChromeWidth + m.columnWidths.front() +
                (verticalBar ? m.verticalBarWidth : 0);
    const int columns = dataColumnCount(m);
    if (!horizontalBar) {
        for (int c = 0; c < columns; ++c)
            width += dataColumnWidth(m, c);
        view.firstColumn = 0;
        view.displayedColumns = columns;
        return std::max(width, least);
    }
    // columns is at least 1 here, because chooseDraggedSize threw otherwise, so the clamp range is
    // valid.
    const int first = std::clamp(current.firstColumn, 0, columns - 1);
    if (!edges.left && !edges.right) {
        // Without a horizontal drag, the current columns are kept, and at least one is shown even
        // if the current view shows none.
        const int last = std::min(columns, first + std::max(current.displayedColumns, 1));
        for (int c = first; c < last; ++c)
            width += dataColumnWidth(m, c);
        view.firstColumn = first;
        view.displayedColumns = last - first;
        return std::max(width, least);
    }
    width += dataColumnWidth(m, first);
    view.firstColumn = first;
    view.displayedColumns = 1;
    // A column is added while it fits the proposed width, or regardless while the window is still
    // narrower than the buttons. Example: base 100, widths 80/80/80, proposed 300, least 150,
    // first 0: 180, then 260 fits, then 340 does not, so two columns and width 260.
    const auto takes = [&](int column) {
        return width < least || width + dataColumnWidth(m, column) <= proposedWidth;
    };
    for (int c = first + 1; c < columns && takes(c); ++c) {
        width += dataColumnWidth(m, c);
        ++view.displayedColumns;
    }
    // Growing leftwards moves firstColumn back, so the shown columns stay contiguous.
    for (int c = first - 1; c >= 0 && takes(c); --c) {
        width += dataColumnWidth(m, c);
        view.firstColumn = c;
        ++view.displayedColumns;
    }
    return std::max(width, least);
}

// The height of a candidate and the rows it shows.
int candidateHeight(const WindowMeasures& m, const GridView& current, int proposedHeight,
                    bool verticalBar, bool horizontalBar, DraggedEdges edges, GridView& view) {
    int height = m.frameHeight + 2 * m.margin + m.gridChromeHeight + m.belowGridHeight +
                 (horizontalBar ? m.horizontalBarHeight : 0);
    if (!verticalBar) {
        view.firstRow = 0;
        view.visibleRows = m.rowCount;
        return height + m.rowHeight * (m.headerRows + m.rowCount);
    }
    // Without a vertical drag, the current rows are kept, capped at the row count.
    if (!edges.top && !edges.bottom) {
        view.firstRow = current.firstRow;
        view.visibleRows = std::min(current.visibleRows, m.rowCount);
        return height + m.rowHeight * (m.headerRows + view.visibleRows);
    }
    // At least one row; more while they fit in the proposed height.
    height += m.rowHeight * (m.headerRows + 1);
    int rows = 1;
    // Example: rowHeight 20, one header row, base 100, proposed 190: 140 with one row, then 160
    // and 180 fit, 200 does not, so three rows at height 180.
    while (rows < m.rowCount && height + m.rowHeight <= proposedHeight) {
        height += m.rowHeight;
        ++rows;
    }
    view.visibleRows = std::min(rows, m.rowCount);
    // firstRow is pulled back so the shown rows end at or before the last row; with no rows at
    // all, both visibleRows and firstRow become 0.
    view.firstRow = std::max(0, std::min(current.firstRow, m.rowCount - view.visibleRows));
    return height;
}

// The area outside the proposed size. If only one side overshoots, it is that overhang times the
// other proposed side. Example: 500x300 against 400x300 gives 100*300 = 30000. Products are taken
// in long long so large sizes do not overflow int.
long long excessOver(QSize candidate, QSize proposed) {
    const long long w = candidate.width();
    const long long h = candidate.height();
    const long long pw = proposed.width();
    const long long ph = proposed.height();
    const bool tooWide = w > pw;
    const bool tooHigh = h > ph;
    if (tooWide && tooHigh)
        return w * h - pw * ph;
    if (tooWide)
        return (w - pw) * ph;
    if (tooHigh)
        return (h - ph) * pw;
    return 0;
}

} // namespace

SizedView chooseDraggedSize(const WindowMeasures& measures, const GridView& current, QSize proposed,
                            DraggedEdges edges) {
    if (measures.columnWidths.size() < 2)
        throw ETableError(QStringLiteral("There must be at least 2 columns in grid"));
    // Without bars, vertical only, horizontal only, both.
    constexpr std::array<std::pair<bool, bool>, 4> bars{
        {{false, false}, {true, false}, {false, true}, {true, true}}};
    Candidate best;
    // Starting at the maximum makes the first candidate always win over the start value.
    best.excess = std::numeric_limits<long long>::max();
    for (const auto& [vertical, horizontal] : bars) {
        Candidate candidate;
        GridView& view = candidate.sized.view;
        const int width =
            candidateWidth(measures, current, proposed.width(), vertical, horizontal, edges, view);
        const int height = candidateHeight(measures, current, proposed.height(), vertical,
                                           horizontal, edges, view);
        candidate.sized.size = QSize(width, height);
        candidate.excess = excessOver(candidate.sized.size, proposed);
        // The first candidate that fits entirely (excess 0) can never be displaced.
        if (candidate.excess < best.excess)
            best = candidate;
    }
    return best.sized;
}

QSize gridSizeFor(const WindowMeasures& m, const GridView& view) {
    int width = m.gridChromeWidth + m.columnWidths.front();
    const int columns = dataColumnCount(m);
    // A negative firstColumn counts as 0, and the loop stops at the last data column even if
    // displayedColumns reaches past it.
    const int first = std::max(view.firstColumn, 0);
    for (int c = first; c < std::min(columns, first + view.displayedColumns); ++c)
        width += dataColumnWidth(m, c);
    // A bar is added on each side where not everything is shown, matching the scroll-bar policies
    // that layOut sets.
    if (view.visibleRows < m.rowCount)
        width += m.verticalBarWidth;
    int height = m.gridChromeHeight + m.rowHeight * (m.headerRows + view.visibleRows);
    if (view.displayedColumns < columns)
        height += m.horizontalBarHeight;
    return {width, height};
}

} // namespace veska::tables
