/*
 * Parses the command line of `veska verify`, finds the cases folder and picks the cases to run,
 * then runs each chosen case in its own subfolder of one temporary folder. The results are ordered
 * with the published examples first and written once, as a table, JSON or Markdown, to standard
 * output. The exit status comes from the summary of the written rows: a case that could not be
 * read or run counts as one failing row.
 */
#include "verify/verify_command.h"

#include "temporary_folder.h"
#include "usage.h"
#include "verify/cases_folder.h"
#include "verify/verify_output.h"
#include "verify/verify_run.h"
#include "veskacalc/veska.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

// The form of the results; Table stands unless --json or --markdown is given, and giving both is a
// usage error, while repeating one is accepted.
enum class Output { Table, Json, Markdown };

} // namespace

void printVerifyHelp(std::ostream& out) {
    out << commandUsage("verify")
        << "\n"
           "Runs the verification cases (each a project and a description of the quantities\n"
           "compared: published worked examples and values computed by hand from the\n"
           "program's rules) in a temporary folder and prints one row per quantity: the\n"
           "case, the quantity, the published value, VESKA's value in the same unit, their\n"
           "ratio and the verdict:\n"
           "  agrees                 within the tolerance of the published value\n"
           "  departs as documented  the program's method differs from the source's where\n"
           "                         the case says so, and VESKA gives what the program's\n"
           "                         own rule gives by hand\n"
           "  FAILS                  neither (the reason follows the table)\n"
           "With CASE names, only those cases run.\n"
           "\n"
           "Options:\n"
           "  --json         the results as JSON (cli/schema/verify.schema.json)\n"
           "  --markdown     the results as the document VERIFICATION.md\n"
           "  --cases DIR    the folder of the cases (NAME.case beside NAME.vkd); by default\n"
           "                 "
        << kCasesVariable
        << " or ../share/veska/verification from the\n"
           "                 program's folder\n"
           "  --keep         keep the folder of the runs and name it on standard error\n"
           "\n"
           "Exit status: 0 when no row fails, 1 when one does, 3 when no cases are found,\n"
           "64 for a wrong command line.\n";
}

// argv[1] is the command word itself, so the options are read from argv[2]; names that do not
// start with '-' are collected as case names.
int verifyCommand(int argc, char** argv) {
    Output output = Output::Table;
    std::string casesArgument;
    bool keep = false;
    std::vector<std::string> named;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        bool missing = false;
        if (isHelpOption(argument)) {
            // Help must stand alone: `veska verify --help` has argc 3, and any further argument
            // before or after it is refused.
            if (argc != 3)
                return usageError("verify", "'--help' takes no other arguments");
            printVerifyHelp(std::cout);
            return 0;
        }
        if (argument == "--json" || argument == "--markdown") {
            const Output wanted = argument == "--json" ? Output::Json : Output::Markdown;
            if (output != Output::Table && output != wanted)
                return usageError("verify", "choose one of --json and --markdown");
            output = wanted;
        } else if (argument == "--keep") {
            keep = true;
        } else if (const auto folder = optionValue(argc, argv, i, "--cases", "", missing)) {
            if (folder->empty())
                return usageError("verify", "the cases folder name is empty");
            casesArgument = *folder;
        } else if (missing) {
            return usageError("verify", "'--cases' needs a folder");
        } else if (!argument.empty() && argument[0] == '-') {
            return usageError("verify", "unknown option '" + argument + "'");
        } else {
            named.push_back(argument);
        }
    }

    std::vector<std::string> tried;
    // An empty casesArgument leaves the choice of folder to findCasesFolder; each place it looked
    // is returned in `tried` for the message below.
    const auto folder = findCasesFolder(casesArgument, tried);
    if (!folder) {
        std::cerr << "veska: no verification cases found; looked in";
        for (const std::string& place : tried)
            std::cerr << " \"" << place << "\"";
        std::cerr << ". Name their folder with --cases DIR or " << kCasesVariable << ".\n";
        return kVerifyNoCases;
    }
    const std::vector<std::string> all = casesIn(*folder);
    if (all.empty()) {
        std::cerr << "veska: no cases (*.case) in \"" << folder->string() << "\"\n";
        return kVerifyNoCases;
    }
    std::vector<std::string> chosen;
    for (std::string name : named) {
        // A trailing ".case" is dropped, so "pile.case" and "pile" name the same case; the length
        // test keeps a name that is only ".case" as written.
        if (name.size() > 5 && name.substr(name.size() - 5) == ".case")
            name.resize(name.size() - 5);
        if (std::find(all.begin(), all.end(), name) == all.end())
            return usageError("verify", "no case '" + name + "' in \"" + folder->string() + "\"");
        // A case named twice runs once, in the place of its first naming.
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end())
            chosen.push_back(name);
    }
    // With no names, every case of the folder runs, in the order casesIn gives.
    if (chosen.empty())
        chosen = all;

    std::string failure;
    // Failing to make the work folder ends with the status of a failing row, since no case could
    // be judged.
    auto work = TemporaryFolder::make("veska-verify", failure);
    if (!work) {
        std::cerr << "veska: " << failure << "\n";
        return kVerifyFailed;
    }
    std::vector<CaseResult> results;
    for (const std::string& name : chosen)
        results.push_back(runCase(*folder, name, work->path() / name));
    // The published examples first, then the closed forms, each by name.
    std::stable_partition(results.begin(), results.end(), [](const CaseResult& r) {
        // A case whose description could not be read has no description and so falls among the
        // closed forms.
        return r.description && r.description->kind == "published";
    });
    // The folder is named on standard error, so the results on standard output stay the same with
    // or without --keep.
    if (keep) {
        work->keep();
        std::cerr << "veska: the runs are kept in \"" << work->path().string() << "\"\n";
    }

    switch (output) {
    case Output::Table:
        writeTable(std::cout, results);
        break;
    case Output::Json:
        writeJson(std::cout, results);
        break;
    case Output::Markdown:
        writeMarkdown(std::cout, results);
        break;
    }
    // Flushing before the stream test makes a write error of buffered output show up in the state
    // of std::cout.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "veska: the results could not be written completely\n";
        return kStatusOutputFailed;
    }
    // Any failing row, including an unreadable case, gives kVerifyFailed.
    return summarise(results).fails == 0 ? 0 : kVerifyFailed;
}

} // namespace veska::cli
