// veska: the command-line runner of the analysis library.
#include "batch/batch_command.h"
#include "run_command.h"
#include "run_statuses.h"
#include "usage.h"
#include "verify/verify_command.h"

#include "results_program.h"

#include <csignal>
#include <iostream>
#include <string>

namespace {

using namespace veska::cli;

// The line on export and plot is printed only in builds without the program library.
void printHelp(std::ostream& out) {
    out << commandUsage("")
        << "\n"
           "Commands:\n"
           "  run     analyse one project and write its report, plot data and run notes\n"
           "          beside it\n"
           "  batch   analyse many projects in parallel and sum up their results\n"
           "  export  a project's result rows and load-settlement curves as CSV or JSON\n"
           "  plot    a result graph or the shaft elevation as a PNG, SVG or PDF file\n"
           "  verify  run the verification cases against published examples\n";
#ifndef VESKA_WITH_PROGRAM_LIBRARY
    out << "          (export and plot are not in this build: it was made without Qt 6)\n";
#endif
    out << "'veska COMMAND --help' tells more of each.\n"
           "\n"
           "Exit status of a run: the library's status, with the run notes saying why:\n";
    printStatusTable(out);
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit then fails the write, which the run reports, instead
    // of ending the process with the result half-written.
    std::signal(SIGXFSZ, SIG_IGN);
    // A missing command is taken as the empty string, so the checks below cover it.
    const std::string command = argc > 1 ? argv[1] : "";
    if (isHelpOption(command) || command == "help") {
        // "help" and the help options take nothing after them.
        if (argc != 2)
            return usageError("", "'" + command + "' takes no arguments");
        printHelp(std::cout);
        return 0;
    }
    if (command == "run")
        return runCommand(argc, argv);
    if (command == "batch")
        return batchCommand(argc, argv);
    if (command == "verify")
        return verifyCommand(argc, argv);
    // argv is passed whole, so the results program again finds its command in argv[1].
    if (command == "export" || command == "plot")
        return runResultsProgram(argv);
    // This is checked after dispatch because the empty string matches no command above it.
    if (command.empty())
        return usageError("", "no command given");
    return usageError("", "unknown command '" + command + "'");
}
