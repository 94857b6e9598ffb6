// veska: the command-line runner of the analysis library.
#include "veska.h"

#include <filesystem>
#include <fstream>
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
           "Exit status: 0 when the run reported no error, a positive value otherwise\n"
           "(3: the project file could not be read or does not follow its layout; the\n"
           "run notes say why), 2 for a wrong command line.\n";
}

std::string withExtension(const std::filesystem::path& project, const char* extension) {
    std::filesystem::path path = project;
    path.replace_extension(extension);
    return path.string();
}

// After a failed run the notes say why; show them where a user looks.
void showNotes(const std::string& notesPath) {
    std::ifstream notes(notesPath);
    if (notes) {
        std::cerr << notes.rdbuf();
    }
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
    const int status = veska::runProject(files, std::cout);
    std::cout.flush();
    if (status != 0) {
        showNotes(files.notes);
    }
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
