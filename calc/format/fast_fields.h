// F and E fields of ordinary values, written from the right end of a field
// that already holds blanks, with their digits found in integers (see
// decimal_rounding.h).
// They cover nearly every field of a report; anything else (asterisks, a
// dropped leading zero, values beyond the integers' reach) they leave to the
// general writers of field_text.h by returning false, after which the field's
// characters are undefined.
#pragma once

#include "format/decimal_rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace veska::fmt {

// The two-digit numbers 00 to 99, for writing digits in pairs.
inline constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324"
                                      "25262728293031323334353637383940414243444546474849"
                                      "50515253545556575859606162636465666768697071727374"
                                      "75767778798081828384858687888990919293949596979899";

inline constexpr std::uint32_t kPowersOfTen32[10] = {
    1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

// Writes exactly `count` decimal digits of v (its lowest, with leading zeros)
// leftwards, ending before `end`. Returns the first.
inline char* digitsBefore32(char* end, std::uint32_t v, int count) {
    char* p = end;
    for (; count >= 2; count -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (count > 0) {
        *--p = static_cast<char>('0' + v % 10);
    }
    return p;
}

inline char* digitsBefore(char* end, std::uint64_t v, int count) {
    if (v <= 0xffffffffu) {
        // Division by a constant is cheaper in 32 bits.
        return digitsBefore32(end, static_cast<std::uint32_t>(v), count);
    }
    char* p = end;
    for (; count >= 2; count -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (count > 0) {
        *--p = static_cast<char>('0' + v % 10);
    }
    return p;
}

// The E field's text [-]0.dddE+xx of `count` digits and an exponent of at
// most 99 in magnitude, written leftwards before `end`.
inline void exponentTextBefore(char* end, std::uint64_t digits, int count, int exponent,
                               bool negative) {
    char* p = end - 2;
    std::memcpy(p, kDigitPairs + 2 * (exponent < 0 ? -exponent : exponent), 2);
    *--p = exponent < 0 ? '-' : '+';
    *--p = 'E';
    p = digitsBefore(p, digits, count);
    *--p = '.';
    *--p = '0';
    if (negative) {
        *--p = '-';
    }
}

// The number of decimal digits of v (1 for 0).
inline int digitCount(std::uint64_t v) {
    int n = 1;
    while (n < 20 && v >= powerOfTen(n)) {
        ++n;
    }
    return n;
}

// Fw.d: [-]ddd.ddd right-aligned in the blank field at dst.
inline bool putFixedDigits64(char* dst, double value, int width, int decimals) {
    std::uint64_t rounded = 0;
    if (decimals < 0 || decimals > 18 || decimals + 2 > width ||
        !roundScaled(std::fabs(value), decimals, rounded)) {
        return false;
    }
    const std::uint64_t unit = powerOfTen(decimals);
    const std::uint64_t whole = rounded / unit;
    const int wholeDigits = digitCount(whole);
    const bool negative = std::signbit(value);
    if ((negative ? 1 : 0) + wholeDigits + 1 + decimals > width) {
        return false;
    }
    char* p = digitsBefore(dst + width, rounded - whole * unit, decimals);
    *--p = '.';
    p = digitsBefore(p, whole, wholeDigits);
    if (negative) {
        *--p = '-';
    }
    return true;
}

// Ew.d: [-]0.dddE+xx right-aligned in the blank field at dst; not for zero
// or exponents beyond 99.
inline bool putExponentDigits64(char* dst, double value, int width, int digits) {
    const bool negative = std::signbit(value);
    std::uint64_t rounded = 0;
    int exponent = 0;
    if (digits < 1 || digits > 18 || (negative ? 7 : 6) + digits > width || value == 0.0 ||
        !roundSignificant(std::fabs(value), digits, rounded, exponent) || exponent > 99 ||
        exponent < -99) {
        return false;
    }
    exponentTextBefore(dst + width, rounded, digits, exponent, negative);
    return true;
}

// The same two fields in 32-bit integers, which cover the usual widths, for
// the decimals and digits of the report's layouts.

// round(y) by conversion when 0 <= y < 2^31 and y lies more than 2^-20 from a
// tie (see roundScaled).
inline bool roundedBelow2To31(double y, std::uint32_t& rounded) {
    if (!(y < 0x1p31)) {
        return false;
    }
    const auto whole = static_cast<std::int32_t>(y);
    const double fraction = y - static_cast<double>(whole);
    if (!(std::fabs(fraction - 0.5) > 0x1p-20)) {
        return false;
    }
    rounded = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    return true;
}

// Writes the decimal digits of v leftwards before p, into no fewer than
// `first`; returns the first digit, or nullptr when they do not fit.
inline char* numberBefore32(char* first, char* p, std::uint32_t v) {
    const int digits = v < 10           ? 1
                       : v < 100        ? 2
                       : v < 1000       ? 3
                       : v < 10000      ? 4
                       : v < 100000     ? 5
                       : v < 1000000    ? 6
                       : v < 10000000   ? 7
                       : v < 100000000  ? 8
                       : v < 1000000000 ? 9
                                        : 10;
    if (p - first < digits) {
        return nullptr;
    }
    return digitsBefore32(p, v, digits);
}

// Fw.d with d = D decimals (D <= 9), as putFixedDigits.
template <int D> inline bool putFixedWith(char* dst, double value, int width) {
    std::uint32_t rounded = 0;
    if (D + 2 > width || !roundedBelow2To31(std::fabs(value) * kExactPowersOfTen[D], rounded)) {
        return putFixedDigits64(dst, value, width, D);
    }
    char* p = dst + width;
    std::uint32_t whole = rounded;
    if constexpr (D > 0) {
        whole = rounded / kPowersOfTen32[D];
        p = digitsBefore32(p, rounded - whole * kPowersOfTen32[D], D);
    }
    *--p = '.';
    const bool negative = std::signbit(value);
    p = numberBefore32(dst + (negative ? 1 : 0), p, whole);
    if (p == nullptr) {
        return false;
    }
    if (negative) {
        *--p = '-';
    }
    return true;
}

// Fw.d: [-]ddd.ddd right-aligned in the blank field at dst.
inline bool putFixedDigits(char* dst, double value, int width, int decimals) {
    switch (decimals) {
    case 0:
        return putFixedWith<0>(dst, value, width);
    case 1:
        return putFixedWith<1>(dst, value, width);
    case 2:
        return putFixedWith<2>(dst, value, width);
    case 3:
        return putFixedWith<3>(dst, value, width);
    default:
        return putFixedDigits64(dst, value, width, decimals);
    }
}

// Ew.d with d = D digits (1 <= D <= 9), as putExponentDigits.
template <int D> inline bool putExponentWith(char* dst, double value, int width) {
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if ((negative ? 7 : 6) + D > width || !(magnitude >= 0x1p-1022 && magnitude < 0x1p1023)) {
        return putExponentDigits64(dst, value, width, D);
    }
    // As roundSignificant: from x = floor(e2 log10 2) upward.
    const int e2 = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    int x = (e2 * 78913) >> 18;
    std::uint32_t rounded = 0;
    for (int attempt = 0;; ++attempt, ++x) {
        const int scale = D - 1 - x;
        if (attempt == 3 || scale > 22 || scale < -22 ||
            !roundedBelow2To31(scale >= 0 ? magnitude * kExactPowersOfTen[scale]
                                          : magnitude / kExactPowersOfTen[-scale],
                               rounded)) {
            return putExponentDigits64(dst, value, width, D);
        }
        if (rounded < kPowersOfTen32[D]) {
            break;
        }
    }
    const int exponent = x + 1;
    if (exponent > 99 || exponent < -99) {
        return false;
    }
    exponentTextBefore(dst + width, rounded, D, exponent, negative);
    return true;
}

// Ew.d: [-]0.dddE+xx right-aligned in the blank field at dst; not for zero
// or exponents beyond 99.
inline bool putExponentDigits(char* dst, double value, int width, int digits) {
    switch (digits) {
    case 2:
        return putExponentWith<2>(dst, value, width);
    case 3:
        return putExponentWith<3>(dst, value, width);
    case 4:
        return putExponentWith<4>(dst, value, width);
    default:
        return putExponentDigits64(dst, value, width, digits);
    }
}

} // namespace veska::fmt
