// The capacity tables of the report: shaft information, legend, column
// headers, result rows, printing-increment rows and the two messages of the
// capacity search.
#pragma once

#include <string>

namespace veska {

struct CapacityStage;
struct ResultRow;

// Shaft information, legend and column headers of the current diameter, to
// the console and the report.
void writeShaftBlock(CapacityStage& stage);

// One result row (report units) in the row layout of the unit system,
// appended to `out`.
void appendResultRow(std::string& out, bool si, const ResultRow& row);

// Rows at every multiple of the output increment, interpolated from the
// result rows of the current diameter; report only.
void writeIncrementRows(CapacityStage& stage);

// Notes: the profile is too short for two base diameters below the deepest tip.
void writeIncreaseSoilDepth(CapacityStage& stage);

// Console, notes and report: the design load was never reached.
void writeNeedAnotherSoilLayer(CapacityStage& stage);

} // namespace veska
