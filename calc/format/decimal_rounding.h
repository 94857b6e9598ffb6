// Exact decimal rounding of binary reals for the number fields.
//
// A field shows a real rounded to a number of decimals (Fw.d) or of digits
// (Ew.d), to nearest with ties to even, from the exact binary value: the
// digits the standard library's conversions give. Most values of a report
// need no more than 64-bit integers for that, which is far cheaper than the
// general conversion.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace veska::fmt {

// round(magnitude x 10^scale), to nearest with ties to even, computed exactly
// in 64-bit integers. False when the magnitude is negative or not finite, or
// when the computation or its result does not fit 64-bit integers; the caller
// then takes the general conversion.
bool roundScaledExactly(double magnitude, int scale, std::uint64_t& rounded);

// 10^n for n = 0 to 19.
inline constexpr std::uint64_t kPowersOfTen[20] = {1ull,
                                                   10ull,
                                                   100ull,
                                                   1000ull,
                                                   10000ull,
                                                   100000ull,
                                                   1000000ull,
                                                   10000000ull,
                                                   100000000ull,
                                                   1000000000ull,
                                                   10000000000ull,
                                                   100000000000ull,
                                                   1000000000000ull,
                                                   10000000000000ull,
                                                   100000000000000ull,
                                                   1000000000000000ull,
                                                   10000000000000000ull,
                                                   100000000000000000ull,
                                                   1000000000000000000ull,
                                                   10000000000000000000ull};

inline std::uint64_t powerOfTen(int n) {
    return kPowersOfTen[n];
}

// 10^n for n = 0 to 22, the powers of ten that doubles hold exactly.
inline constexpr double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// round(magnitude x 10^scale) as roundScaledExactly, most often by one
// multiplication or division in double: below 2^32 its result lies within
// 2^-22 of the exact product, so unless it lies that close to one half it
// rounds as the exact product does.
inline bool roundScaled(double magnitude, int scale, std::uint64_t& rounded) {
    if (scale >= -22 && scale <= 22 && magnitude >= 0.0) {
        const double y = scale >= 0 ? magnitude * kExactPowersOfTen[scale]
                                    : magnitude / kExactPowersOfTen[-scale];
        if (y < 0x1p32) {
            const auto whole = static_cast<std::uint64_t>(y);
            const double fraction = y - static_cast<double>(whole);
            if (std::fabs(fraction - 0.5) > 0x1p-20) {
                rounded = whole + (fraction > 0.5 ? 1 : 0);
                return true;
            }
        }
    }
    return roundScaledExactly(magnitude, scale, rounded);
}

// The digits of magnitude > 0 rounded to `digits` significant digits:
// `rounded` holds them as an integer in [10^(digits-1), 10^digits), and
// magnitude ~ rounded x 10^(exponent - digits). False as for roundScaled, and
// for digits outside 1 to 18 and magnitudes below the normal range.
inline bool roundSignificant(double magnitude, int digits, std::uint64_t& rounded, int& exponent) {
    if (!(magnitude > 0.0) || !(magnitude < 0x1p1023) || digits < 1 || digits > 18) {
        return false;
    }
    // 2^e2 <= magnitude < 2^(e2 + 1) and x = floor(e2 log10 2), so
    // 10^x <= magnitude < 10^(x + 2): the exponent of the leading digit is x
    // or x + 1, and rounding may carry it one further. The first x at which
    // the rounded digits stay below 10^digits is the exponent.
    const int biased = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52);
    if (biased == 0) {
        return false;
    }
    int x = ((biased - 1023) * 78913) >> 18; // floor(e2 log10 2), exact for |e2| < 1100
    const std::uint64_t limit = powerOfTen(digits);
    for (int attempt = 0; attempt < 3; ++attempt, ++x) {
        std::uint64_t q = 0;
        if (!roundScaled(magnitude, digits - 1 - x, q)) {
            return false;
        }
        if (q < limit) {
            rounded = q;
            exponent = x + 1;
            return true;
        }
    }
    return false;
}

} // namespace veska::fmt
