#include "run_statuses.h"

#include "entry/run_status.h"
#include "usage.h"

#include <ostream>

namespace veska::cli {

std::string statusWords(int status) {
    switch (status) {
    case kStatusOk:
        return "ok";
    case kStatusDesignLoadNotReached:
        return "design load not reached";
    case kInputErrorStatus:
        return "project not analysed";
    case kStatusBeyondStrengthCurve:
        return "tip beyond the strength curve";
    case kStatusNotConverged:
        return "settlement did not converge";
    case kStatusOutputFailed:
        return "results not written";
    default:
        return "status " + std::to_string(status);
    }
}

void printStatusTable(std::ostream& out) {
    out << "  0   the run reported no error\n"
           "  2   no diameter reaches the design load (NEED ANOTHER SOIL LAYER)\n"
           "  3   the project file could not be read or does not follow its layout, or\n"
           "      a result file would replace the project (nothing is written then)\n"
           "  4   the shaft tip lies beyond the extent of the input strength curve\n"
           "  5   a load-settlement iteration did not converge\n"
           "  6   a result file could not be written completely (it keeps its previous\n"
           "      content)\n"
           "  64  a wrong command line (nothing runs)\n";
}

} // namespace veska::cli
