#include "capacity/rock_resistance.h"

#include <gtest/gtest.h>

using namespace veska;

struct StrongRockSideCase {
    float rock;
    float concrete;
    Material type;
    float c;
    float fs; // c x coefficient / 2000, tsf
};

TEST(RockValues, SideFromTheWeakerOfRockAndConcrete) {
    const StrongRockSideCase cases[] = {
        {20000.0f, 1e6f, Material::StrongRockSideAndBase, 20000.0f, 1.5f},
        {57600.0f, 1e6f, Material::StrongRockSideAndBase, 2880.0f, 3.6f},
        {200000.0f, 100000.0f, Material::StrongRockSideOrBase, 3794.7f, 4.743f},
        {200000.0f, 100000.0f, Material::StrongRockSideAndBase, 3794.7f, 4.743f},
        {200000.0f, 200000.0f, Material::StrongRockSideOrBase, 0.0f,
         0.0f}, // type 4 in compression: no side above 1000 psi
    };
    for (const auto& c : cases) {
        const RockValues v = rockValues(c.rock, c.concrete, 2.0f, 1.0f, c.type, 1, 3.142f);
        EXPECT_NEAR(v.c, c.c, 0.05f) << c.rock << " " << static_cast<int>(c.type);
        EXPECT_NEAR(v.c * v.coef / 2000.0f, c.fs, 5e-4f)
            << c.rock << " " << static_cast<int>(c.type);
    }
    // In uplift type 4 keeps its side.
    EXPECT_GT(
        rockValues(200000.0f, 200000.0f, 2.0f, 1.0f, Material::StrongRockSideOrBase, 2, 3.142f).c,
        0.0f);
}

TEST(RockValues, SocketDiameterGrowsWithTheStem) {
    const RockValues v =
        rockValues(20000.0f, 1e6f, 3.0f, 3.5f / 3.0f, Material::StrongRockSideAndBase, 1, 3.142f);
    EXPECT_NEAR(v.B, 3.5f, 1e-6f);
    EXPECT_NEAR(v.perimeter, 3.142f * 3.5f, 1e-5f);
}

TEST(StrongRockBase, SocketCoefficientAndArea) {
    // s = 1 ft, delta = 0.01 ft, B = 2 ft: Ksp = 3.5/20 = 0.175.
    const StrongRockBase b =
        strongRockBase(100000.0f, 1.0f, 0.01f, 2.0f, Material::StrongRockSideAndBase, 100000.0f);
    EXPECT_EQ(b.missing, nullptr);
    EXPECT_NEAR(b.qbf, 82.47f, 0.005f);
    EXPECT_NEAR(b.ab, 3.1416f, 1e-5f);
    // Type 4 with a concrete-limited strength of at most 1000 psi carries no base.
    EXPECT_FLOAT_EQ(
        strongRockBase(200000.0f, 1.0f, 0.01f, 2.0f, Material::StrongRockSideOrBase, 100000.0f).qbf,
        0.0f);
    EXPECT_GT(
        strongRockBase(200000.0f, 1.0f, 0.01f, 2.0f, Material::StrongRockSideAndBase, 100000.0f)
            .qbf,
        0.0f);
}

TEST(StrongRockBase, NamesTheMissingValueInsteadOfDividingByZero) {
    EXPECT_STREQ(
        strongRockBase(1e5f, 0.0f, 0.01f, 2.0f, Material::StrongRockSideAndBase, 1e5f).missing,
        "SPACING OF DISCONTINUITIES");
    EXPECT_STREQ(
        strongRockBase(1e5f, 1.0f, 0.01f, 0.0f, Material::StrongRockSideAndBase, 1e5f).missing,
        "SOCKET DIAMETER");
    // Above 0, but with no area in 32-bit reals.
    EXPECT_STREQ(
        strongRockBase(1e5f, 1.0f, 0.01f, 1e-30f, Material::StrongRockSideAndBase, 1e5f).missing,
        "SOCKET DIAMETER");
}

TEST(DecomposedRock, WorkedExample) {
    // N60 = 50 at an effective stress of one atmosphere, B = 3 ft.
    const DecomposedRockFoot r =
        decomposedRockFoot(2115.7f, 0.0f, 10.0f, 100.0f, 50.0f, 3.0f, 3.0f);
    ASSERT_EQ(r.missing, nullptr);
    EXPECT_NEAR(r.phiDeg, 49.18f, 0.01f);
    EXPECT_NEAR(r.ocr, 10.0f, 1e-4f);
    EXPECT_NEAR(r.ko, 1.389f, 0.001f);
    EXPECT_NEAR(r.fraw, 2205.7f, 1.0f);
    EXPECT_NEAR(r.qb, 28646.0f, 2.0f);
    EXPECT_NEAR(r.qbf, 101.2f, 0.05f);
}

TEST(DecomposedRock, DeepFeetUseTheMidLayerStress) {
    // Below the shaft length plus two socket diameters the mid-layer stress stands.
    const DecomposedRockFoot r =
        decomposedRockFoot(5000.0f, 2115.7f, 30.0f, 20.0f, 50.0f, 3.0f, 3.0f);
    EXPECT_FLOAT_EQ(r.sigma, 2115.7f);
    EXPECT_STREQ(decomposedRockFoot(0.0f, 0.0f, 10.0f, 100.0f, 50.0f, 3.0f, 3.0f).missing,
                 "EFFECTIVE STRESS (NO UNIT WEIGHTS ABOVE IT)");
    // No blow counts: no side and no base, and nothing undefined.
    const DecomposedRockFoot none =
        decomposedRockFoot(2000.0f, 0.0f, 10.0f, 100.0f, 0.0f, 3.0f, 3.0f);
    EXPECT_FLOAT_EQ(none.fraw, 0.0f);
    EXPECT_FLOAT_EQ(none.qbf, 0.0f);
}

TEST(DecomposedRock, MidLayerStressSkipsLayersWithoutUnitWeight) {
    AnalysisInput in;
    in.WTD = 100.0f;
    // Entry 2: sand 0-10 ft at 120; entry 3: strong rock 10-20 (no unit weight);
    // entry 4: decomposed rock 20-30 at 130.
    in.DEPTH[2] = 10.0f;
    in.GAMMA[2] = {120.0f, 120.0f};
    in.TOPDEP[3] = 10.0f;
    in.DEPTH[3] = 20.0f;
    in.TOPDEP[4] = 20.0f;
    in.DEPTH[4] = 30.0f;
    in.GAMMA[4] = {130.0f, 130.0f};
    EXPECT_FLOAT_EQ(midLayerStress(in, 4), 1200.0f + 650.0f);
    in.WTD = 5.0f; // pore pressure at the layer's mid-depth of 25 ft
    EXPECT_FLOAT_EQ(midLayerStress(in, 4), 1850.0f - 62.4f * 20.0f);
}
