// Reading, preparation and echo of the input held against the rules of the
// project file, including what a list-directed read makes of unusual but
// valid spellings.
#include "analysis_input.h"
#include "free_reader.h"
#include "input_error.h"
#include "input_project_texts.h"
#include "input_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace veska {
namespace {

// Reads `count` reals from the line after the title, each starting from
// `preset`; a null value shows as the preset.
std::vector<float> readReals(const std::string& lines, std::size_t count, float preset = -7.0f) {
    FreeReader reader("title\n" + lines);
    reader.readText(72, "the title line");
    reader.startRead();
    std::vector<float> values(count, preset);
    for (float& value : values) {
        reader.read(value, "x");
    }
    return values;
}

struct SpellingCase {
    const char* line;
    std::vector<float> values;
};

TEST(ListDirectedRead, NumberSpellings) {
    const SpellingCase cases[] = {
        {"1. .5 1e3 1D3 +2", {1.0f, 0.5f, 1000.0f, 1000.0f, 2.0f}},
        {"-.5 1.5+3 2.5-1 1q2 -3E-2", {-0.5f, 1500.0f, 0.25f, 100.0f, -0.03f}},
        // Too small for a float: read as 0.
        {"1e-50", {0.0f}},
        // Tabs and a comma with blanks around it are single separators.
        {"1\t2 , 3", {1.0f, 2.0f, 3.0f}},
    };
    for (const SpellingCase& c : cases) {
        const std::vector<float> read = readReals(c.line, c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_FLOAT_EQ(read[i], c.values[i]) << c.line << " value " << i + 1;
        }
    }
}

TEST(ListDirectedRead, NullValuesRepeatsAndSlashLeaveValuesAsTheyWere) {
    const float keep = -7.0f;
    const SpellingCase cases[] = {
        {"1,,3", {1.0f, keep, 3.0f}},
        {",2,3", {keep, 2.0f, 3.0f}},
        {"1,2,,", {1.0f, 2.0f, keep}},
        {"3*2.5", {2.5f, 2.5f, 2.5f}},
        {"2* 6", {keep, keep, 6.0f}},
        {"1 2*4", {1.0f, 4.0f, 4.0f}},
        {"1 / 5", {1.0f, keep, keep}},
        {"1,/", {1.0f, keep, keep}},
        // A read continues over lines; the end of a line is no null value.
        {"1,\n2\n3", {1.0f, 2.0f, 3.0f}},
    };
    for (const SpellingCase& c : cases) {
        const std::vector<float> read = readReals(c.line, c.values.size(), keep);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_FLOAT_EQ(read[i], c.values[i]) << c.line << " value " << i + 1;
        }
    }
}

TEST(ListDirectedRead, NextReadStartsAfterTheLineOfTheSlashOrRepeat) {
    FreeReader reader("title\n1 / 2\n3*4 5\n6\n");
    reader.readText(72, "the title line");
    reader.startRead();
    EXPECT_FLOAT_EQ(reader.real("a"), 1.0f);
    EXPECT_FLOAT_EQ(reader.real("b"), 0.0f); // after the slash
    reader.startRead();
    EXPECT_FLOAT_EQ(reader.real("c"), 4.0f);
    reader.startRead();
    // The copies left over and the 5 are surplus of the read before.
    EXPECT_FLOAT_EQ(reader.real("d"), 6.0f);
}

TEST(ListDirectedRead, MalformedValuesAreInputErrors) {
    struct Case {
        const char* line;
        bool integer;
    };
    const Case cases[] = {
        {"2.", true},     {"1e3", true},  {"+-1", true},   {"*3", false},
        {"0*3", false},   {"x*3", false}, {"inf", false},  {"nan", false},
        {"1e", false},    {"--1", false}, {"+-1", false},  {"0x10", false},
        {"1.5e+", false}, {"1+", false},  {"1e99", false}, {"'1'", false},
    };
    for (const Case& c : cases) {
        FreeReader reader(std::string("title\n") + c.line + "\n");
        reader.readText(72, "the title line");
        reader.startRead();
        if (c.integer) {
            EXPECT_THROW(reader.integer("x"), InputError) << c.line;
        } else {
            EXPECT_THROW(reader.real("x"), InputError) << c.line;
        }
    }
}

TEST(ListDirectedRead, NullLayerCountIsRejectedWithoutCrash) {
    AnalysisInput in;
    try {
        readProjectInput("t\n1\n2 1 1 1 1 2\n2 2 0 0 0 0 3600000\n, 10 40 2.5 3\n", in);
        FAIL() << "no error";
    } catch (const InputError& error) {
        EXPECT_EQ(error.line(), 5);
        EXPECT_NE(std::string(error.what()).find("found no value"), std::string::npos)
            << error.what();
    }
}

TEST(ListDirectedRead, NullValuesInAProjectKeepTheValuesReadBefore) {
    // The bottom row gives its resistance factors as nulls: the top row's
    // pair stays. A null maximum side friction stays 0, which means no limit.
    const std::string project = testing::englishProject(
        1, "40", "2 30\n0 120 0 1500 10,,4000 0.45 0.4\n0 120 0 1500 10 0 0 2*\n0.5 0.5\n");
    AnalysisInput in;
    readProjectInput(project, in);
    EXPECT_FLOAT_EQ(in.LRFDS[2], 0.45f);
    EXPECT_FLOAT_EQ(in.LRFDB[2], 0.4f);
    EXPECT_FLOAT_EQ(in.TRANLM[2].top, 1.0E10f);
    EXPECT_FLOAT_EQ(in.ENDLM[2].top, 4000.0f);
}

} // namespace
} // namespace veska
