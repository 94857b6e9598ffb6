#pragma once

#include <string>

// The export as comma-separated values for a spreadsheet: one header row
// whose names carry their units, then the result rows of every diameter
// ("capacity") and the points of its load-settlement curves, each row
// opening with the run's status and its meaning and naming its diameter
// and what it holds. Values are printed as the report
// (rows) and the plot data (curves) print them; a cell a row does not use,
// or a value too wide for the report's column, is empty.
namespace veska::cli {

struct ExportData;

std::string exportCsv(const ExportData& data);

} // namespace veska::cli
