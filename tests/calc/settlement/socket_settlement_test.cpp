#include "settlement/socket_settlement.h"

#include "settlement_test_support.h"

#include <gtest/gtest.h>

using namespace veska;
using veska::testing_support::CapturedStreams;

TEST(SocketInfluenceFactor, CurvesAndBlends) {
    struct Case {
        float n, lambda, expected;
    };
    for (const Case& c : {
             Case{5.0f, 25.0f, 0.385f},   // curve A beyond lambda 20: 0.385, not 0.365
             Case{5.0f, 20.0f, 0.385f},   //
             Case{5.0f, 5.0f, 0.385f},    // curve A at 5
             Case{5.0f, 3.0f, 0.4175f},   // (0.44 + 0.395) / 2
             Case{30.0f, 4.0f, 0.3375f},  // 0.395 - 20 x (0.395 - 0.28) / 40
             Case{30.0f, 25.0f, 0.2825f}, // blended curves give their last values
             Case{75.0f, 3.0f, 0.30625f}, // 0.315 - 25 x (0.315 - 0.2975) / 50
             Case{2550.0f, 10.0f, 0.155f},
             Case{6000.0f, 7.0f, 0.175f},
         }) {
        EXPECT_NEAR(socketInfluenceFactor(c.n, c.lambda), c.expected, 1e-6f)
            << "n " << c.n << " lambda " << c.lambda;
    }
}

TEST(SocketModulusFactor, TableWithEnds) {
    EXPECT_FLOAT_EQ(socketModulusFactor(100.0f), 1.0f);
    EXPECT_FLOAT_EQ(socketModulusFactor(85.0f), 0.6f);
    EXPECT_FLOAT_EQ(socketModulusFactor(97.5f), 0.925f);
    EXPECT_FLOAT_EQ(socketModulusFactor(-5.0f), 0.1f);
    EXPECT_FLOAT_EQ(socketModulusFactor(120.0f), 1.0f);
}

namespace {

// A 3 ft shaft with a 3 ft socket in rock of RQD 100 and EL 10000 tsf.
SocketInput rockProfile(bool withOverburden, float Ec) {
    SocketInput in;
    in.D = 3.0f;
    in.bdsTop = 3.0f;
    in.QB = 100.0f;
    in.Ec = Ec;
    in.layers.push_back({});
    in.layers.push_back({Material::None, 0.0f, 0, 0, 0, 0, 0.0f});
    if (withOverburden) {
        in.layers.push_back({Material::Sand, 10.0f, 0, 0, 0, 0, 20.0f});
        in.layers.push_back(
            {Material::StrongRockSideAndBase, 20.0f, 100, 100, 10000, 10000, 70.0f});
    } else {
        in.layers.push_back(
            {Material::StrongRockSideAndBase, 10.0f, 100, 100, 10000, 10000, 50.0f});
    }
    in.ITIP = static_cast<int>(in.layers.size()) - 1;
    return in;
}

} // namespace

TEST(SocketSettlement, RockFromTheSurfaceGivesTheSocketEstimateInBothColumns) {
    // n = 30, lambda = 10/3: I = 0.41 - (0.41 - 0.30333)/2 = 0.356667;
    // r_ult = I x 150 / (9 x 10000) = 0.000594 caps step 4 and later.
    SocketInput in = rockProfile(false, 3e5f);
    CapturedStreams s;
    CurveColumns columns;
    ASSERT_EQ(runSocketSettlement(in, s.streams, columns), SettlementOutcome::Done);
    EXPECT_NEAR(columns.load[1][1], 45.42056f, 1e-3f);
    EXPECT_NEAR(columns.movement[1][1], 0.00905027f, 1e-7f);
    EXPECT_NEAR(columns.load[1][4], 150.0f, 1e-3f);
    EXPECT_NEAR(columns.movement[1][4], 0.02988824f, 1e-7f);
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(columns.load[1][k], columns.load[2][k]);
        EXPECT_EQ(columns.movement[1][k], columns.movement[2][k]);
    }
    EXPECT_EQ(s.report(), "\n\n                      LOAD SETTLEMENT RELATIONSHIP      \n"
                          "               ------------------------------------------   \n");
}

TEST(SocketSettlement, OverburdenWalkUsesLowerThenUpperCurves) {
    // Nearly rigid shaft (Ec 1E9 tsf, n >= 5000, I = 0.26333). Pass 1 walks the
    // sand with the lower-bound curve; pass 2 mobilises the overburden by the
    // pass-1 movement in column 1 and walks with the upper-bound curve.
    SocketInput in = rockProfile(true, 1e9f);
    CapturedStreams s;
    CurveColumns columns;
    ASSERT_EQ(runSocketSettlement(in, s.streams, columns), SettlementOutcome::Done);
    EXPECT_NEAR(columns.load[1][1], 62.15459f, 2e-3f);
    EXPECT_NEAR(columns.movement[1][1], 0.00648208f, 1e-7f);
    EXPECT_NEAR(columns.load[2][1], 63.13964f, 2e-3f);
    EXPECT_NEAR(columns.movement[2][1], 0.00648315f, 1e-7f);
}

TEST(SocketSettlement, SiConvertsMovedStepsWithoutHeading) {
    SocketInput in = rockProfile(false, 3e5f);
    in.si = true;
    CapturedStreams s;
    CurveColumns columns;
    ASSERT_EQ(runSocketSettlement(in, s.streams, columns), SettlementOutcome::Done);
    EXPECT_NEAR(columns.load[1][1], 45.42056f * 8.896f, 1e-2f);
    EXPECT_NEAR(columns.movement[1][1], 0.00905027f / 12.0f / 3.2808f, 1e-8f);
    EXPECT_NEAR(columns.load[2][4], 150.0f * 8.896f, 1e-2f);
    EXPECT_EQ(s.report(), "");
}

TEST(SocketSettlement, MissingRockModulusSocketAreaOrStiffnessGivesAZeroCurveWithANote) {
    SocketInput noModulus = rockProfile(false, 3e5f);
    noModulus.layers.back().elTop = noModulus.layers.back().elBottom = 0.0f;
    // A socket diameter above 0 whose square is 0 in 32-bit reals.
    SocketInput noArea = rockProfile(false, 3e5f);
    noArea.bdsTop = 1e-30f;
    // A shaft modulus so small that the movements pass every number.
    const SocketInput noStiffness = rockProfile(true, 1e-35f);
    for (const SocketInput& in : {noModulus, noArea, noStiffness}) {
        CapturedStreams s;
        CurveColumns columns;
        columns.load[1][3] = 9.0f;
        ASSERT_EQ(runSocketSettlement(in, s.streams, columns), SettlementOutcome::Done);
        for (int k = 1; k <= 15; ++k) {
            EXPECT_EQ(columns.load[1][k], 0.0f);
            EXPECT_EQ(columns.movement[1][k], 0.0f);
            EXPECT_EQ(columns.movement[2][k], 0.0f);
        }
        EXPECT_NE(s.notes().find("ROCK SOCKET IS SET TO ZERO RESISTANCE"), std::string::npos);
    }
}
