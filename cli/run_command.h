#pragma once

#include "veskacalc/veska.h"

#include <filesystem>
#include <iosfwd>

// `veska run`: one analysis whose results go beside the project.
namespace veska::cli {

// The files of a run of `project` (made absolute): the report, plot data
// and run notes beside it under its name, and the load-transfer curves
// TZDATA.DAT in its folder, whatever the current folder.
RunFiles resultFilesOf(const std::filesystem::path& project);

// Runs the project with its console stream on `console`; failures of the
// files are named on standard error. Returns the run's status, which is
// recorded beside the results (status_record.h); a console that cannot be
// written completely fails the run with status 6.
int runProjectBeside(const std::filesystem::path& project, std::ostream& console);

int runCommand(int argc, char** argv);
void printRunHelp(std::ostream& out);

} // namespace veska::cli
