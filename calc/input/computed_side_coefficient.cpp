#include "input/computed_side_coefficient.h"

#include <algorithm>
#include <cmath>

namespace veska {

float computedSideCoefficient(float value, bool sandBeta, bool gravellySand, bool gravel, float z,
                              float N) {
    // A depth above the ground surface (a layer given above the one over it)
    // counts as the surface: the correlations take its root and power.
    if (!(z > 0.0f)) {
        z = 0.0f;
    }
    if (sandBeta) {
        value = 1.5f - 0.135f * std::sqrt(z);
        if (N > 0.0f && N < 15.0f) {
            value = value * (N / 15.0f);
        }
    }
    value = std::clamp(value, 0.25f, 1.2f);
    // The gravel correlations take the depth in metres.
    const float zMetres = 0.3048f * z;
    if (gravellySand) {
        value = std::clamp(2.0f - 0.15f * std::pow(zMetres, 0.75f), 0.25f, 1.8f);
    } else if (gravel) {
        value = std::clamp(3.4f * std::exp(-0.085f * zMetres), 0.25f, 3.0f);
    }
    return value;
}

} // namespace veska
