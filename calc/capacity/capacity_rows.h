// The result rows of one diameter: base resistance averaged over two base
// diameters below each tip, ASD or LRFD values, uplift, and the two stops.
#pragma once

#include "capacity/capacity_state.h"

#include <vector>

namespace veska {

struct CapacityStage;

// Base resistance of a shaft whose tip is at row index i: the weighted mean of
// the foot values over two base diameters below it, keeping rock below a tip
// in soil out of the mean.
float averagedBase(const DepthArrays& z, float D, long nb, long i, int N2);
// The same with the weights of the N2 feet of the zone (baseZoneWeights),
// for the rows of a diameter, which share them.
float averagedBase(const DepthArrays& z, float D, long nb, long i,
                   const std::vector<float>& weights);
std::vector<float> baseZoneWeights(int N2);

// Tip layer of a shaft of length L: the first layer whose bottom lies deeper;
// NLAYER + 1 when none does.
int tipLayerOf(const AnalysisInput& in, float L);

// Forms, writes and stores the rows of the current diameter.
RowsEnd runRows(CapacityStage& stage);

} // namespace veska
