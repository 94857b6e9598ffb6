#pragma once

#include <iosfwd>

// `veska batch`: many projects analysed in parallel child processes.
namespace veska::cli {

int batchCommand(int argc, char** argv);
void printBatchHelp(std::ostream& out);

} // namespace veska::cli
