/*
 * Turns run statuses into words for the user. statusWords gives the short words of a listed
 * status, or "status N" for one that is not listed. printStatusTable prints a row for each entry
 * marked as a run's, then one for the usage-error status, each row wrapped by printRow.
 */
#include "run_statuses.h"

#include "usage.h"
#include "veskacalc/veska.h"

#include <ostream>
#include <sstream>

namespace veska::cli {

namespace {

// Writes "  N   meaning" with the meaning wrapped at `width` columns under its
// first word.
void printRow(std::ostream& out, const std::string& status, const std::string& meaning) {
    constexpr std::size_t width = 79;
    const std::string indent(6, ' ');
    std::string line = "  " + status;
    // Pads "  N" out to the six columns of the indent, so that every meaning starts in the same
    // column, e.g. "  3" becomes "  3   ".
    line.resize(indent.size(), ' ');
    std::size_t filled = line.size();
    std::istringstream words(meaning);
    bool first = true;
    for (std::string word; words >> word;) {
        // With 75 columns filled, "reached" needs 75+1+7=83 > 79, so it starts a new line after
        // the indent. A word that comes first on its line is never moved, so a word longer than
        // the width runs past it.
        if (!first && filled + 1 + word.size() > width) {
            line += "\n" + indent;
            filled = indent.size();
            first = true;
        }
        if (!first) {
            line += ' ';
            ++filled;
        }
        line += word;
        filled += word.size();
        first = false;
    }
    out << line << '\n';
}

} // namespace

std::string statusWords(int status) {
    const StatusMeaning* entry = findStatusMeaning(status);
    return entry != nullptr ? entry->words : "status " + std::to_string(status);
}

void printStatusTable(std::ostream& out) {
    for (const StatusMeaning& entry : kStatusMeanings) {
        if (entry.ofRun) {
            printRow(out, std::to_string(entry.status), entry.meaning);
        }
    }
    printRow(out, std::to_string(usageErrorStatus), "a wrong command line (nothing runs)");
}

} // namespace veska::cli
