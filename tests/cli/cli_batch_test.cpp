// `veska batch`, run as a user would: many projects in parallel, each
// project's results beside it, a progress report and a summary table.
#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <sys/stat.h>

namespace veska::testing {
namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(VESKA_SOURCE_DIR) + "/examples/";
const std::string kMalformed = "Title\n1\n2 1 1 1 1 2\n";

// The report without the line of its date and time.
std::string withoutDate(const std::string& report) {
    std::istringstream lines(report);
    std::string kept;
    std::string line;
    while (std::getline(lines, line))
        if (line.find("Date:") == std::string::npos)
            kept += line + "\n";
    return kept;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The words of the report's result row of length `length` in its first table.
std::vector<std::string> reportRow(const std::string& report, const std::string& length) {
    for (const std::string& line : linesOf(report)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        if (row.size() == 8 && row[0] == length)
            return row;
    }
    return {};
}

// The cells of a line of the summary table (two blanks or more apart).
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t gap = line.find("  ", at);
        cells.push_back(line.substr(at, gap - at));
        if (gap == std::string::npos)
            break;
        at = line.find_first_not_of(' ', gap);
    }
    return cells;
}

// The summary line that begins with `start`.
std::vector<std::string> summaryCells(const std::string& summary, const std::string& start) {
    for (const std::string& line : linesOf(summary))
        if (line.rfind(start, 0) == 0)
            return cellsOf(line);
    return {};
}

bool hasWorkFolder(const fs::path& folder) {
    for (const std::string& name : namesIn(folder))
        if (name.rfind(".veska-batch", 0) == 0)
            return true;
    return false;
}

// The bundled examples and a malformed project in one folder: every project
// runs, the malformed one is reported and the others finish; the results
// land beside each project as `veska run` writes them, each project's
// load-transfer curves under its own name, and no working folder stays.
TEST(VeskaBatch, RunsEveryExampleBesideItsProjectAndReportsTheMalformedOne) {
    TempFolder folder("batch");
    TempFolder outputs("batch_outputs");
    const std::vector<std::string> names{"belled_shaft_en", "clay_over_sand_en", "large_profile_en",
                                         "rock_socket_en", "si_design_load"};
    for (const std::string& name : names)
        fs::copy_file(kExamples + name + ".vkd", folder.path() / (name + ".vkd"));
    writeFile(folder.path() / "bad.vkd", kMalformed);

    const ShellResult batch = runShell("veska batch -j 2 \"" + folder.path().string() + "\"",
                                       outputs.path(), outputs.path());
    EXPECT_EQ(batch.exitCode, 1) << batch.err;
    EXPECT_FALSE(hasWorkFolder(folder.path()));
    EXPECT_FALSE(fs::exists(folder.path() / "TZDATA.DAT"));

    // Not a terminal: a plain line for each finished project, then the totals.
    const std::vector<std::string> progress = linesOf(batch.err);
    ASSERT_EQ(progress.size(), names.size() + 2) << batch.err;
    EXPECT_EQ(progress.back().rfind("batch: 6 of 6 done, 1 failed, ", 0), 0u);
    const std::string bad = (folder.path() / "bad.vkd").string();
    EXPECT_NE(batch.err.find("] " + bad + ": 3 project not analysed, "), std::string::npos);
    EXPECT_NE(batch.err.find(": ERROR: project file line 4: the file ends early"),
              std::string::npos);

    const std::vector<std::string> summary = linesOf(batch.out);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary.front().rfind("Project", 0), 0u);
    EXPECT_EQ(summary.back(), "6 projects: 5 ok, 1 failed");
    for (const std::string& name : names) {
        const fs::path project = folder.path() / (name + ".vkd");
        EXPECT_NE(batch.out.find(project.string() + "  "), std::string::npos) << name;
        for (const char* extension : {".vko", ".vkp", ".vkr"})
            EXPECT_TRUE(fs::exists(fs::path(project).replace_extension(extension))) << name;
        // The run's status is recorded beside its results, for export and plot.
        EXPECT_NE(readFile(fs::path(project).replace_extension(".vks")).find("\nstatus 0\n"),
                  std::string::npos)
            << name;
    }
    EXPECT_NE(readFile(folder.path() / "bad.vks").find("\nstatus 3\n"), std::string::npos);
    for (const char* withCurves : {"clay_over_sand_en", "si_design_load", "large_profile_en"})
        EXPECT_NE(
            readFile(folder.path() / (std::string(withCurves) + ".TZDATA.DAT")).find("T-Z CURVE"),
            std::string::npos)
            << withCurves;

    // Each diameter's length with the capacities there, as the report
    // prints them (the rows of the clay example are 1 ft apart).
    const std::string clayReport = readFile(folder.path() / "clay_over_sand_en.vko");
    const std::vector<std::string> row = reportRow(clayReport, "40.0");
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(summaryCells(batch.out, (folder.path() / "clay_over_sand_en.vkd").string()),
              (std::vector<std::string>{(folder.path() / "clay_over_sand_en.vkd").string(), "0 ok",
                                        "length 40.0 ft", "3.000 ft", "40.0 ft",
                                        "QU " + row[4] + " tons", "QDN " + row[6] + " tons"}));
    // The design-load example gives the shortest length carrying the load.
    const std::vector<std::string> si =
        summaryCells(batch.out, (folder.path() / "si_design_load.vkd").string());
    ASSERT_EQ(si.size(), 7u) << batch.out;
    EXPECT_EQ(si[2], "load 1500.0 kN");
    EXPECT_EQ(si[3], "0.900 m");
    EXPECT_EQ(si[6].rfind("LRFD QU ", 0), 0u);

    // The batch's report is the one `veska run` writes, and so are the
    // load-transfer curves.
    const std::string batchCurves = readFile(folder.path() / "clay_over_sand_en.TZDATA.DAT");
    const ShellResult run =
        runShell("veska run clay_over_sand_en.vkd", folder.path(), outputs.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(withoutDate(clayReport),
              withoutDate(readFile(folder.path() / "clay_over_sand_en.vko")));
    EXPECT_EQ(batchCurves, readFile(folder.path() / "TZDATA.DAT"));
}

// A project named twice runs once; one whose results would replace
// another's, one that would be overwritten by its own report, one that is
// missing and a named pipe (refused at once, never waited on) are reported
// without stopping the rest; a tip that is no longer in soil takes the old
// load-transfer curves away.
TEST(VeskaBatch, RefusesWhatWouldLoseFilesAndRunsTheRest) {
    TempFolder folder("batch_refusals");
    TempFolder outputs("batch_outputs");
    const std::string clay = readFile(kExamples + "clay_over_sand_en.vkd");
    writeFile(folder.path() / "pier.vkd", clay);
    writeFile(folder.path() / "pier.VKD", clay);
    writeFile(folder.path() / "old.vko", clay);
    writeFile(folder.path() / "rock.vkd", readFile(kExamples + "rock_socket_en.vkd"));
    writeFile(folder.path() / "rock.TZDATA.DAT", "curves of an earlier run\n");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.vkd").c_str(), 0600), 0);

    const ShellResult batch = runShell(
        "timeout 60 veska batch pier.vkd ./pier.vkd pier.VKD old.vko absent.vkd pipe.vkd rock.vkd",
        folder.path(), outputs.path());
    EXPECT_EQ(batch.exitCode, 1);
    EXPECT_EQ(linesOf(batch.out).back(), "6 projects: 2 ok, 4 failed") << batch.out;
    EXPECT_NE(batch.err.find("pipe.vkd: 3 project not analysed: ERROR: cannot read the "
                             "project file \"" +
                             (folder.path() / "pipe.vkd").string() +
                             "\": it is not a regular file"),
              std::string::npos)
        << batch.err;
    EXPECT_NE(batch.err.find("pier.VKD: 3 project not analysed: its results would "
                             "replace those of pier.vkd"),
              std::string::npos)
        << batch.err;
    EXPECT_NE(batch.err.find("old.vko: 3 project not analysed: ERROR: the report file \"" +
                             (folder.path() / "old.vko").string() +
                             "\" is also the project file; nothing was written"),
              std::string::npos)
        << batch.err;
    EXPECT_NE(batch.err.find("absent.vkd: 3 project not analysed: ERROR: cannot read the "
                             "project file \"" +
                             (folder.path() / "absent.vkd").string() +
                             "\": No such file or directory"),
              std::string::npos)
        << batch.err;
    EXPECT_EQ(readFile(folder.path() / "old.vko"), clay);
    EXPECT_TRUE(fs::exists(folder.path() / "pier.vko"));
    EXPECT_TRUE(fs::exists(folder.path() / "rock.vko"));
    EXPECT_FALSE(fs::exists(folder.path() / "rock.TZDATA.DAT"));
    EXPECT_FALSE(hasWorkFolder(folder.path()));
}

TEST(VeskaBatch, OnATerminalAProgressLineIsRewritten) {
    if (std::system("command -v script >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no script(1) to give the batch a terminal";
    TempFolder folder("batch_terminal");
    TempFolder outputs("batch_outputs");
    writeFile(folder.path() / "pier.vkd", readFile(kExamples + "clay_over_sand_en.vkd"));
    writeFile(folder.path() / "bad.vkd", kMalformed);
    const std::string veska = std::string("'") + VESKA_CLI + "'";
    const std::string command = "cd '" + folder.path().string() + "' && script -qec \"" + veska +
                                " batch -j 1 . >/dev/null\" /dev/null >'" +
                                (outputs.path() / "terminal.txt").string() + "'";
    ASSERT_NE(std::system(command.c_str()), -1) << "no shell to run the batch in";
    const std::string terminal = readFile(outputs.path() / "terminal.txt");
    EXPECT_NE(terminal.find("\r\033[Kbatch: 0 of 2 done, 0 failed, 2 left, 0:00 elapsed"),
              std::string::npos)
        << terminal;
    EXPECT_NE(terminal.find("\r\033[Kbad.vkd: 3 project not analysed"), std::string::npos);
    EXPECT_NE(terminal.find("\r\033[Kbatch: 2 of 2 done, 1 failed, "), std::string::npos);
    // A project that runs well gets no line of its own.
    EXPECT_EQ(terminal.find("pier.vkd: 0 ok"), std::string::npos);
}

// An interrupted batch stops its runs, removes their working folders and
// ends with 128 + the signal; the run it stopped is listed as interrupted
// (not as crashed), and so are the projects it did not get to.
TEST(VeskaBatch, InterruptedBatchLeavesNoWorkingFolders) {
    TempFolder folder("batch_interrupt");
    TempFolder outputs("batch_outputs");
    // The large example with rows every 0.005 ft: runs of a good part of a
    // second each.
    std::string slow = readFile(kExamples + "large_profile_en.vkd");
    slow.replace(slow.find("\n2 1 1 5 1 2 \n"), 14, "\n2 1 1 0.005 1 2 \n");
    for (int i = 0; i < 4; ++i)
        writeFile(folder.path() / ("slow" + std::to_string(i) + ".vkd"), slow);
    const ShellResult batch = runShell("veska batch -j 1 . >&2 & sleep 0.3; kill -TERM $!; wait $!",
                                       folder.path(), outputs.path());
    EXPECT_FALSE(hasWorkFolder(folder.path()));
    if (batch.exitCode == 0)
        GTEST_SKIP() << "the batch ended before it was interrupted";
    EXPECT_EQ(batch.exitCode, 128 + SIGTERM);
    // On a loaded machine a run may end before the signal comes: what the
    // batch stopped is "interrupted", never a failure or a crash.
    EXPECT_TRUE(std::regex_search(batch.err, std::regex("slow[0-3]\\.vkd  interrupted")))
        << batch.err;
    EXPECT_NE(batch.err.find("not run (interrupted)"), std::string::npos) << batch.err;
    EXPECT_EQ(batch.err.find("crashed"), std::string::npos) << batch.err;
    EXPECT_TRUE(std::regex_search(batch.err,
                                  std::regex("4 projects: [0-3] ok, 0 failed, [1-4] interrupted")))
        << batch.err;
}

// The summary is the report's: with the length given in SI units, the row
// at the given 12 m (the computation's per-foot rows end at 40 ft, 12.2 m);
// with a design load, a later diameter whose deepest length falls short of
// it, after a smaller one carried it, is listed as not reaching it.
TEST(VeskaBatch, SummarizesEachDiameterAsTheReportPrintsIt) {
    TempFolder folder("batch_report_rows");
    TempFolder outputs("batch_report_rows_out");
    std::string si = readFile(kExamples + "si_design_load.vkd");
    si.replace(si.find("\n1 1 1 0.5 1 1"), 14, "\n2 1 1 1 1 2");
    si.replace(si.find("\n3 3 1500 2.5 3"), 15, "\n3 3 12 2.5 3");
    writeFile(folder.path() / "si.vkd", si);
    // Bells three times the stem: the zone of two base diameters below the
    // tip leaves the larger diameters too short a shaft for 150 tons.
    std::string belled = readFile(kExamples + "clay_over_sand_en.vkd");
    belled.replace(belled.find("\n2 1 1 1 1 2"), 12, "\n1 1 1 1 1 2");
    belled.replace(belled.find("\n3 4 0 0 5 3"), 12, "\n3 6 3 30 5 3");
    belled.replace(belled.find("\n3 12 40 2.5 3"), 14, "\n3 12 150 2.5 3");
    writeFile(folder.path() / "belled.vkd", belled);

    const ShellResult batch = runShell("veska batch .", folder.path(), outputs.path());
    EXPECT_EQ(batch.exitCode, 0) << batch.err;
    const std::vector<std::string> siCells = summaryCells(batch.out, "si.vkd");
    ASSERT_EQ(siCells.size(), 7u) << batch.out;
    EXPECT_EQ(siCells[2], "length 12.0 m");
    EXPECT_EQ(siCells[4], "12.0 m");
    const std::vector<std::string> row = reportRow(readFile(folder.path() / "si.vko"), "12.0");
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(siCells[5], "QU " + row[4] + " kN");

    const std::vector<std::string> lines = linesOf(batch.out);
    // The length cell after the diameter's.
    const auto lengthOf = [&](const std::string& diameter) {
        for (const std::string& line : lines) {
            const std::vector<std::string> cells =
                cellsOf(line.substr(line.find_first_not_of(' ')));
            for (std::size_t c = 0; c + 1 < cells.size(); ++c)
                if (cells[c].rfind(diameter + " ft (base ", 0) == 0)
                    return cells[c + 1];
        }
        return std::string();
    };
    EXPECT_EQ(lengthOf("3.000"), "14.0 ft") << batch.out;
    EXPECT_EQ(lengthOf("5.000"), "18.0 ft") << batch.out;
    EXPECT_EQ(lengthOf("5.500"), "not reached") << batch.out;
    EXPECT_EQ(lengthOf("6.000"), "not reached") << batch.out;
}

// The summary counts a design load that no length carries apart from the
// failures, and such a batch succeeds; a failure's reason is the first error
// of its run notes; members of a folder that are no project files are
// listed as skipped; names show their control characters as escapes.
TEST(VeskaBatch, CountsEachOutcomeAndListsSkippedMembers) {
    TempFolder folder("batch_outcomes");
    TempFolder outputs("batch_outputs");
    const fs::path projects = folder.path() / "projects";
    fs::create_directory(projects);
    fs::copy_file(kExamples + "clay_over_sand_en.vkd", projects / "ok.vkd");
    std::string heavy = readFile(kExamples + "si_design_load.vkd");
    heavy.replace(heavy.find("\n3 3 1500 2.5 3"), 15, "\n3 3 150000 2.5 3");
    writeFile(projects / "heavy.vkd", heavy);
    writeFile(projects / "new\nline.vkd", heavy);
    ASSERT_EQ(::mkfifo((projects / "pipe.vkd").c_str(), 0600), 0);
    fs::create_directory(projects / "folder.vkd");
    fs::create_symlink("loop.vkd", projects / "loop.vkd");
    fs::create_symlink("absent", projects / "dangling.vkd");

    const ShellResult batch =
        runShell("timeout 60 veska batch projects", folder.path(), outputs.path());
    EXPECT_EQ(batch.exitCode, 0) << batch.err;
    const std::vector<std::string> summary = linesOf(batch.out);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary.back(), "7 projects: 1 ok, 2 design load not reached, 0 failed, 4 skipped");
    const struct {
        const char* name;
        const char* outcome;
    } expected[] = {{"projects/heavy.vkd", "2 design load not reached"},
                    {"projects/new\\nline.vkd", "2 design load not reached"},
                    {"projects/pipe.vkd", "skipped (not a regular file)"},
                    {"projects/folder.vkd", "skipped (a folder)"},
                    {"projects/loop.vkd", "skipped (a link loop)"},
                    {"projects/dangling.vkd", "skipped (a link that leads nowhere)"}};
    for (const auto& c : expected) {
        const std::vector<std::string> cells = summaryCells(batch.out, c.name);
        ASSERT_GE(cells.size(), 2u) << c.name << "\n" << batch.out;
        EXPECT_EQ(cells[1], c.outcome) << c.name;
    }
    EXPECT_EQ(batch.out.find("new\nline"), std::string::npos);
    EXPECT_EQ(batch.err.find("new\nline"), std::string::npos);

    // A run that fails: its reason is the first error of its notes, not the
    // first line they hold.
    writeFile(projects / "unconverged.vkd",
              readFile(std::string(VESKA_SOURCE_DIR) +
                       "/fuzz/regressions/rock_socket_below_soil_without_unit_weight.vkd"));
    const ShellResult failing =
        runShell("veska batch projects/unconverged.vkd", folder.path(), outputs.path());
    EXPECT_EQ(failing.exitCode, 1);
    EXPECT_NE(failing.err.find("unconverged.vkd: 5 settlement did not converge, "),
              std::string::npos)
        << failing.err;
    EXPECT_NE(failing.err.find("s: PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM "
                               "WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY"),
              std::string::npos)
        << failing.err;
    EXPECT_EQ(linesOf(failing.out).back(), "1 project: 0 ok, 1 failed");
}

TEST(VeskaBatch, HelpAndWrongCommandLines) {
    TempFolder folder("batch_usage");
    fs::create_directory(folder.path() / "empty");
    const CommandResult help = runCli("batch --help", folder.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output.rfind("Usage: veska batch [-j N] PROJECT.vkd... | FOLDER...\n", 0), 0u);
    const struct {
        const char* arguments;
        const char* message;
    } wrong[] = {
        {"batch", "veska: 'batch' needs project files or a folder of them\n"},
        {"batch -j", "veska: '-j' needs a number of jobs\n"},
        {"batch -j 0 a.vkd", "veska: the number of jobs must be a whole number from 1 to 1024, "
                             "not '0'\n"},
        {"batch --jobs=two a.vkd", "veska: the number of jobs must be a whole number from 1 to "
                                   "1024, not 'two'\n"},
        {"batch -x a.vkd", "veska: unknown option '-x'\n"},
        {"batch empty", "veska: no project files (*.vkd) in the folder 'empty'\n"},
    };
    for (const auto& c : wrong) {
        const ShellResult result =
            runShell(std::string("veska ") + c.arguments, folder.path(), folder.path());
        EXPECT_EQ(result.exitCode, 64) << c.arguments;
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        EXPECT_NE(result.err.find("Try 'veska batch --help'."), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
} // namespace veska::testing
