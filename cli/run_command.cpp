#include "run_command.h"

#include "run_statuses.h"
#include "run_temporaries.h"
#include "status_record.h"
#include "usage.h"
#include "veskacalc/veska.h"

#include <iostream>
#include <string>
#include <string_view>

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
    const RunFiles files = resultFilesOf(project);
    // The hidden temporary files of the results: those a killed run left go
    // first, and this run's own go when it is interrupted.
    const std::vector<std::string> outputs = runOutputsOf(project);
    const RunInFolder working(outputs);
    const RemovedOnInterrupt interrupted(outputs);
    const ResultsState before(files);
    int status = runProject(files, console, &std::cerr);
    console.flush();
    if (!console) {
        std::cerr << "veska: the console output could not be written completely\n";
        status = kStatusOutputFailed;
    }
    // A run that wrote nothing (a project that cannot be read, results that
    // would replace it) leaves the results, and their record, as they were.
    if (ResultsState(files) != before)
        recordRunStatus(files, status);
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
           "  PROJECT.vks  the run's status, which `veska export` and `veska plot` tell\n"
           "               when they use these results\n"
           "Each file is replaced only once it is complete; an interrupted run removes\n"
           "its unfinished files, and a run removes those a killed run of the project\n"
           "left. The analysis's console output is printed on standard output; a file\n"
           "that cannot be read or written is named on standard error. A project whose\n"
           "name begins with '-' is named after '--', as in `veska run -- -x.vkd`.\n"
           "\n"
           "Exit status: the library's status, with the run notes saying why:\n";
    printStatusTable(out);
}

int runCommand(int argc, char** argv) {
    if (argc == 3 && isHelpOption(argv[2])) {
        printRunHelp(std::cout);
        return 0;
    }
    // "--" ends the options, so that a project named "-x.vkd" can be run.
    const int first = argc > 2 && std::string_view(argv[2]) == "--" ? 3 : 2;
    if (argc <= first)
        return usageError("run", "'run' needs the project file");
    if (argc > first + 1)
        return usageError("run",
                          "'run' takes one project file, not " + std::to_string(argc - first));
    if (argv[first][0] == '\0')
        return usageError("run", "the project file name is empty");
    return runProjectBeside(argv[first], std::cout);
}

} // namespace veska::cli
