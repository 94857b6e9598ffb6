/*
 * Tests the windowless command line through runWithoutWindow. Each run gets fresh output and error
 * streams, so each check sees only that call's messages and exit status. --convert must write back
 * a file from the writer byte for byte and must bring an older layout to the current one. A file
 * it cannot read must get one error line, exit status 1 and no output file. It must refuse as
 * output the input itself or a pipe, and it must replace a link at the output name instead of
 * writing through it. A file over the size limit must be refused before it is read. --help prints
 * usage, and a wrong argument count gives status 64 with a usage message.
 */
#include "project_fixture_test.h"

#include "main/command_line.h"
#include "project/program_data.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace project_fixture;
using veska::command_line::runsWithoutWindow;
using veska::command_line::runWithoutWindow;

class ConvertCommandTest : public ProjectTest {
  protected:
    // Clears both streams first, so err.str() after a call holds only that call's messages; the
    // result is the exit status.
    int run(const QStringList& arguments) {
        out.str({});
        err.str({});
        return runWithoutWindow(arguments, out, err);
    }
    // Both names are placed in the fixture's folder through path().
    int convert(const char* input, const char* output) {
        return run({QStringLiteral("--convert"), path(input), path(output)});
    }

    std::ostringstream out;
    std::ostringstream err;
};

// Settings away from the defaults (LRFD, units 2, a title over seventy-two characters, very small
// and large numbers) are saved by Save, then converted, and the output must match the saved file
// byte for byte.
TEST_F(ConvertCommandTest, FileOfTheWriterConvertsToTheSameBytes) {
    fillEverySoilType();
    data.DesignMethod = veska::project::design_method::lrfd;
    data.SetUnits(2);
    data.Title =
        QStringLiteral("Round trip with a title of more than seventy-two characters, kept whole");
    data.MinDiameter = 0.6L;
    data.ShaftModulus = 1.2345678e9L;
    data.DesignLoad = 0.00001L;
    data.FileName = path("written.vkd");
    data.Save();
    ASSERT_EQ(convert("written.vkd", "converted.vkd"), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(readBytes(path("converted.vkd")), readBytes(path("written.vkd")));
}

TEST_F(ConvertCommandTest, OlderLayoutBecomesTheCurrentLayoutWithFactorsOneAndASD) {
    writeBytes(path("old.vkd"), "Old shaft\n"
                                "1 \n"
                                "2 1 1 1 \n"
                                "3 0 0 0 0 0 3600000 \n"
                                "2 10 40 2.5 3 \n"
                                "2 18 \n"
                                "0 118 0 1500 8 0 0 \n"
                                "0 120 0 2000 10 0 0 \n"
                                "0.55 0.5 \n"
                                "8 60 \n"
                                "120 30 0 0 0 \n"
                                "125 40 0.8 0 0 \n");
    ASSERT_EQ(convert("old.vkd", "new.vkd"), 0) << err.str();
    // The expected output adds two fields to the third line and a trailing "1 1" to each layer
    // line and each of the last two lines, and writes the third field of the layer lines as 0.0.
    EXPECT_EQ(readBytes(path("new.vkd")), "Old shaft\n"
                                          "1 \n"
                                          "2 1 1 1 1 2 \n"
                                          "3 0 0 0 0 0 3600000 \n"
                                          "2 10 40 2.5 3 \n"
                                          "2 18 \n"
                                          "0 118 0.0 1500 8 0 0 1 1 \n"
                                          "0 120 0.0 2000 10 0 0 1 1 \n"
                                          "0.55 0.5 \n"
                                          "8 60 \n"
                                          "120 30 0 0 0 1 1 \n"
                                          "125 40 0.8 0 0 1 1 \n");
}

TEST_F(ConvertCommandTest, RejectedFileGivesTheMessageNamingItAndNoOutput) {
    writeBytes(path("bad.vkd"), "Bad\n1 \n1 1 1 1 1 2 \n3 x 0 0 0 0 0 \n");
    EXPECT_EQ(convert("bad.vkd", "out.vkd"), 1);
    EXPECT_EQ(err.str(), "Cannot read \"" + path("bad.vkd").toStdString() +
                             "\": Error on Line 4 Item 2\nA floating point number was expected "
                             "but not found.\n");
    EXPECT_FALSE(QFileInfo::exists(path("out.vkd")));

    writeBytes(path("short.vkd"), "Short\n1 \n");
    EXPECT_EQ(convert("short.vkd", "out.vkd"), 1);
    EXPECT_EQ(err.str(), "Cannot read \"" + path("short.vkd").toStdString() +
                             "\": This file is either invalid or incomplete.\n");
    EXPECT_FALSE(QFileInfo::exists(path("out.vkd")));

    EXPECT_EQ(convert("none.vkd", "out.vkd"), 1);
    EXPECT_EQ(err.str(), "Cannot read \"" + path("none.vkd").toStdString() +
                             "\": No such file or directory\n");
    EXPECT_FALSE(QFileInfo::exists(path("out.vkd")));
}

// The output is written only to a new name or a regular file other than the
// input: the input itself or a pipe is refused untouched.
TEST_F(ConvertCommandTest, OutputThatIsNoNewNameOrOtherRegularFileIsRefused) {
    const QByteArray project = readBytes(QStringLiteral(VESKA_SOURCE_DIR) +
                                         QStringLiteral("/examples/clay_over_sand_en.vkd"));
    writeBytes(path("in.vkd"), project);
    ASSERT_EQ(::mkfifo(path("pipe").toLocal8Bit().constData(), 0600), 0);
    // A link to the input, used below as both input and output.
    ASSERT_TRUE(QFile::link(path("in.vkd"), path("link.vkd")));
    const struct {
        const char* output;
        const char* reason;
    } cases[] = {{"in.vkd", "It is the file being converted."},
                 {"./in.vkd", "It is the file being converted."},
                 {"pipe", "Not a regular file."}};
    for (const auto& c : cases) {
        EXPECT_EQ(convert("in.vkd", c.output), 1) << c.output;
        EXPECT_EQ(err.str(),
                  "Cannot write \"" + path(c.output).toStdString() + "\": " + c.reason + "\n");
    }
    // The refused writes left the input's bytes and the pipe itself as they were.
    EXPECT_EQ(readBytes(path("in.vkd")), project);
    struct stat pipe {};
    ASSERT_EQ(::stat(path("pipe").toLocal8Bit().constData(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
    // Read through a link and written to the same link: the file converted.
    EXPECT_EQ(convert("link.vkd", "link.vkd"), 1);
    EXPECT_EQ(err.str(), "Cannot write \"" + path("link.vkd").toStdString() +
                             "\": It is the file being converted.\n");
    EXPECT_TRUE(QFileInfo(path("link.vkd")).isSymLink());
    // A pipe as the input is refused without waiting for a writer.
    EXPECT_EQ(convert("pipe", "out.vkd"), 1);
    EXPECT_EQ(err.str(), "Cannot read \"" + path("pipe").toStdString() +
                             "\": It is a named pipe, not a file.\n");
}

// The output is written beside its name and renamed over it: a link at the
// name is replaced, and what it leads to (another file, the input itself,
// or nothing) is left as it was.
TEST_F(ConvertCommandTest, LinkAtTheOutputsNameIsReplacedNotWrittenThrough) {
    const QByteArray project = readBytes(QStringLiteral(VESKA_SOURCE_DIR) +
                                         QStringLiteral("/examples/clay_over_sand_en.vkd"));
    writeBytes(path("in.vkd"), project);
    writeBytes(path("victim.vkd"), "keep me\n");
    ASSERT_TRUE(QFile::link(path("victim.vkd"), path("to-victim.vkd")));
    ASSERT_TRUE(QFile::link(path("in.vkd"), path("to-input.vkd")));
    ASSERT_TRUE(QFile::link(path("nowhere/absent.vkd"), path("dangling.vkd")));
    // Each output name is a link, to another file, to the input or to nowhere; after the
    // conversion it is a regular file holding the converted project, which equals the example
    // file.
    for (const char* output : {"to-victim.vkd", "to-input.vkd", "dangling.vkd"}) {
        EXPECT_EQ(convert("in.vkd", output), 0) << output << err.str();
        EXPECT_FALSE(QFileInfo(path(output)).isSymLink()) << output;
        EXPECT_EQ(readBytes(path(output)), project) << output;
    }
    EXPECT_EQ(readBytes(path("victim.vkd")), "keep me\n");
    EXPECT_EQ(readBytes(path("in.vkd")), project);
    // The dangling link's missing folder was not created by the conversion.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
}

// A project file is a few kilobytes: a 50 MB file is refused by its size
// before it is read.
TEST_F(ConvertCommandTest, FileOfFiftyMegabytesIsRefusedByItsSize) {
    {
        QFile big(path("big.vkd"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.write("Big\n1 \n") > 0);
        // resize extends the file to 50,000,000 bytes without writing them; the limit in the
        // message, 10485760, is 10 × 1024 × 1024.
        ASSERT_TRUE(big.resize(50 * 1000 * 1000));
    }
    EXPECT_EQ(convert("big.vkd", "out.vkd"), 1);
    EXPECT_EQ(err.str(), "Cannot read \"" + path("big.vkd").toStdString() +
                             "\": The file holds 50000000 bytes; a project file holds at most "
                             "10485760.\n");
    EXPECT_FALSE(QFileInfo::exists(path("out.vkd")));
}

TEST_F(ConvertCommandTest, HelpListsTheConversionAndWrongCommandLinesAreRefused) {
    // --help and --convert take the windowless path even with too few arguments, while no argument
    // or a plain project name leaves the program to open its window; the argument count is checked
    // later by run.
    EXPECT_TRUE(runsWithoutWindow({"--help"}));
    EXPECT_TRUE(runsWithoutWindow({"--convert"}));
    EXPECT_FALSE(runsWithoutWindow({}));
    EXPECT_FALSE(runsWithoutWindow({"project.vkd"}));

    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("veskagui --convert IN.vkd OUT.vkd"), std::string::npos);
    EXPECT_EQ(err.str(), "");
    for (const QStringList& wrong :
         {QStringList{"--convert", "in.vkd"}, QStringList{"--convert", "a", "b", "c"},
          QStringList{"--help", "x"}}) {
        EXPECT_EQ(run(wrong), 64);
        // rfind at position 0 equals 0 only when the message starts with "veskagui: ".
        EXPECT_EQ(err.str().rfind("veskagui: ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find("Usage:"), std::string::npos);
    }
}

} // namespace
