// Reading, preparation and echo of the input held against the rules of the
// project file, including what a list-directed read makes of unusual but
// valid spellings.
#include "entry/run_state.h"
#include "input/analysis_input.h"
#include "input/free_reader.h"
#include "input/input_error.h"
#include "input/input_reader.h"
#include "input/input_stage.h"
#include "input_project_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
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

TEST(ListDirectedRead, InterfaceConditionIsAWholeNumber) {
    // The soil type and blow count are read as reals; the interface condition
    // of weak rock is not, so a decimal point there breaks the layout.
    const std::string weak =
        "6.0 30\n50000 2 7 30 4 0 1E5 50 0 1 1\n50000 %s 7 30 4 0 1E5 50 0 1 1\n";
    auto project = [&](const char* condition) {
        std::string layer = weak;
        layer.replace(layer.find("%s"), 2, condition);
        return testing::englishProject(1, "10", layer);
    };
    AnalysisInput in;
    readProjectInput(project("3"), in);
    EXPECT_EQ(in.ICOND[2].top, 2.0f);
    EXPECT_EQ(in.ICOND[2].bottom, 3.0f);
    AnalysisInput rejected;
    try {
        readProjectInput(project("3.5"), rejected);
        FAIL() << "no error";
    } catch (const InputError& error) {
        EXPECT_EQ(error.line(), 8);
        EXPECT_NE(
            std::string(error.what()).find("a whole number was expected (interface condition"),
            std::string::npos)
            << error.what();
    }
}

TEST(InputPreparation, FractionalSoilTypesFollowTheRealValuedRules) {
    // Types are read as reals: 1.5 reads a sand layout but falls in 1 < SOIL < 4
    // and so gets alpha (0.55 for no cohesion) and no Nc; 4.5 is no rock-like
    // layer; 8.5 reads a gravel layout but gets only the 0.25 limit of
    // the other types (gravelly sand would get 2 - 0.15 (0.3048 z)^0.75 > 1).
    const std::string layout11 = "1 1 1 1 1 0 1 1 0 1 1\n";
    const std::string project = testing::englishProject(
        5, "10",
        "1.5 10\n0 120 30 0 30 0 0 1 1\n0 120 30 0 30 0 5000 1 1\n2\n0 0\n"
        "4.5 20\n" +
            layout11 + layout11 + "6.5 30\n" + layout11 + layout11 + "7 40\n" + layout11 +
            layout11 + "8.5 50\n120 30 0 0 0 1 1\n120 30 0 0 0 1 1\n");
    std::ostringstream console;
    veska::Run run(console);
    readPrepareAndEchoInput(run.in, run.streams, project);
    const AnalysisInput& in = run.in;
    EXPECT_EQ(
        (std::vector<Material>{in.ISOIL[2], in.ISOIL[3], in.ISOIL[4], in.ISOIL[5], in.ISOIL[6]}),
        (std::vector<Material>{Material::Sand, Material::StrongRockSideOrBase, Material::WeakRock,
                               Material::StrongRockSideAndBase, Material::GravellySand}));
    EXPECT_EQ(in.NROCKLIKE, 3); // 6.5, 7 and 8.5: 6 or more counts
    EXPECT_FLOAT_EQ(in.COEF[2].top, 0.55f);
    EXPECT_FLOAT_EQ(in.COEF[2].bottom, 0.55f);
    EXPECT_EQ(in.NC[2].top, 0.0f);
    EXPECT_FLOAT_EQ(in.COEF[6].top, 0.25f);
    EXPECT_FLOAT_EQ(in.COEF[6].bottom, 0.25f);
    // The no-limit marker replaces each zero on its own.
    EXPECT_EQ(in.ENDLM[2].top, 1.0E10f);
    EXPECT_EQ(in.ENDLM[2].bottom, 5000.0f);
    EXPECT_EQ(in.TRANLM[2].bottom, 1.0E10f);
}

} // namespace
} // namespace veska
