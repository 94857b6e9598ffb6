#include "input/computed_side_coefficient.h"

#include <gtest/gtest.h>

using namespace veska;

TEST(ComputedSideCoefficient, DepthAboveTheSurfaceCountsAsTheSurface) {
    // A layer given above the one over it has a negative top depth: the
    // root and the power of the correlations take 0 instead.
    EXPECT_FLOAT_EQ(computedSideCoefficient(0.0f, true, false, false, -15.0f, 30.0f), 1.2f);
    EXPECT_FLOAT_EQ(computedSideCoefficient(0.0f, false, true, false, -15.0f, 30.0f), 1.8f);
    EXPECT_FLOAT_EQ(computedSideCoefficient(0.0f, false, false, true, -15.0f, 30.0f), 3.0f);
}
