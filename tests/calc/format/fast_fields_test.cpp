// The F and E fields find most digits in 64-bit integers instead of by the
// standard library's conversion. Dense tables of values, ties and near-ties
// above all, must give exactly the same fields both ways.
#include "format/fortran_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using veska::fmt::appendE;
using veska::fmt::appendEGeneral;
using veska::fmt::appendF;
using veska::fmt::appendFGeneral;

struct Descriptor {
    int width;
    int decimals;
};

// The descriptors of the library's layouts and a few more, narrow ones for
// the asterisks and the optional leading zero, wide ones for many digits.
const std::vector<Descriptor> kFixed = {{8, 1}, {9, 2},   {9, 1},   {5, 2},   {4, 3},
                                        {5, 3}, {10, 0},  {5, 0},   {12, 6},  {3, 1},
                                        {1, 0}, {20, 10}, {30, 18}, {40, 19}, {10, 4}};
const std::vector<Descriptor> kExponent = {{10, 3},  {16, 4},  {17, 4},  {9, 2}, {18, 4},
                                           {19, 4},  {12, 5},  {8, 1},   {6, 3}, {7, 3},
                                           {30, 15}, {40, 18}, {40, 19}, {5, 1}};

// Exact binary ties at every decimal place the descriptors use: n / 2^j,
// the values just beside them, and the same near the decimal roundings
// (n + 1/2) / 10^d.
std::vector<double> tiesAndNeighbours() {
    std::vector<double> values;
    auto withNeighbours = [&](double v) {
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, std::numeric_limits<double>::infinity()));
        const auto f = static_cast<float>(v);
        values.push_back(static_cast<double>(std::nextafter(f, 0.0f)));
        values.push_back(static_cast<double>(std::nextafter(f, 1e30f)));
    };
    for (int j = 1; j <= 12; ++j) {
        for (int n = 0; n <= 600; ++n) {
            withNeighbours(std::ldexp(static_cast<double>(n), -j));
        }
    }
    for (int d = 0; d <= 6; ++d) {
        for (int n = 0; n <= 2000; n += 7) {
            withNeighbours((n + 0.5) / std::pow(10.0, d));
            withNeighbours((n + 0.5) * std::pow(10.0, d));
        }
    }
    for (int e = -30; e <= 30; ++e) {
        withNeighbours(std::pow(10.0, e));
        withNeighbours(9.9995 * std::pow(10.0, e));
        withNeighbours(0.99995 * std::pow(10.0, e));
        withNeighbours(9.995 * std::pow(10.0, e));
    }
    return values;
}

// Reals as the library computes them (32-bit) and as doubles, over many
// magnitudes, with a fixed seed.
std::vector<double> randomValues() {
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-25, 25);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        values.push_back(v);
        values.push_back(static_cast<double>(static_cast<float>(v)));
    }
    return values;
}

// Values at the edges: zeros, the smallest and largest reals, beyond the
// reach of 64-bit integers, and those that are not numbers.
std::vector<double> edgeValues() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {0.0,
            std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::min(),
            std::nextafter(std::numeric_limits<double>::min(), 0.0),
            static_cast<double>(std::numeric_limits<float>::denorm_min()),
            static_cast<double>(std::numeric_limits<float>::min()),
            static_cast<double>(std::numeric_limits<float>::max()),
            std::numeric_limits<double>::max(),
            1.8446744073709552e19,
            9.2233720368547758e18,
            1e20,
            1e27,
            1e28,
            1e-27,
            1e-28,
            123456789012345678.0,
            inf,
            std::numeric_limits<double>::quiet_NaN()};
}

using Append = void (*)(std::string&, double, int, int);

// The field of v written by `append`.
std::string field(Append append, double v, Descriptor d) {
    std::string s;
    append(s, v, d.width, d.decimals);
    return s;
}
std::string fixedFast(double v, Descriptor d) {
    return field(appendF, v, d);
}
std::string fixedGeneral(double v, Descriptor d) {
    return field(appendFGeneral, v, d);
}
std::string exponentFast(double v, Descriptor d) {
    return field(appendE, v, d);
}
std::string exponentGeneral(double v, Descriptor d) {
    return field(appendEGeneral, v, d);
}

// Every value and its negative in every descriptor; stops at the first few
// differences.
void expectSameFields(const std::vector<double>& values) {
    int failures = 0;
    for (const double magnitude : values) {
        for (const double v : {magnitude, -magnitude}) {
            for (const Descriptor& d : kFixed) {
                const std::string fast = fixedFast(v, d);
                if (fast != fixedGeneral(v, d) && failures++ < 10) {
                    ADD_FAILURE() << "F" << d.width << "." << d.decimals << " of " << std::hexfloat
                                  << v << ": \"" << fast << "\" instead of \"" << fixedGeneral(v, d)
                                  << "\"";
                }
            }
            for (const Descriptor& d : kExponent) {
                const std::string fast = exponentFast(v, d);
                if (fast != exponentGeneral(v, d) && failures++ < 10) {
                    ADD_FAILURE() << "E" << d.width << "." << d.decimals << " of " << std::hexfloat
                                  << v << ": \"" << fast << "\" instead of \""
                                  << exponentGeneral(v, d) << "\"";
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(FastRealFields, TiesAndNearTiesMatchTheGeneralConversion) {
    expectSameFields(tiesAndNeighbours());
}

TEST(FastRealFields, RandomRealsMatchTheGeneralConversion) {
    expectSameFields(randomValues());
}

TEST(FastRealFields, EdgeValuesMatchTheGeneralConversion) {
    expectSameFields(edgeValues());
}

// A few fields written out, so that both ways being wrong alike shows too.
TEST(FastRealFields, RoundsHalfToEvenAndOverflowsToAsterisks) {
    EXPECT_EQ(fixedFast(0.125, {5, 2}), " 0.12");
    EXPECT_EQ(fixedFast(0.375, {5, 2}), " 0.38");
    EXPECT_EQ(fixedFast(2.5, {3, 0}), " 2.");
    EXPECT_EQ(fixedFast(-0.001, {6, 2}), " -0.00");
    EXPECT_EQ(fixedFast(99.995, {5, 2}), "*****");
    EXPECT_EQ(fixedFast(0.9994, {4, 3}), ".999");
    EXPECT_EQ(fixedFast(-0.5, {5, 3}), "-.500");
    EXPECT_EQ(exponentFast(1.0625, {10, 3}), " 0.106E+01");
    EXPECT_EQ(exponentFast(9.9996, {10, 3}), " 0.100E+02");
    EXPECT_EQ(exponentFast(-0.0, {10, 3}), "-0.000E+00");
    EXPECT_EQ(exponentFast(1e-120, {10, 3}), " 0.100-119");
    EXPECT_EQ(exponentFast(12345.0, {6, 3}), "******");
    EXPECT_EQ(exponentFast(0.5, {8, 3}), ".500E+00");
}

} // namespace
