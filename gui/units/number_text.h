#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace veska::units {

// A real in the general format with `digits` significant digits: fixed notation
// while the decimal exponent lies between -4 and digits - 1, otherwise a
// mantissa and "E" with the bare exponent ("1E20", "1.5E-7"). The decimal
// separator is always a full stop.
QString formatGeneral(long double value, int digits);

// Reads a decimal number: optional sign, digits with an optional full stop,
// optional exponent ("E" or "e", optional sign, digits). The whole text must
// be the number; nothing is returned otherwise or when it overflows.
std::optional<long double> parseDecimal(QStringView text);

} // namespace veska::units
