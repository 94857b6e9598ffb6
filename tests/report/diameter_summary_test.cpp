// The summary of each diameter from a report's capacity tables, as `veska
// batch` prints it and the windowed program's Results window shows it.
#include "report/diameter_summary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace veska::report {
namespace {

CapacityRow row(const char* length, const char* qdn) {
    return {length, "5.0", "1", "2", "3", "4", qdn, "6"};
}

// The row of a diameter is its last: the shortest length that carries the
// design load, or the designated length; a bell shows its base diameter.
TEST(DiameterSummary, EachDiameterIsSummedUpByItsLastRow) {
    CapacityTables tables;
    tables.lrfd = true;
    tables.diameters = {
        {"3.000",
         "3.000",
         {{"20.0", "5.2", "1", "2", "3", "4", "5", "6"},
          {"21.0", "5.5", "11", "12", "13", "14", "15", "16"}},
         false},
        {"3.500", "7.000", {}, false},
        {"4.000", "4.000", {{"20.0", "8.1", "1", "2", "3", "4", "5", "6"}}, true},
    };
    const std::vector<DiameterSummary> summary = summarizeDiameters(tables);
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[0].outcome, DiameterSummary::Outcome::Length);
    EXPECT_EQ(summary[0].baseDiameter, "");
    EXPECT_EQ(summary[0].length(), "21.0");
    EXPECT_EQ(summary[0].volume(), "5.5");
    EXPECT_EQ(summary[0].qs(), "11");
    EXPECT_EQ(summary[0].qb(), "12");
    EXPECT_EQ(summary[0].qu(), "13");
    EXPECT_EQ(summary[0].designTotal(true), "16");
    EXPECT_EQ(summary[0].designTotal(false), "15");
    EXPECT_EQ(summary[1].outcome, DiameterSummary::Outcome::NoRows);
    EXPECT_EQ(summary[1].baseDiameter, "7.000");
    EXPECT_EQ(summary[2].outcome, DiameterSummary::Outcome::NotReached);
    EXPECT_EQ(std::string(designTotalName(true)), "LRFD QU");
}

// After an earlier diameter carried the design load, a later one that
// cannot (its deepest length is shallower) runs to the end of its rows:
// the report follows them with the rows at the output increment, the
// console stream ends with a total below the load. Neither is a length
// that carries the load.
TEST(DiameterSummary, ALaterDiameterThatFallsShortIsNotReached) {
    const struct {
        const char* what;
        const char* designLoad;
        std::vector<CapacityRow> rows;
        bool carries;
    } cases[] = {
        {"reached", "150.0 TONS", {row("25.0", "149.00"), row("26.0", "150.76")}, true},
        {"rows at the increment follow",
         "150.0 TONS",
         {row("25.0", "110.00"), row("26.0", "114.76"), row("1.0", "0.50"), row("26.0", "114.76")},
         false},
        {"an increment row at the last length only",
         "150.0 TONS",
         {row("25.0", "210.00"), row("26.0", "214.76"), row("26.0", "214.76")},
         false},
        {"the console's rows", "150.0 TONS", {row("25.0", "110.00"), row("26.0", "114.76")}, false},
        {"a total too wide for its column", "150.0 TONS", {row("26.0", "")}, true},
        {"the length given", "", {row("26.0", "1.00"), row("1.0", "0.10")}, true},
    };
    for (const auto& c : cases) {
        CapacityTables tables;
        tables.designLoad = c.designLoad;
        tables.diameters = {{"5.500", "5.500", c.rows, false}};
        EXPECT_EQ(carriesDesignLoad(tables, tables.diameters[0]), c.carries) << c.what;
        const DiameterSummary summary = summarizeDiameters(tables).at(0);
        EXPECT_EQ(summary.outcome, c.carries ? DiameterSummary::Outcome::Length
                                             : DiameterSummary::Outcome::NotReached)
            << c.what;
    }
}

// The tables as a report prints them: the echo of the control, each
// diameter's shaft block and rows, warnings between the headers and the
// rows, and the message that ends a design-load run.
TEST(DiameterSummary, ReadsTheTablesOfAReport) {
    std::istringstream report(
        "     TOTAL LOAD =     150.0 TONS\n"
        "     ------------\n\n"
        "      DIAMETER OF STEM          =    3.000  FT.\n"
        "      DIAMETER OF BASE          =    7.500  FT.\n\n"
        "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME\n"
        "     (FEET)  (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)\n"
        "*****************WARNING*********************\n"
        "       Blow counts should be greater than 25 for this criterion.\n"
        "     48.0    12.57   289.33    95.26   384.59   321.08   147.48     30.60\n"
        "     49.0    12.83   296.76    96.17   392.93   328.82   150.76     30.63\n\n"
        "      DIAMETER OF STEM          =    3.500  FT.\n"
        "      DIAMETER OF BASE          =    3.500  FT.\n\n"
        "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME\n"
        "     (FEET)  (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)\n"
        "     10.0     1.57 ********     5.26    84.59    21.08    47.48     30.60\n\n"
        "   *********** NEED ANOTHER SOIL LAYER ************\n");
    const CapacityTables tables = readCapacityTables(report);
    EXPECT_EQ(tables.designLoad, "150.0 TONS");
    EXPECT_FALSE(tables.si);
    EXPECT_FALSE(tables.lrfd);
    ASSERT_EQ(tables.diameters.size(), 2u);
    const std::vector<DiameterSummary> summary = summarizeDiameters(tables);
    EXPECT_EQ(summary[0].stemDiameter, "3.000");
    EXPECT_EQ(summary[0].baseDiameter, "7.500");
    EXPECT_EQ(summary[0].outcome, DiameterSummary::Outcome::Length);
    EXPECT_EQ(summary[0].length(), "49.0");
    EXPECT_EQ(summary[0].designTotal(false), "150.76");
    EXPECT_EQ(tables.diameters[1].rows.at(0)[2], ""); // printed as asterisks
    EXPECT_EQ(summary[1].outcome, DiameterSummary::Outcome::NotReached);
}

} // namespace
} // namespace veska::report
