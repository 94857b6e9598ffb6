// The depth walk of one diameter: foot by foot down the layer profile, with
// the effective stress, the unit side and base resistance of every foot and
// the depth-indexed arrays.
#pragma once

namespace veska {

struct CapacityStage;

void walkProfile(CapacityStage& stage);

// Whole feet, half away from zero (layer bottoms, depth indexes).
long nearestFoot(float v);

} // namespace veska
