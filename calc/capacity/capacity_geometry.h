// Shaft geometry of one stem diameter: straight or belled.
#pragma once

#include "capacity/capacity_state.h"

namespace veska {

ShaftGeometry shaftGeometry(const AnalysisInput& in, float D);

// Two base diameters as a whole number of feet: `twoDb` truncated, a value
// within 2E-6 (relative) below a whole number counting as that number. A
// base too wide to count in feet (or no number) gives 1000000, which leaves
// no room for rows, so the driver asks for more soil depth.
int twoBaseDiametersInFeet(float twoDb);

} // namespace veska
