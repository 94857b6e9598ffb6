#pragma once

#include <string>

// What every command of `veska` shares about its command line.
namespace veska::cli {

// A wrong command line, distinct from every status of a run.
inline constexpr int usageErrorStatus = 64;
// A command this build of veska does not have.
inline constexpr int unavailableStatus = 69;

// The usage lines of `command` ("run", "batch" ...); of veska itself
// for an empty one.
const char* commandUsage(const std::string& command);

// Names the fault of a command line on standard error with the command's
// usage and returns usageErrorStatus. `command` is empty for veska itself.
int usageError(const std::string& command, const std::string& what);

// Whether an argument asks for help.
bool isHelpOption(const std::string& argument);

// A whole positive number of at most `limit`, or 0 when `text` is none.
long positiveNumber(const std::string& text, long limit);

} // namespace veska::cli
