#include "format/field_text.h"

#include "format/decimal_rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace veska::fmt {

namespace {

// Text for values that are not numbers; they never reach a report of a sound
// run, but the field must still have its width.
void putNonFinite(char* dst, double value, int width) {
    const char* text = "NaN";
    if (!std::isnan(value)) {
        if (value < 0) {
            text = width >= 9 ? "-Infinity" : "-Inf";
        } else if (width > 9) {
            text = "+Infinity";
        } else {
            text = width >= 9 ? "Infinity" : "Inf";
        }
    }
    putRight(dst, text, std::strlen(text), width);
}

// The two-digit numbers 00 to 99, for writing digits in pairs.
constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                          "25262728293031323334353637383940414243444546474849"
                          "50515253545556575859606162636465666768697071727374"
                          "75767778798081828384858687888990919293949596979899";

// Writes exactly `count` decimal digits of v (its lowest, with leading zeros)
// leftwards, ending before `end`. Returns the first.
char* digitsBefore(char* end, std::uint64_t v, int count) {
    char* p = end;
    for (; count >= 2; count -= 2) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (count > 0) {
        *--p = static_cast<char>('0' + v % 10);
    }
    return p;
}

// Writes the decimal digits of v leftwards, ending before `end` and not
// before `first`. Returns the first digit, or nullptr when they do not fit.
char* numberBefore(char* first, char* end, std::uint64_t v) {
    char* p = end;
    do {
        if (p == first) {
            return nullptr;
        }
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return p;
}

// Blanks from dst up to p.
void blanksBefore(char* dst, char* p) {
    while (p > dst) {
        *--p = ' ';
    }
}

// Fw.d with its digits found in 64-bit integers, written straight into the
// field from its right end. False when the value is beyond that reach or its
// text does not fit the field as it stands (asterisks or a dropped leading
// zero, left to the general writer).
bool putFixedFast(char* dst, double value, int width, int decimals) {
    std::uint64_t rounded = 0;
    if (decimals < 0 || decimals > 18 || decimals + 2 > width ||
        !roundScaled(std::fabs(value), decimals, rounded)) {
        return false;
    }
    const std::uint64_t unit = powerOfTen(decimals);
    const std::uint64_t whole = rounded / unit;
    char* p = digitsBefore(dst + width, rounded - whole * unit, decimals);
    *--p = '.';
    p = numberBefore(dst, p, whole);
    if (p == nullptr) {
        return false;
    }
    if (std::signbit(value)) {
        if (p == dst) {
            return false;
        }
        *--p = '-';
    }
    blanksBefore(dst, p);
    return true;
}

// Ew.d with its digits found in 64-bit integers, written straight into the
// field. False as for putFixedFast, and for zero and exponents beyond 99.
bool putExponentFast(char* dst, double value, int width, int digits) {
    const bool negative = std::signbit(value);
    // [-]0.ddddE+xx
    if (digits < 1 || digits > 18 || (negative ? 1 : 0) + 2 + digits + 4 > width || value == 0.0) {
        return false;
    }
    std::uint64_t rounded = 0;
    int exponent = 0;
    if (!roundSignificant(std::fabs(value), digits, rounded, exponent) || exponent > 99 ||
        exponent < -99) {
        return false;
    }
    char* p = dst + width - 2;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::memcpy(p, kPairs + 2 * magnitude, 2);
    *--p = exponent < 0 ? '-' : '+';
    *--p = 'E';
    p = digitsBefore(p, rounded, digits);
    *--p = '.';
    *--p = '0';
    if (negative) {
        *--p = '-';
    }
    blanksBefore(dst, p);
    return true;
}

// The fixed-point text of a finite value by the general conversion, in
// buf[0, size); returns its end.
char* fixedText(char* buf, std::size_t size, double value, int decimals) {
    // std::to_chars gives the same exactly rounded digits as printf, much faster.
    const auto fixed =
        std::to_chars(buf, buf + size - 1, value, std::chars_format::fixed, decimals);
    if (fixed.ec == std::errc()) {
        char* last = fixed.ptr;
        if (decimals == 0) {
            *last++ = '.';
        }
        return last;
    }
    int n = std::snprintf(buf, size, decimals == 0 ? "%#.*f" : "%.*f", decimals, value);
    return buf + (n < 0 ? 0 : n < static_cast<int>(size) ? n : size - 1);
}

// The significant digits of magnitude > 0 rounded to `digits` digits by the
// general conversion, written at `p`, and the exponent of the field's 0.ddd
// form; returns the end of the digits.
char* significantDigits(char* p, double magnitude, int digits, int& exponent) {
    char buf[160];
    const auto sci =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, digits - 1);
    const char* end = sci.ec == std::errc() ? sci.ptr : buf;
    if (sci.ec != std::errc()) {
        int n = std::snprintf(buf, sizeof buf, "%.*e", digits - 1, magnitude);
        end = buf + (n < 0 ? 0 : n);
    }
    // buf holds d.ddde+xx: copy the digits, then read the exponent.
    const char* q = buf;
    for (; q < end && *q != 'e' && *q != 'E'; ++q) {
        if (*q >= '0' && *q <= '9') {
            *p++ = *q;
        }
    }
    exponent = 0;
    if (q < end) {
        ++q;
        const bool minus = *q == '-';
        if (*q == '-' || *q == '+') {
            ++q;
        }
        for (; q < end; ++q) {
            exponent = exponent * 10 + (*q - '0');
        }
        if (minus) {
            exponent = -exponent;
        }
    }
    exponent += 1;
    return p;
}

} // namespace

void putStars(char* dst, int width) {
    if (width > 0) {
        std::memset(dst, '*', static_cast<std::size_t>(width));
    }
}

void putRight(char* dst, const char* text, std::size_t size, int width) {
    if (width < 0 || size > static_cast<std::size_t>(width)) {
        putStars(dst, width);
        return;
    }
    const auto blanks = static_cast<std::size_t>(width) - size;
    std::memset(dst, ' ', blanks);
    std::memcpy(dst + blanks, text, size);
}

namespace {

// Fw.d with the digits of the general conversion.
[[gnu::noinline]] void putFixedGeneral(char* dst, double value, int width, int decimals) {
    if (!std::isfinite(value)) {
        putNonFinite(dst, value, width);
        return;
    }
    char buf[400];
    char* first = buf;
    char* last = fixedText(buf, sizeof buf, value, decimals);
    if (last - first > width) {
        // The leading zero of a value below 1 is optional.
        if (first[0] == '0' && first[1] == '.') {
            ++first;
        } else if (first[0] == '-' && first[1] == '0' && first[2] == '.') {
            first[1] = '-';
            ++first;
        }
    }
    putRight(dst, first, static_cast<std::size_t>(last - first), width);
}

// Ew.d with the digits of the general conversion.
[[gnu::noinline]] void putExponentGeneral(char* dst, double value, int width, int digits) {
    if (!std::isfinite(value)) {
        putNonFinite(dst, value, width);
        return;
    }
    if (digits < 1 || digits > 100) {
        putStars(dst, width);
        return;
    }
    // Field text: [-]0.ddd followed by E+dd, or by +ddd beyond an exponent of 99.
    char field[128];
    char* p = field;
    // A negative zero keeps its sign, as in the F fields.
    if (std::signbit(value)) {
        *p++ = '-';
    }
    char* zero = p;
    *p++ = '0';
    *p++ = '.';
    int exponent = 0;
    if (value == 0.0) {
        std::memset(p, '0', static_cast<std::size_t>(digits));
        p += digits;
    } else {
        p = significantDigits(p, std::fabs(value), digits, exponent);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude <= 99) {
        *p++ = 'E';
        *p++ = exponent < 0 ? '-' : '+';
    } else {
        *p++ = exponent < 0 ? '-' : '+';
        *p++ = static_cast<char>('0' + magnitude / 100 % 10);
    }
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
    const char* first = field;
    if (p - first > width) {
        // Without its leading zero when the field is too narrow for it.
        std::memmove(zero, zero + 1, static_cast<std::size_t>(p - zero - 1));
        --p;
    }
    putRight(dst, first, static_cast<std::size_t>(p - first), width);
}

} // namespace

void putFixed(char* dst, double value, int width, int decimals, Digits how) {
    if (how == Digits::General || !putFixedFast(dst, value, width, decimals)) {
        putFixedGeneral(dst, value, width, decimals);
    }
}

void putExponent(char* dst, double value, int width, int digits, Digits how) {
    if (how == Digits::General || !putExponentFast(dst, value, width, digits)) {
        putExponentGeneral(dst, value, width, digits);
    }
}

void putInteger(char* dst, long long value, int width, int minDigits) {
    char digits[64];
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char* end = digits + sizeof digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && p > digits + 1);
    while (end - p < minDigits && p > digits + 1) {
        *--p = '0';
    }
    if (value < 0) {
        *--p = '-';
    }
    putRight(dst, p, static_cast<std::size_t>(end - p), width);
}

} // namespace veska::fmt
