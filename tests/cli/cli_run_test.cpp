// The command-line runner, run as a user would.
#include "run_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace veska::testing {
namespace {

struct CommandResult {
    int exitCode;
    std::string output;
};

CommandResult runCli(const std::string& arguments, const std::filesystem::path& folder) {
    const auto outputFile = folder / "cli_output.txt";
    const std::string command = std::string("\"") + VESKA_CLI + "\" " + arguments + " >\"" +
                                outputFile.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outputFile)};
}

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

} // namespace
} // namespace veska::testing
