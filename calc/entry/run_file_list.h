// Reading the run-file list names.dat and starting a run from it.
#pragma once

#include "veskacalc/veska.h"

#include <iosfwd>

namespace veska {

// Reads the run-file list: line 1 the version text (12 characters), lines 2
// to 5 the project, report, plot-data and run-notes files (255 characters,
// trailing blanks dropped). When one of lines 2 to 5 is missing, asks on
// `console` for the input, output and plot file names and reads each answer
// from `answers`; the run-notes name keeps what was read before.
RunFiles readRunFileList(std::istream* list, std::istream& answers, std::ostream& console);

// Reads names.dat in the current folder (with the console prompts when it is
// incomplete or missing) and runs the analysis it names. Returns the run's
// status.
int runFromRunFileList();

} // namespace veska
