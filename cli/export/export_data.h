#pragma once

#include "report/capacity_tables.h"

#include <array>
#include <string>
#include <vector>

namespace veska::cli {
class ProjectResults;
}

// What `veska export` writes of a project's results: the result rows of
// every diameter as the report prints them, and the load-settlement curves
// of the plot data as the program reads them, with the names and units of
// every column.
namespace veska::cli {

struct ExportColumn {
    std::string key;  // the name in JSON ("length", "qs" ...)
    std::string name; // the name in the report ("LENGTH" -> "Length", "QS" ...)
    std::string unit; // "ft", "tons" ...
};

struct SettlementCurve {
    std::string key;  // "curve", "upperBound", "lowerBound"
    std::string name; // "settlement", "settlement upper bound" ...
    // Axial load and settlement of each point, as numbers of the JSON
    // grammar with the digits the plot data hold.
    std::vector<std::array<std::string, 2>> points;
};

struct ExportDiameter {
    std::string stemDiameter; // as the report prints them
    std::string baseDiameter;
    std::vector<report::CapacityRow> rows;
    bool designLoadNotReached = false;
    std::vector<SettlementCurve> curves;
};

struct ExportData {
    // The status of the run that made the results, and what it means: a
    // reader must not take the rows of a failed run for valid ones.
    int runStatus = 0;
    std::string runStatusMeaning;
    std::string project;
    std::string title;
    bool si = false;
    bool lrfd = false;
    bool uplift = false;
    std::string designLoad;    // "1500.0" in a design-load project
    std::string proposedDepth; // "40.0" in a project with the shaft length given
    std::string lengthUnit;
    std::string forceUnit;
    std::string volumeUnit;
    std::string settlementUnit;
    std::array<ExportColumn, 8> columns;
    std::array<ExportColumn, 2> settlementColumns;
    std::vector<ExportDiameter> diameters;
};

// The export of a project whose report tables are `tables`, made by a run
// that ended with `runStatus`; with `withCurves` its plot data have been
// read into `results`.
ExportData exportData(ProjectResults& results, const report::CapacityTables& tables,
                      bool withCurves, int runStatus);

} // namespace veska::cli
