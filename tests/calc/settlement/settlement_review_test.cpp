// The soil method on a profile of several layers: how the layer extents are
// adjusted and joined, where the five curves of each layer stand, which table
// gives each curve its maximum load transfer, and which side-curve table a
// layer's type selects. Expected values are worked out by hand below.
#include "settlement/tz_analysis.h"

#include "settlement_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace veska;
using veska::testing_support::CapturedStreams;
using veska::testing_support::lines;

namespace {

// Clay 1-10 ft, a sand layer of one computed foot at 11 ft, clay 12-40 ft;
// a 3 ft shaft 20 ft long. The per-foot table rises by 1 psi a foot (k psi at
// 12 k in), so a curve read from it has fmax = depth/12; the deepest layer's
// strength is 20 psi (1.44 tsf) at both of its feet.
TzInput threeLayers(std::vector<float>& depthIn, std::vector<float>& fsPsi) {
    for (int k = 1; k <= 40; ++k) {
        depthIn.push_back(12.0f * static_cast<float>(k));
        fsPsi.push_back(static_cast<float>(k));
    }
    TzInput input;
    input.D = 3.0f;
    input.L = 20.0f;
    input.DbIn = 36.0f;
    input.QBLb = 200000.0f;
    input.NROW = 20;
    input.E = 3.6e6f;
    input.layers.push_back({Material::Clay, 1.0f, 10.0f, 0.36f, 0.72f});
    input.layers.push_back({Material::Sand, 11.0f, 11.0f, 1.08f, 1.08f});
    input.layers.push_back({Material::Clay, 12.0f, 40.0f, 1.44f, 1.44f});
    input.footDepthIn = depthIn;
    input.footFsPsi = fsPsi;
    return input;
}

} // namespace

TEST(SettlementReview, CurveDepthsOfAdjustedAndJoinedLayers) {
    std::vector<float> depthIn, fsPsi;
    const TzAnalysis tz(threeLayers(depthIn, fsPsi));
    // Layer 1: 12 ... 120 in. Layer 2: 132 ... 132 widens to 132.1 and then
    // starts at 120; its first curve moves to 120 + 12.01 only after the others
    // are placed. Layer 3: 144 ... 480 starts at 132.1.
    const float expected[15] = {12.0f,   39.0f,    66.0f,   92.995f, 119.99f,
                                132.01f, 123.025f, 126.05f, 129.07f, 132.09f,
                                144.11f, 219.075f, 306.05f, 393.02f, 479.99f};
    ASSERT_EQ(tz.curveDepths().size(), 15u);
    for (std::size_t j = 0; j < 15; ++j) {
        EXPECT_NEAR(tz.curveDepths()[j], expected[j], 1e-3f) << "curve " << j + 1;
    }
}

TEST(SettlementReview, MaximumTransferAndSideTableOfEachCurve) {
    std::vector<float> depthIn, fsPsi;
    const TzAnalysis tz(threeLayers(depthIn, fsPsi));
    CapturedStreams s;
    CurveColumns columns;
    ASSERT_EQ(tz.evaluate(3, s.streams, columns), SettlementOutcome::Done);
    std::ostringstream detail;
    tz.writeDetail(detail, 3, SettlementOutcome::Done);
    const auto out = lines(detail.str());

    // The last point (m = 9) of curve j, lower bound: clay 0.75 fmax at
    // 0.02 x 36 in, sand 0.9 fmax at 0.1 x 36 in.
    auto lastPoint = [&](int j) { return out[static_cast<std::size_t>(8 + 11 * (j - 1) + 10)]; };
    const std::string pad(40, ' ');
    // Curve 1 at 12 in: 1 psi from the per-foot table.
    EXPECT_EQ(lastPoint(1), pad + "       0.7500E+00      0.7200E+00");
    // Curve 6, sand, at 132.01 in: 11.0008 psi x 0.9.
    EXPECT_EQ(lastPoint(6), pad + "       0.9901E+01      0.3600E+01");
    // Curve 14 at 393.02 in: 32.7517 psi x 0.75, still from the per-foot table.
    EXPECT_EQ(lastPoint(14), pad + "       0.2456E+02      0.7200E+00");
    // Curve 15, the deepest, from the strength table: 20 psi x 0.75 (the
    // per-foot table would give 40 psi there).
    EXPECT_EQ(lastPoint(15), pad + "       0.1500E+02      0.7200E+00");
}
