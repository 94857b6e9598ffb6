/*
 * Formats the two warning blocks of the load-settlement stage from fixed Fortran-style layouts.
 * The non-convergence note goes to both the notes and the report, and the zero-curve note goes
 * only to the notes.
 */
#include "settlement/settlement_notes.h"

#include "format/fortran_format.h"
#include "format/run_streams.h"

namespace veska {

void writeNotConvergedNote(RunStreams& streams, std::string_view method, int repetitions) {
    // The layout is parsed once on first use. Its A and I6 fields take the method name and the
    // repetition count in that order.
    static const fmt::Layout layout("(/,29X,'****  ERROR  ****',/,5X,A,' DID NOT CONVERGE WITHIN',"
                                    "I6,' REPETITIONS.',/,5X,'THE LOAD-SETTLEMENT ANALYSIS AND "
                                    "THE RUN END HERE.')");
    streams.notesAndReport(layout.write({method, repetitions}));
}

void writeZeroCurveNote(RunStreams& streams, std::string_view curve, std::string_view reason) {
    static const fmt::Layout layout("(/,29X,'**** WARNING ****',/,5X,'THE ',A,' IS SET TO ZERO "
                                    "RESISTANCE:',/,5X,A,' IS ZERO OR NEGATIVE.')");
    streams.toNotes(layout.write({curve, reason}));
}

} // namespace veska
