// Shaft geometry of one stem diameter: straight or belled.
#pragma once

#include "capacity_state.h"

namespace veska {

ShaftGeometry shaftGeometry(const AnalysisInput& in, float D);

} // namespace veska
