// The design charts of the weak-rock socket method, read by linear
// interpolation (bilinear for the two-argument charts). An argument beyond the
// first or last grid value is taken at that end value. Pure functions: the
// capacity walk and the load-settlement curves both read them.
#pragma once

namespace veska::weakrock {

// Fluid-pressure factor M of the fresh concrete: slump in inches, depth of the
// socket's middle in ft.
float fluidPressureFactor(float slumpIn, float zcFt);

// Adhesion factor alpha: normal stress over atmospheric pressure, rock
// strength in lb/ft2.
float adhesionFactor(float sigmaNOverPa, float quPsf);

// Rock-mass over intact modulus Em/Ei from the RQD in percent.
float modulusRatio(float rqd, bool openJoints);

// Jointing factor from Em/Ei.
float jointingFactor(float emOverEi);

// Side-load-transfer exponent n: Em x 2000 / normal stress, and qu / pa.
float sideExponent(float emOverSigmaN, float quOverPa);

} // namespace veska::weakrock
