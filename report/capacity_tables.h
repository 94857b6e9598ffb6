#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

// The capacity tables of a run as its report or its console stream prints
// them: per diameter the shaft's diameters and the result rows, each value
// kept as the text the run printed, so that what is taken from them equals
// what an engineer reads in the report.
namespace veska::report {

// The eight values of a result row in report order: length, volume, QS,
// QB (or WT), QU and the three values of the design method. A value too
// wide for its column is printed as asterisks and kept empty here.
using CapacityRow = std::array<std::string, 8>;

struct DiameterTable {
    std::string stemDiameter; // as printed, in the report's length unit
    std::string baseDiameter;
    std::vector<CapacityRow> rows;
    // The run stopped after this diameter without reaching the design load.
    bool designLoadNotReached = false;
};

struct CapacityTables {
    bool si = false;     // metres and kN
    bool lrfd = false;   // the last three columns are the LRFD values
    bool uplift = false; // the fourth column is the shaft's weight
    // The design load ("1500.0 KN") of a design-load run, or the proposed
    // depth ("40.0 FT") of a run with the shaft length given, as printed.
    std::string designLoad;
    std::string proposedDepth;
    std::vector<DiameterTable> diameters;
};

// Reads the tables of a report (.vko) or of a console stream.
CapacityTables readCapacityTables(std::istream& text);

// A printed value as a number of the JSON grammar ("0.50" for ".50");
// empty when the text is not a number.
std::string jsonNumber(const std::string& printed);

} // namespace veska::report
