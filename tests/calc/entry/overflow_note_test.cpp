// The run notes tell of values printed as asterisks, so that nobody trusts a
// report that holds them without knowing.
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

TEST(OverflowNote, ValuesPrintedAsAsterisksAreCountedInTheRunNotes) {
    const std::string example =
        readFile(std::string(VESKA_SOURCE_DIR) + "/examples/clay_over_sand_en.vkd");
    const RunOutput sound = runProjectText(example);
    EXPECT_EQ(sound.notes.find("DID NOT FIT"), std::string::npos);

    // A factor of safety of 1000 on the base does not fit its field F5.2.
    std::string text = example;
    text.replace(text.find("3 12 40 2.5 3 \n"), 15, "3 12 40 2.5 1000 \n");
    const RunOutput overflowing = runProjectText(text);
    EXPECT_NE(overflowing.report.find("BASE CAPACITY =*****\n"), std::string::npos);
    const std::string note =
        "\n"
        "                             **** WARNING ****\n"
        "     1 VALUE(S) DID NOT FIT THEIR REPORT FIELD AND ARE PRINTED AS ASTERISKS;\n"
        "     CHECK THE INPUT FOR VALUES OF THE WRONG SIZE OR IN THE WRONG UNITS.\n";
    // The last lines of the notes, after the analysis's own.
    EXPECT_EQ(overflowing.notes, sound.notes + note);
    EXPECT_EQ(overflowing.status, kStatusOk);
}

} // namespace
} // namespace veska::testing
