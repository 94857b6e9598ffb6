#pragma once

#include <iosfwd>

// `veska export`: a project's results as CSV or JSON.
namespace veska::cli {

int exportCommand(int argc, char** argv);
void printExportHelp(std::ostream& out);

} // namespace veska::cli
