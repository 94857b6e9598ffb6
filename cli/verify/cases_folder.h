#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where `veska verify` finds its cases: the folder named on the command line
// or in VESKA_VERIFICATION_DIR, else beside the program: an installed copy
// keeps them in ../share/veska/verification from its bin folder, and the
// build folder links the same place to the source tree's verification/.
namespace veska::cli {

inline constexpr const char* kCasesVariable = "VESKA_VERIFICATION_DIR";

// The folder of the cases; `tried` lists the places looked at when none
// is found.
std::optional<std::filesystem::path> findCasesFolder(const std::string& given,
                                                     std::vector<std::string>& tried);

// The cases of the folder (the names of its *.case files without the
// extension), sorted.
std::vector<std::string> casesIn(const std::filesystem::path& folder);

} // namespace veska::cli
