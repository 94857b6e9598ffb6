// A run whose notes report input errors at some depths ends with a status of
// its own, and writes each kind of those per-foot errors a bounded number of
// times.
#include "input/input_project_texts.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

const std::string kUnitWeightError = "*********************ERROR**********************\n"
                                     "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.";
const std::string kSandStrengthError =
    "*********************ERROR**********************\n"
    "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS";

// A clay layer without unit weight, 30 ft.
const std::string kClayWithoutUnitWeight =
    "2 30\n0 0 0 1500 10 0 0 0.45 0.4\n0 0 0 1500 10 0 0 0.45 0.4\n0 0\n";
// A sand layer without blow count and friction angle, 30 ft.
const std::string kSandWithoutStrength =
    "1 30\n0.0 120 0 0.0 0 0 0 1 1\n0.0 120 0 0.0 0 0 0 1 1\n1\n0.5 0.5\n";

struct Case {
    const char* name;
    std::string project;
    int status;
    int unitWeightErrors;
    int sandStrengthErrors;
};

class InputErrorsAtDepths : public ::testing::TestWithParam<Case> {};

TEST_P(InputErrorsAtDepths, GiveStatus7AndAtMost100BannersOfAKind) {
    const Case& c = GetParam();
    const RunOutput out = runProjectText(c.project);
    EXPECT_EQ(out.status, c.status);
    EXPECT_EQ(occurrences(out.notes, kUnitWeightError), c.unitWeightErrors);
    EXPECT_EQ(occurrences(out.notes, kSandStrengthError), c.sandStrengthErrors);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, InputErrorsAtDepths,
    ::testing::Values(
        Case{"Sound", englishProject(1, "10", clayLayer("30")), kStatusOk, 0, 0},
        // One 2-ft diameter walks 30 feet: every foot tells.
        Case{"ClayWithoutUnitWeight", englishProject(1, "10", kClayWithoutUnitWeight),
             kStatusInputErrorsAtDepths, 30, 0},
        Case{"SandWithoutStrength", englishProject(1, "10", kSandWithoutStrength),
             kStatusInputErrorsAtDepths, 0, 30},
        // Nine diameters of 30 feet each: 270 of each kind, 100 written.
        Case{"ManyDiameters",
             englishProject(2, "10", kSandWithoutStrength, "2 1 1 1 1 2", "2 6 0 0 0 0 3600000") +
                 "2 60\n0 0 0 1500 10 0 0 0.45 0.4\n0 0 0 1500 10 0 0 0.45 0.4\n0 0\n",
             kStatusInputErrorsAtDepths, 100, 100},
        // Another non-zero status stands.
        Case{"DesignLoadNotReached",
             englishProject(1, "99999", kClayWithoutUnitWeight, "1 1 1 1 1 2"),
             kStatusDesignLoadNotReached, 30, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace veska::testing
