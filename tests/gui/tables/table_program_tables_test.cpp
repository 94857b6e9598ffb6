/*
 * Builds every program table from a fresh TableRegistry through ProgramTables and compares it with
 * its fixed design. The first test walks all() in order, the layer table D first, checking each
 * table's name, identifier, caption, row limits, top-left text, button flag and column count. The
 * second test checks chosen columns of some tables: caption lines, list items, unit codes,
 * defaults and integer limits. Each column is reached by casting it to its concrete column type.
 */
#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/int_column.h"
#include "tables/program_tables.h"
#include "tables/table_column.h"
#include "tables/table_registry.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace veska::tables;

// One expected table, listed in the order all() returns; hardwired is what HardwiredButton() must
// return, and columns is what ColumnCount() must return.
struct TableProperties {
    const char* name;
    int identifier;
    const char* caption;
    int minRows;
    int maxRows;
    const char* topLeft;
    bool hardwired;
    int columns;
};

TEST(ProgramTablesTest, TablesCarryTheirDesignProperties) {
    // The top-left text shared by the seven tables from sand to the new strong rock.
    const char* location = "Location, 1=Top, 2=Bottom";
    const std::vector<TableProperties> expected{
        {"D", 10, "Soil Layer Data", 1, 20, "Layer", false, 7},
        {"tblDataSand", 1, "Sand Layer Data", 2, 2, location, true, 5},
        {"tblDataClay", 2, "Clay Layer Data", 2, 2, location, true, 5},
        {"tblDataShale", 3, "Shale Layer Data", 2, 2, location, true, 5},
        {"tblDataStrongRock", 4, "Strong Rock Layer Data", 2, 2, location, true, 7},
        {"tblDataGravel", 5, "Decomposed Geo. Layer Data", 2, 2, location, true, 5},
        {"tblDataWeakRock", 6, "Weak Rock Layer Data", 2, 2, location, true, 7},
        {"tblNewStrongRock", 7, "Strong Rock Layer Data", 2, 2, location, true, 7},
        {"tblDataGravellysand", 31, "Gravelly Sand Layer Data", 2, 2, "", false, 3},
        {"tblRollinsGravel", 32, "Gravel Layer Data", 2, 2, "", false, 3},
    };
    // The registry is declared first, so it is destroyed after the tables built from it.
    TableRegistry registry;
    ProgramTables tables(registry);
    const std::vector<TGridTable*> all = tables.all();
    // ASSERT ends the test on a size mismatch, because the loop below pairs expected and all() by
    // position.
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TGridTable& table = *all[i];
        const TableProperties& want = expected[i];
        // Tags every failure in this pass with the table's name.
        SCOPED_TRACE(want.name);
        EXPECT_EQ(table.objectName(), want.name);
        EXPECT_EQ(table.Identifier(), want.identifier);
        EXPECT_EQ(table.Caption(), want.caption);
        EXPECT_EQ(table.MinRows(), want.minRows);
        EXPECT_EQ(table.MaxRows(), want.maxRows);
        EXPECT_EQ(table.TopLeft(), want.topLeft);
        EXPECT_EQ(table.HardwiredButton(), want.hardwired);
        EXPECT_EQ(table.RowGroup(), 1);
        EXPECT_EQ(table.ColumnCount(), want.columns);
        // A freshly built table holds no rows, even though MinRows is 1 or 2.
        EXPECT_EQ(table.RowCount(), 0);
        EXPECT_TRUE(table.Comments().isEmpty());
        for (int c = 0; c < table.ColumnCount(); ++c) {
            EXPECT_TRUE(table.Column(c).Visible());
            EXPECT_FALSE(table.Column(c).Grouped());
        }
        // From index 1 on, propertyTable() gives back the table at the same position in all().
        // Entries 8 and 9 carry identifiers 31 and 32, so the lookup goes by position, not by
        // identifier.
        if (i > 0) {
            EXPECT_EQ(tables.propertyTable(static_cast<int>(i)), &table);
        }
    }
    // Index 0, the layer table's place, and 10, one past the last entry, find no table.
    EXPECT_EQ(tables.propertyTable(0), nullptr);
    EXPECT_EQ(tables.propertyTable(10), nullptr);
}

// A run of n spaces, for captions padded to a fixed width.
QString spaces(int n) {
    return QString(n, QLatin1Char(' '));
}

TEST(ProgramTablesTest, ColumnsKeepTheirExactCaptionsUnitsAndRanges) {
    TableRegistry registry;
    ProgramTables tables(registry);
    TGridTable& D = tables.D();

    // Captions are compared with their padding, so trimmed caption text fails here.
    EXPECT_EQ(D.Column(0).Captions(), QStringList{spaces(20) + "Soil Type" + spaces(22)});
    // A dynamic_cast to a reference throws std::bad_cast if column 0 is not an enum column, which
    // fails the test.
    auto& kinds = dynamic_cast<TEnumColumn&>(D.Column(0));
    EXPECT_EQ(kinds.Items()[2], "shale (Reese &Aurora)");
    EXPECT_EQ(kinds.Items()[3], "strong rock (FHWA - use either side friction or end bearing)");
    EXPECT_EQ(D.Column(2).Captions(), (QStringList{spaces(19) + "Layer  Data", spaces(15)}));
    // units[i], defaults[i] and reals[i] describe the same column of D. For example, i = 1 is
    // column 3 with unit F/L2^2 and default 0, and i = 3 is column 5 with no unit and default 1.
    const std::vector<QString> units{"L2", "F/L2^2", "F/L2^2", "", ""};
    const std::vector<long double> defaults{0, 0, 0, 1, 1};
    const int reals[] = {1, 3, 4, 5, 6};
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto& real = dynamic_cast<TFloatColumn&>(D.Column(reals[i]));
        // Streaming the column number names the failing column.
        EXPECT_EQ(real.UnitCode(), units[i]) << reals[i];
        EXPECT_EQ(real.Default(), defaults[i]) << reals[i];
        EXPECT_FALSE(real.TopDepthLink());
    }

    // The two strong-rock tables differ in two caption lines only.
    EXPECT_EQ(tables.tblDataStrongRock().Column(3).Captions()[0], "Discontinuity");
    EXPECT_EQ(tables.tblNewStrongRock().Column(3).Captions()[0], "Discontinuity");
    EXPECT_EQ(tables.tblDataStrongRock().Column(6).Captions(), (QStringList{"  ", "RQD, %"}));
    EXPECT_EQ(tables.tblNewStrongRock().Column(6).Captions(), (QStringList{"", "RQD,%"}));
    EXPECT_EQ(dynamic_cast<TFloatColumn&>(tables.tblNewStrongRock().Column(5)).UnitCode(), "F/L^2");

    // The sand blow-count column takes integers up to 100.
    auto& sandBlows = dynamic_cast<TIntColumn&>(tables.tblDataSand().Column(2));
    EXPECT_EQ(sandBlows.Captions(), (QStringList{"Blow Counts", "-Optional-"}));
    EXPECT_EQ(sandBlows.Maximum(), 100);
    EXPECT_EQ(tables.tblDataSand().Column(3).Captions(), (QStringList{"  ", "Ko  "}));
    auto& gravelBlows = dynamic_cast<TIntColumn&>(tables.tblRollinsGravel().Column(1));
    EXPECT_EQ(gravelBlows.Captions(), QStringList{"Blow Counts"});
    // The gravel blow counts set no limit tighter than the full qint32 range.
    EXPECT_EQ(gravelBlows.Minimum(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(gravelBlows.Maximum(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(tables.tblDataGravellysand().Column(0).Captions(),
              (QStringList{"Total Unit Weight", ""}));

    auto& condition = dynamic_cast<TEnumColumn&>(tables.tblDataWeakRock().Column(1));
    // The list is checked by its count, then by its last entry, index 3.
    EXPECT_EQ(condition.Items().size(), 4);
    EXPECT_EQ(condition.Items()[3], "Smooth Surface w/open joints");
    EXPECT_EQ(dynamic_cast<TFloatColumn&>(tables.tblDataWeakRock().Column(2)).UnitCode(), "L");
    EXPECT_EQ(tables.tblDataGravel().Column(0).Captions()[0], "Total Unit Weight,");
}

} // namespace
