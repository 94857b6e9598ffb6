#include "run_command.h"

#include "run_statuses.h"
#include "usage.h"
#include "veskacalc/veska.h"

#include <iostream>
#include <string>

namespace veska::cli {

namespace {

std::string withExtension(const std::filesystem::path& project, const char* extension) {
    std::filesystem::path path = project;
    path.replace_extension(extension);
    return path.string();
}

} // namespace

RunFiles resultFilesOf(const std::filesystem::path& projectArgument) {
    std::error_code error;
    std::filesystem::path project = std::filesystem::absolute(projectArgument, error);
    if (error)
        project = projectArgument;
    RunFiles files;
    files.project = project.string();
    files.report = withExtension(project, ".vko");
    files.plot = withExtension(project, ".vkp");
    files.notes = withExtension(project, ".vkr");
    // Beside the project, whatever the current folder.
    files.detail = (project.parent_path() / "TZDATA.DAT").string();
    return files;
}

int runProjectBeside(const std::filesystem::path& project, std::ostream& console) {
    // The console stream alone goes to `console`, so it can be compared or
    // piped as it stands; failures of the files go to standard error,
    // warnings and errors of the analysis to the notes.
    int status = runProject(resultFilesOf(project), console, &std::cerr);
    console.flush();
    if (!console) {
        std::cerr << "veska: the console output could not be written completely\n";
        status = kStatusOutputFailed;
    }
    return status;
}

void printRunHelp(std::ostream& out) {
    out << commandUsage("run")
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
           "Exit status: the library's status, with the run notes saying why:\n";
    printStatusTable(out);
}

int runCommand(int argc, char** argv) {
    if (argc == 3 && isHelpOption(argv[2])) {
        printRunHelp(std::cout);
        return 0;
    }
    if (argc < 3)
        return usageError("run", "'run' needs the project file");
    if (argc > 3)
        return usageError("run", "'run' takes one project file, not " + std::to_string(argc - 2));
    if (argv[2][0] == '\0')
        return usageError("run", "the project file name is empty");
    return runProjectBeside(argv[2], std::cout);
}

} // namespace veska::cli
