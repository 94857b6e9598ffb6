// The command-line runner, run as a user would.
#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace veska::testing {
namespace {

const std::string kExample =
    readFile(std::string(VESKA_SOURCE_DIR) + "/examples/clay_over_sand_en.vkd");

TEST(VeskaCommand, RunWritesResultsBesideTheProject) {
    TempFolder folder("cli");
    const auto project = folder.path() / "pier.vkd";
    writeFile(project, readFile(std::string(VESKA_SOURCE_DIR) + "/examples/rock_socket_en.vkd"));
    const CommandResult result = runCli("run \"" + project.string() + "\"", folder.path());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(
        result.output.rfind(" VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM VESKA\n\n\n", 0),
        0u);
    EXPECT_NE(result.output.find("LAYER NO  2----WEAK ROCK"), std::string::npos);
    for (const char* extension : {".vko", ".vkp", ".vkr"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.path() / ("pier" + std::string(extension))));
    }
}

TEST(VeskaCommand, BadProjectExitsWith3AndTheNotesSayWhy) {
    TempFolder folder("cli_bad");
    const auto project = folder.path() / "bad.vkd";
    writeFile(project, "Title\n1\n2 1 1 1 1 2\n");
    const CommandResult result = runCli("run \"" + project.string() + "\"", folder.path());
    EXPECT_EQ(result.exitCode, 3);
    // The output is the console stream alone; the reason is in the run notes.
    EXPECT_EQ(result.output, " VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM VESKA\n\n\n");
    EXPECT_EQ(readFile(folder.path() / "bad.vkr")
                  .rfind("ERROR: project file line 4: the file ends early", 0),
              0u);
}

// Run from another folder, every file of the run (the detail file too) goes
// beside the project and nothing into the current folder.
TEST(VeskaCommand, RunFromAnotherFolderWritesNothingThere) {
    TempFolder projects("cli_projects");
    TempFolder elsewhere("cli_elsewhere");
    TempFolder outputs("cli_outputs");
    writeFile(projects.path() / "pier.vkd", kExample);
    const ShellResult result =
        runShell("veska run \"" + (projects.path() / "pier.vkd").string() + "\"", elsewhere.path(),
                 outputs.path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(namesIn(elsewhere.path()).empty());
    EXPECT_EQ(namesIn(projects.path()),
              (std::vector<std::string>{"TZDATA.DAT", "pier.vkd", "pier.vko", "pier.vkp",
                                        "pier.vkr", "pier.vks"}));
    EXPECT_NE(readFile(projects.path() / "TZDATA.DAT").find("T-Z CURVE"), std::string::npos);
}

// A project named with a result extension would be overwritten by its own
// report: refused before anything is written.
TEST(VeskaCommand, ProjectNamedAsItsReportIsRefusedUntouched) {
    TempFolder folder("cli_vko");
    TempFolder outputs("cli_outputs");
    writeFile(folder.path() / "pier.vko", kExample);
    const ShellResult result = runShell("veska run pier.vko", folder.path(), outputs.path());
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.err, "ERROR: the report file \"" + (folder.path() / "pier.vko").string() +
                              "\" is also the project file; nothing was written\n");
    EXPECT_EQ(readFile(folder.path() / "pier.vko"), kExample);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"pier.vko"});
}

TEST(VeskaCommand, MissingProjectIsNamedWithTheReasonAndCreatesNothing) {
    TempFolder folder("cli_missing");
    TempFolder outputs("cli_outputs");
    const ShellResult result = runShell("veska run absent.vkd", folder.path(), outputs.path());
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.err, "ERROR: cannot read the project file \"" +
                              (folder.path() / "absent.vkd").string() +
                              "\": No such file or directory\n");
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

// Results cut short by a file-size limit (as by a full disk) fail the run
// with status 6 and keep the previous results; a console that cannot be
// written fails it too.
TEST(VeskaCommand, OutputsThatCannotBeWrittenFailTheRun) {
    TempFolder folder("cli_limit");
    TempFolder outputs("cli_outputs");
    writeFile(folder.path() / "pier.vkd", kExample);
    writeFile(folder.path() / "pier.vko", "previous report\n");
    writeFile(folder.path() / "pier.vkp", "previous plot data\n");
    // 20 blocks of the shell's limit: less than the report takes.
    const ShellResult limited =
        runShell("ulimit -f 20 && veska run pier.vkd", folder.path(), outputs.path());
    EXPECT_EQ(limited.exitCode, 6);
    EXPECT_NE(limited.err.find(
                  "ERROR: cannot write the report file \"" + (folder.path() / "pier.vko").string() +
                  "\": File too large; the previous report and plot data are left as they were\n"),
              std::string::npos)
        << limited.err;
    EXPECT_EQ(readFile(folder.path() / "pier.vko"), "previous report\n");
    EXPECT_EQ(readFile(folder.path() / "pier.vkp"), "previous plot data\n");
    EXPECT_NE(readFile(folder.path() / "pier.vkr").find("File too large"), std::string::npos);

    const ShellResult full =
        runShell("veska run pier.vkd >/dev/full", folder.path(), outputs.path());
    EXPECT_EQ(full.exitCode, 6);
    EXPECT_EQ(full.err, "veska: the console output could not be written completely\n");
}

// The hidden temporary files of the run's outputs.
std::vector<std::string> temporariesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const std::string& name : namesIn(folder))
        if (name.size() > 4 && name.front() == '.' && name.substr(name.size() - 4) == ".tmp")
            found.push_back(name);
    return found;
}

// A run interrupted by SIGINT, SIGTERM or SIGHUP removes its unfinished
// results, keeps the previous ones and ends by the signal as before.
TEST(VeskaCommand, InterruptedRunRemovesItsTemporaryFiles) {
    TempFolder folder("cli_interrupt");
    TempFolder outputs("cli_outputs");
    // The large example with rows every 0.005 ft, whose console output is far
    // more than a pipe holds: written into a pipe nobody reads, the run
    // stops half-way and waits there for the signal, however fast the
    // machine.
    std::string slow = readFile(std::string(VESKA_SOURCE_DIR) + "/examples/large_profile_en.vkd");
    slow.replace(slow.find("\n2 1 1 5 1 2 \n"), 14, "\n2 1 1 0.005 1 2 \n");
    writeFile(folder.path() / "slow.vkd", slow);
    writeFile(folder.path() / "slow.vko", "previous report\n");
    ASSERT_EQ(::mkfifo((folder.path() / "console").c_str(), 0600), 0);
    for (const auto& [name, number] :
         {std::pair{"INT", SIGINT}, std::pair{"TERM", SIGTERM}, std::pair{"HUP", SIGHUP}}) {
        // SIGINT back to its default: a background job of a shell ignores it.
        const ShellResult result = runShell(
            std::string("exec 3<>console; env --default-signal=INT veska run slow.vkd >console & "
                        "sleep 0.3; kill -") +
                name + " $!; wait $!",
            folder.path(), outputs.path());
        EXPECT_EQ(result.exitCode, 128 + number) << name << result.err;
        EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{}) << name;
        EXPECT_EQ(namesIn(folder.path()),
                  (std::vector<std::string>{"console", "slow.vkd", "slow.vko"}));
        EXPECT_EQ(readFile(folder.path() / "slow.vko"), "previous report\n") << name;
    }
}

// The temporary files a killed run left of the project's outputs go with
// the next run of the project; those of other files stay, and so do all
// while another run works in the folder.
TEST(VeskaCommand, NextRunRemovesTheTemporaryFilesOfAKilledRun) {
    TempFolder folder("cli_leftovers");
    TempFolder outputs("cli_outputs");
    writeFile(folder.path() / "pier.vkd", kExample);
    const std::vector<std::string> left{".TZDATA.DAT.0badc0de.tmp", ".pier.vko.12345678.tmp",
                                        ".pier.vkp.9abcdef0.tmp", ".pier.vkr.00000000.tmp",
                                        ".pier.vks.ffffffff.tmp"};
    const std::vector<std::string> others{".other.vko.12345678.tmp", ".pier.vko.1234567.tmp",
                                          ".pier.vko.12345678.tmp~"};
    for (const auto* names : {&left, &others})
        for (const std::string& name : *names)
            writeFile(folder.path() / name, "unfinished\n");
    if (std::system("command -v flock >/dev/null 2>&1") == 0) {
        const ShellResult busy =
            runShell("flock -s . veska run pier.vkd >/dev/null", folder.path(), outputs.path());
        EXPECT_EQ(busy.exitCode, 0) << busy.err;
        EXPECT_EQ(temporariesIn(folder.path()).size(), left.size() + 2);
    }
    const ShellResult run =
        runShell("veska run pier.vkd >/dev/null", folder.path(), outputs.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(temporariesIn(folder.path()),
              (std::vector<std::string>{".other.vko.12345678.tmp", ".pier.vko.1234567.tmp"}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / ".pier.vko.12345678.tmp~"));
}

// "--" ends the options, as in `veska batch`: a project whose name begins
// with a dash runs.
TEST(VeskaCommand, ProjectNamedWithALeadingDashRunsAfterTwoDashes) {
    TempFolder folder("cli_dash");
    TempFolder outputs("cli_outputs");
    writeFile(folder.path() / "-x.vkd", kExample);
    const ShellResult run =
        runShell("veska run -- -x.vkd >/dev/null", folder.path(), outputs.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "-x.vko"));
    const ShellResult two = runShell("veska run -- -x.vkd y.vkd", folder.path(), outputs.path());
    EXPECT_EQ(two.exitCode, 64);
    EXPECT_EQ(two.err.rfind("veska: 'run' takes one project file, not 2\n", 0), 0u) << two.err;
}

TEST(VeskaCommand, HelpAndUsage) {
    TempFolder folder("cli_help");
    const CommandResult help = runCli("--help", folder.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("veska run PROJECT.vkd"), std::string::npos);
    EXPECT_NE(help.output.find("  6   a result file could not be written completely"),
              std::string::npos);
    EXPECT_NE(help.output.find("  64  a wrong command line"), std::string::npos);
    // A wrong command line: 64, distinct from every run status, and what
    // was wrong.
    const struct {
        const char* arguments;
        const char* message;
    } wrong[] = {{"", "veska: no command given\n"},
                 {"run", "veska: 'run' needs the project file\n"},
                 {"run a.vkd b.vkd", "veska: 'run' takes one project file, not 2\n"},
                 {"frobnicate x.vkd", "veska: unknown command 'frobnicate'\n"},
                 {"--help x", "veska: '--help' takes no arguments\n"}};
    for (const auto& c : wrong) {
        const CommandResult result = runCli(c.arguments, folder.path());
        EXPECT_EQ(result.exitCode, 64) << c.arguments;
        EXPECT_EQ(result.output.rfind(c.message, 0), 0u) << result.output;
        EXPECT_NE(result.output.find("Usage: veska run PROJECT.vkd"), std::string::npos);
    }
}

#ifndef VESKA_CLI_HAS_PROGRAM_LIBRARY
// Built without Qt, veska has no export and no plot, and says so.
TEST(VeskaCommand, ExportAndPlotNeedTheProgramLibrary) {
    TempFolder folder("cli_no_program");
    for (const char* command : {"export", "plot"}) {
        const CommandResult result =
            runCli(std::string(command) + " pier.vkd --csv", folder.path());
        EXPECT_EQ(result.exitCode, 69);
        EXPECT_EQ(result.output, "veska: '" + std::string(command) +
                                     "' is not available: this veska was built without the "
                                     "program library (Qt 6)\n");
    }
}
#endif

} // namespace
} // namespace veska::testing
