/*
 * Tests reportSections, which finds the input part of a report and each diameter block with its
 * subsections, giving their line indexes and levels. It also tests readTextLines, which reads a
 * report file into lines and detects the file's encoding.
 */
#include "results/report_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The report's sections the viewer lists, and the reading of its lines.
namespace {

using veska::results::readTextLines;
using veska::results::ReportSection;
using veska::results::reportSections;

// The lines of a report around the block of one diameter.
QStringList diameterBlock(const char* stem, const char* base, const char* settlement) {
    // The stem and base go into the diameter lines, and settlement chooses the load-settlement
    // heading the block ends with.
    return {
        QStringLiteral("     DRILLED SHAFT INFORMATION"),
        QStringLiteral("     -------------------------"),
        QString(),
        QStringLiteral("      DIAMETER OF STEM          =    %1  FT.").arg(QLatin1String(stem)),
        QStringLiteral("      DIAMETER OF BASE          =    %1  FT.").arg(QLatin1String(base)),
        QStringLiteral("     PREDICTED RESULTS"),
        QStringLiteral("     48.0    12.57   289.33    95.26   384.59   321.08   147.48     30.60"),
        QString::fromLatin1(settlement),
        QStringLiteral("        RESULT FROM UPPER-BOUND LINE")};
}

TEST(ReportText, TheSectionsAreTheInputAndEachDiametersBlock) {
    QStringList lines{QStringLiteral("     SOIL INFORMATION"), QStringLiteral("     LAYER NO 1")};
    // Worked: the two input lines come first, so the first block starts at index 2, its PREDICTED
    // RESULTS line is at 7 and its settlement heading at 9; the second block starts at 11.
    lines += diameterBlock("3.000", "3.000", "        RESULT FROM TREND (AVERAGED) LINE");
    lines += diameterBlock("3.500", "7.500", "                      LOAD SETTLEMENT RELATIONSHIP");
    // The first block, with equal stem and base, is titled by the stem alone, while the second
    // names both. Diameters are level 0, and their capacity and load-settlement parts are level 1.
    const QList<ReportSection> sections = reportSections(lines);
    const struct {
        const char* title;
        int line;
        int level;
    } expected[] = {{"Input as read", 0, 0},
                    {"Diameter 3.000 ft", 2, 0},
                    {"Capacity table", 7, 1},
                    {"Load-settlement", 9, 1},
                    {"Diameter 3.500 ft, base 7.500 ft", 11, 0},
                    {"Capacity table", 16, 1},
                    {"Load-settlement", 18, 1}};
    ASSERT_EQ(sections.size(), int(std::size(expected)));
    for (int k = 0; k < sections.size(); ++k) {
        EXPECT_EQ(sections[k].title, QLatin1String(expected[k].title)) << k;
        EXPECT_EQ(sections[k].line, expected[k].line) << k;
        EXPECT_EQ(sections[k].level, expected[k].level) << k;
    }
    // The run notes and the project file have no sections.
    EXPECT_TRUE(reportSections({QStringLiteral("ERROR: project file line 4: ...")}).isEmpty());
}

TEST(ReportText, LinesAreReadWithoutLineEndsInTheirEncoding) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.vko"));
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The CR LF is stripped and the UTF-8 bytes are decoded.
    write("Pier \xc3\xa9\r\nsecond\n");
    EXPECT_EQ(readTextLines(path), (QStringList{QStringLiteral("Pier \u00e9"), "second"}));
    write("Pier \xe9\n"); // not UTF-8: Latin-1
    EXPECT_EQ(readTextLines(path), QStringList{QStringLiteral("Pier \u00e9")});
    // A file that does not exist gives an empty list, not an error.
    EXPECT_TRUE(readTextLines(dir.filePath(QStringLiteral("none.vko"))).isEmpty());
}

} // namespace
