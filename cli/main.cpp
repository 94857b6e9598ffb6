// veska: the command-line runner of the analysis library.
#include "entry/run_status.h"
#include "entry/veska.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// A wrong command line, distinct from every status of a run.
constexpr int kUsageError = 64;

constexpr const char* kUsage = "Usage: veska run PROJECT.vkd\n"
                               "       veska --help\n";

void printHelp(std::ostream& out) {
    out << kUsage
        << "\n"
           "Analyses the drilled-shaft project PROJECT.vkd and writes its results beside\n"
           "it, under the project's name:\n"
           "  PROJECT.vko  the report\n"
           "  PROJECT.vkp  the plot data\n"
           "  PROJECT.vkr  the run notes (warnings and errors; empty when there are none)\n"
           "  TZDATA.DAT   the load-transfer curves of a shaft whose tip is in soil\n"
           "Each file is replaced only once it is complete. The analysis's console output\n"
           "is printed on standard output; a file that cannot be read or written is named\n"
           "on standard error.\n"
           "\n"
           "Exit status: the library's status, with the run notes saying why:\n"
           "  0   the run reported no error\n"
           "  2   no diameter reaches the design load (NEED ANOTHER SOIL LAYER)\n"
           "  3   the project file could not be read or does not follow its layout, or\n"
           "      a result file would replace the project (nothing is written then)\n"
           "  4   the shaft tip lies beyond the extent of the input strength curve\n"
           "  5   a load-settlement iteration did not converge\n"
           "  6   a result file could not be written completely (it keeps its previous\n"
           "      content)\n"
           "  64  a wrong command line (nothing runs)\n";
}

int usageError(const std::string& what) {
    std::cerr << "veska: " << what << "\n" << kUsage << "Try 'veska --help'.\n";
    return kUsageError;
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
    // Beside the project, whatever the current folder.
    files.detail = (project.parent_path() / "TZDATA.DAT").string();
    // Standard output carries the console stream and nothing else, so it can
    // be compared or piped as it stands; failures of the files go to
    // standard error, warnings and errors of the analysis to the notes.
    int status = veska::runProject(files, std::cout, &std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "veska: the console output could not be written completely\n";
        status = veska::kStatusOutputFailed;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit then fails the write, which the run reports, instead
    // of ending the process with the result half-written.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string_view command = argc > 1 ? argv[1] : "";
    if ((command == "--help" || command == "-h" || command == "help") && argc == 2) {
        printHelp(std::cout);
        return 0;
    }
    if (command == "run") {
        if (argc < 3) {
            return usageError("'run' needs the project file");
        }
        if (argc > 3) {
            return usageError("'run' takes one project file, not " + std::to_string(argc - 2));
        }
        if (argv[2][0] == '\0') {
            return usageError("the project file name is empty");
        }
        return runCommand(argv[2]);
    }
    if (command.empty()) {
        return usageError("no command given");
    }
    if (command == "--help" || command == "-h" || command == "help") {
        return usageError("'" + std::string(command) + "' takes no arguments");
    }
    return usageError("unknown command '" + std::string(command) + "'");
}
