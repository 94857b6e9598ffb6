/*
 * Shared support for the project tests. ProjectTest builds a table registry, the program tables on
 * it and a TProgramData on those tables, plus a temporary folder for saved files. The helpers
 * capture EInOutError messages and read and write raw bytes. fillEverySoilType fills one layer of
 * each soil type with values whose digits show where each value lands in the written file, and
 * everySoilTypeFile is the text expected from that filling.
 */
#pragma once

#include "project/in_out_error.h"
#include "project/program_data.h"
#include "project/row_layouts.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's tables with a project on them, and a folder for its files.
namespace project_fixture {

namespace lc = veska::tables::layer_column;
using veska::project::TProgramData;
using veska::tables::TGridTable;

// The message of the EInOutError raised by `action`.
template <class Action> QString failure(Action action) {
    // Only EInOutError is caught; any other exception escapes to the test.
    try {
        action();
    } catch (const veska::project::EInOutError& error) {
        return error.message();
    }
    // When nothing was raised, this placeholder makes a comparison with an expected message fail
    // with readable output.
    return QStringLiteral("(no failure)");
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives "(missing)" rather than empty bytes, so it cannot match
    // an empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT in a void helper ends only this helper on failure; the calling test goes on unless
    // it checks for fatal failures.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whether column `column` of the property table of `type` holds integers.
inline bool isIntegerColumn(int type, int column) {
    // The first Property field for the column decides; a column absent from the layout counts as
    // not holding integers.
    for (const veska::project::RowField& field : veska::project::rowLayout(type))
        if (field.source == veska::project::RowSource::Property && field.column == column)
            return field.integer;
    return false;
}

class ProjectTest : public ::testing::Test {
  protected:
    TGridTable& D() const { return tables.D(); }
    // The property table nested in `layer`.
    TGridTable& layerData(int layer) const {
        // The layer's cell holds the nested property table; EXPECT_NE reports a missing one.
        TGridTable* table = D().Cell(lc::layerData, layer).GetTable();
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // Paths lie inside the temporary folder, which is removed along with the fixture.
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // One layer of every soil type, layer k of type k + 1, bottom at
    // 5 (k + 1). Property column c of row r holds 100 type + 10 c + r; the
    // layer limits are 1000 + k and 2000 + k, the LRFD factors 0.55 and 0.65.
    void fillEverySoilType() {
        // Nine rows, one for each soil type from 1 to 9.
        D().SetRowCount(9);
        for (int layer = 0; layer < 9; ++layer) {
            const int type = layer + 1;
            D().Cell(lc::soilType, layer).SetInt(type);
            // Worked: layer 1 has type 2, bottom 10 and limits 1001 and 2001, written as "2 10"
            // followed by its property rows.
            D().Cell(lc::depth, layer).SetFloat(5 * type);
            D().Cell(lc::maxSideFriction, layer).SetFloat(1000 + layer);
            D().Cell(lc::maxEndBearing, layer).SetFloat(2000 + layer);
            D().Cell(lc::lrfdSide, layer).SetFloat(0.55L);
            D().Cell(lc::lrfdEndBearing, layer).SetFloat(0.65L);
            TGridTable& properties = layerData(layer);
            // Only the first two rows are filled, and the integer flag from the layout picks
            // SetInt or SetFloat so each cell gets the kind of value it holds.
            for (int column = 0; column < properties.ColumnCount(); ++column)
                for (int row = 0; row < 2; ++row) {
                    // Worked: type 4, column 1, row 0 gives 410, the second value of the first
                    // type-4 row in everySoilTypeFile.
                    const int value = 100 * type + 10 * column + row;
                    if (isIntegerColumn(type, column))
                        properties.Cell(column, row).SetInt(value);
                    else
                        properties.Cell(column, row).SetFloat(value);
                }
        }
    }

    // Members are built in declaration order: the registry before the tables that take it, and the
    // tables before the project that takes them.
    veska::tables::TableRegistry registry;
    veska::tables::ProgramTables tables{registry};
    TProgramData data{tables};
    QTemporaryDir dir;
};

// The file of a project made by fillEverySoilType with design method LRFD,
// a design load of 1500 and the other values of a new project.
inline const QByteArray everySoilTypeFile = "New Pile\n"
                                            "1 \n"
                                            "1 1 1 1 1 1 \n"
                                            "0 0 0 0 0 0 0 \n"
                                            "9 0 1500 2.5 3 \n"
                                            "1 5 \n"
                                            "0.0 100 110 0.0 120 1000 2000 0.55 0.65 \n"
                                            "0.0 101 111 0.0 121 1000 2000 0.55 0.65 \n"
                                            "1 \n"
                                            "130 131 \n"
                                            "2 10 \n"
                                            "240 200 0.0 210 220 1001 2001 0.55 0.65 \n"
                                            "241 201 0.0 211 221 1001 2001 0.55 0.65 \n"
                                            "230 231 \n"
                                            "3 15 \n"
                                            "340 300 0.0 310 320 1002 2002 0.55 0.65 \n"
                                            "341 301 0.0 311 321 1002 2002 0.55 0.65 \n"
                                            "330 331 \n"
                                            "4 20 \n"
                                            "400 410 420 430 440 1003 450 460 2003 0.55 0.65 \n"
                                            "401 411 421 431 441 1003 451 461 2003 0.55 0.65 \n"
                                            "5 25 \n"
                                            "500 510 520 530 540 1004 2004 0.55 0.65 \n"
                                            "501 511 521 531 541 1004 2004 0.55 0.65 \n"
                                            "6 30 \n"
                                            "600 610 620 630 640 1005 650 660 2005 0.55 0.65 \n"
                                            "601 611 621 631 641 1005 651 661 2005 0.55 0.65 \n"
                                            "7 35 \n"
                                            "700 710 720 730 740 1006 750 760 2006 0.55 0.65 \n"
                                            "701 711 721 731 741 1006 751 761 2006 0.55 0.65 \n"
                                            "8 40 \n"
                                            "800 810 820 1007 2007 0.55 0.65 \n"
                                            "801 811 821 1007 2007 0.55 0.65 \n"
                                            "9 45 \n"
                                            "900 910 920 1008 2008 0.55 0.65 \n"
                                            "901 911 921 1008 2008 0.55 0.65 \n";

} // namespace project_fixture
