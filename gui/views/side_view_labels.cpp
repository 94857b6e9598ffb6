/*
 * Formats the elevation view's texts: unit names picked by unit system, fixed-point numbers
 * without a sign on zero, layer labels from a nine-entry material table, and the mouse depth
 * read-out.
 */
#include "views/side_view_labels.h"

#include <array>
#include <cmath>

namespace veska::views {

namespace {

// Only system 2 gives SI names; every other value, including the generic system, gets English
// units.
constexpr int si = 2;

// The materials by soil type 1 to 9, as the soil-type list names them.
constexpr std::array<const char*, 9> materials{
    "Sand",      "Clay",        "Shale",         "Strong Rock", "Decomposed Rock",
    "Weak Rock", "Strong Rock", "Gravelly Sand", "Gravel"};

// A fixed-point number without a sign on zero.
QString fixed(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // For example, -0.04 with one decimal prints "-0.0", which matches "0.0" after its sign, so
    // the sign is dropped.
    if (text.startsWith(u'-') && QString::number(0.0, 'f', decimals) == text.mid(1))
        text.remove(0, 1);
    return text;
}

} // namespace

QString lengthUnit(int unitSystem) {
    return unitSystem == si ? QStringLiteral("m") : QStringLiteral("ft");
}

QString forceUnit(int unitSystem) {
    return unitSystem == si ? QStringLiteral("kN") : QStringLiteral("tons");
}

QString lengthText(double value, int unitSystem) {
    return fixed(value, 1) + u' ' + lengthUnit(unitSystem);
}

QString diameterText(double value, int unitSystem) {
    return fixed(value, 3) + u' ' + lengthUnit(unitSystem);
}

QString layerLabel(const Layer& layer, int unitSystem) {
    // The soil type indexes the table from 1; any other value yields an empty label.
    if (layer.soilType < 1 || layer.soilType > int(materials.size()))
        return {};
    return QStringLiteral("depth= ") + fixed(double(layer.top), 1) + QStringLiteral(" - ") +
           lengthText(double(layer.bottom), unitSystem) + QStringLiteral("; ") +
           QLatin1String(materials[std::size_t(layer.soilType - 1)]);
}

QString depthReadOut(double depth, int unitSystem) {
    // Six significant digits, then one decimal; larger numbers take the
    // exponent form.
    const double rounded = QString::number(depth, 'g', 6).toDouble();
    // The value is rounded to six significant digits first: 1234567.8 becomes 1.23457e6, which
    // reaches the limit and reads "1.23457E+06", while 12.34 reads "12.3".
    const QString number =
        std::abs(rounded) >= 1.0e6 ? QString::number(rounded, 'E', 5) : fixed(rounded, 1);
    return QStringLiteral("Depth: ") + number + u' ' + lengthUnit(unitSystem);
}

} // namespace veska::views
