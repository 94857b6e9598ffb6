// A cursor that searches on from its last position must find the same
// bracketing point as a search from the start, whatever order the wanted
// values come in, and for tables out of order or holding values that are not
// numbers too.
#include "settlement/settlement_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace veska {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Tables in order, with equal neighbours, out of order, with a value that is
// not a number, and the smallest ones.
std::vector<std::vector<float>> tables() {
    return {
        {0.0f, 0.036f, 0.072f, 0.108f, 0.18f, 0.216f, 0.288f, 0.432f, 0.576f, 3.6f},
        {0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 2.0f, 5.0f, 5.0f},
        {-3.0f, -1.0f, -1.0f, 0.0f, 4.0f},
        {0.0f, -0.036f, -0.072f, -0.108f},
        {1.0f, 3.0f, 2.0f, 4.0f},
        {0.0f, 1.0f, kNaN, 3.0f},
        {-kInf, 0.0f, kInf},
        {2.0f},
        {},
    };
}

// Wanted values: a walk of small and large steps over and beyond the table,
// the points themselves, and the values that are not ordinary numbers.
std::vector<float> wanted(const std::vector<float>& xs) {
    std::mt19937 random(18);
    std::normal_distribution<float> small(0.0f, 0.02f);
    std::uniform_real_distribution<float> anywhere(-5.0f, 6.0f);
    std::vector<float> values;
    float x = 0.0f;
    for (int i = 0; i < 400; ++i) {
        x = i % 17 == 0 ? anywhere(random) : x + small(random);
        values.push_back(x);
    }
    for (float point : xs) {
        values.push_back(point);
        values.push_back(std::nextafter(point, -kInf));
        values.push_back(std::nextafter(point, kInf));
    }
    for (float odd : {kNaN, kInf, -kInf, 0.0f, -0.0f, 1.0f}) {
        values.push_back(odd);
    }
    return values;
}

TEST(TableCursor, FindsWhatASearchFromTheStartFinds) {
    for (const std::vector<float>& xs : tables()) {
        TableCursor atOrAbove(xs.data(), xs.size());
        TableCursor above(xs.data(), xs.size());
        for (float x : wanted(xs)) {
            EXPECT_EQ(atOrAbove.find(x), firstAtOrAbove(xs.data(), xs.size(), x))
                << "x = " << x << " in a table of " << xs.size();
            EXPECT_EQ(above.findAbove(x), firstAbove(xs.data(), xs.size(), x))
                << "x = " << x << " in a table of " << xs.size();
        }
    }
}

TEST(TableCursor, ValuesAtTheBracketAreTheTableValues) {
    const std::vector<float> xs = {0.0f, 0.5f, 1.0f, 2.0f};
    const std::vector<float> ys = {0.0f, 0.3f, 0.9f, 0.8f};
    TableCursor cursor(xs.data(), xs.size());
    for (float x : {-1.0f, 0.0f, 0.25f, 0.5f, 1.5f, 2.0f, 3.0f, 0.75f, kNaN}) {
        const float expected = tableValue(xs.data(), ys.data(), xs.size(), x);
        const float found = valueAtBracket(xs.data(), ys.data(), xs.size(), cursor.find(x), x);
        EXPECT_EQ(found, expected) << "x = " << x;
    }
    // Below the first point the first value, beyond the last the last value.
    EXPECT_EQ(tableValue(xs.data(), ys.data(), xs.size(), -1.0f), 0.0f);
    EXPECT_EQ(tableValue(xs.data(), ys.data(), xs.size(), 3.0f), 0.8f);
    EXPECT_EQ(tableValue(xs.data(), ys.data(), 0, 3.0f), 0.0f);
}

} // namespace
} // namespace veska
