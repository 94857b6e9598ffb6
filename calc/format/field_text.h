// The text of single fields, written into the `width` characters the caller
// provides (none for a width below 1): right-aligned, or asterisks when the
// value does not fit. The layout writer puts them straight into its record; appendF and the
// other field functions of fortran_format.h wrap them.
#pragma once

#include <cstddef>
#include <string>

namespace veska::fmt {

// How the digits of a real field are found: exactly in 64-bit integers where
// that suffices, or always by the standard library's conversion.
enum class Digits { Fast, General };

// A value that does not fit its field fills it with asterisks: the one place
// where that happens, and where it is counted (format/field_overflow.h).
void putStars(char* dst, int width);

// `text` right-aligned in the field, or asterisks when it does not fit.
void putRight(char* dst, const char* text, std::size_t size, int width);

// Fw.d: [-]ddd.ddd with d decimals, the leading zero of a value below 1
// dropped when the field is too narrow for it; a negative zero keeps its sign.
void putFixed(char* dst, double value, int width, int decimals, Digits how);

// Ew.d: [-]0.ddd with d digits and E+dd (or +ddd beyond an exponent of 99),
// the leading zero dropped when the field is too narrow for it.
void putExponent(char* dst, double value, int width, int digits, Digits how);

// Iw.m: at least m digits (leading zeros); m = 0 gives Iw.
void putInteger(char* dst, long long value, int width, int minDigits);

// The shortest text that reads back as `value` ("20", "15.5", "1e+20"), for
// the values a message quotes.
std::string shortestText(float value);

} // namespace veska::fmt
