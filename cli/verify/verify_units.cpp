/*
 * Keeps one table of units, each with its dimension and its size in that dimension's base unit,
 * and answers every lookup, conversion and choice of report unit from it; the report units differ
 * only by the SI flag.
 */
#include "verify/verify_units.h"

#include <array>

namespace veska::cli {

namespace {

// One pound-force in kN and one foot in metres, as defined.
constexpr double kPoundForce = 4.4482216152605e-3;
constexpr double kFoot = 0.3048;

// Built on the first call and shared after that; its order is the search order of unitNamed and
// the order knownUnitNames lists. Tsf, for one, is 2000 × 4.4482e-3 kN over 0.3048² m², about
// 95.76 kPa.
const std::array<Unit, 15>& units() {
    static const std::array<Unit, 15> table{{
        {"kN", Dimension::Force, 1.0},
        {"tons", Dimension::Force, 2000.0 * kPoundForce},
        {"kips", Dimension::Force, 1000.0 * kPoundForce},
        {"lb", Dimension::Force, kPoundForce},
        {"kPa", Dimension::Stress, 1.0},
        {"MPa", Dimension::Stress, 1000.0},
        {"tsf", Dimension::Stress, 2000.0 * kPoundForce / (kFoot * kFoot)},
        {"ksf", Dimension::Stress, 1000.0 * kPoundForce / (kFoot * kFoot)},
        {"psf", Dimension::Stress, kPoundForce / (kFoot * kFoot)},
        {"psi", Dimension::Stress, kPoundForce / (kFoot * kFoot / 144.0)},
        {"m", Dimension::Length, 1.0},
        {"ft", Dimension::Length, kFoot},
        {"cu m", Dimension::Volume, 1.0},
        {"cu yd", Dimension::Volume, 27.0 * kFoot * kFoot * kFoot},
        {"-", Dimension::None, 1.0},
    }};
    return table;
}

// Callers pass only names the table holds, since the optional is taken without a check.
Unit named(const char* name) {
    return *unitNamed(name);
}

} // namespace

// The name must match exactly, case included; the first match is returned.
std::optional<Unit> unitNamed(const std::string& name) {
    for (const Unit& unit : units())
        if (unit.name == name)
            return unit;
    return std::nullopt;
}

// Goes through the base unit: 2 tsf in kPa is 2 × 95.76 / 1, about 191.5. Dimensions are not
// compared.
double converted(double value, const Unit& from, const Unit& to) {
    return value * from.inBase / to.inBase;
}

Unit reportForceUnit(bool si) {
    return named(si ? "kN" : "tons");
}

Unit reportStressUnit(bool si) {
    return named(si ? "kPa" : "tsf");
}

Unit reportLengthUnit(bool si) {
    return named(si ? "m" : "ft");
}

Unit reportVolumeUnit(bool si) {
    return named(si ? "cu m" : "cu yd");
}

Unit dimensionless() {
    return named("-");
}

// Joined as "kN, tons, kips, ...", with no separator before the first name.
std::string knownUnitNames() {
    std::string names;
    for (const Unit& unit : units())
        names += (names.empty() ? "" : ", ") + unit.name;
    return names;
}

} // namespace veska::cli
