#pragma once

#include <filesystem>
#include <string>

// Where `veska export` and `veska plot` put what they make.
namespace veska::cli {

// Why `output` may not be written for `project`: it would replace the
// project or one of its result files. Empty when it may.
std::string outputClash(const std::filesystem::path& output, const std::filesystem::path& project);

// Writes `bytes` to `output` as a whole or not at all (a failure keeps the
// file that was there); an empty `output`, or "-", means standard output. False,
// with the reason told on standard error, when it could not be written.
bool writeOutput(const std::string& output, const std::string& bytes);

} // namespace veska::cli
