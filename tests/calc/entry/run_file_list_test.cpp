/*
 * Drives readRunFileList over in-memory streams to check how the five-line run-file list (version,
 * project, report, plot data, run notes) becomes a RunFiles. Lines lose their line endings and
 * trailing blanks, the version is padded or cut to twelve characters, and a name longer than 255
 * characters is refused. When the list is missing or short and a terminal may be asked, three
 * names come from the prompt. Without one, the error names the first missing line and nothing is
 * asked.
 */
#include "entry/run_file_list.h"

#include <gtest/gtest.h>

#include <sstream>

namespace veska {
namespace {

// Reads `text` as the run-file list names.dat, answering prompts from
// `answers` when `canAsk`.
struct ListRead {
    RunFileListRead read;
    std::string console;
};

// A null text stands for a list that does not exist, so the reader gets a null stream rather than
// an empty one. The console output is captured so the test can see which prompts were written.
ListRead readList(const std::string* text, bool canAsk, const std::string& answers = "") {
    std::istringstream list(text != nullptr ? *text : std::string());
    std::istringstream answerStream(answers);
    std::ostringstream console;
    RunFileListRead read = readRunFileList(text != nullptr ? &list : nullptr, "names.dat",
                                           answerStream, console, canAsk);
    return {std::move(read), console.str()};
}

// The three prompts in order: project, report and plot data. The run-notes name is never asked.
const std::string kPrompts = "\n       ENTER THE NAME FOR THE INPUT FILE\n ENTER >"
                             "\n       ENTER A NAME FOR THE OUTPUT FILE:\n ENTER >"
                             "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >";

TEST(RunFileList, ReadsFiveLines) {
    // The lines end in CRLF, in LF and in trailing spaces; all of these are stripped, and the
    // nine-character version gains three spaces to reach twelve.
    const std::string text =
        "2012.7.11\r\n/jobs/a.vkd\r\n/jobs/a.vko  \n/jobs/a.vkp\n/jobs/a.vkr\n";
    const ListRead out = readList(&text, false);
    const RunFiles& files = out.read.files;
    EXPECT_EQ(out.read.error, "");
    EXPECT_EQ(files.version, "2012.7.11   ");
    EXPECT_EQ(files.project, "/jobs/a.vkd");
    EXPECT_EQ(files.report, "/jobs/a.vko");
    EXPECT_EQ(files.plot, "/jobs/a.vkp");
    EXPECT_EQ(files.notes, "/jobs/a.vkr");
    EXPECT_EQ(out.console, "");
}

TEST(RunFileList, LongVersionIsCutButALongNameIsRefused) {
    const std::string longest(255, 'p');
    // A name of exactly 255 characters is kept once its trailing spaces are dropped, while the
    // sixteen-character version is cut to its first twelve.
    const std::string fits = "2012.7.11.beta.3\n" + longest + "   \nr\np\nn\n";
    const ListRead read = readList(&fits, false);
    EXPECT_EQ(read.read.error, "");
    EXPECT_EQ(read.read.files.version, "2012.7.11.be");
    EXPECT_EQ(read.read.files.project, longest);

    const std::string tooLong = "2012.7.11\np\nr\n" + std::string(300, 'q') + "\nn\n";
    EXPECT_EQ(readList(&tooLong, true).read.error,
              "the name of the plot-data file on line 4 of the run-file list \"names.dat\" holds "
              "300 characters, more than the 255 a name may have; nothing was run");
    // An answer at the prompt is held to the same width.
    const std::string incomplete = "2012.7.11\np\n";
    // Once the list runs short, all three names come from the prompt. Here the second answer, for
    // the output file, has 256 characters, one more than allowed.
    const ListRead answered = readList(&incomplete, true, "in.vkd\n" + std::string(256, 'o'));
    EXPECT_EQ(answered.read.error,
              "the name of the output file given at the prompt holds 256 characters, more than "
              "the 255 a name may have; nothing was run");
}

TEST(RunFileList, IncompleteListAsksForThreeNamesOnATerminal) {
    const std::string text = "2012.7.11\n/jobs/a.vkd\n/jobs/a.vko\n/jobs/a.vkp\n";
    const ListRead out = readList(&text, true, "in.vkd\nout.vko\nplot.vkp\n");
    const RunFiles& files = out.read.files;
    EXPECT_EQ(out.console, kPrompts);
    EXPECT_EQ(out.read.error, "");
    EXPECT_EQ(files.project, "in.vkd");
    EXPECT_EQ(files.report, "out.vko");
    EXPECT_EQ(files.plot, "plot.vkp");
    EXPECT_EQ(files.notes, ""); // line 5 was never read
    EXPECT_EQ(files.version, "2012.7.11   ");

    // With no list at all the same prompts appear. The empty answer stream leaves the project name
    // empty, and the version still comes out padded to twelve.
    const ListRead missing = readList(nullptr, true);
    EXPECT_EQ(missing.console, kPrompts);
    EXPECT_EQ(missing.read.files.project, "");
    EXPECT_EQ(missing.read.files.version, "2012.7.11   ");
}

TEST(RunFileList, WithoutATerminalTheMissingLineIsNamedAndNothingAsked) {
    struct Case {
        const char* text; // nullptr: no list at all
        const char* error;
    };
    const Case cases[] = {
        {"2012.7.11\n/jobs/a.vkd\n/jobs/a.vko\n/jobs/a.vkp\n",
         "the run-file list \"names.dat\" has no line 5 (the run-notes file), and no terminal to "
         "ask for the names of the run's files"},
        {"2012.7.11\n/jobs/a.vkd",
         "the run-file list \"names.dat\" has no line 3 (the report file), and no terminal to "
         "ask for the names of the run's files"},
        {"", "the run-file list \"names.dat\" has no line 2 (the project file), and no terminal "
             "to ask for the names of the run's files"},
        {nullptr, "there is no run-file list \"names.dat\", and no terminal to ask for the names "
                  "of the run's files"},
    };
    for (const Case& c : cases) {
        const std::string text = c.text != nullptr ? c.text : "";
        // An answer is supplied on purpose: without a terminal it must stay unread, so the console
        // stays empty.
        const ListRead out = readList(c.text != nullptr ? &text : nullptr, false, "in.vkd\n");
        EXPECT_EQ(out.read.error, c.error);
        EXPECT_EQ(out.console, "");
    }
}

} // namespace
} // namespace veska
