// Exact decimal rounding of binary reals for the number fields.
//
// A field shows a real rounded to a number of decimals (Fw.d) or of digits
// (Ew.d), to nearest with ties to even, from the exact binary value: the
// digits the standard library's conversions give. Most values of a report
// need no more than 64-bit integers for that, which is far cheaper than the
// general conversion.
#pragma once

#include <cstdint>

namespace veska::fmt {

// round(magnitude x 10^scale), to nearest with ties to even, computed exactly.
// False when the magnitude is negative or not finite, or when the exact
// computation or its result does not fit 64-bit integers; the caller then
// takes the general conversion.
bool roundScaled(double magnitude, int scale, std::uint64_t& rounded);

// The digits of magnitude > 0 rounded to `digits` significant digits:
// `rounded` holds them as an integer in [10^(digits-1), 10^digits), and
// magnitude ~ rounded x 10^(exponent - digits). False as for roundScaled, and
// for digits outside 1 to 18.
bool roundSignificant(double magnitude, int digits, std::uint64_t& rounded, int& exponent);

// 10^n for n = 0 to 19.
std::uint64_t powerOfTen(int n);

} // namespace veska::fmt
