#pragma once

#include <optional>
#include <string>

// The units in which the verification cases give their values, and what a
// value of one is in another of the same kind.
namespace veska::cli {

enum class Dimension { Force, Stress, Length, Volume, None };

struct Unit {
    std::string name;    // as written: "kN", "tsf", "cu yd", "-"
    Dimension dimension; // what it measures
    double inBase = 1.0; // one of it in kN, kPa, m or cubic metres
};

// The unit of that name, or nothing for a name this table lacks.
std::optional<Unit> unitNamed(const std::string& name);

// `value` in `from` expressed in `to`; both of one dimension.
double converted(double value, const Unit& from, const Unit& to);

// The units of the report's tables and of the values read from them.
Unit reportForceUnit(bool si);
Unit reportStressUnit(bool si);
Unit reportLengthUnit(bool si);
Unit reportVolumeUnit(bool si);
Unit dimensionless();

// The unit names this table knows, for messages.
std::string knownUnitNames();

} // namespace veska::cli
