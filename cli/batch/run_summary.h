#pragma once

#include "report/capacity_tables.h"
#include "report/diameter_summary.h"

#include <iosfwd>
#include <vector>

// What the batch keeps of a run's report: the design method, the unit
// system, the design load or length, and each diameter's summary. The run's
// own process reads its report (which a long profile makes tens of
// megabytes long) and hands this over in a small file, so the batch keeps
// no table rows and answers an interrupt at once.
namespace veska::cli {

struct RunSummary {
    // The report's tables without their rows (what is printed of the run).
    report::CapacityTables tables;
    std::vector<report::DiameterSummary> diameters;
};

// Reads a report and sums it up.
RunSummary summarizeReport(std::istream& report);

// The summary as lines of tab-separated fields, and back; a file that is
// cut short reads as far as it goes.
void writeRunSummary(std::ostream& out, const RunSummary& summary);
RunSummary readRunSummary(std::istream& in);

} // namespace veska::cli
