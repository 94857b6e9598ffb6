/*
 * Checks how project input is read and prepared before analysis. This covers defaults computed for
 * coefficients given as zero and the limits applied to them, shaft-data rules, layer tables, and
 * conversion from SI to English units. Parameterized cases run whole projects and read the echoed
 * values. readAndPrepare instead calls the preparation steps directly and inspects the
 * AnalysisInput fields.
 */
#include "input/analysis_input.h"
#include "input/input_preparation.h"
#include "input/input_reader.h"
#include "input_project_texts.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

// expected lists the echoed values in report order: the top, then the bottom, of each layer whose
// line contains label.
struct CoefficientCase {
    const char* name;
    std::string layers;
    int layerCount;
    const char* label;
    std::vector<std::string> expected; // top, bottom of each matching layer
};

// Two sand rows differing only in their fifth entry, 30 or 10. With 10, the beta default in
// SandBetaFewBlows is scaled by 10/15.
const std::string kSandRowN30 = "0.0 120 35 0.0 30 0 0 1 1\n";
const std::string kSandRowN10 = "0.0 120 35 0.0 10 0 0 1 1\n";

class DefaultCoefficients : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(DefaultCoefficients, EchoesComputedValues) {
    const auto& c = GetParam();
    const RunOutput out = runProjectText(englishProject(c.layerCount, "10", c.layers));
    EXPECT_EQ(echoedValues(out.report, c.label), c.expected);
}

// Alpha rows: 6350.4 and 2116.8 give r = 3 and r = 1, and both yield 0.55. NcBelowCap traces 6 (1
// + 0.2 * 1 / 2) = 6.6 at a 1 ft bottom, under the shale cap of 7. The Gravel bottom is 3.4 *
// e^-0.518, about 2.025, which echoes as 0.203E+01. A zero maximum side friction is echoed as
// 1E10.
INSTANTIATE_TEST_SUITE_P(
    Layers, DefaultCoefficients,
    ::testing::Values(
        // Undrained strength over atmospheric pressure r = 2.0 gives alpha 0.50.
        CoefficientCase{"AlphaAtR2",
                        clayLayer("30", "4233.6"),
                        1,
                        "STRENGTH REDUCTION",
                        {"0.500E+00", "0.500E+00"}},
        CoefficientCase{"AlphaAtR3",
                        clayLayer("30", "6350.4"),
                        1,
                        "STRENGTH REDUCTION",
                        {"0.550E+00", "0.550E+00"}},
        CoefficientCase{"AlphaAtR1",
                        clayLayer("30", "2116.8"),
                        1,
                        "STRENGTH REDUCTION",
                        {"0.550E+00", "0.550E+00"}},
        // Beta 1.5 at the surface is limited to 1.2; 0.15 at 100 ft is raised to 0.25.
        CoefficientCase{"SandBetaLimits",
                        "1 100\n" + kSandRowN30 + kSandRowN30 + "2\n0 0\n",
                        1,
                        "SKIN FRICTION",
                        {"0.120E+01", "0.250E+00"}},
        // (1.5 - 0.135 sqrt(25)) * 10/15 = 0.55 at the top, 0.507 at 30 ft.
        CoefficientCase{"SandBetaFewBlows",
                        clayLayer("25") + "1 30\n" + kSandRowN10 + kSandRowN10 + "2\n0 0\n",
                        2,
                        "SKIN FRICTION",
                        {"0.550E+00", "0.507E+00"}},
        CoefficientCase{"SandKGivenAsZero",
                        "1 30\n" + kSandRowN30 + kSandRowN30 + "1\n0 0\n",
                        1,
                        "LATERAL EARTH",
                        {"0.250E+00", "0.250E+00"}},
        CoefficientCase{"SandKGiven",
                        "1 30\n" + kSandRowN30 + kSandRowN30 + "1\n0.8 0.6\n",
                        1,
                        "LATERAL EARTH",
                        {"0.800E+00", "0.600E+00"}},
        // Gravel 3.4 at the surface limited to 3.0; 3.4 e^(-0.085 * 6.096) at 20 ft.
        CoefficientCase{"Gravel",
                        "9 20\n120 30 0 0 0 1 1\n120 30 0 0 0 1 1\n",
                        1,
                        "SKIN FRICTION",
                        {"0.300E+01", "0.203E+01"}},
        // Gravelly sand 2.0 at the surface limited to 1.8; 2 - 0.15 * 6.096^0.75 at 20 ft.
        CoefficientCase{"GravellySand",
                        "8 20\n120 30 0 0 0 1 1\n120 30 0 0 0 1 1\n",
                        1,
                        "SKIN FRICTION",
                        {"0.180E+01", "0.142E+01"}},
        // Nc = 6 (1 + 0.2 z / 2 ft): 6 at the surface, 18 at 20 ft capped to 9 (clay).
        CoefficientCase{
            "NcClayCapped", clayLayer("20"), 1, "END BEARING", {"0.600E+01", "0.900E+01"}},
        CoefficientCase{"NcShaleCapped",
                        "3 20\n0 120 0 1500 10 0 0 1 1\n0 120 0 1500 10 0 0 1 1\n0 0\n",
                        1,
                        "END BEARING",
                        {"0.600E+01", "0.700E+01"}},
        CoefficientCase{"NcBelowCap",
                        "3 1\n0 120 0 1500 10 0 0 1 1\n0 120 0 1500 10 0 0 1 1\n0 0\n",
                        1,
                        "END BEARING",
                        {"0.600E+01", "0.660E+01"}},
        // Only one row given as 0: both rows stay as entered.
        CoefficientCase{"OneAlphaZero",
                        clayLayer("20", "1500", "0 0.6"),
                        1,
                        "STRENGTH REDUCTION",
                        {"0.000E+00", "0.600E+00"}},
        CoefficientCase{"OneNcZero",
                        "2 20\n0 120 0 1500 10 0 0 1 1\n8 120 0 1500 10 0 0 1 1\n0.5 0.5\n",
                        1,
                        "END BEARING",
                        {"0.000E+00", "0.800E+01"}},
        // A maximum side friction of 0 means no limit.
        CoefficientCase{"NoSideFrictionLimit",
                        clayLayer("20"),
                        1,
                        "MAXIMUM LOAD TRANSFER",
                        {"0.100E+11", "0.100E+11"}}),
    [](const auto& test) { return std::string(test.param.name); });

// In SI, a zero maximum side friction is also echoed as 0.100E+11.
TEST(InputPreparation, SIMaximumSideFrictionOfZeroIsEchoedAsNoLimit) {
    const std::string project = "SI\n2\n2 1 1 1 1 2\n0.9 0.9 0 0 0 0 25000000\n1 3 10 2.5 3\n"
                                "2 15\n0 19 0 75 8 0 0 1 1\n0 19 0 75 8 0 0 1 1\n0 0\n";
    const RunOutput out = runProjectText(project);
    EXPECT_EQ(echoedValues(out.report, "MAXIMUM LOAD TRANSFER"),
              (std::vector<std::string>{"0.100E+11", "0.100E+11"}));
}

// Runs the preparation sequence in a fixed order: read, shaft data, unit conversion, default side
// coefficients, default end-bearing coefficients, then finish. convertModuli is not part of the
// sequence, so tests that need it call it afterwards.
AnalysisInput readAndPrepare(const std::string& project) {
    AnalysisInput in;
    readProjectInput(project, in);
    prepareShaftData(in);
    convertToEnglishUnits(in);
    computeDefaultSideCoefficients(in);
    computeDefaultEndBearingCoefficients(in);
    finishShaftData(in);
    return in;
}

// The layer count of 1 yields NLAYER 2, and DGH takes 10 when the third line starts with 2. PI is
// held as 3.142, not at full precision.
TEST(InputPreparation, ShaftDataRules) {
    // A ratio of exactly 1 is a straight shaft; DSTART 4 with DIALIM 3 leaves both at 4.
    AnalysisInput in =
        readAndPrepare(englishProject(1, "10", clayLayer("30"), "2 1 1 1 1 2", "4 3 1 0 0 0 1"));
    EXPECT_EQ(in.RATIO, 0.0f);
    EXPECT_EQ(in.IBELL, 0);
    EXPECT_EQ(in.DSTART, 4.0f);
    EXPECT_EQ(in.DIALIM, 4.0f);
    EXPECT_EQ(in.DGH, 10.0f);
    EXPECT_EQ(in.NLAYER, 2);
    EXPECT_EQ(in.PI, 3.142f);

    in =
        readAndPrepare(englishProject(1, "10", clayLayer("30"), "1 1 1 1 1 2", "3 5 2.5 30 0 0 1"));
    EXPECT_EQ(in.RATIO, 2.5f);
    EXPECT_EQ(in.IBELL, 2);
    EXPECT_EQ(in.DIALIM, 5.0f);
    EXPECT_EQ(in.DGH, 0.0f); // design load given
}

// Index 1 is a surface entry with depth 0, so given layers shift up by one. The clay layer sits at
// index 2 with top 0, the type-4 rock at index 3 with top 30, and the type-6 layer at index 4.
// Type 5 rows carry nine entries, while types 4 and 6 carry eleven.
TEST(InputPreparation, LayerEntriesAndRockCount) {
    const std::string rock = "4 40\n1 1 1 1 1 0 1 1 0 1 1\n1 1 1 1 1 0 1 1 0 1 1\n";
    const std::string weak = "6 50\n1 1 1 1 1 0 1 1 0 1 1\n1 1 1 1 1 0 1 1 0 1 1\n";
    const std::string decomposed = "5 60\n1 1 1 1 1 0 0 1 1\n1 1 1 1 1 0 0 1 1\n";
    const AnalysisInput in =
        readAndPrepare(englishProject(4, "10", clayLayer("30") + rock + weak + decomposed));
    EXPECT_EQ(in.NLAYER, 5);
    EXPECT_EQ(in.DEPTH[1], 0.0f);
    EXPECT_EQ(in.TOPDEP[2], 0.0f);
    EXPECT_EQ(in.TOPDEP[3], 30.0f);
    EXPECT_EQ(in.DEPTH[5], 60.0f);
    EXPECT_EQ(in.ISOIL[4], Material::WeakRock);
    EXPECT_EQ(in.NROCKLIKE, 2); // types 4 and 6, not 5
    EXPECT_EQ(in.IDEFNC, 1);
    EXPECT_EQ(in.IDEFCOEF[2], 1);
    // The rock layer's ENDLM top holds the 1E10 default.
    EXPECT_EQ(in.ENDLM[3].top, 1.0E10f);
}

// SI conversion multiplies lengths by 3.2808, the load by 0.1124, unit weights by 6.3659 and
// stresses by 20.885. The 1E10 ENDLM default is scaled by 20.885 as well.
TEST(InputPreparation, SIConversionAndModuli) {
    const std::string project = "SI\n2\n1 1 1 1 1 2\n1 1.2 0 0 1.5 1 20000\n1 3 1000 2.5 3\n"
                                "2 15\n0 19 0 75 8 50 0 1 1\n0 19 0 75 8 50 0 1 1\n0 0\n";
    AnalysisInput in = readAndPrepare(project);
    const float length = 3.2808f;
    EXPECT_EQ(in.P, 1000.0f * 0.1124f);
    EXPECT_EQ(in.DGH, 0.0f);
    EXPECT_EQ(in.WTD, 3.0f * length);
    EXPECT_EQ(in.DSTART, 1.0f * length);
    EXPECT_EQ(in.TOPLENG, 1.5f * length);
    EXPECT_EQ(in.DEPTH[2], 15.0f * length);
    EXPECT_EQ(in.GAMMA[2].top, 19.0f * 6.3659f);
    EXPECT_EQ(in.CU[2].bottom, 75.0f * 20.885f);
    EXPECT_EQ(in.TRANLM[2].top, 50.0f * 20.885f);
    EXPECT_EQ(in.ENDLM[2].top, 1.0E10f * 20.885f);

    // convertModuli keeps the value as read in EcAsRead. It then scales Ec by 20.885/2000 for SI
    // input and by 144/2000 for English input.
    convertModuli(in);
    EXPECT_EQ(in.EcAsRead, 20000.0f);
    EXPECT_EQ(in.Ec, 20000.0f * (20.885f / 2000.0f));

    AnalysisInput english = readAndPrepare(englishProject(1, "10", clayLayer("30")));
    convertModuli(english);
    EXPECT_EQ(english.Ec, 3600000.0f * (144.0f / 2000.0f));
}

} // namespace
} // namespace veska::testing
