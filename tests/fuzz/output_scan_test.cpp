// The fuzz target's checks of a run's outputs: they find what they look for
// and scan a bounded part of outputs of any size.
#include "output_scan.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

using fuzz::kNotesTailBytes;
using fuzz::kScanBytes;
using fuzz::NamedOutput;
using fuzz::ScannedOutput;

ScannedOutput whole(const std::string& text) {
    return ScannedOutput{text, text, true};
}

const char* faultOf(const ScannedOutput& report, const ScannedOutput& notes) {
    const std::array<NamedOutput, 2> outputs = {{{&report, "the report"}, {&notes, "the notes"}}};
    return fuzz::outputFault(outputs, notes, "Title with nan in it");
}

const std::string kTold = "\n     1 VALUE(S) DID NOT FIT THEIR REPORT FIELD AND ARE PRINTED AS "
                          "ASTERISKS;\n";

TEST(FuzzOutputScan, FindsNonFiniteValuesAndUntoldAsterisks) {
    EXPECT_EQ(faultOf(whole("  0.100E+01\n"), whole("")), nullptr);
    EXPECT_STREQ(faultOf(whole("  0.100E+01       nan\n"), whole("")),
                 "non-finite value in the report");
    // The title's echo and quoted input are no values.
    EXPECT_EQ(faultOf(whole("     Title with nan in it\n"), whole("found \"inf\"\n")), nullptr);
    EXPECT_EQ(
        faultOf(whole(""), whole("     PROJECT FILE LINE 2 HOLDS 6 VALUE(S) MORE THAN ITS READ "
                                 "TAKES, IGNORED: \"- 7 \"?0 inf60 1E6!0.60 0...\"\n")),
        nullptr);
    EXPECT_STREQ(faultOf(whole("  ****** 0.5\n"), whole("")),
                 "a value printed as asterisks is not told in the run notes");
    EXPECT_EQ(faultOf(whole("  ****** 0.5\n"), whole(kTold)), nullptr);
    EXPECT_STREQ(faultOf(whole("  1.5 0.5\n"), whole(kTold)),
                 "the run notes tell of asterisks that no output holds");
    // Banners of warnings and errors are no fields.
    EXPECT_EQ(faultOf(whole("*****ERROR*****\n"), whole("")), nullptr);
}

TEST(FuzzOutputScan, ScansTheStartOfALargeOutputAndTheEndOfTheNotes) {
    // Notes of many identical banners, with the note on asterisks at their end
    // and the asterisks beyond the part of the report that is scanned.
    TempFolder folder("fuzz_scan");
    const std::string banner = "\n\n*********************ERROR**********************\nPLEASE "
                               "INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.\n\n\n";
    std::string notesText;
    while (notesText.size() < 2 * kScanBytes) {
        notesText += banner;
    }
    notesText += kTold;
    writeFile(folder.path() / "p.vkr", notesText);
    writeFile(folder.path() / "p.vko", std::string(kScanBytes + 10, ' ') + "\n  ****** 0.5\n");

    const ScannedOutput notes = fuzz::readForScan(folder.path() / "p.vkr");
    const ScannedOutput report = fuzz::readForScan(folder.path() / "p.vko");
    EXPECT_FALSE(notes.whole);
    EXPECT_EQ(notes.text.size(), kScanBytes);
    EXPECT_EQ(notes.tail.size(), kNotesTailBytes);
    EXPECT_EQ(notes.tail.substr(notes.tail.size() - kTold.size()), kTold);
    EXPECT_FALSE(report.whole);
    // The note is told; that no asterisks were seen proves nothing of the
    // part not scanned.
    EXPECT_EQ(faultOf(report, notes), nullptr);

    const ScannedOutput small = fuzz::readForScan(folder.path() / "none.vkr");
    EXPECT_TRUE(small.whole);
    EXPECT_EQ(small.text, "");
}

} // namespace
} // namespace veska::testing
