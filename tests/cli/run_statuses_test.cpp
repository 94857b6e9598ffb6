#include "cli_test_support.h"
#include "veskacalc/veska.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

// The help text with its wrapped meanings joined into one line each.
std::string unwrapped(std::string text) {
    for (std::size_t at = text.find("\n      "); at != std::string::npos;
         at = text.find("\n      ", at)) {
        text.replace(at, 7, " ");
    }
    return text;
}

// README's table of statuses, `veska --help` and `veska run --help` tell
// every status a run ends with, in the words of the library's table.
TEST(RunStatuses, ReadmeAndHelpTellEveryStatusOfTheLibrary) {
    TempFolder folder("cli_statuses");
    const std::string readme = readFile(std::string(VESKA_SOURCE_DIR) + "/README.md");
    const std::string help = unwrapped(runCli("--help", folder.path()).output);
    const std::string runHelp = unwrapped(runCli("run --help", folder.path()).output);
    int rows = 0;
    for (const StatusMeaning& entry : kStatusMeanings) {
        if (!entry.ofRun) {
            continue;
        }
        ++rows;
        const std::string number = std::to_string(entry.status);
        EXPECT_NE(readme.find("\n| " + number + " | " + entry.meaning + " |\n"), std::string::npos)
            << "README lacks status " << number;
        const std::string line = "\n  " + number + "   " + entry.meaning + "\n";
        EXPECT_NE(help.find(line), std::string::npos) << help;
        EXPECT_NE(runHelp.find(line), std::string::npos) << runHelp;
    }
    // No row of README's table beyond the library's and the runner's own 64.
    const std::size_t table = readme.find("| status | meaning |\n|---|---|\n");
    ASSERT_NE(table, std::string::npos);
    const std::size_t end = readme.find("\n\n", table);
    EXPECT_EQ(occurrences(readme.substr(table, end - table), "\n| "), rows + 1);
    EXPECT_NE(help.find("\n  64  a wrong command line"), std::string::npos);
}

} // namespace
} // namespace veska::testing
