/*
 * Builds the fixed report and console texts printed around the load-settlement curves. Each text
 * comes from a Fortran-style layout parsed once into a function-local static. Only
 * singleCurveTable takes data: it picks the English or SI heading and prints the 15 steps of
 * column 1.
 */
#include "settlement/settlement_tables.h"

#include "format/fortran_format.h"

namespace veska {

std::string loadSettlementHeading() {
    static const fmt::Layout heading("(/,/,15X,'       LOAD SETTLEMENT RELATIONSHIP      ',/,15X,"
                                     "'------------------------------------------   ')");
    // The text takes no values, so it is the same for every diameter and unit system.
    return heading.write();
}

std::string singleCurveTable(const CurveColumns& columns, bool si) {
    static const fmt::Layout english(
        "(/,22X,'TOP  LOAD     TOP MOVEMENT     ',/,22X,'   TONS             IN.       ')");
    static const fmt::Layout metric(
        "(/,22X,'TOP  LOAD     TOP MOVEMENT        ',/,22X,'   kN              M             ')");
    static const fmt::Layout row("(13X,2E17.4)");
    // The si flag picks only the heading units. The row layout prints the columns as they stand,
    // so they must already be converted to the units of that heading.
    std::string out = si ? metric.write() : english.write();
    // Steps run from 1 to 15 because index 0 of each column is never used. Each row holds load
    // then movement in two E17.4 fields.
    for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
        out += row.write({columns.load[1][k], columns.movement[1][k]});
    }
    return out;
}

// The note has no arguments, so it cannot name the profile depth or the designated length.
std::string shortProfileNote() {
    static const fmt::Layout note("(/,/,' NOTE: Please add at least 2-diameter depth to the ',/,"
                                  "'       soil profile for program to compute the tip',/,"
                                  "'       resistance at the proposed shaft length.')");
    return note.write();
}

std::string weakRockNote() {
    static const fmt::Layout note(
        "(/,/,'ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)',/,"
        "'------------------------------------------------------------',/,"
        "'IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS',/,"
        "'CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS',/,"
        "'GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY',/,'IN END BEARING.')");
    return note.write();
}

} // namespace veska
