#pragma once

#include <filesystem>
#include <string>

// Where `veska export` and `veska plot` put what they make.
namespace veska::cli {

// Why `output` may not be written for `project`: it would replace the
// project or one of its result files (the load-transfer curves TZDATA.DAT
// of `veska run` and PROJECT.TZDATA.DAT of `veska batch` included), or the
// file a link at one of their names leads to. Empty when it may.
std::string outputClash(const std::filesystem::path& output, const std::filesystem::path& project);

// Writes `bytes` to `output` as a whole or not at all (a failure keeps the
// file that was there): beside its name, then renamed over it, so that a
// link at that name is replaced and what it leads to left alone. An empty
// `output`, or "-", means standard output. False, with the reason told on
// standard error, when it could not be written.
bool writeOutput(const std::string& output, const std::string& bytes);

} // namespace veska::cli
