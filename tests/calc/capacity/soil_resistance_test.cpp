#include "capacity/soil_resistance.h"

#include <gtest/gtest.h>

using namespace veska;

struct BlowCountCase {
    float N;
    float p; // lb/in2
    float phi;
};

TEST(FrictionAngleFromBlowCounts, ReadsTheChartAndItsBranches) {
    const BlowCountCase cases[] = {
        {30.0f, 20.0f, 39.0f}, // p <= 20, 20 < N <= 55: curve p20 alone at p = 20
        {8.0f, 30.0f, 31.0f},  // 20 < p < 40, 6 < N < 10
        {100.0f, 50.0f, 45.0f}, {0.0f, 10.0f, 15.0f},  // curve p0 is 0 at N = 0, blended towards 30
        {5.0f, 30.0f, 25.0f},                          // 5 N
        {20.0f, 40.0f, 34.0f},                         // curve p40
        {12.5f, 0.0f, 40.0f},                          // curve p0 between 10 (38) and 15 (42)
        {60.0f, 10.0f, 45.0f},  {70.0f, 30.0f, 43.5f}, // 42 + (40 - 30)(45 - 42)/20
        {8.0f, 50.0f, 24.0f},                          // 3 N up to N = 10
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(frictionAngleFromBlowCounts(c.N, c.p), c.phi, 1e-4f) << c.N << " " << c.p;
    }
}

TEST(SoilSideCoefficient, KeepsThePreviousValueWhenARowIsMissing) {
    const SideCoefficient given = soilSideCoefficient({0.5f, 0.7f}, {1.0f, 2.0f}, 0.0f, false, 1.0f,
                                                      Material::Sand, 10.0f, 20.0f);
    EXPECT_FLOAT_EQ(given.value, 0.6f);
    // Only the top given: the value of the previous foot stands (0 when never set).
    EXPECT_FLOAT_EQ(soilSideCoefficient({0.5f, 0.0f}, {1.0f, 2.0f}, 0.0f, false, 1.0f,
                                        Material::Sand, 10.0f, 20.0f)
                        .value,
                    0.0f);
    EXPECT_FLOAT_EQ(soilSideCoefficient({0.5f, 0.0f}, {1.0f, 2.0f}, 0.3f, false, 1.0f,
                                        Material::Sand, 10.0f, 20.0f)
                        .value,
                    0.3f);
}

TEST(SoilSideCoefficient, RecomputesDefaultsAtEveryFoot) {
    // Beta sand at 25 ft with N = 10: (1.5 - 0.675) x 10/15.
    EXPECT_NEAR(soilSideCoefficient({1.0f, 1.0f}, {1.0f, 2.0f}, 0.0f, true, 2.0f, Material::Sand,
                                    25.0f, 10.0f)
                    .value,
                0.55f, 1e-6f);
    // At 100 ft the beta of 0.15 is raised to 0.25; at the surface 1.5 is limited to 1.2.
    EXPECT_FLOAT_EQ(soilSideCoefficient({1.0f, 1.0f}, {1.0f, 2.0f}, 0.0f, true, 2.0f,
                                        Material::Sand, 100.0f, 30.0f)
                        .value,
                    0.25f);
    EXPECT_FLOAT_EQ(soilSideCoefficient({1.0f, 1.0f}, {1.0f, 2.0f}, 0.0f, true, 2.0f,
                                        Material::Sand, 0.0f, 30.0f)
                        .value,
                    1.2f);
    // Gravel and gravelly sand near the surface reach their own limits and warn for N <= 25.
    const SideCoefficient gravel = soilSideCoefficient({1.0f, 1.0f}, {1.0f, 2.0f}, 0.0f, true, 2.0f,
                                                       Material::Gravel, 0.0f, 25.0f);
    EXPECT_FLOAT_EQ(gravel.value, 3.0f);
    EXPECT_TRUE(gravel.blowCountWarning);
    const SideCoefficient gravellySand = soilSideCoefficient(
        {1.0f, 1.0f}, {1.0f, 2.0f}, 0.0f, true, 2.0f, Material::GravellySand, 0.0f, 26.0f);
    EXPECT_FLOAT_EQ(gravellySand.value, 1.8f);
    EXPECT_FALSE(gravellySand.blowCountWarning);
}

TEST(BetaUnitSide, LimitsSandButNotGravel) {
    float mid = 0.0f;
    // Mid-foot stress of 10000 lb/ft2 above the water table: sigmaV - gamma/2.
    EXPECT_FLOAT_EQ(
        betaUnitSide(Material::Sand, 10060.0f, 120.0f, 100.0f, 20.0f, 0.5f, false, 1.0f, mid),
        2.1f);
    EXPECT_FLOAT_EQ(mid, 10000.0f);
    EXPECT_FLOAT_EQ(betaUnitSide(Material::GravellySand, 10060.0f, 120.0f, 100.0f, 20.0f, 0.5f,
                                 false, 1.0f, mid),
                    2.1f);
    EXPECT_FLOAT_EQ(
        betaUnitSide(Material::Gravel, 10060.0f, 120.0f, 100.0f, 20.0f, 0.5f, false, 1.0f, mid),
        2.5f);
    // Below the water table the buoyant half foot comes off; uplift reduces the stress.
    EXPECT_NEAR(betaUnitSide(Material::Gravel, 1000.0f, 122.4f, 0.0f, 20.0f, 1.0f, true, 0.5f, mid),
                0.2425f, 1e-6f);
    EXPECT_FLOAT_EQ(mid, 970.0f);
}

TEST(ClayBase, LargeBaseReduction) {
    // su = 1 tsf, Db = 8 ft, z = 40 ft: psi = 0.636, a limited to 0.015.
    EXPECT_NEAR(largeBaseReduction(1.0f, 40.0f, 8.0f), 2.5f / (2.5f * 0.45f * 1.41421f + 1.44f),
                1e-4f);
    EXPECT_NEAR(largeBaseReduction(1.0f, 40.0f, 8.0f), 0.825f, 5e-4f);
    EXPECT_FLOAT_EQ(largeBaseReduction(1.0f, 40.0f, 6.25f), 1.0f);
    // Clay is limited to 40 tsf, clay shale is not.
    EXPECT_FLOAT_EQ(clayBase(Material::Clay, 5.0f, 9.0f, 10.0f, 3.0f, 2.0f), 80.0f);
    EXPECT_FLOAT_EQ(clayBase(Material::ClayShale, 5.0f, 9.0f, 10.0f, 3.0f, 2.0f), 90.0f);
}

TEST(ClayBase, DepthAndStrengthNc) {
    EXPECT_FLOAT_EQ(depthStrengthNc(400.0f, 5.0f), 6.5f);
    EXPECT_FLOAT_EQ(depthStrengthNc(750.0f, 5.0f), 7.25f);
    EXPECT_FLOAT_EQ(depthStrengthNc(1500.0f, 5.0f), 8.5f);
    EXPECT_FLOAT_EQ(depthStrengthNc(2500.0f, 5.0f), 9.0f);
    // Shallow tips: x 2/3 (1 + r/6).
    EXPECT_NEAR(depthStrengthNc(2500.0f, 1.5f), 9.0f * 2.0f / 3.0f * 1.25f, 1e-5f);
}

TEST(SandBase, FrictionAngleAndBlowCountMethodsWithReductions) {
    const float ab = 3.142f * 25.0f / 4.0f; // Db = 5 ft
    // phi 38: qb = 16 + 4.8 x 2 = 25.6 tsf; size reduction 50/60 at 60 ft (below 10 Db).
    EXPECT_NEAR(sandBase(true, 38.0f, 0.0f, 60.0f, 5.0f, ab, 1), 25.6f * ab * 50.0f / 60.0f, 1e-3f);
    // At 20 ft further x 20/50.
    EXPECT_NEAR(sandBase(true, 38.0f, 0.0f, 20.0f, 5.0f, ab, 1),
                25.6f * ab * 50.0f / 60.0f * 20.0f / 50.0f, 1e-3f);
    // Without interpolation to ten diameters neither reduction applies.
    EXPECT_NEAR(sandBase(true, 38.0f, 0.0f, 20.0f, 5.0f, ab, 0), 25.6f * ab, 1e-3f);
    EXPECT_NEAR(sandBase(true, 33.0f, 0.0f, 100.0f, 3.0f, 1.0f, 1), 8.001f, 1e-4f);
    EXPECT_FLOAT_EQ(sandBase(true, 45.0f, 0.0f, 100.0f, 3.0f, 1.0f, 1), 40.0f);
    // phi <= 30 gives a token value that only the depth reduction touches.
    EXPECT_FLOAT_EQ(sandBase(true, 30.0f, 0.0f, 100.0f, 5.0f, ab, 1), 0.00001f);
    // Blow counts: 0.6 N up to 45 tsf.
    EXPECT_FLOAT_EQ(sandBase(false, 0.0f, 50.0f, 100.0f, 3.0f, 1.0f, 1), 30.0f);
    EXPECT_FLOAT_EQ(sandBase(false, 0.0f, 80.0f, 100.0f, 3.0f, 1.0f, 1), 45.0f);
    EXPECT_FLOAT_EQ(sandBase(false, 0.0f, 0.0f, 100.0f, 3.0f, 1.0f, 1), 0.0f);
}
