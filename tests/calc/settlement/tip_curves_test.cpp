#include "settlement/tip_curves.h"

#include "input/analysis_input.h"
#include "settlement_test_support.h"

#include <gtest/gtest.h>

using namespace veska;
using veska::testing_support::CapturedStreams;

namespace {

const std::string kHeading = "\n\n                      LOAD SETTLEMENT RELATIONSHIP      \n"
                             "               ------------------------------------------   \n";

void setLayer(AnalysisInput& in, int i, int type, float top, float bottom) {
    in.SOIL[i] = static_cast<float>(type);
    in.ISOIL[i] = materialOf(type);
    in.TOPDEP[i] = top;
    in.DEPTH[i] = bottom;
}

// Weak rock (rough, closed joints) from the surface to 30 ft; a 3 ft socket
// 20 ft long. The socket model gives qb = 12610 lb/ft2 and f = 1185.7 lb/ft2
// at the first step and reaches qb = 2.5 qu from step 12 on.
AnalysisInput weakRockProfile() {
    AnalysisInput in;
    in.NLAYER = 2;
    in.DSTART = 3.0f;
    in.DGH = 20.0f;
    in.Ec = 432000.0f;
    setLayer(in, 2, 6, 0.0f, 30.0f);
    in.BDS[2] = {3.0f, 3.0f};
    in.SLUMP[2] = {6.89f, 6.89f};
    in.RQD[2] = {100.0f, 100.0f};
    in.ANGINT[2] = {30.0f, 30.0f};
    in.QUR[2] = {20000.0f, 20000.0f};
    in.ICOND[2] = {1.0f, 1.0f};
    in.EL[2] = {50000.0f, 50000.0f};
    return in;
}

// Sand over decomposed rock (N60 30, no modulus given), tip layer 10 - 30 ft,
// designated length 20 ft: mid-layer stress 1200 + 1250 = 2450 lb/ft2.
AnalysisInput decomposedProfile() {
    AnalysisInput in;
    in.NLAYER = 3;
    in.DSTART = 3.0f;
    in.DGH = 20.0f;
    in.WTD = 100.0f;
    in.Ec = 216000.0f;
    setLayer(in, 2, 1, 0.0f, 10.0f);
    in.GAMMA[2] = {120.0f, 120.0f};
    setLayer(in, 3, 5, 10.0f, 30.0f);
    in.GAMMA[3] = {125.0f, 125.0f};
    in.BLOWS[3] = {30.0f, 30.0f};
    in.BDS[3] = {3.0f, 3.0f};
    return in;
}

TipCurveInput decomposedTip() {
    TipCurveInput tip;
    tip.ITIP = 3;
    tip.tipLayerQS = 50.0f;
    tip.deepestDepth = 30.0f; // not above DGH + 2B: the mid-layer stress is used
    tip.deepestSigmaV = 9999.0f;
    return tip;
}

// A tip curve of a profile: its input, the weak-rock modulus accumulators,
// the streams and the curve columns it writes.
class TipCurve : public ::testing::Test {
  protected:
    AnalysisInput in;
    TipCurveInput tip;
    int count = 0;
    float sum = 0.0f;
    CapturedStreams s;
    CurveColumns columns;
};

// The weak-rock profile with its tip in the weak rock, the side load capped
// at 2000 lb.
class WeakRockTipCurve : public TipCurve {
  protected:
    WeakRockTipCurve() {
        in = weakRockProfile();
        tip.ITIP = 2;
        tip.finalQS = 1.0f;
    }
    void run() { weakRockTipCurve(in, tip, count, sum, s.streams, columns); }
};

class DecomposedRockTipCurve : public TipCurve {
  protected:
    DecomposedRockTipCurve() {
        in = decomposedProfile();
        tip = decomposedTip();
    }
    void run() { decomposedRockTipCurve(in, tip, s.streams, columns); }
};

} // namespace

TEST_F(WeakRockTipCurve, SocketSettlementsSideCapAndBase) {
    columns.movement[2][3] = 5.0f;
    run();

    EXPECT_EQ(count, 15);
    EXPECT_FLOAT_EQ(sum, 15 * 50000.0f);
    EXPECT_EQ(columns.movement[2][3], 0.0f);
    // Socket at the surface: no elastic shortening, movement = 12 B x ratio.
    EXPECT_NEAR(columns.movement[1][1], 0.00324f, 1e-8f);
    EXPECT_NEAR(columns.movement[1][12], 0.2802521f, 1e-6f); // 0.00009 x 1.5^11 = 0.007785
    EXPECT_NEAR(columns.movement[1][13], 0.45f, 1e-6f);
    EXPECT_NEAR(columns.movement[1][14], 0.9f, 1e-6f);
    EXPECT_NEAR(columns.movement[1][15], 1.8f, 1e-6f);
    EXPECT_NEAR(columns.load[1][1], 45.5679f, 2e-3f);
    EXPECT_NEAR(columns.load[1][12], 177.715f, 1e-3f);
    EXPECT_NEAR(columns.load[1][15], 177.715f, 1e-3f);
    EXPECT_EQ(s.report(), kHeading);
    EXPECT_EQ(s.notes(), "");
}

TEST_F(WeakRockTipCurve, SideBelowTheCapAndSiUnits) {
    in.UNITSYS = "SI";
    in.SLUMP[2] = {6.89f * 25.4f / 1000.0f, 6.89f * 25.4f / 1000.0f};
    tip.finalQS = 1000.0f;
    run();
    EXPECT_NEAR(columns.load[1][1], 156.3157f * 8.896f, 0.05f);
    EXPECT_NEAR(columns.movement[1][15], 0.15f / 3.2808f, 1e-6f);
    EXPECT_EQ(s.report(), kHeading);
}

TEST_F(WeakRockTipCurve, ShaftAboveTheSocketShortensElastically) {
    setLayer(in, 2, 1, 0.0f, 10.0f);
    setLayer(in, 3, 6, 10.0f, 30.0f);
    for (auto* p : {&in.BDS, &in.SLUMP, &in.RQD, &in.ANGINT, &in.QUR, &in.ICOND, &in.EL}) {
        (*p)[3] = (*p)[2];
    }
    in.NLAYER = 3;
    tip.ITIP = 3;
    run();
    // delta = load x 2000 x 10 ft x 12 / (Ec x 2000/144) / (0.7854 x 9 x 144) in.
    const float load = columns.load[1][15];
    const float delta =
        load * 2000.0f * 120.0f / (432000.0f * 2000.0f / 144.0f) / (0.7854f * 9.0f * 144.0f);
    EXPECT_NEAR(columns.movement[1][15], 1.8f + delta, 1e-5f);
    EXPECT_GT(delta, 0.0f);
}

TEST_F(WeakRockTipCurve, MissingStrengthGivesAZeroCurveWithANote) {
    in.QUR[2] = {0.0f, 0.0f};
    run();
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(columns.load[1][k], 0.0f);
    }
    EXPECT_NE(s.notes().find("WEAK-ROCK TIP IS SET TO ZERO RESISTANCE"), std::string::npos);
}

TEST_F(DecomposedRockTipCurve, LoadStepsOfTheSideAndTheBase) {
    // Em = 46545.4 x 30^0.82 = 757035 lb/ft2; I = 0.11699; P1 = 105708 lb,
    // w1 = 0.0054454 ft; Qt = 238567 lb; dw = 0.12285 ft.
    run();
    EXPECT_NEAR(columns.load[1][1], 5.28542f, 2e-4f);
    EXPECT_NEAR(columns.movement[1][1], 0.00653450f, 3e-7f);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(columns.load[1][k], static_cast<float>(k) * columns.load[1][1], 1e-3f) << k;
    }
    EXPECT_NEAR(columns.load[1][10], 52.8542f, 2e-3f);
    EXPECT_NEAR(columns.load[1][11], 69.4616f, 2e-3f);
    EXPECT_NEAR(columns.movement[1][11], 0.433892f, 2e-5f);
    EXPECT_NEAR(columns.load[1][14], 119.2836f, 3e-3f);
    EXPECT_NEAR(columns.movement[1][14], 1.539534f, 5e-5f);
    const float quarter = (columns.load[1][14] - columns.load[1][10]) / 4.0f;
    for (int k = 11; k <= 13; ++k) {
        EXPECT_NEAR(columns.load[1][k + 1] - columns.load[1][k], quarter, 1e-3f);
    }
    EXPECT_EQ(columns.load[1][15], columns.load[1][14]);
    EXPECT_FLOAT_EQ(columns.movement[1][15], 1.2f * columns.movement[1][14]);
    EXPECT_EQ(s.report(), kHeading);
}

TEST_F(DecomposedRockTipCurve, SiUnits) {
    in.UNITSYS = "SI";
    run();
    EXPECT_NEAR(columns.load[1][1], 47.0191f, 2e-3f);         // kN
    EXPECT_NEAR(columns.movement[1][1], 0.000165978f, 1e-8f); // m
    EXPECT_EQ(s.report(), kHeading);
}

TEST_F(DecomposedRockTipCurve, ZeroStressGivesAZeroCurveWithANote) {
    in.GAMMA[2] = in.GAMMA[3] = {0.0f, 0.0f};
    columns.load[1][4] = 3.0f;
    run();
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(columns.load[1][k], 0.0f);
        EXPECT_EQ(columns.movement[1][k], 0.0f);
    }
    EXPECT_NE(s.notes().find("THE EFFECTIVE STRESS AT THE TIP IS ZERO OR NEGATIVE"),
              std::string::npos);
}
