// What a batch says of its runs: the reason of a failure from the run notes.
#include "batch/notes_reason.h"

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

} // namespace
} // namespace veska::cli
