// The capacity tables of the report: shaft information, legend, column
// headers, result rows, printing-increment rows and the two messages of the
// capacity search.
#pragma once

#include <string>

namespace veska {

struct Run;
struct ResultRow;

// Shaft information, legend and column headers of the current diameter, to
// the console and the report.
void writeShaftBlock(Run& run);

// One result row (report units) in the row layout of the unit system.
std::string formatResultRow(bool si, const ResultRow& row);

// Rows at every multiple of the output increment, interpolated from the
// result rows of the current diameter; report only.
void writeIncrementRows(Run& run);

// Notes: the profile is too short for two base diameters below the deepest tip.
void writeIncreaseSoilDepth(Run& run);

// Console, notes and report: the design load was never reached.
void writeNeedAnotherSoilLayer(Run& run);

} // namespace veska
