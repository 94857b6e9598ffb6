/*
 * Checks the weak-rock chart lookups and the socket model built on them. The chart functions take
 * two arguments or one, and they are tested at grid points, at midpoints and beyond the ends.
 * evaluateSocket combines several of them: the modulus ratio scales ei into Em, which sets Omega
 * and Gamma, and the interface condition chooses how fa is found. Inputs the model cannot use come
 * back as a named missing value in place of a result.
 */
#include "capacity/weak_rock.h"
#include "capacity/weak_rock_charts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace veska;
using namespace veska::weakrock;

TEST(WeakRockCharts, FluidPressureFactor) {
    // zc = 20 ft with a slump of 6.89 in, between the 13.12 and 26.25 ft rows.
    EXPECT_NEAR(fluidPressureFactor(6.89f, 20.0f), 0.850f, 5e-4f);
    // Unit weight times the factor times the depth gives the fluid pressure in lb/ft2: 150 x 0.850
    // x 20 is about 2550.
    EXPECT_NEAR(150.0f * fluidPressureFactor(6.89f, 20.0f) * 20.0f, 2549.9f, 0.5f);
    // Ends are clamped in both arguments.
    EXPECT_FLOAT_EQ(fluidPressureFactor(3.0f, 13.12f), 0.52f);
    EXPECT_FLOAT_EQ(fluidPressureFactor(12.0f, 50.0f), 0.9f);
    EXPECT_FLOAT_EQ(fluidPressureFactor(6.89f, 0.0f), 1.0f);
}

TEST(WeakRockCharts, AdhesionModulusJointingAndExponent) {
    EXPECT_FLOAT_EQ(adhesionFactor(1.0f, 10415.0f), 0.2f);
    // Both arguments lie halfway between grid values, so the interpolated value is the plain mean
    // of the four neighbouring entries.
    EXPECT_NEAR(adhesionFactor(1.5f, 15622.5f), (0.2f + 0.145f + 0.34f + 0.235f) / 4.0f, 1e-6f);
    EXPECT_FLOAT_EQ(adhesionFactor(9.0f, 1e6f), 0.156f);
    EXPECT_FLOAT_EQ(modulusRatio(10.0f, false), 0.05f);
    EXPECT_NEAR(modulusRatio(60.0f, false), 0.425f, 1e-6f);
    EXPECT_NEAR(modulusRatio(60.0f, true), 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(modulusRatio(120.0f, true), 0.6f);
    EXPECT_FLOAT_EQ(jointingFactor(0.01f), 0.3f);
    EXPECT_NEAR(jointingFactor(0.2f), 0.625f, 1e-6f);
    EXPECT_FLOAT_EQ(sideExponent(400.0f, 5.0f), 0.5f);
    // As with adhesion, a point midway in both arguments averages the four surrounding chart
    // entries.
    EXPECT_NEAR(sideExponent(2500.0f, 26.0f), (0.145f + 0.11f + 0.075f + 0.0f) / 4.0f, 1e-6f);
    EXPECT_FLOAT_EQ(sideExponent(10000.0f, 100.0f), 0.0f);
}

TEST(WeakRockSocket, RoughAndSmoothInterfaces) {
    SocketInput s;
    s.qu = 50000.0f;
    s.slumpIn = 6.89f;
    s.rqd = 60.0f;
    s.angintDeg = 30.0f;
    s.ei = 10000.0f;
    s.B = 3.0f;
    s.L = 10.0f;
    s.wt = 0.15f;
    s.zc = 20.0f;
    s.Ec = 288000.0f;
    s.icond = 1;
    const SocketResult rough = evaluateSocket(s);
    ASSERT_EQ(rough.missing, nullptr);
    // With qu 50000 the rough interface gives fa = 25000, half of qu.
    EXPECT_FLOAT_EQ(rough.fa, 25000.0f);
    EXPECT_NEAR(rough.emRatio, 0.425f, 1e-6f);
    EXPECT_NEAR(rough.n, rough.sigmaN / 50000.0f, 1e-7f);
    // Omega and Gamma from r = L/B and log10(Ec/Em).
    const float root = std::sqrt(10.0f / 3.0f);
    // Em is the modulus ratio 0.425 at RQD 60 times ei 10000, which is 4250.
    const float lg = std::log10(288000.0f / 4250.0f);
    EXPECT_NEAR(rough.omega, 1.14f * root - 0.05f * (root - 1.0f) * lg - 0.44f, 1e-5f);
    EXPECT_NEAR(rough.gamma, 0.37f * root - 0.15f * (root - 1.0f) * lg + 0.13f, 1e-5f);
    // The base resistance is held at no more than 2.5 qu.
    EXPECT_LE(rough.qb, 2.5f * s.qu);

    s.icond = 2; // smooth: tan(phi) alpha qu / tan 30 with phi = 30 gives alpha qu
    const SocketResult smooth = evaluateSocket(s);
    EXPECT_NEAR(smooth.fa, smooth.alpha * s.qu, 0.5f);
}

TEST(WeakRockSocket, ThetaNRule) {
    // When theta is below n the rule gives fa' x theta, here 1000 x 0.2 = 200.
    EXPECT_FLOAT_EQ(thetaNRule(1000.0f, 0.2f, 0.5f), 200.0f);
    // theta above n: fa' [n + (theta - n)(1 - n)/(theta - 2n + 1)].
    EXPECT_NEAR(thetaNRule(1000.0f, 2.0f, 0.5f), 1000.0f * (0.5f + 1.5f * 0.5f / 2.0f), 1e-3f);
}

TEST(WeakRockSocket, UndefinedModelNamesTheMissingValue) {
    SocketInput s;
    s.qu = 0.0f;
    s.ei = 1000.0f;
    s.B = 3.0f;
    s.L = 5.0f;
    s.Ec = 288000.0f;
    EXPECT_STREQ(evaluateSocket(s).missing, "UNIAXIAL COMPRESSIVE STRENGTH OF THE ROCK");
    s.qu = 50000.0f;
    s.ei = 0.0f;
    EXPECT_STREQ(evaluateSocket(s).missing, "ELASTIC MODULUS OF THE ROCK");
    s.ei = 1e-38f; // the shaft's modulus over it is beyond any number
    EXPECT_STREQ(evaluateSocket(s).missing, "ELASTIC MODULUS OF THE ROCK");
    s.ei = 1000.0f;
    // Condition 4 needs an interface friction angle, so a zero angle is reported as the missing
    // value.
    s.icond = 4;
    s.angintDeg = 0.0f;
    EXPECT_STREQ(evaluateSocket(s).missing, "INTERFACE FRICTION ANGLE");
}
