// Values of a layer property at a foot: linear between the layer's top and
// bottom values, top + (bottom - top) * dz / h, with the product formed before
// the division.
#pragma once

#include "input/analysis_input.h"

namespace veska {

// A foot's place in its layer: interpolation distance dz below the layer top
// and the layer thickness h, both in ft.
struct FootPosition {
    float dz = 0.0f;
    float h = 1.0f;

    float of(const TopBottom& v) const { return v.top + (v.bottom - v.top) * dz / h; }
};

} // namespace veska
