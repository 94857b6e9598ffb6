#include "settlement/tz_analysis.h"

#include "settlement_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace veska;
using veska::testing_support::CapturedStreams;
using veska::testing_support::lines;

namespace {

// One layer of the given type whose feet 1 ... 40 ft carry the same unit side
// resistance; a 3 ft shaft 20 ft long in 20 segments.
struct Profile {
    std::vector<float> depthIn, fsPsi;
    TzInput input;

    Profile(int type, float fsTsf, float E, float lastFoot = 40.0f) {
        for (int k = 0; k <= 40; ++k) {
            depthIn.push_back(12.0f * static_cast<float>(k));
            fsPsi.push_back(fsTsf * 2000.0f / 144.0f);
        }
        input.D = 3.0f;
        input.L = 20.0f;
        input.DbIn = 36.0f;
        input.QBLb = 200000.0f;
        input.NROW = 20;
        input.E = E;
        input.layers.push_back({materialOf(type), 1.0f, lastFoot, fsTsf, fsTsf});
        input.footDepthIn = depthIn;
        input.footFsPsi = fsPsi;
    }
};

// What evaluations write: the report and the notes, the curve columns and
// the detail file.
struct Evaluation {
    // An evaluation followed by its detail file, as the load-settlement
    // stage writes them.
    SettlementOutcome evaluate(const TzAnalysis& tz, int bound) {
        const SettlementOutcome outcome = tz.evaluate(bound, s.streams, columns);
        tz.writeDetail(detail, bound, outcome);
        return outcome;
    }

    CapturedStreams s;
    CurveColumns columns;
    std::ostringstream detail;
};

class TzEvaluation : public ::testing::Test, protected Evaluation {};

std::string sp(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The four numbers of a result line of the report.
std::array<double, 4> numbers(const std::string& line) {
    std::array<double, 4> v{};
    std::istringstream in(line);
    in >> v[0] >> v[1] >> v[2] >> v[3];
    return v;
}

} // namespace

TEST(AssumedTipMovements, LastThreeFollowTheStemDiameter) {
    struct Case {
        float d, w13, w14, w15;
    };
    for (const Case& c : {Case{36.0f, 0.625f, 0.9f, 1.8f}, Case{72.0f, 0.72f, 1.8f, 3.6f},
                          Case{12.0f, 0.625f, 0.78125f, 0.9765625f}}) {
        const auto w = assumedTipMovements(c.d);
        EXPECT_FLOAT_EQ(w[1], 0.00001f);
        EXPECT_FLOAT_EQ(w[12], 0.5f);
        EXPECT_FLOAT_EQ(w[13], c.w13) << c.d;
        EXPECT_FLOAT_EQ(w[14], c.w14) << c.d;
        EXPECT_FLOAT_EQ(w[15], c.w15) << c.d;
    }
}

TEST_F(TzEvaluation, SandTipFirstRowWithoutSideResistance) {
    Profile p(1, 0.0f, 3.6e6f);
    TzAnalysis tz(p.input);
    ASSERT_EQ(evaluate(tz, 1), SettlementOutcome::Done);

    // Tip load at 0.00001 in on the sand trend tip curve (0.175 QB at 0.005 x 36 in):
    // 1.9444 lb; the shaft shortens by 240 in x 1.9444 lb / (0.7854 x 36^2 x 3.6E6 lb).
    const auto report = lines(s.report());
    ASSERT_EQ(report.size(), 4u + 2u + 1u + 15u);
    EXPECT_EQ(report[3], "        RESULT FROM TREND (AVERAGED) LINE");
    EXPECT_EQ(report[6], sp(11) + "ton" + sp(13) + "IN." + sp(14) + "ton" + sp(12) + "IN.");
    EXPECT_EQ(report[7], "       0.9722E-03      0.1013E-04      0.9722E-03      0.1000E-04");
    EXPECT_FLOAT_EQ(columns.movement[2][1], 0.00001f);
    EXPECT_NEAR(columns.movement[1][1], 1.01274e-5, 1e-9);
    EXPECT_EQ(s.notes(), "          15          20           0          20\n");
}

TEST_F(TzEvaluation, RigidShaftCarriesTheWholeSideAtLargeMovement) {
    // fs 1 tsf = 13.889 psi; at 1.8 in the sand trend curve gives
    // 0.96 - 0.01 x (1.8 - 0.576) / (3.6 - 0.576) of it. The top segment lies
    // above the first curve (12 in) and takes half. Tip: 1.015 QB.
    Profile p(1, 1.0f, 1e12f);
    TzAnalysis tz(p.input);
    ASSERT_EQ(evaluate(tz, 1), SettlementOutcome::Done);
    const double t = 0.96 - 0.01 * (1.8 - 0.576) / (3.6 - 0.576);
    const double side = 3.1416 * 36 * 12 * (2000.0 / 144.0) * t * 19.5;
    EXPECT_NEAR(columns.load[1][15], (side + 200000 * 1.015) / 2000, 0.02);
    EXPECT_NEAR(columns.movement[1][15], 1.8, 1e-5);
    EXPECT_NEAR(columns.load[2][15], 101.5, 1e-3);
    // The side curve tables cross over: the upper bound carries more.
    ASSERT_EQ(evaluate(tz, 2), SettlementOutcome::Done);
    EXPECT_NEAR(columns.load[3][15], (side / t + 200000 * 1.08) / 2000, 0.02);
}

TEST(TzAnalysis, SegmentOnTheSideFreeDepthKeepsItsTransfer) {
    // A shaft of 18 ft in 15 segments of 14.4 in, its lowest 3 ft free of
    // side resistance: the third segment's mid-depth lies on the side-free
    // depth of 180 in and carries side resistance like one just above it.
    // With equal stem and base diameters the stiffness does not depend on
    // the side-free length.
    auto headLoadAtFirstStep = [](float sideFreeFt) {
        Profile p(2, 1.0f, 3.6e6f);
        p.input.L = 18.0f;
        p.input.NROW = 15;
        p.input.Lx = sideFreeFt;
        Evaluation e;
        EXPECT_EQ(e.evaluate(TzAnalysis(p.input), 1), SettlementOutcome::Done);
        return e.columns.load[1][1];
    };
    const float onTheDepth = headLoadAtFirstStep(3.0f);
    EXPECT_FLOAT_EQ(onTheDepth, headLoadAtFirstStep(2.99f));
    // Dropped, its transfer would be missing from the head load.
    EXPECT_LT(headLoadAtFirstStep(3.01f), 0.95f * onTheDepth);
}

TEST_F(TzEvaluation, DetailFileListsFiveCurvesPerLayerAndTheTipCurve) {
    Profile p(1, 1.0f, 3.6e6f);
    TzAnalysis tz(p.input);
    ASSERT_EQ(evaluate(tz, 3), SettlementOutcome::Done);
    const auto out = lines(detail.str());
    EXPECT_EQ(out[0], "     NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.");
    EXPECT_EQ(out[6],
              sp(11) + "NO." + sp(6) + "POINTS" + sp(8) + "IN." + sp(14) + "PSI" + sp(13) + "IN.");
    // Curve 1 at the first foot, its point 9 at 0.1 d with 0.9 fmax (lower bound).
    EXPECT_EQ(out[8], "            1         10      0.1200E+02");
    EXPECT_EQ(out[18], sp(40) + "       0.1250E+02      0.3600E+01");
    // Curve 3 at the middle of 12 ... 480 in.
    EXPECT_EQ(out[30], "            3         10      0.2460E+03");
    EXPECT_EQ(out[52], "            5         10      0.4800E+03");
    EXPECT_EQ(out[66], "        TIP   LOAD        TIP MOVEMENT");
    EXPECT_EQ(out[67], sp(12) + "ton" + sp(15) + "IN.");
    EXPECT_EQ(out[78], "        0.1320E+03         0.3600E+01");
    EXPECT_EQ(out.back(), "           1");
}

TEST_F(TzEvaluation, SiUnitsInTheDetailFileAndTheResults) {
    Profile p(2, 1.0f, 3.6e6f);
    p.input.si = true;
    TzAnalysis tz(p.input);
    ASSERT_EQ(evaluate(tz, 1), SettlementOutcome::Done);
    const auto out = lines(detail.str());
    EXPECT_EQ(out[6],
              sp(11) + "NO." + sp(6) + "POINTS" + sp(8) + " M." + sp(14) + "KPA" + sp(13) + " M.");
    EXPECT_EQ(out[8], "            1         10      0.3048E+00");
    // Clay trend point 9: 0.835 x 13.889 psi x 6.895, at 0.02 x 36 in x 0.0254.
    char expected[80];
    std::snprintf(expected, sizeof expected, "%40s%17s%16s", "", "0.7996E+02", "0.1829E-01");
    EXPECT_EQ(out[18], expected);
    const auto report = lines(s.report());
    EXPECT_EQ(report[6], sp(11) + "KN." + sp(13) + " M." + sp(14) + "KN." + sp(12) + " M.");
    const auto last = numbers(report.back());
    EXPECT_NEAR(last[3], 1.8 / 39.37, 1e-6);
}

TEST_F(TzEvaluation, ClayFamilyTipBelowTheStrengthCurveEndsTheRun) {
    // The deepest layer's last computed foot is 15 ft; the tip is at 20 ft.
    for (int type : {2, 3, 5, 8, 9}) {
        Profile p(type, 1.0f, 3.6e6f, 15.0f);
        Evaluation e;
        EXPECT_EQ(e.evaluate(TzAnalysis(p.input), 1), SettlementOutcome::BeyondStrengthCurve)
            << type;
        const std::string warning =
            "\n                             **** WARNING ****\n"
            "     THE VALUE OF X = 0.24E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE\n";
        EXPECT_EQ(e.s.report(), warning);
        EXPECT_EQ(e.s.notes(), warning);
        EXPECT_EQ(e.detail.str().find("TIP   LOAD"), std::string::npos);
    }
    // A sand deepest layer has no such check.
    Profile sand(1, 1.0f, 3.6e6f, 15.0f);
    EXPECT_EQ(evaluate(TzAnalysis(sand.input), 1), SettlementOutcome::Done);
}

TEST(TzAnalysis, TipFamilyFollowsTheDeepestLayer) {
    struct Case {
        int type;
        float loadAtLastPoint; // times QB, trend
    };
    for (const Case& c :
         {Case{1, 1.46f}, Case{2, 0.991f}, Case{7, 0.991f}, Case{8, 1.46f}, Case{9, 1.46f}}) {
        Profile p(c.type, 1.0f, 3.6e6f);
        const auto tip = TzAnalysis(p.input).tipCurve(1);
        EXPECT_FLOAT_EQ(tip.load[9], 200000.0f * c.loadAtLastPoint) << c.type;
        EXPECT_FLOAT_EQ(tip.movement[9], 3.6f);
    }
}

TEST_F(TzEvaluation, DivergingIterationIsBoundedAndReported) {
    // Negative side resistance makes the mid-movement swing back and forth.
    Profile p(1, -1e6f, 1.0f);
    TzAnalysis tz(p.input);
    EXPECT_EQ(evaluate(tz, 1), SettlementOutcome::NotConverged);
    EXPECT_NE(s.notes().find("DID NOT CONVERGE WITHIN  1000 REPETITIONS"), std::string::npos);
    EXPECT_NE(s.report().find("DID NOT CONVERGE"), std::string::npos);
}

TEST(TzAnalysis, ShaftWithoutStiffnessGivesAZeroCurve) {
    // No modulus, and one so small that the movements pass every number.
    for (const float Ec : {0.0f, 1e-35f}) {
        Profile p(1, 1.0f, Ec);
        Evaluation e;
        e.columns.load[1][5] = 7.0f;
        EXPECT_EQ(e.evaluate(TzAnalysis(p.input), 1), SettlementOutcome::Done);
        EXPECT_EQ(e.columns.load[1][5], 0.0f);
        EXPECT_EQ(e.columns.movement[1][15], 0.0f);
        EXPECT_NE(e.s.notes().find("IS SET TO ZERO RESISTANCE"), std::string::npos);
        EXPECT_EQ(e.s.report().find("nan"), std::string::npos);
        EXPECT_EQ(e.s.report().find("Inf"), std::string::npos);
    }
}

TEST_F(TzEvaluation, ManyLayersAndRowsFitTheStorage) {
    // 20 layers of 15 ft and 301 rows: more than the design's fixed storage.
    TzInput input;
    std::vector<float> depthIn, fsPsi;
    for (int k = 0; k <= 310; ++k) {
        depthIn.push_back(12.0f * static_cast<float>(k));
        fsPsi.push_back(10.0f);
    }
    for (int i = 0; i < 20; ++i) {
        const float top = 15.0f * static_cast<float>(i);
        input.layers.push_back({materialOf(1 + i % 2), top + 1.0f, top + 15.0f, 0.7f, 0.7f});
    }
    input.layers.back().type = Material::Sand;
    input.D = 3.0f;
    input.L = 301.0f;
    input.DbIn = 36.0f;
    input.QBLb = 200000.0f;
    input.NROW = 301;
    input.E = 3.6e6f;
    input.footDepthIn = depthIn;
    input.footFsPsi = fsPsi;
    TzAnalysis tz(input);
    EXPECT_EQ(tz.curveDepths().size(), 100u);
    for (int b = 1; b <= 3; ++b) {
        ASSERT_EQ(evaluate(tz, b), SettlementOutcome::Done);
    }
    for (int c = 1; c <= 6; ++c) {
        for (int k = 1; k <= 15; ++k) {
            EXPECT_TRUE(std::isfinite(columns.load[c][k]) && columns.load[c][k] > 0.0f);
        }
    }
}
