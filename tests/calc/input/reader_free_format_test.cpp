#include "input/free_reader.h"
#include "input/input_error.h"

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
    EXPECT_FLOAT_EQ(reader.real("c"), 4.0f);
    EXPECT_FLOAT_EQ(reader.real("d"), 5.0f);
    EXPECT_FLOAT_EQ(reader.real("e"), 6.0f);
    // A read with too few values continues over empty lines onto the next.
    EXPECT_FLOAT_EQ(reader.real("f"), 7.0f);
    EXPECT_FLOAT_EQ(reader.real("g"), 8.0f);
    reader.startRead();
    EXPECT_EQ(reader.integer("h"), 9);
    EXPECT_FLOAT_EQ(reader.real("i"), -150.0f);
    EXPECT_FLOAT_EQ(reader.real("j"), 0.5f);
    EXPECT_FLOAT_EQ(reader.real("k"), 5.0f);
    EXPECT_FLOAT_EQ(reader.real("l"), 1000.0f);
}

TEST(FreeReader, ShortTitleIsPaddedWithBlanks) {
    FreeReader reader("Pier 3\n");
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
    EXPECT_THROW(reader.readText(72, "the title line"), InputError);
}

TEST(FreeReader, RejectsTheValueReadLast) {
    FreeReader reader("title\n\n 35 \n");
    reader.readText(72, "the title line");
    reader.startRead();
    EXPECT_EQ(reader.integer("number of layers"), 35);
    try {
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
