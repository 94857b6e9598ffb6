/*
 * Drives FreeReader, the list-directed reader of project files, in the call order its callers
 * follow: readText takes the title line, each startRead opens a new read on the next unread line,
 * and integer and real then take values, continuing onto later lines when one runs short. Values a
 * read leaves on its last line are reported through the optional callback, at the latest once
 * finish is called. Errors come as InputError naming the project file line. One test runs a whole
 * example project twice through runProjectText to show that a decimal comma only shifts values and
 * adds a warning.
 */
#include "input/free_reader.h"
#include "input/input_error.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

namespace veska {
namespace {

TEST(FreeReader, ReadsContinuesAndSkipsSurplus) {
    const std::string longTitle(80, 'T');
    FreeReader reader(longTitle + "\n"
                                  "1 2 3 surplus\n"
                                  "4,5\t,6\n"
                                  "\n"
                                  "7\n"
                                  "8\r\n"
                                  "+9 -1.5D2 .5 5. 1e3\n");
    EXPECT_EQ(reader.readText(72, "the title line"), longTitle.substr(0, 72));

    reader.startRead();
    EXPECT_EQ(reader.integer("a"), 1);
    EXPECT_FLOAT_EQ(reader.real("b"), 2.0f);
    // The next read starts on a new line: "3 surplus" is ignored.
    reader.startRead();
    // On this line the tab before the second comma joins it into one separator, so 4, 5 and 6
    // follow each other with no null value between them.
    EXPECT_FLOAT_EQ(reader.real("c"), 4.0f);
    EXPECT_FLOAT_EQ(reader.real("d"), 5.0f);
    EXPECT_FLOAT_EQ(reader.real("e"), 6.0f);
    // A read with too few values continues over empty lines onto the next.
    EXPECT_FLOAT_EQ(reader.real("f"), 7.0f);
    // The 8 is followed by a carriage return, which takes no part in the number.
    EXPECT_FLOAT_EQ(reader.real("g"), 8.0f);
    reader.startRead();
    // This line shows accepted spellings: a plus sign, D as the exponent letter (-1.5D2 is -150),
    // a leading or trailing point, and e.
    EXPECT_EQ(reader.integer("h"), 9);
    EXPECT_FLOAT_EQ(reader.real("i"), -150.0f);
    EXPECT_FLOAT_EQ(reader.real("j"), 0.5f);
    EXPECT_FLOAT_EQ(reader.real("k"), 5.0f);
    EXPECT_FLOAT_EQ(reader.real("l"), 1000.0f);
}

TEST(FreeReader, TellsOfValuesAReadLeavesOnItsLastLine) {
    const struct {
        const char* lines; // after the title; every read takes two values
        // line, count and text describe the single report expected; a count of 0 means nothing may
        // be told.
        int line;
        int count;
        const char* text;
    } cases[] = {
        {"1 2 3 surplus\n", 2, 2, "\"3 surplus\""},
        {"12,5 7\n", 2, 1, "\"7\""},
        {"1\n2 3\n", 3, 1, "\"3\""},
        {"3*1.5\n", 2, 1, "\"3*1.5\""},
        {"1 2\n", 0, 0, ""},
        {"1 2 , \n", 0, 0, ""},
        {"1 2 / 3 comment\n", 0, 0, ""},
        {"1 / 3\n", 0, 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<SurplusValues> told;
        FreeReader reader(std::string("title\n") + c.lines,
                          [&told](const SurplusValues& surplus) { told.push_back(surplus); });
        reader.readText(72, "the title line");
        reader.startRead();
        reader.real("a");
        reader.real("b");
        // The checks come after finish, so any surplus of this last read must have been told by
        // then.
        reader.finish();
        if (c.count == 0) {
            EXPECT_TRUE(told.empty()) << c.lines;
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << c.lines;
        EXPECT_EQ(told[0].line, c.line) << c.lines;
        EXPECT_EQ(told[0].count, c.count) << c.lines;
        EXPECT_EQ(told[0].text, c.text) << c.lines;
    }
}

TEST(FreeReader, ByteOrderMarkIsNoPartOfTheTitle) {
    // The three bytes before the title are the UTF-8 byte-order mark; they are dropped and do not
    // count toward the six characters.
    FreeReader reader("\xEF\xBB\xBFPier 3\n");
    EXPECT_EQ(reader.readText(6, "the title line"), "Pier 3");
}

// Without its path line, which names the run's folder.
std::string reportWithoutPath(std::string report) {
    // The erase stops at the line break and keeps it, so the lines that follow keep their numbers.
    const std::size_t path = report.find("     Path to file locations");
    return report.erase(path, report.find('\n', path) - path);
}

// A decimal comma on line 5 (the water table 12,5) reads as 12 and 5 and
// shifts the rest of the line: the run reads it as the layout says and warns
// in the run notes, naming the line and the value it could not place.
TEST(FreeReader, DecimalCommaLineIsReadAsTheLayoutSaysAndWarnedOf) {
    using testing::runProjectText;
    const std::string example =
        testing::readFile(std::string(VESKA_SOURCE_DIR) + "/examples/clay_over_sand_en.vkd");
    auto withLine5 = [&example](const std::string& line) {
        std::string text = example;
        // 15 is the length of the searched line including its newline, so exactly the fifth line
        // is replaced.
        const std::size_t start = text.find("3 12 40 2.5 3 \n");
        return text.replace(start, 15, line);
    };
    const testing::RunOutput comma = runProjectText(withLine5("3 12,5 40 2.5 3 \n"));
    // This is what the comma line reads as by position: 12 and 5 take the places after the first
    // 3, 40 and 2.5 follow, and the final 3 falls out as surplus.
    const testing::RunOutput asRead = runProjectText(withLine5("3 12 5 40 2.5 \n"));
    const std::string warning =
        "\n"
        "                             **** WARNING ****\n"
        "     PROJECT FILE LINE 5 HOLDS 1 VALUE(S) MORE THAN ITS READ TAKES, IGNORED: \"3\"\n"
        "     CHECK IT FOR A DECIMAL COMMA (12,5 READS AS 12 AND 5) OR A WRONG SOIL TYPE.\n";
    // The only difference allowed is the warning placed ahead of the notes; report, console and
    // status must match.
    EXPECT_EQ(comma.notes, warning + asRead.notes);
    EXPECT_EQ(reportWithoutPath(comma.report), reportWithoutPath(asRead.report));
    EXPECT_EQ(comma.console, asRead.console);
    EXPECT_EQ(comma.status, asRead.status);

    // A byte-order mark changes nothing either.
    const testing::RunOutput plain = runProjectText(example);
    const testing::RunOutput marked = runProjectText("\xEF\xBB\xBF" + example);
    EXPECT_EQ(reportWithoutPath(marked.report), reportWithoutPath(plain.report));
    EXPECT_EQ(marked.notes, plain.notes);
}

TEST(FreeReader, ShortTitleIsPaddedWithBlanks) {
    FreeReader reader("Pier 3\n");
    // A title shorter than the width is padded: 6 characters plus 66 blanks make 72.
    EXPECT_EQ(reader.readText(72, "the title line"), "Pier 3" + std::string(66, ' '));
}

struct BadValueCase {
    const char* text;
    bool integer;
    const char* message;
};

TEST(FreeReader, NamesLineAndExpectationOfBadValues) {
    const BadValueCase cases[] = {
        {"title\nabc\n", false, "project file line 2: a number was expected (x), found \"abc\""},
        {"title\n\n\n2.5\n", true,
         "project file line 4: a whole number was expected (x), found \"2.5\""},
        {"title\n12abc\n", false,
         "project file line 2: a number was expected (x), found \"12abc\""},
        {"title\nnan\n", false, "project file line 2: a number was expected (x), found \"nan\""},
        {"title\n1e39\n", false, "project file line 2: a number was expected (x), found \"1e39\""},
        {"title\n99999999999\n", true,
         "project file line 2: a whole number was expected (x), found \"99999999999\""},
        {"title\n", false, "project file line 2: the file ends early, a number was expected (x)"},
        {"title\n\n\n", true,
         "project file line 2: the file ends early, a whole number was expected (x)"},
    };
    for (const auto& c : cases) {
        FreeReader reader(c.text);
        reader.readText(72, "the title line");
        reader.startRead();
        try {
            if (c.integer) {
                reader.integer("x");
            } else {
                reader.real("x");
            }
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.text;
        }
    }
}

TEST(FreeReader, EmptyFileHasNoTitle) {
    FreeReader reader("");
    // With no first line there is no title to read, so readText itself throws.
    EXPECT_THROW(reader.readText(72, "the title line"), InputError);
}

TEST(FreeReader, RejectsTheValueReadLast) {
    FreeReader reader("title\n\n 35 \n");
    reader.readText(72, "the title line");
    reader.startRead();
    EXPECT_EQ(reader.integer("number of layers"), 35);
    try {
        // rejectLast throws for the last value taken, giving that value's line and its text
        // without the blanks.
        reader.rejectLast("the number of layers must be 1 to 29");
        FAIL();
    } catch (const InputError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_STREQ(error.what(),
                     "project file line 3: the number of layers must be 1 to 29, found \"35\"");
    }
}

} // namespace
} // namespace veska
