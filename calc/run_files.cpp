/*
 * Runs the project of a default RunFiles, writing to standard output.
 */
#include "run_files.h"

#include "veska.h"

#include <iostream>

namespace veska {

int runFromRunFileList() {
    RunFiles files;
    return runProject(files, std::cout);
}

} // namespace veska
