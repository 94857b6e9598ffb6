#include "tables/table_errors.h"
#include "tables/table_window_sizing.h"

#include <gtest/gtest.h>

// The whole-row and whole-column size a dragged table window takes.
namespace {

using namespace veska::tables;

// Four data columns of 100 behind a row-label column of 40, ten rows of 20
// under two header rows: 460 x 310 with every cell in view.
WindowMeasures measures() {
    WindowMeasures m;
    m.frameWidth = 10;
    m.frameHeight = 30;
    m.margin = 4;
    m.gridChromeWidth = 2;
    m.gridChromeHeight = 2;
    m.verticalBarWidth = 15;
    m.horizontalBarHeight = 15;
    m.buttonSpan = 250;
    m.belowGridHeight = 30;
    m.columnWidths = {40, 100, 100, 100, 100};
    m.rowHeight = 20;
    m.headerRows = 2;
    m.rowCount = 10;
    return m;
}

constexpr GridView everything{0, 4, 0, 10};
constexpr DraggedEdges right{false, false, true, false};
constexpr DraggedEdges left{true, false, false, false};
constexpr DraggedEdges bottom{false, false, false, true};
constexpr DraggedEdges top{false, true, false, false};

struct Drag {
    const char* what;
    GridView current;
    QSize proposed;
    DraggedEdges edges;
    GridView chosen;
    QSize size;
};

TEST(TableWindowSizingTest, TheCandidateThatExceedsTheDraggedRectangleLeastWins) {
    const Drag drags[] = {
        {"wider than all columns: all of them, no wider",
         everything,
         {700, 310},
         right,
         everything,
         {460, 310}},
        // Without bars 100 too wide; with a horizontal bar 15 too high; with
        // both bars as high, and the earlier candidate wins the tie.
        {"narrower: the columns that fit and a bar below",
         everything,
         {360, 310},
         right,
         {0, 3, 0, 10},
         {360, 325}},
        {"a little narrower: back to all columns",
         everything,
         {455, 310},
         right,
         everything,
         {460, 310}},
        {"the left edge of a scrolled grid takes columns on the left",
         {2, 2, 0, 10},
         {360, 325},
         left,
         {1, 3, 0, 10},
         {360, 325}},
        // Too large either way: the smallest area over the proposed one wins.
        {"far too narrow: two columns, as wide as the row buttons need",
         everything,
         {100, 310},
         right,
         {0, 2, 0, 10},
         {275, 325}},
        // With a vertical bar 15 too wide on both candidates; the earlier.
        {"lower: the rows that fit and a bar beside them",
         everything,
         {460, 200},
         bottom,
         {0, 4, 0, 4},
         {475, 190}},
        {"the top edge keeps the rows in view within the table",
         {0, 4, 8, 2},
         {460, 200},
         top,
         {0, 4, 6, 4},
         {475, 190}},
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.what);
        const SizedView sized =
            chooseDraggedSize(measures(), drag.current, drag.proposed, drag.edges);
        EXPECT_EQ(sized.view, drag.chosen);
        EXPECT_EQ(sized.size, drag.size);
    }
}

TEST(TableWindowSizingTest, TheGridShowsWholeCellsAndBarsWhereSomeAreOutOfView) {
    EXPECT_EQ(gridSizeFor(measures(), everything), QSize(442, 242));
    EXPECT_EQ(gridSizeFor(measures(), {1, 2, 0, 4}), QSize(257, 137));

    WindowMeasures labelsOnly = measures();
    labelsOnly.columnWidths = {40};
    try {
        chooseDraggedSize(labelsOnly, everything, {300, 300}, right);
        FAIL() << "no failure";
    } catch (const ETableError& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("There must be at least 2 columns in grid"));
    }
}

} // namespace
