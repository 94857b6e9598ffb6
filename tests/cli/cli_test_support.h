// Running the built `veska` as a user runs it, for the runner's tests.
#pragma once

#include "run_test_support.h"

#include <algorithm>
#include <sys/wait.h>
#include <vector>

namespace veska::testing {

struct CommandResult {
    int exitCode;
    std::string output;
};

inline CommandResult runCli(const std::string& arguments, const std::filesystem::path& folder) {
    const auto outputFile = folder / "cli_output.txt";
    const std::string command = std::string("\"") + VESKA_CLI + "\" " + arguments + " >\"" +
                                outputFile.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outputFile)};
}

struct ShellResult {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs a shell command line in `folder` (its current folder), with standard
// output and error apart; "veska" in `line` stands for the runner.
inline ShellResult runShell(std::string line, const std::filesystem::path& folder,
                            const std::filesystem::path& outputs) {
    const std::string veska = std::string("\"") + VESKA_CLI + "\"";
    line.replace(line.find("veska"), 5, veska);
    const auto out = outputs / "stdout.txt";
    const auto err = outputs / "stderr.txt";
    const std::string command = "cd \"" + folder.string() + "\" && (" + line + ") >\"" +
                                out.string() + "\" 2>\"" + err.string() + "\"";
    const int status = std::system(command.c_str());
    ShellResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace veska::testing
