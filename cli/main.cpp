// veska: the command-line runner of the analysis library.
#include "entry/veska.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

void printHelp(std::ostream& out) {
    out << "Usage: veska run PROJECT.vkd\n"
           "       veska --help\n"
           "\n"
           "Analyses the drilled-shaft project PROJECT.vkd and writes its results beside\n"
           "it, under the project's name:\n"
           "  PROJECT.vko  the report\n"
           "  PROJECT.vkp  the plot data\n"
           "  PROJECT.vkr  the run notes (warnings and errors; empty when there are none)\n"
           "The analysis's console output is printed on standard output.\n"
           "\n"
           "Exit status: the library's status, with the run notes saying why:\n"
           "  0  the run reported no error\n"
           "  2  no diameter reaches the design load (NEED ANOTHER SOIL LAYER)\n"
           "  3  the project file could not be read or does not follow its layout\n"
           "  4  the shaft tip lies beyond the extent of the input strength curve\n"
           "  5  a load-settlement iteration did not converge\n"
           "A wrong command line exits with 2 before anything runs.\n";
}

std::string withExtension(const std::filesystem::path& project, const char* extension) {
    std::filesystem::path path = project;
    path.replace_extension(extension);
    return path.string();
}

int runCommand(const std::filesystem::path& projectArgument) {
    std::error_code error;
    std::filesystem::path project = std::filesystem::absolute(projectArgument, error);
    if (error) {
        project = projectArgument;
    }
    veska::RunFiles files;
    files.project = project.string();
    files.report = withExtension(project, ".vko");
    files.plot = withExtension(project, ".vkp");
    files.notes = withExtension(project, ".vkr");
    // Standard output carries the console stream and nothing else, so it can
    // be compared or piped as it stands; warnings and errors are in the notes.
    const int status = veska::runProject(files, std::cout);
    std::cout.flush();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        printHelp(std::cout);
        return 0;
    }
    if (command == "run" && argc == 3) {
        return runCommand(argv[2]);
    }
    printHelp(std::cerr);
    return kUsageError;
}
