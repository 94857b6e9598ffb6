#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// When argument i is the option `name` (or `alias`, "" for none) that
// takes a value: the value, the next argument or what follows "=" in
// "--name=VALUE"; i moves past what was taken. `missing` tells of an option
// without its value (nothing is returned then).
std::optional<std::string> optionValue(int argc, char** argv, int& i, std::string_view name,
                                       std::string_view alias, bool& missing);

// A whole positive number of at most `limit`, or 0 when `text` is none.
long positiveNumber(const std::string& text, long limit);

} // namespace veska::cli
