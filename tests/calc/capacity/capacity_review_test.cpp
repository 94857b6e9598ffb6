// Arithmetic of the capacity analysis held to the order of its formulas:
// squares formed before they are multiplied, layer values interpolated as
// top + (bottom - top) * dz / h, and the blow-count factor of a computed beta.
// Each expected value below is the formula evaluated in 32-bit reals in the
// order it is written; the comments give the value the other order would give.
#include "capacity/capacity_geometry.h"
#include "capacity/capacity_rows.h"
#include "capacity/capacity_stage.h"
#include "capacity/capacity_walk.h"
#include "capacity/layer_interpolation.h"
#include "capacity/rock_resistance.h"
#include "capacity/soil_resistance.h"
#include "entry/run_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace veska;

namespace {

// Keeps the compiler from folding the expected values in another precision.
float opaque(float v) {
    volatile float x = v;
    return x;
}

AnalysisInput straightShaft(float D) {
    AnalysisInput in;
    in.ICONTROL = 2;
    in.ILOAD = 1;
    in.RCYCL = 1.0f;
    in.OUTINC = 1.0f;
    in.IDESIGN = 2;
    in.DSTART = D;
    in.DIALIM = D;
    in.WTD = 500.0f;
    in.DGH = 100.0f;
    in.FST = 2.5f;
    in.FSB = 3.0f;
    in.NLAYER = 1;
    return in;
}

// A clay layer of constant strength with alpha 1 and Nc 9.
int addClay(AnalysisInput& in, float bottom) {
    const int I = ++in.NLAYER;
    in.SOIL[I] = 2.0f;
    in.ISOIL[I] = Material::Clay;
    in.TOPDEP[I] = in.DEPTH[I - 1];
    in.DEPTH[I] = bottom;
    in.GAMMA[I] = {120.0f, 120.0f};
    in.CU[I] = {1000.0f, 1000.0f};
    in.COEF[I] = {1.0f, 1.0f};
    in.NC[I] = {9.0f, 9.0f};
    in.TRANLM[I] = {1e10f, 1e10f};
    in.ENDLM[I] = {1e10f, 1e10f};
    in.LRFDS[I] = 1.0f;
    in.LRFDB[I] = 1.0f;
    in.ICOEF[I] = 1.0f;
    return I;
}

// The depth walk and the rows of the first diameter, as the driver runs them.
void walkAndRows(Run& run) {
    CapacityState& cap = run.capacity;
    cap.D = run.in.DSTART;
    cap.geo = shaftGeometry(run.in, cap.D);
    cap.z.growTo(200);
    CapacityStage stage{run.in, run.capacity, run.streams};
    walkProfile(stage);
    runRows(stage);
}

} // namespace

TEST(FormulaOrder, SquaresOfDiametersAreFormedFirst) {
    const float pi = opaque(3.142f);
    const float D = opaque(2.5f);
    const ShaftGeometry g = shaftGeometry(straightShaft(2.5f), 2.5f);
    // PI * Db^2 / 4 = 4.90937471; (PI * Db) * Db / 4 gives 4.90937519.
    EXPECT_EQ(g.Ab, pi * (D * D) / 4.0f);
    EXPECT_EQ(g.Ab, 4.90937471f);

    const float D35 = opaque(3.5f);
    const ShaftGeometry g35 = shaftGeometry(straightShaft(3.5f), 3.5f);
    EXPECT_EQ(g35.Asteel, pi * 0.01f * (D35 * D35) / 4.0f * 144.0f);
    EXPECT_NE(g35.Asteel, pi * 0.01f * D35 * D35 / 4.0f * 144.0f);

    // Socket area 0.7854 B^2 and the strong-rock base 3 Ksp (qu/2000) 0.7854 B^2.
    const float B = opaque(2.5f);
    const StrongRockBase base =
        strongRockBase(100000.0f, 1.0f, 0.01f, 2.5f, Material::StrongRockSideAndBase, 100000.0f);
    EXPECT_EQ(base.ab, 0.7854f * (B * B));
    EXPECT_NE(base.ab, 0.7854f * B * B);
    const float ksp = (3.0f + 1.0f / B) / (10.0f * std::sqrt(1.0f + 300.0f * 0.01f / 1.0f));
    EXPECT_EQ(base.qbf, 3.0f * ksp * (100000.0f / 2000.0f) * 0.7854f * (B * B));

    // Decomposed-rock base qb * pi B^2 / 4 / 2000.
    const DecomposedRockFoot dr =
        decomposedRockFoot(2115.7f, 2115.7f, 10.0f, 100.0f, 50.0f, 2.5f, 2.5f);
    EXPECT_EQ(dr.qbf, dr.qb * 3.1416f * (B * B) / 4.0f / 2000.0f);
}

TEST(FormulaOrder, UpliftBuoyancyUsesTheSquaredDiameter) {
    std::ostringstream console;
    veska::Run run(console);
    run.in = straightShaft(3.5f);
    run.in.ILOAD = 2;
    run.in.WTD = 0.0f;
    addClay(run.in, 40.0f);
    walkAndRows(run);
    const std::vector<ResultRow>& rows = run.capacity.rows;
    ASSERT_GE(rows.size(), 10u);
    // Row of L = 10 ft: WT = V 27 150/2000 - (L - WTD) 0.0312 D^2 0.7854, where
    // the buoyancy is 3.00179863 tons (3.00179839 with D multiplied in twice).
    const float D = opaque(3.5f);
    const float L = opaque(10.0f);
    const float buoyancy = (L - 0.0f) * 0.0312f * (D * D) * 0.7854f;
    EXPECT_EQ(buoyancy, 3.00179863f);
    const float V = run.capacity.z.VZ.get(10);
    EXPECT_EQ(rows[9].length, 10.0f);
    EXPECT_EQ(rows[9].qb, V * 27.0f * 150.0f / 2000.0f - buoyancy);
}

TEST(FormulaOrder, LayerValuesAtAFootDivideAfterMultiplying) {
    // 100 + 25 * 2 / 3 = 116.666664; 100 + 25 * (2/3) gives 116.666672.
    const FootPosition at{opaque(2.0f), opaque(3.0f)};
    EXPECT_EQ(at.of({100.0f, 125.0f}), 116.666664f);

    // The walk reads every property so: a clay whose cohesion goes from 100 to
    // 125 lb/ft2 over 3 ft has 116.666664 lb/ft2 at its second foot.
    std::ostringstream console;
    veska::Run run(console);
    run.in = straightShaft(3.0f);
    const int I = addClay(run.in, 3.0f);
    run.in.CU[I] = {100.0f, 125.0f};
    walkAndRows(run);
    EXPECT_EQ(run.capacity.z.FSZ.get(2), 116.666664f * 1.0f / 2000.0f);
}

TEST(FormulaOrder, ComputedBetaTakesTheBlowCountFactorAsOneMultiplier) {
    // Sand with beta computed at z = 1 ft and N = 4: (1.5 - 0.135) x (4/15)
    // = 0.364000022 (0.363999993 when multiplied by 4 and divided by 15).
    const SideCoefficient sc = soilSideCoefficient({1.0f, 1.0f}, {1.0f, 2.0f}, 0.0f, true, 2.0f,
                                                   Material::Sand, 1.0f, 4.0f);
    EXPECT_EQ(sc.value, 0.364000022f);
}
