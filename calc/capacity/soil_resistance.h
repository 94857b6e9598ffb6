// Unit side and base resistance of the soils: sand (1), clay (2), clay shale
// (3), gravelly sand (8) and gravel (9).
#pragma once

#include "capacity/layer_interpolation.h"
#include "input/analysis_input.h"

namespace veska {

class RunStreams;

// Friction angle in degrees from the blow count N and the effective vertical
// stress p in lb/in2 (sand given without a friction angle).
float frictionAngleFromBlowCounts(float N, float p);

// Side coefficient of a soil layer at a foot.
struct SideCoefficient {
    float value = 0.0f;
    bool blowCountWarning = false; // gravelly sand or gravel computed with N <= 25
};

// `coef` the layer's two given values, `at` the foot's position in the
// layer, `previous` the value at the layer's previous foot, z the foot's
// depth (ft), N the blow count at the foot.
SideCoefficient soilSideCoefficient(const TopBottom& coef, FootPosition at, float previous,
                                    bool computedDefaults, float icoef, Material type, float z,
                                    float N);

// Nc from the depth ratio r = tip depth / base diameter and the cohesion c in lb/ft2.
float depthStrengthNc(float c, float r);

// Reduction factor of a large clay or clay-shale base (su in tsf, z in ft).
float largeBaseReduction(float su, float z, float Db);

// Base resistance of clay (type 2) or clay shale (3), tons.
float clayBase(Material type, float su, float nc, float z, float Db, float Ab);

// Base resistance of sand, gravelly sand or gravel, tons. phiMethod: the
// layer's bottom friction angle is given.
float sandBase(bool phiMethod, float phiDeg, float N, float z, float Db, float Ab, int isandtip);

// Unit side resistance of a beta-type layer, tsf. sigmaMid receives the stress
// at the middle of the foot.
float betaUnitSide(Material type, float sigmaV, float gamma, float wtd, float z, float beta,
                   bool uplift, float rcycl, float& sigmaMid);

// Messages of the soil rules.
void writeBlowCountWarning(RunStreams& streams);     // report and notes
void writeClayBlowCountWarning(RunStreams& streams); // report

// The errors of a foot whose input is missing, to the notes. Each kind is
// written at most this many times in a run, so that a small project cannot
// fill a disk with them; the run's status tells of them all the same.
constexpr long kFootErrorBannerLimit = 100;
// `written` counts the calls of the kind in the run, each one.
void writeSandStrengthError(RunStreams& streams, long& written);
void writeUnitWeightError(RunStreams& streams, long& written);

} // namespace veska
