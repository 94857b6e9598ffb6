// Export and plot read a project as the run reads it: the project file
// rewritten read by read as the library takes it, then read by the
// program's reader.
#include "cli_process_test.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project/word_reader.h"
#include "project_fixture_test.h"
#include "results/library_reading.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using namespace project_fixture;
using veska::cli::projectAsTheLibraryReadsIt;

// What the program writes of `text` read by its own reader, or read after
// the rewriting; "(failed)" when the reading fails.
QByteArray savedAfterReading(const QByteArray& text, bool asTheLibraryReadsIt) {
    // Each call builds its own tables and data, so the two readings of one text share nothing.
    veska::tables::TableRegistry registry;
    veska::tables::ProgramTables tables(registry);
    TProgramData data(tables);
    tables.D().SetMaxRows(29);
    QByteArray read = text;
    // Only in the library's reading is the text first rewritten; the reason for a refusal is not
    // kept, only "(failed)".
    if (asTheLibraryReadsIt) {
        std::string failure;
        const auto rewritten = projectAsTheLibraryReadsIt(text.toStdString(), failure);
        if (!rewritten)
            return "(failed)";
        read = QByteArray::fromStdString(*rewritten);
    }
    veska::project::TWordReader reader = veska::project::TWordReader::FromBytes(read);
    // A true result is a failed reading.
    if (veska::project::readProjectFile(data, reader, true))
        return "(failed)";
    // Both ways end in the text the program writes, so differences in spelling of the input do not
    // count, only the values read.
    return veska::project::projectFileText(data);
}

// Every project the program reads, of every soil type, is read alike: the
// rewriting keeps each value as written.
TEST(LibraryReading, ProjectsOfTheProgramAreReadAsTheProgramReadsThem) {
    // The file held in memory, then every .vkd of the examples and the two fuzz folders; a folder
    // that is missing adds nothing.
    std::vector<std::pair<QString, QByteArray>> projects{{"every soil type", everySoilTypeFile}};
    for (const char* folder : {"/examples", "/fuzz/corpus", "/fuzz/regressions"}) {
        const QDir dir(QStringLiteral(VESKA_SOURCE_DIR) + QLatin1String(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.vkd")}))
            projects.emplace_back(name, readBytes(dir.filePath(name)));
    }
    int compared = 0;
    for (const auto& [name, text] : projects) {
        const QByteArray program = savedAfterReading(text, false);
        // The program's refused projects are left out; the rewriting's own refusals are tested
        // with the cases of the next test.
        if (program == "(failed)")
            continue; // a project the program refuses; see below
        EXPECT_EQ(savedAfterReading(text, true), program) << name.toStdString();
        ++compared;
    }
    // At least nine projects must have been compared, so a run that finds few or no files does not
    // pass.
    EXPECT_GE(compared, 9);
}

// The library's free format: commas, null values, repeat counts, a slash,
// values over several lines or beyond what a read takes, exponents with D,
// and reals where the program keeps whole numbers.
TEST(LibraryReading, EachReadBecomesOneLineOfTheValuesItTakes) {
    const std::string header = "Title, with a comma\n1\n2 1 1 1 1 2\n3 4 0 0 5 3 3600000\n";
    const std::string clay = "2 18\n0 118 0.0 1500 8 0 0 0.45 0.4\n0 120 0.0 2000 10 0 0 0.45 "
                             "0.4\n0.55 0.5\n";
    // Each read becomes one line with single blanks and no trailing blank, as in the first case,
    // whose blank before the newline is dropped.
    const std::string rewritten = header + "1 12 40 2.5 3\n" + clay;
    const struct {
        const char* change;
        std::string text;
        std::string expected;
    } cases[] = {
        {"as the program writes it", header + "1 12 40 2.5 3 \n" + clay, rewritten},
        {"commas, tabs and blanks", header + "1,12,\t40 , 2.5,3\n" + clay, rewritten},
        {"a read over three lines", header + "1\n12 40\n2.5 3\n" + clay, rewritten},
        {"surplus values ignored", header + "1 12 40 2.5 3 7 7,8\n" + clay, rewritten},
        {"repeat counts",
         header + "1 12 40 2.5 3\n2 18\n0 118 0.0 1500 8 2*0 0.45 0.4\n" +
             "0 120 0.0 2000 10 0 0 0.45 0.4\n2*0.5\n",
         header + "1 12 40 2.5 3\n" + "2 18\n0 118 0.0 1500 8 0 0 0.45 0.4\n" +
             "0 120 0.0 2000 10 0 0 0.45 0.4\n0.5 0.5\n"},
        {"null values and a slash; the factors of the bottom row keep the top row's",
         header + "1 12 40 2.5 3\n2 18\n0 118 ,, 1500 8 0 0 0.45 0.4\n" +
             "0 120 0.0 2000 10 0 0 /\n0.55 0.5\n",
         header + "1 12 40 2.5 3\n2 18\n0 118 0 1500 8 0 0 0.45 0.4\n" +
             "0 120 0.0 2000 10 0 0 0.45 0.4\n0.55 0.5\n"},
        {"exponents the program does not write",
         "T\n1\n2 1 1 1 1 2\n3 4 0 0 5 3 3.6D6\n1 12 40 2.5 3.0+0\n" + clay,
         "T\n1\n2 1 1 1 1 2\n3 4 0 0 5 3 3600000\n1 12 40 2.5 3\n" + clay},
        {"reals for whole numbers, cut as the library cuts them",
         header + "1 12 40 2.5 3\n2.7 18\n0 118 0.0 1500 0.0001 0 0 0.45 0.4\n" +
             "0 120 0.0 2000 10.9 0 0 0.45 0.4\n0.55 0.5\n",
         header + "1 12 40 2.5 3\n2 18\n0 118 0.0 1500 0 0 0 0.45 0.4\n" +
             "0 120 0.0 2000 10 0 0 0.45 0.4\n0.55 0.5\n"},
    };
    // Each case is rewritten alone and must come out as its expected text, character for
    // character.
    for (const auto& c : cases) {
        std::string failure;
        const auto text = projectAsTheLibraryReadsIt(c.text, failure);
        ASSERT_TRUE(text) << c.change << ": " << failure;
        EXPECT_EQ(*text, c.expected) << c.change;
    }

    // Each refusal names the line of the input where the reading stopped, and no text comes back.
    const struct {
        std::string text;
        const char* failure;
    } refused[] = {
        {header + "1 x 40 2.5 3\n" + clay, "line 5: a number was expected, found \"x\""},
        {header + "1 12 40 2.5 3\n10 18\n", "line 6: the soil type must be 1 to 9, found \"10\""},
        {header + "30 12 40 2.5 3\n", "line 5: the number of layers must be 1 to 29, found 30"},
        {header + "1 12 40 2.5 3\n2 18\n0 118 0.0 1500 8 0 0 0.45 0.4\n",
         "line 8: the file ends early, a number was expected"},
    };
    for (const auto& c : refused) {
        std::string failure;
        EXPECT_FALSE(projectAsTheLibraryReadsIt(c.text, failure));
        EXPECT_EQ(failure, c.failure);
    }
}

#ifdef VESKA_CLI

// Export and plot take every project the run takes, and their status is the
// run's; their messages hold no control characters.
TEST(LibraryReading, ExportAndPlotTakeTheProjectsTheRunTakes) {
    QTemporaryDir dir;
    // One example project is changed by one edit at a time; the run, export and plot each read it.
    const QByteArray example = readBytes(QStringLiteral(VESKA_SOURCE_DIR) +
                                         QStringLiteral("/examples/clay_over_sand_en.vkd"));
    const struct {
        const char* change;
        const char* from;
        const char* to;
    } changes[] = {
        {"a blow count written 0.0001", "0.0 120 34 0.0 25 0", "0.0 120 34 0.0 0.0001 0"},
        {"a layer row split differently", "0 118 0.0 1500 8 0 0 0.45 0.4 \n",
         "0 118 0.0\n1500 8 0 0 0.45 0.4 \n"},
        {"a soil type written 2.0", "\n2 30 \n", "\n2.0 30 \n"},
        {"a coefficient choice written 2.0", "\n2 \n0 0 \n", "\n2.0 \n0 0 \n"},
        {"values separated by commas", "3 4 0 0 5 3 3600000 \n", "3,4,0,0,5,3,3600000\n"},
        {"a modulus written 3.6D6", "3600000", "3.6D6"},
    };
    for (const auto& c : changes) {
        QByteArray text = example;
        // The text to replace must be in the example, or the replacement would change nothing and
        // the case would test the unchanged file.
        ASSERT_TRUE(text.contains(c.from)) << c.change;
        text.replace(c.from, c.to);
        writeBytes(dir.filePath(QStringLiteral("p.vkd")), text);
        const auto run =
            veska::test::runVeska({QStringLiteral("run"), QStringLiteral("p.vkd")}, dir.path());
        // The run must take the changed file first, so the export and plot are held to the run's
        // verdict.
        ASSERT_EQ(run.exitCode, 0) << c.change;
        // The run's .vko file is removed before export and plot read the project.
        QFile::remove(dir.filePath(QStringLiteral("p.vko")));
        const auto exported = veska::test::runVeska(
            {QStringLiteral("export"), QStringLiteral("p.vkd"), QStringLiteral("--json")},
            dir.path());
        EXPECT_EQ(exported.exitCode, 0) << c.change << ": " << exported.err.toStdString();
        // The title comes through the changed reading unchanged, as the first line of the example
        // holds it.
        EXPECT_EQ(
            QJsonDocument::fromJson(exported.out).object()[QLatin1String("title")].toString(),
            QLatin1String("Clay over dense sand - bridge pier shaft, designated length 40 ft"))
            << c.change;
        // One graph that needs results and one that does not.
        for (const char* graph : {"total", "elevation"}) {
            const auto plotted = veska::test::runVeska(
                {QStringLiteral("plot"), QStringLiteral("p.vkd"), QStringLiteral("--graph"),
                 QLatin1String(graph), QStringLiteral("--out"), QStringLiteral("p.png")},
                dir.path());
            EXPECT_EQ(plotted.exitCode, 0)
                << c.change << ", " << graph << ": " << plotted.err.toStdString();
        }
    }

    // A project of the older layout is read as the program reads it; its
    // reader's message comes on one line, and a file's name shows its
    // control characters as escapes.
    writeBytes(dir.filePath(QStringLiteral("old.vkd")), "Old\n1 \n2 1 1 1 \n3 x 0 0 0 0 1 \n");
    const auto old = veska::test::runVeska({QStringLiteral("plot"), QStringLiteral("old.vkd"),
                                            QStringLiteral("--graph"), QStringLiteral("elevation"),
                                            QStringLiteral("--out"), QStringLiteral("old.png")},
                                           dir.path());
    EXPECT_EQ(old.exitCode, 3);
    EXPECT_TRUE(old.err.endsWith("\" could not be read: Error on Line 4 Item 2: A floating point "
                                 "number was expected but not found.\n"))
        << old.err.toStdString();
    // A file name with a carriage return in it, which does not exist in the folder.
    const auto absent = veska::test::runVeska(
        {QStringLiteral("export"), QStringLiteral("a\rb.vkd"), QStringLiteral("--csv")},
        dir.path());
    EXPECT_EQ(absent.exitCode, 3);
    // The carriage return is shown as the two characters backslash and r, after the folder's path.
    EXPECT_TRUE(absent.err.contains("/a\\rb.vkd\"")) << absent.err.toStdString();
    // Each byte of both messages is a newline or at least 0x20; bytes of UTF-8 characters pass
    // too, being read unsigned.
    for (const auto* run : {&old, &absent})
        for (const char c : run->err)
            EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20)
                << run->err.toStdString();
}

#endif

} // namespace
