// Preparation of the analysis input between reading and computing: unit
// conversion to English units, the shaft data rules and the default side and
// end-bearing coefficients. The steps run interleaved with the input echo, in
// the order the run calls them.
#pragma once

namespace veska {

struct AnalysisInput;

// A base ratio of exactly 1 is a straight shaft; the diameter range never
// runs backwards.
void prepareShaftData(AnalysisInput& in);

// SI projects: the shaft data, water table, design load and the converted
// layer properties to English units. English projects are left alone.
void convertToEnglishUnits(AnalysisInput& in);

// Side-friction coefficients of layers that left both of theirs at 0.
void computeDefaultSideCoefficients(AnalysisInput& in);

// End-bearing coefficients Nc of layers that left both of theirs at 0.
void computeDefaultEndBearingCoefficients(AnalysisInput& in);

// The surface entry's depth and the bell switch, before the soil echo.
void finishShaftData(AnalysisInput& in);

// SI projects echo a layer in its own units: the layer's converted values
// are divided back before its echo and multiplied again afterwards, when its
// rock strengths and socket lengths are converted too.
void layerToProjectUnits(AnalysisInput& in, int entry);
void layerToEnglishUnits(AnalysisInput& in, int entry);

// Moduli to tons/ft2, keeping the shaft modulus as read.
void convertModuli(AnalysisInput& in);

} // namespace veska
