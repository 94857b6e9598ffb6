#include "format/field_text.h"

#include "format/fast_fields.h"
#include "format/field_overflow.h"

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
    countFieldOverflow();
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
    if (how == Digits::Fast && width > 0) {
        std::memset(dst, ' ', static_cast<std::size_t>(width));
        if (putFixedDigits(dst, value, width, decimals)) {
            return;
        }
    }
    putFixedGeneral(dst, value, width, decimals);
}

void putExponent(char* dst, double value, int width, int digits, Digits how) {
    if (how == Digits::Fast && width > 0) {
        std::memset(dst, ' ', static_cast<std::size_t>(width));
        if (putExponentDigits(dst, value, width, digits)) {
            return;
        }
    }
    putExponentGeneral(dst, value, width, digits);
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

std::string shortestText(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace veska::fmt
