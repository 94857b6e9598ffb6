/*
 * Condenses each diameter table into one summary, in table order, holding its diameters and either
 * the design load not reached or the last row.
 */
#include "report/diameter_summary.h"

namespace veska::cli {

std::vector<DiameterSummary> summarizeDiameters(const CapacityTables& tables) {
    std::vector<DiameterSummary> summaries;
    for (const DiameterTable& diameter : tables.diameters) {
        DiameterSummary summary;
        summary.stemDiameter = diameter.stemDiameter;
        // The base diameter is kept only when given and different from the stem; otherwise it
        // stays at its default.
        if (!diameter.baseDiameter.empty() && diameter.baseDiameter != diameter.stemDiameter)
            summary.baseDiameter = diameter.baseDiameter;
        // Not reached takes precedence over any rows; a reached table with no rows keeps the
        // summary's default outcome.
        if (diameter.designLoadNotReached) {
            summary.outcome = DiameterSummary::Outcome::NotReached;
        } else if (!diameter.rows.empty()) {
            summary.outcome = DiameterSummary::Outcome::Length;
            summary.row = diameter.rows.back();
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

// The label of the design total: "LRFD QU" under LRFD, "QDN" otherwise.
const char* designTotalName(bool lrfd) {
    return lrfd ? "LRFD QU" : "QDN";
}

} // namespace veska::cli
