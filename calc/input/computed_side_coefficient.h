// The computed side coefficient of the beta-type soils: input preparation
// supplies it as the default coefficient and the depth walk computes it at
// every foot of a layer with computed coefficients.
#pragma once

namespace veska {

// The computed side coefficient of sand, gravelly sand and gravel at depth z ft
// with blow count N: sand with beta chosen takes 1.5 - 0.135 sqrt(z) (scaled by
// N/15 below 15 blows), every value is limited to 0.25 ... 1.2, and gravelly sand
// and gravel take their own correlations. Other types start from `value`.
float computedSideCoefficient(float value, bool sandBeta, bool gravellySand, bool gravel, float z,
                              float N);

} // namespace veska
