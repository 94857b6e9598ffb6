/*
 * Implements `veska export`. It parses the command line, reads the project's results and their run
 * status, reads the capacity tables from the report and the curves from the plot data, and writes
 * them as CSV or JSON to a file or to standard output. The exit status starts as the run's status.
 * Missing curves turn only an ok status into an input error, and a failed write overrides
 * everything.
 */
#include "export/export_command.h"

#include "export/export_csv.h"
#include "export/export_data.h"
#include "export/export_json.h"
#include "printable_text.h"
#include "results/output_file.h"
#include "results/project_results.h"
#include "run_command.h"
#include "usage.h"
#include "veskacalc/veska.h"

#include <fstream>
#include <iostream>

namespace veska::cli {

using report::CapacityTables;
using report::readCapacityTables;

namespace {

// None means no format has been chosen yet, which the checks after the loop report as a usage
// error.
enum class Format { None, Csv, Json };

} // namespace

void printExportHelp(std::ostream& out) {
    out << commandUsage("export")
        << "\n"
           "Writes the results of the project PROJECT.vkd as comma-separated values\n"
           "(--csv, one header row) or as JSON (--json; the schema is\n"
           "cli/schema/export.schema.json of the sources) to FILE, or to standard output\n"
           "without -o (--output) or with -o -.\n"
           "\n"
           "For every diameter it gives the result rows of the report (length, volume,\n"
           "QS, QB or WT for uplift, QU and QBD, QDN, QU/volume for ASD or LRFD QS, LRFD\n"
           "QB, LRFD QU for LRFD), each number as the report prints it, and the points of\n"
           "the load-settlement curves (axial load and settlement, with the upper and\n"
           "lower bounds where the run computed them) as the plot data hold them. Names\n"
           "carry their units: ft, cu yd, tons and in for English projects, m, cu m, kN\n"
           "and m for SI projects. A value too wide for the report's column is left\n"
           "empty (null in JSON).\n"
           "\n"
           "Every export carries the status of the run that made the results and what it\n"
           "means (runStatus in JSON; the first two columns of every CSV row): the rows of\n"
           "a run that ended with an error are what it left, not valid results.\n"
           "\n"
           "When the report or the plot data are missing or older than the project, the\n"
           "project is run first as `veska run` runs it. Up-to-date results that veska\n"
           "did not write (no PROJECT.vks records their status) stay as they are: a copy\n"
           "of the project runs in a temporary folder to tell their status.\n"
           "\n"
           "Exit status: 0 when the export was written; the run's status (2, 4, 5) when\n"
           "the run of the results ended with an error (what the run left is exported); 3\n"
           "when the project or its results cannot be read (a run that could not read\n"
           "the project included; curves that cannot be read are left out); 6 when the\n"
           "output or the run's results could not be written; 64 for a wrong command\n"
           "line.\n";
}

int exportCommand(int argc, char** argv) {
    Format format = Format::None;
    std::string project;
    std::string output;
    bool outputGiven = false;
    // Parsing starts at argv[2].
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        bool missing = false;
        // Help prints and exits with 0 as soon as it is met; a usage error in an earlier argument
        // still returns first.
        if (isHelpOption(argument)) {
            printExportHelp(std::cout);
            return 0;
        }
        if (argument == "--csv" || argument == "--json") {
            const Format chosen = argument == "--csv" ? Format::Csv : Format::Json;
            // Repeating the same format flag is accepted; only mixing --csv and --json is an
            // error.
            if (format != Format::None && format != chosen)
                return usageError("export", "choose one of --csv and --json");
            format = chosen;
        } else if (auto value = optionValue(argc, argv, i, "--output", "-o", missing)) {
            if (value->empty())
                return usageError("export", "the output file name is empty");
            output = *value;
            outputGiven = true;
        } else if (missing) {
            return usageError("export", "'" + argument + "' needs a file name");
        } else if (argument.size() > 1 && argument[0] == '-') {
            return usageError("export", "unknown option '" + printable(argument) + "'");
        } else if (!project.empty()) {
            return usageError("export", "'export' takes one project file");
        } else if (argument.empty()) {
            return usageError("export", "the project file name is empty");
        } else {
            project = argument;
        }
    }
    if (project.empty())
        return usageError("export", "'export' needs the project file");
    if (format == Format::None)
        return usageError("export", "choose --csv or --json");
    // The clash check runs only for an output given with -o; standard output is the default
    // without it.
    if (outputGiven)
        if (const std::string clash = outputClash(output, project); !clash.empty())
            return usageError("export", clash);

    std::string failure;
    const std::unique_ptr<ProjectResults> results = ProjectResults::read(project, failure);
    // The failure text from ProjectResults::read is shown as it is, under the input-error status.
    if (!results) {
        std::cerr << "veska: " << failure << "\n";
        return kInputErrorStatus;
    }
    const RunFiles files = resultFilesOf(results->path());
    const int runStatus = resultsStatus(results->path(), {files.report, files.plot});
    // When the run's status leaves nothing to export, that status becomes the exit status.
    if (leavesNoResults(runStatus))
        return runStatus;
    // The run's status is kept, so a run that ended with an error still exports what it left and
    // exits with that status.
    int status = runStatus;

    std::ifstream report(files.report);
    const CapacityTables tables = readCapacityTables(report);
    // Without capacity rows nothing is exported, whatever the run's status.
    if (tables.diameters.empty()) {
        std::cerr << "veska: the report \"" << printable(files.report)
                  << "\" holds no result rows\n";
        return kInputErrorStatus;
    }
    const bool withCurves = results->readPlotData(failure);
    if (!withCurves) {
        std::cerr << "veska: " << failure << "; the load-settlement curves are left out\n";
        // Missing curves change only an ok status; an error status from the run is kept, and the
        // export goes on without curves.
        if (status == kStatusOk)
            status = kInputErrorStatus;
    }
    const ExportData data = exportData(*results, tables, withCurves, runStatus);
    // A failed write returns 6 over any other status.
    if (!writeOutput(output, format == Format::Csv ? exportCsv(data) : exportJson(data)))
        return kStatusOutputFailed;
    return status;
}

} // namespace veska::cli
