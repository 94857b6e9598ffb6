#include "report/diameter_summary.h"

#include <cstdlib>

namespace veska::report {

namespace {

// A printed value ("150.0 TONS", "147.48") as a number; nothing for text
// that is none (asterisks, an empty field).
bool printedNumber(const std::string& printed, double& value) {
    if (printed.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(printed.c_str(), &end);
    return end != printed.c_str();
}

} // namespace

// With the design load given, the per-foot rows of a diameter stop at the
// first length whose design total exceeds the load. When none does, the
// first diameter of the series ends the run ("NEED ANOTHER SOIL LAYER");
// a later one, after an earlier diameter carried the load, runs on to the
// deepest length the profile allows, and the report then adds the rows at
// the output increment (their lengths start again from the top). The
// console stream has no such rows: there the last row's total below the
// load tells it.
bool carriesDesignLoad(const CapacityTables& tables, const DiameterTable& diameter) {
    if (diameter.designLoadNotReached)
        return false;
    if (tables.designLoad.empty() || diameter.rows.empty())
        return true;
    double previous = 0;
    for (std::size_t r = 0; r < diameter.rows.size(); ++r) {
        double length = 0;
        if (!printedNumber(diameter.rows[r][0], length))
            continue;
        if (r > 0 && length <= previous)
            return false;
        previous = length;
    }
    double load = 0;
    double total = 0;
    return !printedNumber(tables.designLoad, load) ||
           !printedNumber(diameter.rows.back()[tables.lrfd ? 7 : 6], total) || total >= load;
}

std::vector<DiameterSummary> summarizeDiameters(const CapacityTables& tables) {
    std::vector<DiameterSummary> summaries;
    for (const DiameterTable& diameter : tables.diameters) {
        DiameterSummary summary;
        summary.stemDiameter = diameter.stemDiameter;
        if (!diameter.baseDiameter.empty() && diameter.baseDiameter != diameter.stemDiameter)
            summary.baseDiameter = diameter.baseDiameter;
        if (!carriesDesignLoad(tables, diameter)) {
            summary.outcome = DiameterSummary::Outcome::NotReached;
        } else if (!diameter.rows.empty()) {
            summary.outcome = DiameterSummary::Outcome::Length;
            summary.row = diameter.rows.back();
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

const char* designTotalName(bool lrfd) {
    return lrfd ? "LRFD QU" : "QDN";
}

} // namespace veska::report
