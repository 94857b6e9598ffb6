#pragma once

#include "report/capacity_tables.h"
#include "verify/verify_case.h"
#include "verify/verify_units.h"

#include <istream>
#include <map>
#include <string>

// What a verification case reads from the report of its run: the capacity
// tables and the side and end-bearing coefficients of the input echo.
namespace veska::cli {

// The coefficients the echo prints for a layer at its top or bottom,
// by name ("alpha", "beta", "K", "Nc").
using EchoCoefficients = std::map<std::string, double>;

struct ReportValues {
    report::CapacityTables tables;
    std::map<int, EchoCoefficients> top; // by layer, counted from 1
    std::map<int, EchoCoefficients> bottom;
};

ReportValues readReportValues(std::istream& report);

// A reading's value in the report's units.
struct ReadValue {
    double value = 0.0;
    Unit unit;
    std::string printed; // a value of the table as the report prints it; empty for one derived
};

// The value of `reading` in `report`; throws CaseError naming what is
// missing (no such row, diameter, layer or coefficient).
ReadValue readValue(const ReportValues& report, const Reading& reading);

// The value the program takes for pi in the shaft's geometry: perimeters
// and areas read back with it are those the computation used.
inline constexpr double kProgramPi = 3.142;

} // namespace veska::cli
