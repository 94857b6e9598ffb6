// The report of each bundled example, up to the end of the input echo, held
// against a checked expected text. The folder line is shown as /projects/ and
// the date is pinned.
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

class ExampleReport : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleReport, StartsWithHeaderAndInputEcho) {
    const std::string name = GetParam();
    const std::string source = VESKA_SOURCE_DIR;
    const std::string expected = readFile(source + "/tests/calc/golden/" + name + ".vko");
    ASSERT_FALSE(expected.empty());

    TempFolder folder("golden");
    const auto project = folder.path() / (name + ".vkd");
    writeFile(project, readFile(source + "/examples/" + name + ".vkd"));
    std::string report = runProjectFile(project).report;
    const std::string folderLine = "file locations      : " + folder.path().string() + "/\n";
    const std::size_t at = report.find(folderLine);
    ASSERT_NE(at, std::string::npos);
    report.replace(at, folderLine.size(), "file locations      : /projects/\n");

    EXPECT_EQ(report.substr(0, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReport,
                         ::testing::Values("clay_over_sand_en", "si_design_load",
                                           "rock_socket_en"));

} // namespace
} // namespace veska::testing
