// What a batch says of its runs: the reason of a failure from the run notes,
// and the summary of each diameter from the report's tables.
#include "batch/notes_reason.h"
#include "report/diameter_summary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace veska::cli {
namespace {

TEST(BatchWords, AFailuresReasonIsTheFirstErrorOfTheRunNotes) {
    const struct {
        const char* notes;
        const char* reason;
    } cases[] = {
        {"ERROR: project file line 4: the file ends early, a number was expected\n",
         "ERROR: project file line 4: the file ends early, a number was expected"},
        // A table of numbers and notes before the error under its banner.
        {"\n     NOTE: LAYER  2 (WEAK ROCK) HAS NO STRENGTH.\n"
         "          15          32           0          32\n"
         "                             ****  ERROR  ****\n"
         "     THE LOAD-TRANSFER ITERATION DID NOT CONVERGE WITHIN  1000 REPETITIONS.\n"
         "     THE LOAD-SETTLEMENT ANALYSIS AND THE RUN END HERE.\n\n"
         "*********************ERROR**********************\nA LATER ERROR\n",
         "THE LOAD-TRANSFER ITERATION DID NOT CONVERGE WITHIN  1000 REPETITIONS. THE "
         "LOAD-SETTLEMENT ANALYSIS AND THE RUN END HERE."},
        {"\n*********************ERROR**********************\n"
         "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM\n"
         "WILL CONSIDER THE SUBMERGED UNIT WEIGHT\n\n\n",
         "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM WILL CONSIDER THE "
         "SUBMERGED UNIT WEIGHT"},
        // Without an error, the warning the run ended on: the last one.
        {"                             **** WARNING ****\n     AN EARLIER WARNING\n\n"
         "          15          32           0          32\n"
         "                             **** WARNING ****\n"
         "     THE VALUE OF X = 0.12E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE\n",
         "THE VALUE OF X = 0.12E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE"},
        {"          15          32           0          32\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::istringstream notes(c.notes);
        EXPECT_EQ(failureReasonInNotes(notes), c.reason) << c.notes;
    }
}

// The row of a diameter is its last: the shortest length that carries the
// design load, or the designated length; a bell shows its base diameter.
TEST(BatchWords, EachDiameterIsSummedUpByItsLastRow) {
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

} // namespace
} // namespace veska::cli
