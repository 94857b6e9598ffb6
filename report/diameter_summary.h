#pragma once

#include "report/capacity_tables.h"

#include <string>
#include <vector>

// What a run gives for each diameter, in the few numbers an engineer looks
// for first: with the design load given, the shortest length that carries
// it (or that no length does); with the length given, the capacities at
// that length; in both, the concrete volume there. Every value is the text
// the report prints, taken from its capacity tables (capacity_tables.h), so
// the numbers equal the report's. `veska batch` sums up its projects with
// it, and the windowed program's Results window shows the same.
namespace veska::report {

struct DiameterSummary {
    enum class Outcome {
        Length,     // `row` holds the values at the length found or designated
        NotReached, // the design load is not carried by any length of this diameter
        NoRows,     // the run left no result row for this diameter
    };

    std::string stemDiameter; // in the report's length unit
    // The base diameter when the shaft has a bell, else empty.
    std::string baseDiameter;
    Outcome outcome = Outcome::NoRows;
    // The result row at that length: length, volume, QS, QB (or WT), QU and
    // the three values of the design method; a value too wide for the
    // report's column is empty.
    CapacityRow row;

    const std::string& length() const { return row[0]; }
    const std::string& volume() const { return row[1]; }
    const std::string& qs() const { return row[2]; }
    const std::string& qb() const { return row[3]; }
    const std::string& qu() const { return row[4]; }
    // The allowable total QDN (ASD) or the factored total LRFD QU (LRFD).
    const std::string& designTotal(bool lrfd) const { return lrfd ? row[7] : row[6]; }
};

// With the design load given, whether the last row of `diameter` carries
// it: false when no length of the diameter does (the report's "NEED ANOTHER
// SOIL LAYER" for the first diameter of the series; for a later one, rows at
// the output increment after the per-foot rows, or a last design total below
// the load). True whenever the design load is not given.
bool carriesDesignLoad(const CapacityTables& tables, const DiameterTable& diameter);

// The summary of every diameter of `tables`, smallest first. The row that
// counts is the last one the report prints for the diameter: the run stops
// at the shortest length that carries the design load; with the length
// given, the rows at the output increment end at the designated length (or
// at the last increment above it, or where the profile ends).
std::vector<DiameterSummary> summarizeDiameters(const CapacityTables& tables);

// The name of designTotal() for the design method: "QDN" or "LRFD QU".
const char* designTotalName(bool lrfd);

} // namespace veska::report
