// Reading the run-file list names.dat and starting a run from it.
#pragma once

#include "veskacalc/veska.h"

#include <iosfwd>
#include <string>

namespace veska {

// The longest file name the run-file list and the prompts take.
constexpr std::size_t kRunFileNameWidth = 255;

// What a run-file list gave: the files of the run, or why it cannot run.
struct RunFileListRead {
    RunFiles files;
    std::string error; // empty when the files can run
};

// Reads the run-file list `list` (nullptr when there is none): line 1 the
// version text (cut or padded to 12 characters), lines 2 to 5 the project,
// report, plot-data and run-notes files, trailing blanks dropped. A name
// longer than kRunFileNameWidth is refused, not cut. When one of lines 2 to 5
// is missing, asks on `console` for the input, output and plot file names
// and reads each answer from `answers`, the run-notes name keeping what was
// read before; but only when `canAsk` (a terminal to answer): otherwise the
// error names the first missing line. `listName` names the list in messages.
RunFileListRead readRunFileList(std::istream* list, const std::string& listName,
                                std::istream& answers, std::ostream& console, bool canAsk);

// Reads the run-file list at `listPath`, which must be a regular file or
// missing (a missing list asks for the names as an incomplete one does), and
// runs the analysis it names. A list that cannot be read or used, or that
// names itself as one of the run's outputs, ends with status 3 and its reason
// on `errors`; nothing is written then.
int runFromRunFileList(const std::string& listPath, std::istream& answers, bool canAsk,
                       std::ostream& console, std::ostream& errors);

// The same for names.dat in the current folder, with the process's console:
// the prompts are asked only when standard input is a terminal.
int runFromRunFileList();

} // namespace veska
