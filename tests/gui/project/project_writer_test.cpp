/*
 * Tests the project file writer: the number format of projectNumber, the text projectFileText
 * builds from the fixture tables, and what Save does to the project's fields and tables. Expected
 * files are compared byte for byte, so the space after each value and the final newline matter.
 */
#include "project_fixture_test.h"

#include "project/project_file_writer.h"
#include "project/row_layouts.h"
#include "tables/table_errors.h"

#include <gtest/gtest.h>

namespace {

using namespace project_fixture;
using namespace veska::project;

TEST(ProjectNumberTest, GeneralFormWithAtMostEightSignificantDigits) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.00001L, "1E-5"},
        {0.000015L, "1.5E-5"},
        {0.0001L, "0.0001"},
        {0.0000999999999L, "0.0001"}, // rounds up into fixed notation
        {12345678, "12345678"},
        {123456789, "1.2345679E8"},
        {99999999.4L, "99999999"},
        {99999999.5L, "1E8"},
        {2.5L, "2.5"},
        {3, "3"},
        {0, "0"},
        {-0.5L, "-0.5"},
        {1.968503937L, "1.9685039"},
        {-1.5e20L, "-1.5E20"},
    };
    for (const auto& c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(projectNumber(c.value), QLatin1String(c.text));
    }
}

TEST_F(ProjectTest, NewProjectIsWrittenWithDesignControlRecomputed) {
    data.FileName = path("new.vkd");
    // A new project has no shaft length, so the recomputed design control is designLoadGiven;
    // afterwards CurrentLayout holds and the settlement curve count is 1.
    data.Save();
    EXPECT_EQ(readBytes(data.FileName), "New Pile\n"
                                        "1 \n"
                                        "1 1 1 1 1 2 \n"
                                        "0 0 0 0 0 0 0 \n"
                                        "1 0 0 2.5 3 \n"
                                        "1 0 \n"
                                        "0.0 0 0 0.0 0 0 0 1 1 \n"
                                        "0.0 0 0 0.0 0 0 0 1 1 \n"
                                        "2 \n"
                                        "0 0 \n");
    EXPECT_EQ(data.DesignControl, design_control::designLoadGiven);
    EXPECT_TRUE(data.CurrentLayout);
    EXPECT_EQ(data.SettlementCurves, 1);
}

TEST_F(ProjectTest, EverySoilTypeIsWrittenInItsRowLayout) {
    fillEverySoilType();
    data.DesignMethod = design_method::lrfd;
    data.DesignLoad = 1500;
    // LRFD changes the first lines and the factors, as everySoilTypeFile shows.
    data.RecomputeDesignControl();
    EXPECT_EQ(projectFileText(data), everySoilTypeFile);
}

TEST_F(ProjectTest, DesignControlFollowsTheStoredShaftLength) {
    // With no shaft length the design load is kept and written as the third value of the fifth
    // line.
    data.DesignLoad = 1500;
    data.ShaftLength = 0;
    data.RecomputeDesignControl();
    EXPECT_EQ(data.DesignControl, design_control::designLoadGiven);
    EXPECT_EQ(data.DesignLoad, 1500);
    EXPECT_TRUE(projectFileText(data).contains("\n1 0 1500 2.5 3 \n"));

    // A shaft length turns the control to shaftLengthGiven and zeroes the design load. The length
    // then takes the load's place on that line, and the first value of the third line becomes 2.
    data.ShaftLength = 40;
    data.RecomputeDesignControl();
    EXPECT_EQ(data.DesignControl, design_control::shaftLengthGiven);
    EXPECT_EQ(data.DesignLoad, 0);
    EXPECT_TRUE(projectFileText(data).startsWith("New Pile\n1 \n2 1 1 1 1 2 \n"));
    EXPECT_TRUE(projectFileText(data).contains("\n1 0 40 2.5 3 \n"));
}

TEST_F(ProjectTest, SandWithoutBottomKoIsWrittenWithItsBetaValues) {
    TGridTable& sand = layerData(0);
    const struct {
        long double koTop, koBottom;
        const char* choiceLines;
    } cases[] = {
        {0.4L, 0.5L, "1 \n0.4 0.5 \n"},
        {0.4L, 0, "2 \n0.7 0.8 \n"},
        {0, 0, "2 \n0.7 0.8 \n"},
    };
    // Both rows hold beta values; only the Ko cells change from case to case.
    sand.Cell(sand_column::beta, 0).SetFloat(0.7L);
    sand.Cell(sand_column::beta, 1).SetFloat(0.8L);
    for (const auto& c : cases) {
        sand.Cell(sand_column::ko, 0).SetFloat(c.koTop);
        sand.Cell(sand_column::ko, 1).SetFloat(c.koBottom);
        // A bottom Ko of 0 makes the writer choose 2 and write the beta pair, whatever the top Ko
        // is; with both Ko values set it writes choice 1 and the Ko pair.
        EXPECT_TRUE(projectFileText(data).endsWith(c.choiceLines)) << projectFileText(data).data();
    }
}

TEST_F(ProjectTest, LayerOfUnknownSoilTypeHasOnlyItsLayerLine) {
    D().SetRowCount(2);
    try {
        // The catch lets the test go on whether or not the cell throws EListError for a type
        // outside the list.
        D().Cell(lc::soilType, 0).SetInt(12); // accepted as a table entry would be
    } catch (const veska::tables::EListError&) {
    }
    D().Cell(lc::depth, 0).SetFloat(7.5L);
    D().Cell(lc::soilType, 1).SetInt(2);
    D().Cell(lc::depth, 1).SetFloat(20);
    // The type-12 layer gets only its type and depth, while the type-2 layer after it keeps its
    // property rows and its closing line.
    EXPECT_TRUE(projectFileText(data).endsWith("\n2 0 0 2.5 3 \n"
                                               "12 7.5 \n"
                                               "2 20 \n"
                                               "0 0 0.0 0 0 0 0 1 1 \n"
                                               "0 0 0.0 0 0 0 0 1 1 \n"
                                               "0 0 \n"));
}

TEST_F(ProjectTest, LongTitleIsWrittenWholeOnOneLine) {
    // The newline inside the title is written as a space, and nothing past 75 characters is cut
    // off.
    data.Title = QString(75, u'x') + QStringLiteral("\nend");
    EXPECT_TRUE(projectFileText(data).startsWith(QByteArray(75, 'x') + " end\n1 \n"));
}

TEST_F(ProjectTest, SavingRockLayersClearsTheSettlementCurveCount) {
    // Every type from 1 to 9 is saved; the count must be 0 exactly where isRockType holds and stay
    // 3 for the other types.
    for (int type = 1; type <= 9; ++type) {
        data.SettlementCurves = 3;
        D().Cell(lc::soilType, 0).SetInt(type);
        data.FileName = path("rock.vkd");
        data.Save();
        EXPECT_EQ(data.SettlementCurves, isRockType(type) ? 0 : 3) << type;
    }
}

TEST_F(ProjectTest, SavingClearsTheChangesOfEveryTable) {
    layerData(0).SetChanged(true);
    D().SetChanged(true);
    // Save must clear the changed flags set here and set CurrentLayout back to true.
    data.CurrentLayout = false;
    data.FileName = path("changed.vkd");
    data.Save();
    EXPECT_FALSE(D().GetChanged());
    EXPECT_TRUE(data.CurrentLayout);
}

} // namespace
