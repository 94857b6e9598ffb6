// The soil-type code as read and the rules that compare it as a real number:
// SoilCode answers as the real comparisons would, with whole numbers only.
#include "input/material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veska {
namespace {

TEST(SoilCode, AnswersAsTheComparisonsOfTheRealCode) {
    for (float code = 1.0f; code < 10.0f; code += 0.25f) {
        const int whole = static_cast<int>(code);
        const SoilCode soil{materialOf(whole), code != static_cast<float>(whole)};
        for (int n = 1; n <= 9; ++n) {
            const Material m = materialOf(n);
            const float real = static_cast<float>(n);
            EXPECT_EQ(soil.is(m), code == real) << code << " " << n;
            EXPECT_EQ(soil.below(m), code < real) << code << " " << n;
            EXPECT_EQ(soil.above(m), code > real) << code << " " << n;
        }
        EXPECT_EQ(countsAsRockLike(soil), code == 4.0f || code >= 6.0f) << code;
    }
}

TEST(Material, GroupsOfTheRules) {
    using M = Material;
    for (int n = 0; n <= 9; ++n) {
        const M m = materialOf(n);
        EXPECT_EQ(isSoil(m), (n >= 1 && n <= 3) || n == 8 || n == 9) << n;
        EXPECT_EQ(isRockLike(m), n >= 4 && n <= 7) << n;
        EXPECT_EQ(isStrongRock(m), n == 4 || n == 7) << n;
        EXPECT_EQ(isCohesive(m), n == 2 || n == 3) << n;
        EXPECT_EQ(isGranular(m), n == 1 || n == 8 || n == 9) << n;
        EXPECT_EQ(needsUnitWeight(m), n == 1 || n == 2 || n == 3 || n == 5) << n;
    }
    EXPECT_EQ(materialOf(10), M::None);
}

} // namespace
} // namespace veska
