#include "entry/run_file_list.h"

#include <gtest/gtest.h>

#include <sstream>

namespace veska {
namespace {

TEST(RunFileList, ReadsFiveLines) {
    std::istringstream list(
        "2012.7.11\r\n/jobs/a.vkd\r\n/jobs/a.vko  \n/jobs/a.vkp\n/jobs/a.vkr\n");
    std::istringstream answers;
    std::ostringstream console;
    const RunFiles files = readRunFileList(&list, answers, console);
    EXPECT_EQ(files.version, "2012.7.11   ");
    EXPECT_EQ(files.project, "/jobs/a.vkd");
    EXPECT_EQ(files.report, "/jobs/a.vko");
    EXPECT_EQ(files.plot, "/jobs/a.vkp");
    EXPECT_EQ(files.notes, "/jobs/a.vkr");
    EXPECT_EQ(console.str(), "");
}

TEST(RunFileList, LongFieldsAreCut) {
    std::istringstream list("2012.7.11.beta.3\n" + std::string(300, 'p') + "\nr\np\nn\n");
    std::istringstream answers;
    std::ostringstream console;
    const RunFiles files = readRunFileList(&list, answers, console);
    EXPECT_EQ(files.version, "2012.7.11.be");
    EXPECT_EQ(files.project, std::string(255, 'p'));
}

TEST(RunFileList, IncompleteListAsksForThreeNames) {
    std::istringstream list("2012.7.11\n/jobs/a.vkd\n/jobs/a.vko\n/jobs/a.vkp\n");
    std::istringstream answers("in.vkd\nout.vko\nplot.vkp\n");
    std::ostringstream console;
    const RunFiles files = readRunFileList(&list, answers, console);
    EXPECT_EQ(console.str(), "\n       ENTER THE NAME FOR THE INPUT FILE\n ENTER >"
                             "\n       ENTER A NAME FOR THE OUTPUT FILE:\n ENTER >"
                             "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >");
    EXPECT_EQ(files.project, "in.vkd");
    EXPECT_EQ(files.report, "out.vko");
    EXPECT_EQ(files.plot, "plot.vkp");
    EXPECT_EQ(files.notes, ""); // line 5 was never read
    EXPECT_EQ(files.version, "2012.7.11   ");
}

TEST(RunFileList, MissingListAsksToo) {
    std::istringstream answers; // no console input: empty names
    std::ostringstream console;
    const RunFiles files = readRunFileList(nullptr, answers, console);
    EXPECT_NE(console.str().find("ENTER THE NAME FOR THE INPUT FILE"), std::string::npos);
    EXPECT_EQ(files.project, "");
    EXPECT_EQ(files.version, "2012.7.11   ");
}

} // namespace
} // namespace veska
