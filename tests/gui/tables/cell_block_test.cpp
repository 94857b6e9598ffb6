#include "tables/cell_block.h"

#include <gtest/gtest.h>

// Blocks of cells as spreadsheets put them on the clipboard.
namespace {

using namespace veska::tables;

TEST(CellBlockTest, RowsAreLinesAndCellsAreTabSeparated) {
    const QList<QStringList> rows{{"120", "32", "10"}, {"125", "33", "12"}};
    EXPECT_EQ(parseCellBlock(QStringLiteral("120\t32\t10\r\n125\t33\t12\r\n")), rows);
    EXPECT_EQ(parseCellBlock(QStringLiteral("120\t32\t10\n125\t33\t12")), rows);
    EXPECT_EQ(parseCellBlock(formatCellBlock(rows)), rows);
    EXPECT_EQ(formatCellBlock(rows), QStringLiteral("120\t32\t10\n125\t33\t12\n"));
    // An empty line inside the block is a row with one empty cell.
    EXPECT_EQ(parseCellBlock(QStringLiteral("1\r\rx\t\n")),
              (QList<QStringList>{{"1"}, {""}, {"x", ""}}));
    EXPECT_TRUE(parseCellBlock(QString()).isEmpty());

    EXPECT_FALSE(holdsCellBlock(QStringLiteral("12.5")));
    EXPECT_FALSE(holdsCellBlock(QStringLiteral("12.5\r\n")));
    EXPECT_TRUE(holdsCellBlock(QStringLiteral("1\t2")));
    EXPECT_TRUE(holdsCellBlock(QStringLiteral("1\n2\n")));
}

} // namespace
