/*
 * Runs whole project texts through the analysis and checks what the input echo writes to the
 * report, the console and the run notes. Projects are built from the englishProject and clayLayer
 * helpers, and each run returns a RunOutput that is searched for exact lines. Cases cover
 * layer-number field widths, sand coefficient lines, the soil-depth warning, a zero-thickness
 * layer warning, ASD versus LRFD factor lines, the uplift factor, and SI input echoed in its own
 * units.
 */
#include "input_project_texts.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

// The three-line soil-depth warning. The notes and the report are searched for it framed by blank
// lines, and the console for the bare text.
const std::string kWarning = "     *********************WARNING**********************\n"
                             "     PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER\n"
                             "     THAN THE TIP OF DRILLED SHAFTS\n";

// Nine clay layers with bottoms 5 to 45 ft, then a type-1 layer and a type-7 layer, make 11
// layers. This shows the clay and sand lines put the number in a 2-wide field ("NO 9", "NO10"),
// while the rock line is indented one less with a 3-wide field ("NO 11").
TEST(InputEcho, LayerNumbersOfTenAndMoreFitTheirFields) {
    std::string layers;
    for (int k = 1; k <= 9; ++k) {
        layers += clayLayer(std::to_string(5 * k));
    }
    // A type-1 layer to 60 ft: two rows, a choice line of 1 and a pair of zero coefficients. It is
    // followed by a type-7 layer to 80 ft, whose two rows have eleven entries each.
    layers += "1 60\n0.0 120 35 0.0 30 0 0 1 1\n0.0 120 35 0.0 30 0 0 1 1\n1\n0 0\n";
    layers += "7 80\n1 1 1 1 1 0 1 1 0 1 1\n1 1 1 1 1 0 1 1 0 1 1\n";
    const RunOutput out = runProjectText(englishProject(11, "20", layers));
    EXPECT_NE(out.report.find("\n     LAYER NO 9----CLAY\n"), std::string::npos);
    EXPECT_NE(out.report.find("\n     LAYER NO10----SAND\n"), std::string::npos);
    EXPECT_NE(out.report.find("\n    LAYER NO 11----STRONG ROCK\n"), std::string::npos);
    EXPECT_NE(out.report.find("\n     NUMBER OF LAYERS =   11\n"), std::string::npos);
}

// The choice 1.5 lies between 1 and 2. The given pair, 0.7 at the top and 0.5 at the bottom, is
// echoed both as the lateral earth-pressure coefficient K and as the skin friction beta.
TEST(InputEcho, SandChoiceBetweenOneAndTwoPrintsBothCoefficientLines) {
    const std::string sand = "1 30\n0.0 120 35 0.0 30 0 0 1 1\n0.0 120 35 0.0 30 0 0 1 1\n"
                             "1.5\n0.7 0.5\n";
    const RunOutput out = runProjectText(englishProject(1, "20", sand));
    const std::string expectedTop = "       AT THE TOP\n\n"
                                    "       LATERAL EARTH-PRESSURE COEFFICIENT-K              = "
                                    "0.700E+00\n"
                                    "       SKIN FRICTION COEFFICIENT- BETA                   = "
                                    "0.700E+00\n"
                                    "       UNDRAINED SHEAR STRENGTH, LB/SQ FT                = ";
    EXPECT_NE(out.report.find(expectedTop), std::string::npos);
    EXPECT_EQ(echoedValues(out.report, "LATERAL EARTH"),
              (std::vector<std::string>{"0.700E+00", "0.500E+00"}));
    EXPECT_EQ(echoedValues(out.report, "SKIN FRICTION"),
              (std::vector<std::string>{"0.700E+00", "0.500E+00"}));
}

// line3 replaces the third project line, and length is the shaft length. expected is how often the
// framed warning must appear in the notes and, separately, in the report.
struct WarningCase {
    const char* name;
    std::string line3;
    std::string length;
    int expected; // times in the notes and in the report
};

class SoilDepthWarning : public ::testing::TestWithParam<WarningCase> {};

// The clay profile ends at 30 ft. A length of 30 gives no warning and 30.5 gives one. When the
// third line starts with 1 instead of 2, a length of 300 raises no warning.
TEST_P(SoilDepthWarning, WrittenWhenTheShaftReachesBelowTheProfile) {
    const auto& c = GetParam();
    const RunOutput out = runProjectText(englishProject(1, c.length, clayLayer("30"), c.line3));
    EXPECT_EQ(occurrences(out.notes, "\n\n" + kWarning + "\n\n"), c.expected);
    EXPECT_EQ(occurrences(out.report, "\n\n" + kWarning + "\n\n"), c.expected);
    // The console never carries this warning, even when the notes and the report do.
    EXPECT_EQ(occurrences(out.console, kWarning), 0);
    if (c.expected > 0) {
        // Right after the water table, before the soil information.
        EXPECT_LT(out.report.find(kWarning), out.report.find("SOIL INFORMATION"));
        EXPECT_GT(out.report.find(kWarning), out.report.find("WATER TABLE DEPTH"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, SoilDepthWarning,
                         ::testing::Values(WarningCase{"Equal", "2 1 1 1 1 2", "30", 0},
                                           WarningCase{"Greater", "2 1 1 1 1 2", "30.5", 1},
                                           WarningCase{"DesignLoad", "1 1 1 1 1 2", "300", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// A layer without thickness runs as any other profile, with a warning that
// names it in the run notes (and nowhere else).
TEST(InputEcho, LayerWithoutThicknessIsWarnedOfInTheRunNotes) {
    // The layer number sits in a 2-wide field ("LAYER  3"), and the depth is printed as entered,
    // 20.5, not in the report's E format.
    const std::string warning = "\n                             **** WARNING ****\n"
                                "     LAYER  3 HAS NO THICKNESS: THE DEPTH AT ITS BOTTOM, 20.5, IS "
                                "THE DEPTH AT ITS TOP.\n"
                                "     CHECK THE DEPTHS OF THE LAYERS.\n";
    // A first layer with its bottom at 0 has no thickness either, since it starts at the ground
    // surface.
    const std::string warningFirst = "\n                             **** WARNING ****\n"
                                     "     LAYER  1 HAS NO THICKNESS: THE DEPTH AT ITS BOTTOM, 0, "
                                     "IS THE DEPTH AT ITS TOP.\n"
                                     "     CHECK THE DEPTHS OF THE LAYERS.\n";
    // Bottoms 0, 20.5, 20.5 and 40 leave layers 1 and 3 without thickness.
    const RunOutput out = runProjectText(englishProject(
        4, "10", clayLayer("0") + clayLayer("20.5") + clayLayer("20.5") + clayLayer("40")));
    EXPECT_EQ(out.status, kStatusOk);
    // First, before the notes of the analysis.
    EXPECT_EQ(out.notes.rfind(warningFirst + warning, 0), 0u) << out.notes;
    EXPECT_EQ(occurrences(out.notes, "HAS NO THICKNESS"), 2);
    EXPECT_EQ(out.report.find("HAS NO THICKNESS"), std::string::npos);
    EXPECT_EQ(out.console.find("HAS NO THICKNESS"), std::string::npos);
    // The run still echoes every layer, up to layer 4.
    EXPECT_NE(out.report.find("\n     LAYER NO 4----CLAY\n"), std::string::npos);
}

// A one-layer English ASD run. The expected block pads the title line with 60 blanks and gives the
// two safety factors of 2.50 and 3.00 with their dash underlines.
TEST(InputEcho, EnglishDesignedLengthCompressionASD) {
    const RunOutput out = runProjectText(englishProject(1, "25", clayLayer("30")));
    const std::string expected =
        "     Test project" + std::string(60, ' ') +
        "\n\n\n"
        "     PROPOSED DEPTH =      25.0 FT\n"
        "     ----------------\n\n\n"
        "     NUMBER OF LAYERS =    1\n"
        "     ------------------\n\n\n"
        "     WATER TABLE DEPTH =      10.0 FT.\n"
        "     -------------------\n\n\n"
        "\n"
        "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION "
        "CAPACITY = 2.50\n"
        "     " +
        std::string(55, '-') +
        "\n"
        "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 3.00\n"
        "     " +
        std::string(54, '-') +
        "\n\n\n"
        "     SOIL INFORMATION\n"
        "     ---------------\n\n"
        "     LAYER NO 1----CLAY\n\n"
        "       AT THE TOP\n\n";
    // The console must begin with the whole block, while the report only has to contain it
    // somewhere after its header.
    EXPECT_EQ(out.console.rfind(expected, 0), 0u) << out.console;
    EXPECT_NE(out.report.find(expected), std::string::npos);
    // An ASD run without uplift writes neither the uplift reduction line nor any LRFD factor, and
    // adds no warning to the notes.
    EXPECT_EQ(out.report.find("REDUCTION FACTOR APPLIED"), std::string::npos);
    EXPECT_EQ(out.report.find("LRFD RESISTANCE FACTOR"), std::string::npos);
    EXPECT_EQ(out.notes.find("WARNING"), std::string::npos);
}

// With the third line "2 2 0.75 …" the value 0.75 is echoed with three decimals, between the
// proposed depth and the layer count, in the report and not on the console.
TEST(InputEcho, UpliftFactorGoesToTheReportOnly) {
    const RunOutput out =
        runProjectText(englishProject(1, "25", clayLayer("30"), "2 2 0.75 1 1 2"));
    const std::string uplift = "     PROPOSED DEPTH =      25.0 FT\n     ----------------\n\n\n"
                               "     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.750\n"
                               "     " +
                               std::string(46, '-') +
                               "\n\n\n"
                               "     NUMBER OF LAYERS =    1\n";
    EXPECT_NE(out.report.find(uplift), std::string::npos);
    EXPECT_EQ(out.console.find("REDUCTION FACTOR APPLIED"), std::string::npos);
}

// A final 1 on the third line, in place of 2, switches the echo to LRFD. The second layer's bottom
// row, "0.6 0.45", is printed as the side and tip resistance factors at its depth of 60 ft.
TEST(InputEcho, LRFDPrintsResistanceFactorsInsteadOfSafetyFactors) {
    const std::string layers = clayLayer("30") + "1 60\n0.0 120 35 0.0 30 0 0 0.55 0.5\n"
                                                 "0.0 120 35 0.0 30 0 0 0.6 0.45\n2\n0 0\n";
    const RunOutput out = runProjectText(englishProject(2, "40", layers, "2 1 1 1 1 1"));
    EXPECT_EQ(out.report.find("FACTOR OF SAFETY"), std::string::npos);
    EXPECT_EQ(echoedValues(out.report, "LRFD RESISTANCE FACTOR (SIDE"),
              (std::vector<std::string>{"0.450E+00", "0.600E+00"}));
    EXPECT_NE(out.report.find("       DEPTH, FT                                         = "
                              "0.600E+02\n\n\n"
                              "       LRFD RESISTANCE FACTOR (SIDE FRICTION)            = "
                              "0.600E+00\n"
                              "       LRFD RESISTANCE FACTOR (TIP RESISTANCE)           = "
                              "0.450E+00\n\n\n"),
              std::string::npos);
}

TEST(InputEcho, SIDesignLoadEchoesTheInputValues) {
    const std::string project =
        "SI project\n2\n1 1 1 1 1 2\n0.9 1.2 0 0 1.5 1 25000000\n2 3.5 1500 2.5 3\n"
        "2 6.1\n0 18.7 0 75.3 8 47.9 0 1 1\n0 19.3 0 101.7 10 47.9 0 1 1\n0 0\n"
        "4 20\n4300 28000 0.6 0.003 1.1 0 3500000 70 9000 1 1\n"
        "4300 28000 0.6 0.003 1.1 0 3500000 70 9000 1 1\n";
    const RunOutput out = runProjectText(project);
    EXPECT_NE(out.console.find("\n\n     TOTAL LOAD =    1500.0 KN\n     ------------\n\n\n"),
              std::string::npos);
    EXPECT_NE(out.console.find("     WATER TABLE DEPTH =       3.5 M\n"), std::string::npos);
    EXPECT_EQ(echoedValues(out.report, "SOIL UNIT WEIGHT, KN/CU M"),
              (std::vector<std::string>{"0.187E+02", "0.193E+02"}));
    EXPECT_EQ(echoedValues(out.report, "UNDRAINED SHEAR STRENGTH, KN/SQ M"),
              (std::vector<std::string>{"0.753E+02", "0.102E+03"}));
    EXPECT_EQ(echoedValues(out.report, "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M"),
              (std::vector<std::string>{"0.479E+02", "0.479E+02"}));
    // The depths come in top and bottom pairs per layer, so the second layer's top repeats the
    // first layer's bottom, 6.1.
    EXPECT_EQ(echoedValues(out.report, "DEPTH, M   "),
              (std::vector<std::string>{"0.000E+00", "0.610E+01", "0.610E+01", "0.200E+02"}));
    EXPECT_EQ(echoedValues(out.report, "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M"),
              (std::vector<std::string>{"0.430E+04", "0.430E+04"}));
    EXPECT_EQ(echoedValues(out.report, "DIAMETER OF SOCKET,M "),
              (std::vector<std::string>{"0.110E+01", "0.110E+01"}));
    EXPECT_EQ(echoedValues(out.report, "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M"),
              (std::vector<std::string>{"0.300E-02", "0.300E-02"}));
    // The rock layer line keeps the 3-wide number field in SI as well.
    EXPECT_NE(out.report.find("    LAYER NO  2----STRONG ROCK\n"), std::string::npos);
}

} // namespace
} // namespace veska::testing
