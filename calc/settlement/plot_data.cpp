/*
 * Formats one diameter's block of the plot-data file. The block holds a header of free integers,
 * two fixed lead-in rows, the capacity rows and then the load-settlement sets. The seven numbers
 * of a capacity row are its length, side, base and total capacity, then side, base and total
 * design values from LRFD or from the factors of safety.
 */
#include "settlement/plot_data.h"

#include "format/fortran_format.h"

#include <cmath>

namespace veska {

// In LRFD, the factored side and base are divided by 0.1124 for SI, and the total is their sum
// after that. In ASD, the total is the row's own qdn, not the sum of the two divided values.
std::array<float, 7> plotCapacityNumbers(const PlotCapacityRow& row, const PlotDesign& design) {
    std::array<float, 7> n = {row.length, row.qs, row.qb, row.qu, 0.0f, 0.0f, 0.0f};
    if (design.lrfd) {
        n[4] = row.factoredSide;
        n[5] = row.factoredBase;
        if (design.si) {
            n[4] = n[4] / 0.1124f;
            n[5] = n[5] / 0.1124f;
        }
        n[6] = n[4] + n[5];
    } else {
        // A factor of safety of 0 gives 0, as in the capacity rows.
        n[4] = design.FST != 0.0f ? row.qs / design.FST : 0.0f;
        n[5] = design.FSB != 0.0f ? row.qb / design.FSB : 0.0f;
        n[6] = row.qdn;
    }
    return n;
}

std::string plotBlockText(const PlotBlock& block, const CurveColumns& columns) {
    static const fmt::Layout leadIn0("('   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ')");
    static const fmt::Layout leadIn1("(1X,E10.3,'   0.0   0.0  0.0 0.0  0.0  0.0 ')");
    static const fmt::Layout capacityRow("(5(1X,E10.3))");
    static const fmt::Layout settlementRow("(4(1X,E10.3))");

    const auto nrow = static_cast<long long>(block.rows.size());
    std::string out;
    // Two records of 5 and 2 values per capacity row, up to 45 settlement rows.
    out.reserve(block.rows.size() * 80 + 45 * 46 + 200);
    out +=
        fmt::freeIntegers({block.diameterCount, nrow + 2, static_cast<long long>(block.indicator)});
    leadIn0.appendTo(out);
    // The second lead-in row starts with the first row's length, or 0 when there are no rows.
    leadIn1.appendTo(out, {block.rows.empty() ? 0.0f : block.rows.front()[0]});
    for (const auto& r : block.rows) {
        capacityRow.appendTo(out, {r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
    }
    // An indicator above 1 writes column pairs 1-2, 3-4 and 5-6; otherwise only pair 1-2 is
    // written, each with kSettlementSteps rows from index 1.
    const int sets = block.indicator > 1 ? 3 : 1;
    for (int set = 0; set < sets; ++set) {
        const auto a = static_cast<std::size_t>(2 * set + 1);
        const auto b = a + 1;
        for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
            settlementRow.appendTo(out, {columns.load[a][k], columns.movement[a][k],
                                         columns.load[b][k], columns.movement[b][k]});
        }
    }
    return out;
}

} // namespace veska
