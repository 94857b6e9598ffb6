#pragma once

#include <iosfwd>
#include <string>

// What the statuses of a run mean, for the commands that tell the user.
namespace veska::cli {

// A few words for a status of a run ("ok", "design load not reached" ...).
std::string statusWords(int status);

// The table of the run statuses and the runner's own, as the help texts
// print it.
void printStatusTable(std::ostream& out);

} // namespace veska::cli
