/*
 * Feeds malformed or out-of-range project texts to a run and checks each one. The run must stop
 * with the input-error status and write exactly one "ERROR:" line to the notes, naming the project
 * line and the item expected. The report must hold its header and end with that line, and the
 * console must stay empty. Separate tests cover an output file that cannot be created, and every
 * truncation of a bundled example at a line end.
 */
#include "input/input_error.h"
#include "input_project_texts.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska::testing {
namespace {

// name labels the instance through the suite's name generator. message omits the "ERROR: " prefix
// and the newline, which the test adds.
struct BadProjectCase {
    const char* name;
    std::string project;
    const char* message;
};

class BadProject : public ::testing::TestWithParam<BadProjectCase> {};

TEST_P(BadProject, StopsWithStatus3AndNamesTheLine) {
    const auto& c = GetParam();
    const RunOutput out = runProjectText(c.project);
    EXPECT_EQ(out.status, kInputErrorStatus);
    const std::string line = "ERROR: " + std::string(c.message) + "\n";
    EXPECT_EQ(out.notes, line);
    // The report holds its header, then the message and nothing of the echo.
    EXPECT_NE(out.report.find("Time and Date of Analysis"), std::string::npos);
    // The distance from the last occurrence of the line to the end of the report equals the line's
    // length, so the report ends with the message.
    EXPECT_EQ(out.report.size() - out.report.rfind(line), line.size());
    EXPECT_EQ(out.report.find("NUMBER OF LAYERS"), std::string::npos);
    EXPECT_EQ(out.console, "");
}

// A valid clay layer occupying four lines. It is used where the fault lies elsewhere.
const std::string kClay = clayLayer("30");

INSTANTIATE_TEST_SUITE_P(
    Files, BadProject,
    ::testing::Values(
        BadProjectCase{"Empty", "",
                       "project file line 1: the file ends early, the title line was expected"},
        BadProjectCase{"EndsAfterHeader", "T\n1\n2 1 1 1 1 2\n2 2 0 0 0 0 3600000\n",
                       "project file line 5: the file ends early, a whole number was expected "
                       "(number of layers)"},
        BadProjectCase{"EndsInARow", englishProject(1, "10", "2 30\n0 120 0 1500 10\n"),
                       "project file line 7: the file ends early, a number was expected "
                       "(maximum side friction at the top of layer 1)"},
        BadProjectCase{
            "MissingCoefficientLine",
            englishProject(1, "10", "2 30\n0 120 0 1500 10 0 0 1 1\n0 120 0 1500 10 0 0 1 1\n"),
            "project file line 9: the file ends early, a number was expected "
            "(alpha at the top of layer 1)"},
        BadProjectCase{"MissingLayer", englishProject(2, "10", kClay),
                       "project file line 10: the file ends early, a number was expected "
                       "(soil type of layer 2)"},
        BadProjectCase{"TextForSoilType", englishProject(1, "10", "clay 30\n"),
                       "project file line 6: a number was expected (soil type of layer 1), "
                       "found \"clay\""},
        BadProjectCase{"TextInUnitSystem", "T\nSI\n",
                       "project file line 2: a whole number was expected (unit system), found "
                       "\"SI\""},
        BadProjectCase{"NoLayers", englishProject(0, "10", kClay),
                       "project file line 5: the number of layers must be 1 to 29, found \"0\""},
        BadProjectCase{"ThirtyLayers", englishProject(30, "10", kClay),
                       "project file line 5: the number of layers must be 1 to 29, found \"30\""},
        BadProjectCase{
            "SoilTypeTen", englishProject(1, "10", "10 30\n"),
            "project file line 6: the soil type of layer 1 must be 1 to 9, found \"10\""},
        BadProjectCase{"SoilTypeZero", englishProject(1, "10", "0.5 30\n"),
                       "project file line 6: the soil type of layer 1 must be 1 to 9, found "
                       "\"0.5\""},
        BadProjectCase{"SecondLayerSoilType", englishProject(2, "10", kClay + "-3 40\n"),
                       "project file line 10: the soil type of layer 2 must be 1 to 9, found "
                       "\"-3\""},
        BadProjectCase{"ZeroDiameter",
                       englishProject(1, "10", kClay, "2 1 1 1 1 2", "0 2 0 0 0 0 3600000"),
                       "project file line 4: the minimum shaft diameter must be greater than 0, "
                       "found \"0\""},
        BadProjectCase{"TinyDiameter",
                       englishProject(1, "10", kClay, "2 1 1 1 1 2", "1E-20 2 0 0 0 0 3600000"),
                       "project file line 4: the minimum shaft diameter must be at least 0.01, "
                       "found \"1E-20\""},
        BadProjectCase{"TinyFactorOfSafety",
                       "Test project\n1\n2 1 1 1 1 2\n2 2 0 0 0 0 3600000\n1 10 10 2.5 1E-30\n" +
                           kClay,
                       "project file line 5: the factor of safety, base must be 0 or at least "
                       "0.01 in size, found \"1E-30\""},
        BadProjectCase{"HugeNumber", englishProject(1, "1e40", kClay),
                       "project file line 5: a number was expected (shaft length), found "
                       "\"1e40\""},
        BadProjectCase{"HugeLrfdFactor",
                       englishProject(1, "10",
                                      "2 30\n0 120 0 1500 10 0 0 0.45 0.4\n"
                                      "0 120 0 1500 10 0 0 0.45 3E38\n0 0\n"),
                       "project file line 8: the LRFD factor for end bearing at the bottom of "
                       "layer 1 is out of range (at most 1E4 in size), found \"3E38\""},
        BadProjectCase{"HugeNegativeUnitWeight",
                       englishProject(1, "10", "2 30\n0 -1E30 0 1500 10 0 0 0.45 0.4\n"),
                       "project file line 7: the total unit weight at the top of layer 1 is out "
                       "of range (at most 1E4 in size), found \"-1E30\""},
        BadProjectCase{"HugeCohesion",
                       englishProject(1, "10", "2 30\n0 120 0 2E12 10 0 0 0.45 0.4\n"),
                       "project file line 7: the cohesion at the top of layer 1 is out of range "
                       "(at most 1E12 in size), found \"2E12\""},
        BadProjectCase{"HugeBellRatio",
                       englishProject(1, "10", kClay, "2 1 1 1 1 2", "2 2 3E38 30 0 0 3600000"),
                       "project file line 4: the base-to-shaft diameter ratio is out of range (at "
                       "most 1E4 in size), found \"3E38\""},
        BadProjectCase{"LayerBottomAboveTheOneBefore",
                       englishProject(2, "10", clayLayer("20") + clayLayer("15")),
                       "project file line 10: the depth at the bottom of layer 2 must not be less "
                       "than that at the bottom of layer 1 (20), found \"15\""},
        BadProjectCase{
            "LayerBottomJustAboveTheOneBefore",
            englishProject(3, "10", clayLayer("10") + clayLayer("12.5") + clayLayer("12.49")),
            "project file line 14: the depth at the bottom of layer 3 must not be less "
            "than that at the bottom of layer 2 (12.5), found \"12.49\""},
        BadProjectCase{"FirstLayerBottomAboveTheSurface", englishProject(1, "10", clayLayer("-5")),
                       "project file line 6: the depth at the bottom of layer 1 must not be less "
                       "than that at the ground surface (0), found \"-5\""},
        BadProjectCase{"Binary", std::string("\x01\x02\xff\n\x7f\x00 3\n", 9),
                       "project file line 2: a whole number was expected (unit system), found "
                       "\"??\""}),
    [](const auto& test) { return std::string(test.param.name); });

// The plot file's path runs through folders that do not exist. The run ends with
// kStatusOutputFailed and a message carrying the system's error text, the notes file still
// receives it, and no report file is created.
TEST(BadProject, OutputFileThatCannotBeCreatedIsReported) {
    TempFolder folder("unwritable");
    const auto project = folder.path() / "p.vkd";
    writeFile(project, englishProject(1, "10", kClay));
    std::ostringstream console;
    veska::Run run(console);
    run.files = filesFor(project);
    run.files.plot = (folder.path() / "no" / "such" / "folder.vkp").string();
    EXPECT_EQ(runAnalysis(run), kStatusOutputFailed);
    const std::string message = "ERROR: cannot create the plot-data file \"" + run.files.plot +
                                "\": No such file or directory\n";
    // Without an error stream of its own the run tells the console.
    EXPECT_EQ(console.str(), message);
    EXPECT_EQ(readFile(run.files.notes), message);
    EXPECT_FALSE(std::filesystem::exists(run.files.report));
}

// Every truncation of a complete project at a line end stops with a clear
// message: each line of the layout is needed.
TEST(BadProject, EveryTruncatedExampleIsAnInputError) {
    // Each end is the position of a newline. The condition end + 1 < size stops before the full
    // text, so only true prefixes ending at a line end are run, and each must fail because the
    // file ends early.
    const std::string text = readFile(std::string(VESKA_SOURCE_DIR) + "/examples/"
                                                                      "clay_over_sand_en.vkd");
    ASSERT_FALSE(text.empty());
    for (std::size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1)) {
        const RunOutput out = runProjectText(text.substr(0, end + 1));
        EXPECT_EQ(out.status, kInputErrorStatus) << "cut after byte " << end;
        EXPECT_NE(out.notes.find("the file ends early"), std::string::npos) << out.notes;
    }
}

} // namespace
} // namespace veska::testing
