/*
 * Finds the folder that holds the verification cases and lists the .case files in it by name. A
 * folder given on the command line is tried first, then the one named in the environment variable,
 * and only when neither is given a folder relative to the running program.
 */
#include "verify/cases_folder.h"

#include <algorithm>
#include <cstdlib>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The folder of the running program.
std::optional<fs::path> programFolder() {
    std::error_code error;
    // The program's own path is read from the Linux /proc/self/exe link; when it cannot be read,
    // no folder relative to the program is tried.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return self.parent_path();
}

} // namespace

std::optional<fs::path> findCasesFolder(const std::string& given, std::vector<std::string>& tried) {
    // A folder asked for by name is the one taken, or none.
    const char* variable = std::getenv(kCasesVariable);
    // A given name takes precedence over the variable, and an empty variable counts the same as an
    // unset one.
    const std::string asked = !given.empty() ? given : variable != nullptr ? variable : "";
    if (!asked.empty()) {
        tried.push_back(asked);
        if (isFolder(asked))
            return fs::path(asked);
        // A named folder that does not exist is not replaced by the installed one; the caller gets
        // nothing.
        return std::nullopt;
    }
    if (const auto folder = programFolder()) {
        // For a program at /opt/veska/bin/veska this gives /opt/veska/share/veska/verification.
        const fs::path installed = folder->parent_path() / "share" / "veska" / "verification";
        tried.push_back(installed.string());
        if (isFolder(installed))
            return installed;
    }
    return std::nullopt;
}

std::vector<std::string> casesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Iteration stops silently at the first error, so an unreadable folder yields the names found
    // up to that point, possibly none.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".case")
            names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace veska::cli
