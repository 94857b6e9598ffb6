/*
 * Converts long doubles to and from text with a full stop as the decimal separator. formatGeneral
 * lets std::to_chars write the general format and then rewrites its exponent. parseDecimal checks
 * the number's grammar by hand, copies it as plain ASCII and lets std::from_chars read the copy,
 * so a text such as "1.5E-7" written by one is read by the other.
 */
#include "units/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace veska::units {

namespace {

// "1.5e-07" -> "1.5E-7", "1e+20" -> "1E20".
std::string withBareExponent(std::string text) {
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    bool negative = false;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        negative = exponent[0] == '-';
        exponent.erase(0, 1);
    }
    const auto firstDigit = exponent.find_first_not_of('0');
    exponent = firstDigit == std::string::npos ? "0" : exponent.substr(firstDigit);
    return mantissa + 'E' + (negative ? "-" : "") + exponent;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString formatGeneral(long double value, int digits) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero compares equal too, so "-0" is never written.
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return QString::fromStdString(withBareExponent(std::string(buffer, result.ptr)));
}

std::optional<long double> parseDecimal(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    std::string plain;
    // A "+" is accepted but not copied, since std::from_chars takes no leading plus.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            plain += '-';
        ++i;
    }
    qsizetype mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        plain += char(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        plain += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            plain += char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    // Digits on either side of the full stop are enough: ".5" and "5." are read, while "." and
    // "E5" are not.
    if (mantissaDigits == 0)
        return std::nullopt;
    bool negativeExponent = false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            plain += char(text[i++].unicode());
        }
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            plain += char(text[i++].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Any character left over, such as a second full stop, rejects the text.
    if (i != n)
        return std::nullopt;
    long double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Out of range with a negative exponent is an underflow and reads as 0, as "1E-5000" does;
    // without one it is an overflow, as with "1E5000", and nothing is returned.
    if (result.ec == std::errc::result_out_of_range)
        return negativeExponent ? std::optional<long double>(0.0L) : std::nullopt;
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

} // namespace veska::units
