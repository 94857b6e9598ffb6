#include "results_program.h"

#include "usage.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace veska::cli {

namespace {

// The folder of the running program, with its trailing slash; empty when
// the system does not tell.
std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string file(path, static_cast<std::size_t>(length));
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string{} : file.substr(0, slash + 1);
}

} // namespace

int runResultsProgram(char** argv) {
    const std::string command = argv[1] != nullptr ? argv[1] : "";
    const std::string program = ownFolder() + resultsProgramName;
    if (access(program.c_str(), X_OK) != 0) {
        std::cerr << "veska: '" << command
                  << "' is not available: this veska was built without the program library "
                     "(Qt 6)\n";
        return unavailableStatus;
    }
    execv(program.c_str(), argv);
    std::cerr << "veska: cannot start " << program << ": " << std::strerror(errno) << "\n";
    return 70; // an internal software error (sysexits)
}

} // namespace veska::cli
