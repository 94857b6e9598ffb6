/*
 * Checks that readProjectFile fills a fresh project on the fixture's tables from file text, keeps
 * what it read when it stops, and reports bad words by line and item. load wraps the bytes in a
 * TWordReader and returns nullopt on success or the error text otherwise. Most cases start from
 * everySoilTypeFile and vary it with withLine or olderLayout, then compare the fields and cells
 * with the values that file encodes.
 */
#include "project_fixture_test.h"

#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project/row_layouts.h"
#include "project/word_reader.h"

#include <gtest/gtest.h>

namespace {

using namespace project_fixture;
using namespace veska::project;

// The file with line `index` (0-based) replaced.
QByteArray withLine(const QByteArray& file, int index, const QByteArray& line) {
    QList<QByteArray> lines = file.split('\n');
    lines[index] = line;
    return lines.join('\n');
}

// The older layout of a current-layout file: line 3 with `lineThreeValues`
// values and every row without its two LRFD factors.
QByteArray olderLayout(const QByteArray& file, int lineThreeValues) {
    // From the sixth line on, a line of at least 8 words counts as a row. Dropping its last three
    // words removes the trailing empty word and the two factors, and one blank is added back. A
    // row of nine values splits into ten words and keeps seven.
    QList<QByteArray> lines = file.split('\n');
    for (int i = 5; i < lines.size(); ++i) {
        QList<QByteArray> words = lines[i].split(' ');
        if (words.size() >= 8) // a row: its values and the empty word after the last blank
            lines[i] = words.mid(0, words.size() - 3).join(' ') + ' ';
    }
    // The third line is rewritten with four or five values, and the fifth value, when given, is 0.
    lines[2] = lineThreeValues == 4 ? "2 2 0.8 0.5 " : "2 2 0.8 0.5 0 ";
    return lines.join('\n');
}

class ProjectReaderTest : public ProjectTest {
  protected:
    // Reads `file` into a fresh project on the same tables.
    std::optional<QString> load(const QByteArray& file, bool currentLayout = true) {
        // A new TProgramData keeps field values from an earlier load from leaking in, and
        // currentLayout tells the reader which layout to expect.
        data = TProgramData(tables);
        TWordReader reader = TWordReader::FromBytes(file);
        return readProjectFile(data, reader, currentLayout);
    }

    // Every value that fillEverySoilType stores, as the tables hold it now.
    void expectEverySoilType(long double lrfdSide, long double lrfdEnd) {
        ASSERT_EQ(D().RowCount(), 9);
        for (int layer = 0; layer < 9; ++layer) {
            SCOPED_TRACE(layer);
            const int type = layer + 1;
            EXPECT_EQ(D().Cell(lc::soilType, layer).GetInt(), type);
            EXPECT_EQ(D().Cell(lc::depth, layer).GetFloat(), 5 * type);
            EXPECT_EQ(D().Cell(lc::maxSideFriction, layer).GetFloat(), 1000 + layer);
            EXPECT_EQ(D().Cell(lc::maxEndBearing, layer).GetFloat(), 2000 + layer);
            EXPECT_EQ(D().Cell(lc::lrfdSide, layer).GetFloat(), lrfdSide);
            EXPECT_EQ(D().Cell(lc::lrfdEndBearing, layer).GetFloat(), lrfdEnd);
            TGridTable& properties = layerData(layer);
            ASSERT_EQ(properties.RowCount(), 2);
            for (int column = 0; column < properties.ColumnCount(); ++column) {
                // The sand's beta stays 0 when Ko was chosen.
                if (type == 1 && column == sand_column::beta)
                    continue;
                for (int row = 0; row < 2; ++row)
                    EXPECT_EQ(properties.Cell(column, row).GetText().toInt(),
                              100 * type + 10 * column + row)
                        << "column " << column << " row " << row;
            }
        }
    }
};

// A read leaves no table marked changed, and writing the read project gives back the same bytes.
TEST_F(ProjectReaderTest, CurrentLayoutReadsBackEveryValueAndWritesTheSameText) {
    ASSERT_EQ(load(everySoilTypeFile), std::nullopt);
    EXPECT_EQ(data.DesignMethod, design_method::lrfd);
    EXPECT_EQ(data.DesignControl, design_control::designLoadGiven);
    EXPECT_EQ(data.DesignLoad, 1500);
    EXPECT_EQ(data.ShaftLength, 0);
    expectEverySoilType(0.55L, 0.65L);
    for (TGridTable* table : tables.all())
        EXPECT_FALSE(table->GetChanged());
    EXPECT_EQ(projectFileText(data), everySoilTypeFile);
}

// In the older layout the 1500 that the current layout reads as the design load lands in
// ShaftLength, and the rows' missing factors stay at the default of 1.
TEST_F(ProjectReaderTest, OlderLayoutKeepsDefaultFactorsAndReadsTheSandTipWhenGiven) {
    for (int lineThreeValues : {4, 5}) {
        SCOPED_TRACE(lineThreeValues);
        const QByteArray older = olderLayout(everySoilTypeFile, lineThreeValues);
        {
            // isOlderLayout judges the bytes alone, before any read.
            const TWordReader reader = TWordReader::FromBytes(older);
            EXPECT_TRUE(isOlderLayout(reader));
        }
        ASSERT_EQ(load(older, false), std::nullopt);
        EXPECT_FALSE(data.CurrentLayout);
        EXPECT_EQ(data.DesignControl, 2);
        EXPECT_EQ(data.LoadType, 2);
        EXPECT_EQ(data.UpliftFactor, 0.8L);
        EXPECT_EQ(data.OutputIncrement, 0.5L);
        // A fifth value on the third line sets SandTip (0 here), while four values leave it at 1.
        EXPECT_EQ(data.SandTip, lineThreeValues == 5 ? 0 : 1);
        EXPECT_EQ(data.DesignMethod, design_method::asd);
        EXPECT_EQ(data.ShaftLength, 1500);
        EXPECT_EQ(data.DesignLoad, 0);
        expectEverySoilType(1, 1);
    }
    // The current-layout file itself is not taken for the older layout.
    EXPECT_FALSE(isOlderLayout(TWordReader::FromBytes(everySoilTypeFile)));
}

TEST_F(ProjectReaderTest, RowWithTheFullCountReadsItsFactorsInEitherLayout) {
    // An older file whose rows happen to carry the factors keeps them.
    const QByteArray file = withLine(everySoilTypeFile, 2, "1 1 1 1 1 ");
    ASSERT_EQ(load(file, false), std::nullopt);
    expectEverySoilType(0.55L, 0.65L);
}

TEST_F(ProjectReaderTest, SandCoefficientsGoToKoOrBetaByTheChoice) {
    // A one-layer sand file; the choice line after the two rows decides where "0.25 0.5" goes: 1
    // fills Ko, while 2 and 3 fill beta, and the other column's bottom stays 0.
    const QByteArray start = "t\n1 \n2 1 1 1 1 2 \n3 3 0 0 0 0 0 \n1 0 30 2.5 3 \n1 30 \n"
                             "0.0 110 30 0.0 10 0 0 1 1 \n0.0 115 32 0.0 12 0 0 1 1 \n";
    for (const char* choice : {"1", "2", "3"}) {
        SCOPED_TRACE(choice);
        ASSERT_EQ(load(start + choice + " \n0.25 0.5 \n"), std::nullopt);
        const int column = QByteArray(choice) == "1" ? sand_column::ko : sand_column::beta;
        const int other = column == sand_column::ko ? sand_column::beta : sand_column::ko;
        EXPECT_EQ(layerData(0).Cell(column, 0).GetFloat(), 0.25L);
        EXPECT_EQ(layerData(0).Cell(column, 1).GetFloat(), 0.5L);
        EXPECT_EQ(layerData(0).Cell(other, 1).GetFloat(), 0);
        // Column 1 of row 1 is 32, from the second row line, which checks that the rows were read
        // before the choice.
        EXPECT_EQ(layerData(0).Cell(1, 1).GetFloat(), 32);
        EXPECT_EQ(data.ShaftLength, 30);
    }
}

TEST_F(ProjectReaderTest, UnitSystemIsTakenBeforeTheValuesAndLimitedToTwo) {
    // A unit system above 2, such as 7, is taken as 2, and it reaches the main table and the layer
    // tables too.
    for (const char* unitLine : {"2 ", "7 "}) {
        ASSERT_EQ(load(withLine(everySoilTypeFile, 1, unitLine)), std::nullopt);
        EXPECT_EQ(data.UnitSystem, 2);
        EXPECT_EQ(D().UnitSystem(), 2);
        EXPECT_EQ(layerData(3).UnitSystem(), 2);
        expectEverySoilType(0.55L, 0.65L); // read in the file's units, not converted
    }
    // A negative unit system is taken as 1.
    ASSERT_EQ(load(withLine(everySoilTypeFile, 1, "-3 ")), std::nullopt);
    EXPECT_EQ(data.UnitSystem, 1);
}

// line is 0-based while the message counts lines and items from 1, and '\r' separates the location
// from the text. Both bounds are checked: 0 and 21 layers, and soil types 0 and 10.
TEST_F(ProjectReaderTest, BadWordsAreReportedWithTheirLineAndItem) {
    const struct {
        int line;
        const char* text;
        const char* message;
    } cases[] = {
        {1, "x ", "Error on Line 2 Item 1\rAn integer was expected but not found."},
        {2, "1 1.5 1 1 1 1 ", "Error on Line 3 Item 2\rAn integer was expected but not found."},
        {2, "1 1 abc 1 1 1 ",
         "Error on Line 3 Item 3\rA floating point number was expected but not found."},
        {3, "0 1,5 0 0 0 0 0 ",
         "Error on Line 4 Item 2\rA floating point number was expected but not found."},
        {4, "21 0 1500 2.5 3 ",
         "Error on Line 5 Item 1\rThe number of layers must be between 1 and 20."},
        {4, "0 0 1500 2.5 3 ",
         "Error on Line 5 Item 1\rThe number of layers must be between 1 and 20."},
        {5, "10 5 ", "Error on Line 6 Item 1\rThe soil type must be between 1 and 9."},
        {5, "0 5 ", "Error on Line 6 Item 1\rThe soil type must be between 1 and 9."},
        {13, "", "Error on Line 14 Item 1\rA floating point number was expected but not found."},
        {25, "600 6.5 620 630 640 1005 650 660 2005 0.55 0.65 ",
         "Error on Line 26 Item 2\rAn integer was expected but not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(load(withLine(everySoilTypeFile, c.line, c.text)), QLatin1String(c.message));
    }
}

TEST_F(ProjectReaderTest, TruncatedFileKeepsWhatWasReadAndDefaultsElsewhere) {
    // Four lines, then the end of the file: the values on those lines are kept, everything past
    // them keeps its default, and the read reports an invalid or incomplete file.
    writeBytes(path("short.vkd"), "Short\n2 \n1 2 0.9 0.5 0 1 \n1.2 1.5 0 0 0 0 25000000 \n");
    data = TProgramData(tables);
    EXPECT_EQ(readProjectFile(data, path("short.vkd"), true),
              "This file is either invalid or incomplete.");
    EXPECT_EQ(data.Title, "Short");
    EXPECT_EQ(data.UnitSystem, 2);
    EXPECT_EQ(data.LoadType, 2);
    EXPECT_EQ(data.SandTip, 0);
    EXPECT_EQ(data.DesignMethod, design_method::lrfd);
    EXPECT_EQ(data.MinDiameter, 1.2L);
    EXPECT_EQ(data.ShaftModulus, 25000000);
    EXPECT_EQ(data.WaterDepth, 0);
    EXPECT_EQ(data.DesignLoad, 0);
    EXPECT_EQ(data.ShaftLength, 0);
    EXPECT_EQ(data.SafetySide, 2.5L);
    EXPECT_EQ(data.SafetyBase, 3);
    for (TGridTable* table : tables.all()) {
        // Every table is left at its minimum row count and unmarked as changed.
        EXPECT_EQ(table->RowCount(), table->MinRows());
        EXPECT_FALSE(table->GetChanged());
    }
    EXPECT_EQ(D().Cell(lc::soilType, 0).GetInt(), 1);
    EXPECT_EQ(layerData(0).Cell(0, 1).GetFloat(), 0);
}

TEST_F(ProjectReaderTest, MissingFileGivesThePlatformText) {
    data = TProgramData(tables);
    // The text is the platform's own error text, and the project keeps its defaults.
    EXPECT_EQ(readProjectFile(data, path("none.vkd"), true), "No such file or directory");
    EXPECT_EQ(data.Title, "New Pile");
    EXPECT_EQ(D().RowCount(), 1);
}

TEST_F(ProjectReaderTest, LayerOfUnknownSoilTypeIsRefusedKeepingWhatWasRead) {
    const QByteArray file = "t\n1 \n1 1 1 1 1 2 \n3 3 0 0 0 0 0 \n2 0 0 2.5 3 \n2 7.5 \n"
                            "6 100 0.0 1000 4 0 0 1 1 \n7 110 0.0 1200 5 0 0 1 1 \n0.5 0.45 \n"
                            "12 20 \n";
    EXPECT_EQ(load(file), QStringLiteral("Error on Line 10 Item 1\rThe soil type must be between 1 "
                                         "and 9."));
    EXPECT_EQ(data.Title, "t");
    EXPECT_EQ(data.MinDiameter, 3);
    // The two rows come from the layer count, which was read before the failure.
    EXPECT_EQ(D().RowCount(), 2);
    EXPECT_EQ(D().Cell(lc::soilType, 0).GetInt(), 2);
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 7.5L);
    EXPECT_EQ(layerData(0).Cell(cohesive_column::alpha, 1).GetFloat(), 0.45L);
    EXPECT_NE(D().Cell(lc::soilType, 1).GetInt(), 12);
}

} // namespace
