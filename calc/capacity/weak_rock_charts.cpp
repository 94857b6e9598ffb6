/*
 * Holds the weak-rock design charts as grids, read through chart::interpolate for one argument and
 * chart::bilinear for two. Each two-argument table has one row for each entry of the first grid,
 * and each row holds one value for each entry of the second grid, as the table sizes show.
 */
#include "capacity/weak_rock_charts.h"

#include "capacity/chart_interpolation.h"

namespace veska::weakrock {

float fluidPressureFactor(float slumpIn, float zcFt) {
    static const float kDepth[] = {0.0f, 13.12f, 26.25f, 39.37f};
    static const float kSlump[] = {5.0f, 6.89f, 8.86f};
    // M is 1 at the surface for every slump and falls with depth most for stiff concrete: at 39.37
    // ft it is 0.35 for a 5 in slump against 0.9 for 8.86 in.
    static const float kM[] = {1.0f,  1.0f,  1.0f, //
                               0.52f, 0.96f, 1.0f, //
                               0.47f, 0.75f, 1.0f, //
                               0.35f, 0.65f, 0.9f};
    return chart::bilinear(kDepth, 4, kSlump, 3, kM, zcFt, slumpIn);
}

float adhesionFactor(float sigmaNOverPa, float quPsf) {
    static const float kStress[] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
    static const float kQu[] = {10415.0f, 20830.0f, 41660.0f, 62490.0f, 83320.0f, 104150.0f};
    // Alpha falls as the rock strength rises and grows with the normal stress, up to 0.5.
    static const float kAlpha[] = {0.2f,  0.145f, 0.107f, 0.085f, 0.07f,  0.066f, //
                                   0.34f, 0.235f, 0.16f,  0.14f,  0.118f, 0.1f,   //
                                   0.45f, 0.3f,   0.208f, 0.16f,  0.14f,  0.122f, //
                                   0.5f,  0.36f,  0.245f, 0.185f, 0.155f, 0.14f,  //
                                   0.5f,  0.4f,   0.26f,  0.21f,  0.16f,  0.15f,  //
                                   0.5f,  0.44f,  0.275f, 0.22f,  0.168f, 0.153f, //
                                   0.5f,  0.47f,  0.29f,  0.225f, 0.172f, 0.156f};
    return chart::bilinear(kStress, 7, kQu, 6, kAlpha, sigmaNOverPa, quPsf);
}

float modulusRatio(float rqd, bool openJoints) {
    static const float kRqd[] = {20.0f, 50.0f, 70.0f, 100.0f};
    static const float kClosed[] = {0.05f, 0.15f, 0.7f, 1.0f};
    // Open joints lower the ratio above RQD 20: at RQD 100 it is 0.6 against 1.0 for closed
    // joints.
    static const float kOpen[] = {0.05f, 0.1f, 0.3f, 0.6f};
    return chart::interpolate(kRqd, openJoints ? kOpen : kClosed, 4, rqd);
}

float jointingFactor(float emOverEi) {
    static const float kRatio[] = {0.02f, 0.05f, 0.1f, 0.3f, 0.5f, 1.0f};
    // The factor is 1 when Em equals Ei and 0.3 at Em/Ei of 0.02.
    static const float kFactor[] = {0.3f, 0.45f, 0.55f, 0.7f, 0.8f, 1.0f};
    return chart::interpolate(kRatio, kFactor, 6, emOverEi);
}

float sideExponent(float emOverSigmaN, float quOverPa) {
    static const float kModulus[] = {400.0f,  500.0f,  600.0f,  1000.0f,
                                     1500.0f, 2000.0f, 3000.0f, 4000.0f};
    static const float kQu[] = {5.0f, 14.0f, 24.0f, 28.0f, 36.0f, 48.0f};
    // n falls toward 0 as both ratios grow; the last rows reach 0 at high strength.
    static const float kN[] = {0.5f,   0.5f,   0.472f, 0.458f, 0.43f, 0.4f,   //
                               0.5f,   0.48f,  0.42f,  0.4f,   0.36f, 0.3f,   //
                               0.5f,   0.45f,  0.375f, 0.345f, 0.29f, 0.21f,  //
                               0.46f,  0.38f,  0.29f,  0.26f,  0.18f, 0.08f,  //
                               0.42f,  0.35f,  0.255f, 0.22f,  0.15f, 0.05f,  //
                               0.405f, 0.375f, 0.145f, 0.11f,  0.04f, 0.018f, //
                               0.4f,   0.24f,  0.075f, 0.0f,   0.0f,  0.0f,   //
                               0.4f,   0.22f,  0.0f,   0.0f,   0.0f,  0.0f};
    return chart::bilinear(kModulus, 8, kQu, 6, kN, emOverSigmaN, quOverPa);
}

} // namespace veska::weakrock
