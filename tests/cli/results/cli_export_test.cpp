// `veska export`: the result rows as the report prints them and the
// load-settlement curves of the plot data, as CSV and as JSON.
#include "cli_process_test.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#ifdef VESKA_CLI

namespace {

using veska::test::copyExample;
using veska::test::fileBytes;
using veska::test::runVeska;

// The result rows of a report, read apart from the program: per diameter
// the lines of eight numbers that follow its shaft information.
struct ReportTable {
    // The diameter as the report prints it, compared as text with the CSV's diameter cell.
    QString diameter;
    // The eight words of each result line, in order.
    QList<QStringList> rows;
};

// Reads the report independently of the program, so the export is checked against what the report
// actually prints.
QList<ReportTable> reportTables(const QString& report) {
    QList<ReportTable> tables;
    const QStringList lines = QString::fromLatin1(fileBytes(report)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // simplified() collapses runs of spaces, so the columns split into single words.
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A 'DIAMETER OF STEM' line starts a new table; its diameter is the word after '='.
        if (line.contains(QLatin1String("DIAMETER OF STEM"))) {
            tables.append({words.value(words.indexOf(QStringLiteral("=")) + 1), {}});
            continue;
        }
        // A result line has exactly eight words and must come after some diameter header.
        bool numbers = words.size() == 8 && !tables.isEmpty();
        for (const QString& word : words) {
            bool number = false;
            word.toDouble(&number);
            // Every word must parse as a number, contain a decimal point and have no 'E'; plain
            // integers and exponent forms are rejected, for example '40.00' passes while '3'
            // fails.
            numbers = numbers && number && word.contains(QLatin1Char('.')) &&
                      !word.contains(QLatin1Char('E'));
        }
        if (numbers)
            tables.last().rows.append(words);
    }
    return tables;
}

// Each test gets a fresh temporary folder; path() resolves a name inside it.
class ExportCommandTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

// The CSV of an ASD example in English units and of an LRFD example in SI
// units: one header row whose names carry the units, then every result row
// of the report with its numbers as printed, then the curves' points.
TEST_F(ExportCommandTest, CsvHasOneHeaderRowAndTheReportsNumbers) {
    // curveSets is the number of load-settlement curves per diameter, each expected to have 16
    // points.
    const struct {
        const char* example;
        const char* header;
        int curveSets;
    } cases[] = {
        {"clay_over_sand_en.vkd",
         "Run status,Run status meaning,Diameter (ft),Data,Length (ft),Volume (cu yd),QS (tons),QB "
         "(tons),QU (tons),QBD "
         "(tons),QDN (tons),QU/Volume (tons/cu yd),Axial load (tons),Settlement (in)",
         3},
        {"si_design_load.vkd",
         "Run status,Run status meaning,Diameter (m),Data,Length (m),Volume (cu m),QS (kN),QB "
         "(kN),QU (kN),LRFD QS (kN),LRFD "
         "QB (kN),LRFD QU (kN),Axial load (kN),Settlement (m)",
         3},
        {"rock_socket_en.vkd",
         "Run status,Run status meaning,Diameter (ft),Data,Length (ft),Volume (cu yd),QS (tons),QB "
         "(tons),QU (tons),QBD "
         "(tons),QDN (tons),QU/Volume (tons/cu yd),Axial load (tons),Settlement (in)",
         1},
    };
    for (const auto& c : cases) {
        // Every example is copied to the same name, so its results are pier.vko, pier.vkp and so
        // on.
        const QString project = copyExample(c.example, dir.path(), QStringLiteral("pier.vkd"));
        const auto run = runVeska({QStringLiteral("export"), project, QStringLiteral("--csv"),
                                   QStringLiteral("-o"), path("pier.csv")},
                                  dir.path());
        ASSERT_EQ(run.exitCode, 0) << c.example << run.err.toStdString();
        const QStringList lines =
            QString::fromUtf8(fileBytes(path("pier.csv"))).split(QLatin1Char('\n'));
        // At least the header, one row, and the empty string after the final newline.
        ASSERT_GT(lines.size(), 2);
        EXPECT_EQ(lines.front(), QLatin1String(c.header));
        EXPECT_EQ(lines.back(), QString()); // the last row ends its line

        QList<ReportTable> exported;
        QMap<QString, int> curvePoints;
        // k starts after the header and stops before the trailing empty string.
        for (qsizetype k = 1; k + 1 < lines.size(); ++k) {
            QStringList cells = lines[k].split(QLatin1Char(','));
            // Fourteen cells, one per header name.
            ASSERT_EQ(cells.size(), 14) << lines[k].toStdString();
            // Every row opens with the run's status and its meaning.
            EXPECT_EQ(cells.takeFirst(), QLatin1String("0"));
            EXPECT_EQ(cells.takeFirst(), QLatin1String("ok"));
            // With the two status cells removed, cells[0] is the diameter and cells[1] the Data
            // kind.
            bool diameter = false;
            cells[0].toDouble(&diameter);
            EXPECT_TRUE(diameter) << lines[k].toStdString();
            // Capacity rows carry the eight report numbers in cells 2 to 9 and leave the axial
            // load and settlement cells empty. A new table starts whenever the diameter text
            // changes, the same way reportTables starts one at each header.
            if (cells[1] == QLatin1String("capacity")) {
                if (exported.isEmpty() || exported.last().diameter != cells[0])
                    exported.append({cells[0], {}});
                exported.last().rows.append(cells.mid(2, 8));
                EXPECT_EQ(cells[10] + cells[11], QString());
            } else {
                EXPECT_TRUE(cells[1].startsWith(QLatin1String("settlement")));
                ++curvePoints[cells[0]];
            }
        }
        const QList<ReportTable> report = reportTables(path("pier.vko"));
        // The export has one table per diameter in the report, with the numbers compared as text,
        // exactly as printed.
        ASSERT_EQ(exported.size(), report.size()) << c.example;
        for (qsizetype d = 0; d < report.size(); ++d) {
            EXPECT_EQ(exported[d].diameter, report[d].diameter);
            EXPECT_EQ(exported[d].rows, report[d].rows) << c.example << " diameter " << d;
            // Sixteen points a curve: the origin and the fifteen steps.
            EXPECT_EQ(curvePoints.value(report[d].diameter), 16 * c.curveSets);
        }
        // The results and the CSV are removed so the next example, copied to the same pier.vkd, is
        // run rather than finding these files.
        for (const char* result : {"pier.vko", "pier.vkp", "pier.vkr", "pier.csv"})
            QFile::remove(path(result));
        QFile::remove(project);
    }
}

TEST_F(ExportCommandTest, JsonCarriesTheProjectUnitsRowsAndCurves) {
    // The SI LRFD example; its design load of 1500 is what the JSON must report.
    const QString project = copyExample("si_design_load.vkd", dir.path(), QStringLiteral("a.vkd"));
    // The project is given by a relative name, and '-o -' sends the JSON to standard output.
    const auto run = runVeska({QStringLiteral("export"), QStringLiteral("a.vkd"),
                               QStringLiteral("--json"), QStringLiteral("-o"), QStringLiteral("-")},
                              dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // The project is reported by its absolute path.
    EXPECT_EQ(json[QLatin1String("project")].toString(), QFileInfo(project).absoluteFilePath());
    EXPECT_EQ(json[QLatin1String("unitSystem")].toString(), QLatin1String("SI"));
    EXPECT_EQ(json[QLatin1String("designMethod")].toString(), QLatin1String("LRFD"));
    EXPECT_EQ(json[QLatin1String("designLoad")].toDouble(), 1500.0);
    EXPECT_EQ(json[QLatin1String("units")].toObject()[QLatin1String("force")].toString(),
              QLatin1String("kN"));
    // The eighth result column, index 7, is the LRFD total capacity.
    EXPECT_EQ(json[QLatin1String("resultColumns")].toArray()[7].toObject()[QLatin1String("key")],
              QLatin1String("lrfdQu"));
    const QJsonArray diameters = json[QLatin1String("diameters")].toArray();
    const QList<ReportTable> report = reportTables(path("a.vko"));
    ASSERT_EQ(diameters.size(), report.size());
    for (qsizetype d = 0; d < report.size(); ++d) {
        const QJsonObject diameter = diameters[d].toObject();
        // The diameter is compared as a number, because JSON carries no printed form.
        EXPECT_EQ(diameter[QLatin1String("stemDiameter")].toDouble(),
                  report[d].diameter.toDouble());
        EXPECT_TRUE(diameter[QLatin1String("designLoadReached")].toBool());
        const QJsonArray rows = diameter[QLatin1String("rows")].toArray();
        ASSERT_EQ(rows.size(), report[d].rows.size());
        // Each row's eight values must match the report's eight words numerically.
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype k = 0; k < 8; ++k)
                EXPECT_EQ(rows[r].toArray()[k].toDouble(), report[d].rows[r][k].toDouble());
        const QJsonObject settlement = diameter[QLatin1String("settlement")].toObject();
        // QJsonObject keeps its keys sorted, so this requires exactly these three keys.
        EXPECT_EQ(settlement.keys(),
                  (QStringList{QStringLiteral("curve"), QStringLiteral("lowerBound"),
                               QStringLiteral("upperBound")}));
        const QJsonArray curve = settlement[QLatin1String("curve")].toArray();
        // 16 points: the origin first, and a last point with a positive load.
        ASSERT_EQ(curve.size(), 16);
        EXPECT_EQ(curve[0].toArray(), (QJsonArray{0, 0}));
        EXPECT_GT(curve[15].toArray()[0].toDouble(), 0);
    }
}

// The project runs first when its results are missing or older than it,
// and only then.
TEST_F(ExportCommandTest, ResultsAreMadeAgainOnlyWhenOlderThanTheProject) {
    const QString project =
        copyExample("clay_over_sand_en.vkd", dir.path(), QStringLiteral("p.vkd"));
    // No -o is given, so the check is on the result files beside the project, not on the export
    // output.
    const QStringList exportCsv{QStringLiteral("export"), project, QStringLiteral("--csv")};
    ASSERT_EQ(runVeska(exportCsv, dir.path()).exitCode, 0);
    // The plot data p.vkp marks when the results were last made.
    const QDateTime first = QFileInfo(path("p.vkp")).lastModified();
    ASSERT_TRUE(first.isValid());

    // Left as they are while they are newer than the project.
    QFile plot(path("p.vkp"));
    // QFile::setFileTime works only on an open file, hence the open calls.
    ASSERT_TRUE(plot.open(QIODevice::ReadWrite));
    // Worked times: the project at first-10 s and the plot at first-5 s, so the results are newer
    // and must be left alone.
    const QDateTime earlier = first.addSecs(-10);
    ASSERT_TRUE(plot.setFileTime(earlier.addSecs(5), QFileDevice::FileModificationTime));
    QFile projectFile(project);
    ASSERT_TRUE(projectFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(projectFile.setFileTime(earlier, QFileDevice::FileModificationTime));
    ASSERT_EQ(runVeska(exportCsv, dir.path()).exitCode, 0);
    EXPECT_EQ(QFileInfo(path("p.vkp")).lastModified(), earlier.addSecs(5));

    // A project changed since is run again.
    ASSERT_TRUE(projectFile.setFileTime(earlier.addSecs(8), QFileDevice::FileModificationTime));
    ASSERT_EQ(runVeska(exportCsv, dir.path()).exitCode, 0);
    EXPECT_GT(QFileInfo(path("p.vkp")).lastModified(), earlier.addSecs(8));

    // Results whose status is not recorded (the windowed program made them,
    // or they were changed since) are left as they are, in a folder that may
    // be read-only: a copy of the project run elsewhere tells their status.
    for (const bool changed : {false, true}) {
        // The run above replaced the file: the one at the name is set.
        QFile newPlot(path("p.vkp"));
        // The plot is set 1 s newer than the project, so the timestamps alone call for reuse.
        ASSERT_TRUE(newPlot.open(QIODevice::ReadWrite));
        ASSERT_TRUE(newPlot.setFileTime(earlier.addSecs(9), QFileDevice::FileModificationTime));
        // One pass appends to the report, and the other removes the status record p.vks.
        if (changed) {
            QFile report(path("p.vko"));
            ASSERT_TRUE(report.open(QIODevice::Append));
            report.write("\n");
        } else {
            ASSERT_TRUE(QFile::remove(path("p.vks")));
        }
        // The plot keeping its set time shows the results were not made again.
        ASSERT_EQ(runVeska(exportCsv, dir.path()).exitCode, 0);
        EXPECT_EQ(QFileInfo(path("p.vkp")).lastModified(), earlier.addSecs(9)) << changed;
        // No status record is written beside the results in either pass.
        EXPECT_FALSE(QFileInfo::exists(path("p.vks")));
    }
}

// A run that stops without reaching the design load leaves rows but plot
// data the program cannot read: the rows are exported with the run's status
// and its meaning, the curves left out, and the exit status is the run's;
// a second export that reuses the results tells the same.
TEST_F(ExportCommandTest, RowsOfARunThatStoppedAreExportedWithItsStatus) {
    // The design-load line is changed from 1500 to 150000, so the run cannot reach it and stops
    // with status 2.
    QByteArray heavy = fileBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/si_design_load.vkd"));
    heavy.replace("\n3 3 1500 2.5 3", "\n3 3 150000 2.5 3");
    QFile file(path("heavy.vkd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(heavy);
    file.close();
    QDateTime reportTime;
    // The first turn runs the project; the second must reuse the results it left.
    for (const char* turn : {"first", "second"}) {
        const auto run = runVeska(
            {QStringLiteral("export"), QStringLiteral("heavy.vkd"), QStringLiteral("--json")},
            dir.path());
        // The export exits with the run's status, 2, not with 0.
        EXPECT_EQ(run.exitCode, 2) << turn;
        EXPECT_TRUE(run.err.contains("ended with status 2 (design load not reached)")) << turn;
        EXPECT_TRUE(run.err.contains("the load-settlement curves are left out")) << turn;
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        EXPECT_EQ(
            json[QLatin1String("runStatus")].toObject(),
            (QJsonObject{{QStringLiteral("code"), 2},
                         {QStringLiteral("meaning"), QStringLiteral("design load not reached")}}))
            << turn;
        const QJsonArray diameters = json[QLatin1String("diameters")].toArray();
        ASSERT_EQ(diameters.size(), 1);
        EXPECT_FALSE(diameters[0].toObject()[QLatin1String("designLoadReached")].toBool());
        EXPECT_FALSE(diameters[0].toObject()[QLatin1String("rows")].toArray().isEmpty());
        // With unreadable plot data, the curves are left out as an empty object.
        EXPECT_TRUE(diameters[0].toObject()[QLatin1String("settlement")].toObject().isEmpty());
        // The second export reuses the results: the status is the recorded one.
        if (reportTime.isValid()) {
            EXPECT_EQ(QFileInfo(path("heavy.vko")).lastModified(), reportTime);
        }
        reportTime = QFileInfo(path("heavy.vko")).lastModified();
    }
    // Without the record (the windowed program made the results), a copy of
    // the project tells the same status and the results stay.
    ASSERT_TRUE(QFile::remove(path("heavy.vks")));
    // The CSV path must still report the same status without the record.
    const auto csv =
        runVeska({QStringLiteral("export"), QStringLiteral("heavy.vkd"), QStringLiteral("--csv")},
                 dir.path());
    EXPECT_EQ(QFileInfo(path("heavy.vko")).lastModified(), reportTime);
    EXPECT_EQ(csv.exitCode, 2);
    // trimmed() drops the final newline, so rows[0] is the header and each later entry is a data
    // row.
    const QList<QByteArray> rows = csv.out.trimmed().split('\n');
    ASSERT_GT(rows.size(), 1);
    for (qsizetype k = 1; k < rows.size(); ++k)
        EXPECT_TRUE(rows[k].startsWith("2,design load not reached,")) << rows[k].toStdString();
}

// An output is written beside its name and renamed over it, as the run's
// results are: a link planted at the name is replaced, and the file it leads
// to (another file, the report, or nothing at all) is left alone.
TEST_F(ExportCommandTest, OutputsReplaceALinkAtTheirNameInsteadOfWritingThroughIt) {
    copyExample("clay_over_sand_en.vkd", dir.path(), QStringLiteral("p.vkd"));
    // Exports the project as CSV to the given name, relative to the temporary folder.
    const auto exported = [&](const char* output) {
        return runVeska({QStringLiteral("export"), QStringLiteral("p.vkd"), QStringLiteral("--csv"),
                         QStringLiteral("-o"), QLatin1String(output)},
                        dir.path());
    };
    // A plain first export serves as the reference content, and the report bytes are kept to check
    // below that the report is untouched.
    ASSERT_EQ(exported("first.csv").exitCode, 0);
    const QByteArray report = fileBytes(path("p.vko"));
    QFile victim(path("victim.txt"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep me\n");
    victim.close();
    // QFile::link takes the target first and the link name second. These four links point at a
    // regular file, at the report, at a path under a missing folder, and at the regular file again
    // under the name the plot will write.
    ASSERT_TRUE(QFile::link(path("victim.txt"), path("to-victim.csv")));
    ASSERT_TRUE(QFile::link(path("p.vko"), path("to-report.csv")));
    ASSERT_TRUE(QFile::link(path("nowhere/absent.csv"), path("dangling.csv")));
    ASSERT_TRUE(QFile::link(path("victim.txt"), path("picture.png")));

    // Each output must become a regular file holding the same CSV as first.csv.
    for (const char* output : {"to-victim.csv", "to-report.csv", "dangling.csv"}) {
        const auto run = exported(output);
        EXPECT_EQ(run.exitCode, 0) << output << run.err.toStdString();
        const QFileInfo written(path(output));
        EXPECT_FALSE(written.isSymLink()) << output;
        EXPECT_EQ(fileBytes(path(output)), fileBytes(path("first.csv"))) << output;
    }
    // The plot command writes picture.png the same way, replacing the link rather than writing
    // through it.
    const auto plotted =
        runVeska({QStringLiteral("plot"), QStringLiteral("p.vkd"), QStringLiteral("--graph"),
                  QStringLiteral("total"), QStringLiteral("--out"), QStringLiteral("picture.png")},
                 dir.path());
    EXPECT_EQ(plotted.exitCode, 0) << plotted.err.toStdString();
    EXPECT_FALSE(QFileInfo(path("picture.png")).isSymLink());
    // A PNG file starts with this fixed signature.
    EXPECT_TRUE(fileBytes(path("picture.png")).startsWith("\x89PNG"));

    // The link targets are unchanged, and the missing folder behind the dangling link was not
    // created.
    EXPECT_EQ(fileBytes(path("victim.txt")), "keep me\n");
    EXPECT_EQ(fileBytes(path("p.vko")), report);
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    // Nothing is left beside the outputs.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Hidden | QDir::Files))
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
}

TEST_F(ExportCommandTest, WrongCommandLinesAndFailuresAreToldWithTheirStatus) {
    const QString project =
        copyExample("clay_over_sand_en.vkd", dir.path(), QStringLiteral("p.vkd"));
    // Kept to prove that none of the failing commands below touched the project.
    const QByteArray original = fileBytes(project);
    QFile bad(path("bad.vkd"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A file that is not a valid project, to trigger a read failure with status 3.
    bad.write("Title\n1\n2 1 1 1 1 2\n");
    bad.close();
    // Misuse of the command line gives 64, an unreadable project gives 3, and an unwritable output
    // gives 6. Only the start of each message is compared, since some end with a path or a system
    // error.
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{QStringLiteral("p.vkd")}, 64, "veska: choose --csv or --json\n"},
        {{QStringLiteral("p.vkd"), QStringLiteral("--csv"), QStringLiteral("--json")},
         64,
         "veska: choose one of --csv and --json\n"},
        {{QStringLiteral("--csv")}, 64, "veska: 'export' needs the project file\n"},
        {{QStringLiteral("p.vkd"), QStringLiteral("--csv"), QStringLiteral("-o")},
         64,
         "veska: '-o' needs a file name\n"},
        {{QStringLiteral("p.vkd"), QStringLiteral("--csv"), QStringLiteral("--output=p.vkd")},
         64,
         "veska: the output 'p.vkd' would replace the project file\n"},
        {{QStringLiteral("p.vkd"), QStringLiteral("--csv"), QStringLiteral("-o"),
          QStringLiteral("./p.vko")},
         64,
         "veska: the output './p.vko' would replace the report\n"},
        {{QStringLiteral("p.vkd"), QStringLiteral("--csv"), QStringLiteral("-o"),
          QStringLiteral("TZDATA.DAT")},
         64,
         "veska: the output 'TZDATA.DAT' would replace the load-transfer curves\n"},
        {{QStringLiteral("p.vkd"), QStringLiteral("--json"), QStringLiteral("-o"),
          QStringLiteral("./p.TZDATA.DAT")},
         64,
         "veska: the output './p.TZDATA.DAT' would replace the load-transfer curves\n"},
        {{QStringLiteral("p.vkd"), QStringLiteral("--csv"), QStringLiteral("-o"),
          QStringLiteral("p.vks")},
         64,
         "veska: the output 'p.vks' would replace the run's status record\n"},
        {{QStringLiteral("absent.vkd"), QStringLiteral("--csv")},
         3,
         "veska: cannot read the project file \""},
        {{QStringLiteral("bad.vkd"), QStringLiteral("--csv")}, 3, "veska: "},
        {{QStringLiteral("p.vkd"), QStringLiteral("--csv"), QStringLiteral("-o"),
          QStringLiteral("no/such/folder/p.csv")},
         6,
         "veska: cannot write \"no/such/folder/p.csv\": "},
    };
    for (const auto& c : cases) {
        // Each argument list is run as 'export' followed by the list.
        const auto run = runVeska(QStringList{QStringLiteral("export")} + c.arguments, dir.path());
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.status) << line;
        EXPECT_TRUE(run.err.startsWith(c.message)) << line << ": " << run.err.toStdString();
        // Failures print only to standard error.
        EXPECT_TRUE(run.out.isEmpty()) << line;
    }
    // None of the rejected outputs was written: the project is unchanged, and neither the folder
    // path nor the curves file exists.
    EXPECT_EQ(fileBytes(project), original);
    EXPECT_FALSE(QFileInfo::exists(path("no")));
    EXPECT_FALSE(QFileInfo::exists(path("p.TZDATA.DAT")));

    // --help prints the usage on standard output and exits 0.
    const auto help = runVeska({QStringLiteral("export"), QStringLiteral("--help")}, dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: veska export PROJECT.vkd --csv|--json [-o FILE]\n"));
}

} // namespace

#endif
