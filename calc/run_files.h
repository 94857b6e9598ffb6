// Reading the run-file list names.dat and starting a run from it.
#pragma once

namespace veska {

// Reads names.dat in the current folder (with the console prompts when it is
// incomplete) and runs the analysis it names. Returns the run's status.
int runFromRunFileList();

} // namespace veska
