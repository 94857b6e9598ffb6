#include "document/file_title.h"
#include "document/run_completion.h"
#include "document/run_file_list.h"
#include "main_form_fixture_test.h"
#include "platform/decimal_separator.h"
#include "project/program_data.h"
#include "veskacalc/veska.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <clocale>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

// Run Analysis from the main window with the real computation library on
// the bundled examples and on projects derived from them.
namespace main_form_fixture {

namespace {

using veska::TFloatPoint;
using veska::TGraphPlot;

const QString completed = QStringLiteral(
    "Computations are completed.\rPlease, check output file for results or error messages.");
const QString completedWithErrors =
    QStringLiteral("Computations are completed, but there may be errors.\rPlease, check output "
                   "file for results or error messages.\r");
const QString resultsFailure = QStringLiteral("An error occurred in running the main program.");
const QString initializeFailure = QStringLiteral("Attempt to initialize DLL failed");

// The file beside `file` with the extension `extension` (".vko").
QString sibling(const QString& file, const char* extension) {
    return veska::document::withExtension(file, QLatin1String(extension));
}

std::vector<double> numbersOf(const QString& path) {
    std::vector<double> numbers;
    const QString text = QString::fromLatin1(readBytes(path));
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        numbers.push_back(word.toDouble());
    return numbers;
}

void expectPoint(const TFloatPoint& point, double x, double y, const std::string& where) {
    EXPECT_DOUBLE_EQ(point.X, x) << where;
    EXPECT_DOUBLE_EQ(point.Y, y) << where;
}

// The report with its date-and-time line masked.
QString reportWithoutDate(const QString& path) {
    QString text = QString::fromLatin1(readBytes(path));
    return text.replace(QRegularExpression(QStringLiteral("Date: [^\n]*")), QStringLiteral("Date"));
}

class AnalysisRunTest : public MainFormTest {
  protected:
    AnalysisRunTest() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~AnalysisRunTest() override { QLocale::setDefault(QLocale::c()); }

    // Starts the program on the project `name` holding `bytes`, as from the
    // command line, with the library of this build.
    QString startOn(const QString& name, const QByteArray& bytes) {
        const QString file = project(name, bytes);
        start({file});
        document().SetAnalysisLibraryPath(QStringLiteral(VESKA_CALC_LIBRARY));
        return file;
    }

    // Alt+C, R. The library's console stream (the program's standard
    // output) stays out of the test log.
    void run() {
        const SilencedStdout silenced;
        actions().runAnalysis->trigger();
    }

    // The Graphics items, dropped down: enabled or not, in menu order.
    std::vector<bool> graphicsEnabled() {
        dropDown(actions().graphics);
        std::vector<bool> enabled;
        for (QAction* item : actions().graphs)
            enabled.push_back(item->isEnabled());
        return enabled;
    }

    void expectResultsShown(bool loaded, bool bounds) {
        EXPECT_EQ(document().ResultsLoaded(), loaded);
        for (std::size_t i = 7; i < 10; ++i)
            EXPECT_EQ(actions().buttons[i]->isEnabled(), loaded) << i;
        const std::vector<bool> enabled = graphicsEnabled();
        for (std::size_t i = 0; i < enabled.size(); ++i)
            EXPECT_EQ(enabled[i], loaded && (i < 9 || bounds)) << "Graphics item " << i;
    }

    // The loaded curves against the plot-data file, block by block: counts,
    // names, each block's first row and its last (repeated up to the first
    // block's row count), and the settlement curves from (0, 0).
    void expectCurvesOf(const QString& plotData, const std::vector<QString>& names) {
        const std::vector<double> v = numbersOf(plotData);
        ASSERT_GE(v.size(), 3u);
        const int N = int(v[0]);
        const int P = int(v[1]);
        const int S = int(v[2]);
        auto& g = document().Graphs();
        EXPECT_EQ(document().Project().SettlementCurves, S);
        ASSERT_EQ(g.pltSkin.curveCount(), N);
        ASSERT_EQ(g.pltAxial.curveCount(), N);
        EXPECT_EQ(g.pltSkin.pointsPerCurve(), P);
        EXPECT_EQ(g.pltCombinedSettle.pointsPerCurve(), 16);
        std::size_t at = 0;
        for (int i = 0; i < N; ++i) {
            const std::string where = "diameter " + std::to_string(i);
            EXPECT_EQ(g.pltTotal.curve(i).name, names[std::size_t(i)]) << where;
            EXPECT_EQ(g.pltLower.curve(i).name, names[std::size_t(i)]) << where;
            const int C = int(v.at(at + 1));
            at += 3;
            const std::size_t last = at + std::size_t(7 * (C - 1));
            expectPoint(g.pltSkin.point(i, 2), v.at(at + 15), v.at(at + 14), where);
            expectPoint(g.FSpltTotal.point(i, 2), v.at(at + 20), v.at(at + 14), where);
            expectPoint(g.pltTotal.point(i, P - 1), v.at(last + 3), v.at(last), where);
            at += std::size_t(7 * C);
            expectPoint(g.pltAxial.point(i, 0), 0, 0, where);
            expectPoint(g.pltAxial.point(i, 1), v.at(at), v.at(at + 1), where);
            expectPoint(g.pltUpper.point(i, 0), 0, 0, where);
            at += std::size_t((S > 2 ? 3 : 1) * 60);
        }
        EXPECT_EQ(g.pltCombine.curve(2).points, g.pltTotal.curve(0).points);
        EXPECT_EQ(g.pltCombinedSettle.curve(0).points, g.pltAxial.curve(0).points);
    }

    // Runs the command-line runner on the same project file and expects the
    // same report (but for its date), plot data and run notes.
    void expectSameAsCommandLine(const QString& file) {
#ifdef VESKA_CLI
        const QString report = reportWithoutDate(sibling(file, ".vko"));
        const QByteArray plot = readBytes(sibling(file, ".vkp"));
        const QByteArray notes = readBytes(sibling(file, ".vkr"));
        QProcess process;
        process.setWorkingDirectory(QFileInfo(file).absolutePath());
        process.start(QStringLiteral(VESKA_CLI), {QStringLiteral("run"), file});
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(reportWithoutDate(sibling(file, ".vko")), report);
        EXPECT_EQ(readBytes(sibling(file, ".vkp")), plot);
        EXPECT_EQ(readBytes(sibling(file, ".vkr")), notes);
#else
        (void)file;
#endif
    }

    void expectRunLeftNoTrace(const QString& folder, const QString& before) {
        EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("names.dat"))));
        EXPECT_EQ(QDir::currentPath(), before);
        EXPECT_EQ(veska::platform::userDecimalSeparator(), QChar(u','));
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), numericLocale.c_str());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    const std::string numericLocale = std::setlocale(LC_NUMERIC, nullptr);
};

TEST_F(AnalysisRunTest, BundledExamplesAndTheirVariantsRunLoadAndReport) {
    const QByteArray clay = example("clay_over_sand_en.vkd");
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList boxes;
        bool loaded;
        bool bounds;
        std::vector<QString> names;
    } cases[] = {
        {"clay_over_sand_en",
         clay,
         {completed},
         true,
         true,
         {"Dia=3 ft", "Dia=3.5 ft", "Dia=4 ft"}},
        {"si_design_load",
         example("si_design_load.vkd"),
         {completed},
         true,
         true,
         {"Dia=0.9 m", "Dia=1.052 m", "Dia=1.204 m"}},
        // A rock tip: no settlement bounds.
        {"rock_socket_en", example("rock_socket_en.vkd"), {completed}, true, false, {"Dia=4 ft"}},
        {"uplift",
         withLine(clay, 3, "2 2 1 1 1 2 "),
         {completed},
         true,
         true,
         {"Dia=3 ft", "Dia=3.5 ft", "Dia=4 ft"}},
        // The design load is too much for the profile: nothing to plot,
        // which is no failure to read the plot data.
        {"design_load_not_reached",
         withLine(withLine(clay, 3, "1 1 1 1 1 2 "), 5, "3 12 99999 2.5 3 "),
         {completedWithErrors +
          "Design-load mode: no diameter reaches the design load (\"NEED ANOTHER SOIL "
          "LAYER\")."},
         false,
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = startOn(QLatin1String(c.name) + ".vkd", c.bytes);
        const QString before = QDir::currentPath();
        boxes.shown.clear();
        run();
        EXPECT_EQ(boxes.texts(), c.boxes);
        expectRunLeftNoTrace(dir.path(), before);
        expectResultsShown(c.loaded, c.bounds);
        if (c.loaded)
            expectCurvesOf(sibling(file, ".vkp"), c.names);
        expectSameAsCommandLine(file);
        if (QByteArray(c.name) == "uplift") {
            EXPECT_EQ(document().Graphs().FSpltTip.XCaption, QStringLiteral("Self-Weight"));
            EXPECT_EQ(document().Graphs().pltCombine.curve(1).name,
                      QStringLiteral("  Self-Weight"));
        }
        if (QByteArray(c.name) == "si_design_load") {
            EXPECT_EQ(document().Graphs().FSpltSkin.XCaption,
                      QStringLiteral("LRFD Side Resistance "));
        }
    }
}

TEST_F(AnalysisRunTest, OpeningAProjectLoadsItsPlotDataSilently) {
    const QString file = startOn(QStringLiteral("pier.vkd"), example("clay_over_sand_en.vkd"));
    run();
    openThroughDialog(file);
    expectResultsShown(true, true);
    // A file cut short is no result, and opening says nothing of it.
    const QString plotData = sibling(file, ".vkp");
    writeBytes(plotData, readBytes(plotData).left(500));
    boxes.shown.clear();
    openThroughDialog(file);
    EXPECT_TRUE(boxes.shown.isEmpty());
    expectResultsShown(false, false);
    // After a run the same file is a failure to read results, and says so.
    EXPECT_FALSE(document().LoadPlotData(plotData, true));
    EXPECT_EQ(boxes.texts(), QStringList{resultsFailure});

    // A project opened in the older layout reads five numbers a capacity
    // row and divides by its factors of safety (2.5 and 3).
    const QString older = project(QStringLiteral("older.vkd"), olderLayoutProject("Older"));
    QByteArray plot = "1 2 0\n 0 0 0 0 0\n 5 10 30 40 0\n";
    for (int k = 1; k <= 15; ++k)
        plot += QByteArray::number(k) + " 0.1 0 0\n";
    writeBytes(path(QStringLiteral("older.vkp")), plot);
    openThroughDialog(older, 1);
    EXPECT_FALSE(document().Project().CurrentLayout);
    expectResultsShown(true, false);
    const auto& g = document().Graphs();
    EXPECT_EQ(g.FSpltSkin.curve(0).points.back(), (TFloatPoint{4, 5}));
    EXPECT_EQ(g.FSpltTotal.curve(0).points.back(), (TFloatPoint{14, 5}));
    EXPECT_EQ(g.pltAxial.curve(0).points.back(), (TFloatPoint{15, 0.1}));
}

TEST_F(AnalysisRunTest, NewProjectRunsOnlyAfterSaveAs) {
    start();
    document().SetAnalysisLibraryPath(QStringLiteral(VESKA_CALC_LIBRARY));
    // (A new project has no diameter, which the run refuses before saving.)
    document().Project().MinDiameter = 3;
    run(); // Save As cancelled: nothing is written, nothing said
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    dialogs.saveAnswers.append(path(QStringLiteral("first.vkd")));
    run();
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("Computations are completed")));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("first.vko"))));
    EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - First[*]"));
}

TEST_F(AnalysisRunTest, ProjectThatCannotBeSavedOffersSaveAsInsteadOfRunningOnAStaleFile) {
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString file =
        startOn(QStringLiteral("locked/pier.vkd"), example("clay_over_sand_en.vkd"));
    document().SetModified(true);
    // A folder that cannot be written (or, for the superuser whom no
    // permission binds, one that is gone).
    const bool superuser = geteuid() == 0;
    if (superuser)
        QDir(path(QStringLiteral("locked"))).removeRecursively();
    else
        QFile::setPermissions(path(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    run(); // the message, then Save As, cancelled
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_FALSE(boxes.texts()[0].isEmpty());
    EXPECT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(document().Project().FileName, file);
    EXPECT_FALSE(QFileInfo::exists(sibling(file, ".vkp")));

    // A failing Save As keeps the name and asks again; a good one runs.
    boxes.shown.clear();
    dialogs.saveAnswers = {path(QStringLiteral("missing/pier.vkd")),
                           path(QStringLiteral("moved.vkd"))};
    run();
    EXPECT_EQ(dialogs.saveRequests.size(), 3);
    ASSERT_EQ(boxes.shown.size(), 3);
    EXPECT_EQ(boxes.texts()[2], completed);
    EXPECT_EQ(document().Project().FileName, path(QStringLiteral("moved.vkd")));
    expectResultsShown(true, true);
    if (!superuser)
        QFile::setPermissions(path(QStringLiteral("locked")), QFileDevice::ReadOwner |
                                                                  QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
}

TEST_F(AnalysisRunTest, LibraryThatDoesNotLoadEndsTheRunWithoutTrace) {
    const QString file = startOn(QStringLiteral("pier.vkd"), example("clay_over_sand_en.vkd"));
    const QString before = QDir::currentPath();
    // Missing, not a library, and a library without the entry point.
    const QString junk = project(QStringLiteral("libjunk.so"), "not a library");
    for (const QString& library :
         {path(QStringLiteral("libveskacalc.so")), junk, QStringLiteral("libm.so.6")}) {
        SCOPED_TRACE(library.toStdString());
        document().SetAnalysisLibraryPath(library);
        boxes.shown.clear();
        run();
        EXPECT_EQ(boxes.texts(), QStringList{initializeFailure});
        expectRunLeftNoTrace(dir.path(), before);
        EXPECT_FALSE(QFileInfo::exists(sibling(file, ".vko")));
        expectResultsShown(false, false);
    }
    // The program looks beside itself by default.
    document().SetAnalysisLibraryPath({});
    EXPECT_EQ(QFileInfo(document().AnalysisLibraryPath()).fileName(),
              QStringLiteral("libveskacalc.so"));
}

// Boxes that start another run while the completion box is up.
class RerunningBoxes : public RecordingMessageBoxes {
  public:
    void message(veska::platform::Severity severity, const QString& text) override {
        RecordingMessageBoxes::message(severity, text);
        if (text.startsWith(QLatin1String("Computations")) && document && !rerun) {
            rerun = true;
            document->RunAnalysis();
        }
    }
    ProjectDocument* document = nullptr;
    bool rerun = false;
};

TEST_F(AnalysisRunTest, ASecondRunWhileTheLibraryIsLoadedIsRefused) {
    startOn(QStringLiteral("pier.vkd"), example("clay_over_sand_en.vkd"));
    RerunningBoxes rerunning;
    rerunning.document = &document();
    const veska::platform::ScopedMessageBoxes installed(rerunning);
    const QString before = QDir::currentPath();
    run();
    EXPECT_EQ(rerunning.texts(), (QStringList{completed, "Attempt to reinitialize DLL"}));
    expectRunLeftNoTrace(dir.path(), before);
    expectResultsShown(true, true);
}

TEST_F(AnalysisRunTest, ANamesFileOfTheFolderSurvivesTheRun) {
    startOn(QStringLiteral("pier.vkd"), example("clay_over_sand_en.vkd"));
    const QString names = path(QStringLiteral("names.dat"));
    writeBytes(names, "kept by the user\n");
    // A link in its place is moved aside, never written through.
    const QString target = path(QStringLiteral("target.txt"));
    writeBytes(target, "linked\n");
    run();
    EXPECT_EQ(boxes.texts(), QStringList{completed});
    EXPECT_EQ(readBytes(names), QByteArray("kept by the user\n"));
    QFile::remove(names);
    ASSERT_TRUE(QFile::link(target, names));
    run();
    EXPECT_TRUE(QFileInfo(names).isSymLink());
    EXPECT_EQ(readBytes(target), QByteArray("linked\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter("kept"), QStringList());
}

TEST_F(AnalysisRunTest, ProjectWithAPathTooLongForTheRunFileListRunsUnderItsBareName) {
    const QString deep = QStringLiteral("%1/%2").arg(QString(120, u'a'), QString(120, u'b'));
    ASSERT_TRUE(QDir(dir.path()).mkpath(deep));
    const QString file =
        startOn(deep + QStringLiteral("/pier.vkd"), example("clay_over_sand_en.vkd"));
    ASSERT_GT(QFile::encodeName(file).size(), 255);
    const auto names = veska::document::runFileListText(file);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, QByteArray("2012.7.11\npier.vkd\npier.vko\npier.vkp\npier.vkr\n"));
    run();
    EXPECT_EQ(boxes.texts(), QStringList{completed});
    expectResultsShown(true, true);
    EXPECT_TRUE(QFileInfo::exists(sibling(file, ".vko")));

    // A name the library would split cannot be handed over at all.
    EXPECT_FALSE(veska::document::runFileListText(dir.path() + "/two\nlines.vkd"));
    EXPECT_EQ(*veska::document::runFileListText("/jobs/pier.vkd"),
              QByteArray("2012.7.11\n/jobs/pier.vkd\n/jobs/pier.vko\n/jobs/pier.vkp\n"
                         "/jobs/pier.vkr\n"));
}

TEST(RunCompletionTest, EveryStatusSaysWhatItMeans) {
    using veska::document::statusMeaning;
    EXPECT_EQ(statusMeaning(0, {}), QString());
    EXPECT_EQ(statusMeaning(4, {}),
              QStringLiteral("The shaft tip lies beyond the extent of the input strength curve."));
    EXPECT_EQ(statusMeaning(5, {}),
              QStringLiteral("The load-settlement iteration did not converge."));
    EXPECT_TRUE(statusMeaning(1, {}).contains(QLatin1String("code")));
    EXPECT_TRUE(
        statusMeaning(3, {}).startsWith(QLatin1String("The project file could not be read")));
    EXPECT_TRUE(statusMeaning(3, {}).endsWith(
        QLatin1String(".\rThe run notes (.vkr) name the line and what was expected there.")));
    // The file that could not be written, as the run notes name it.
    EXPECT_EQ(statusMeaning(6, QStringLiteral("ERROR: cannot write the report file \"p.vko\"")),
              QStringLiteral("A result file could not be written completely (full disk, "
                             "file-size limit, a folder or pipe in its place); it keeps its "
                             "previous content.\rRun notes: ERROR: cannot write the report file "
                             "\"p.vko\""));
    EXPECT_EQ(statusMeaning(7, QStringLiteral("*****ERROR*****")),
              QStringLiteral("The run completed, but its notes report input errors at some "
                             "depths: results there are not valid.\rThe run notes (.vkr) say "
                             "which input is missing."));
    // Every status of the library's table has a meaning of its own.
    for (const veska::StatusMeaning& entry : veska::kStatusMeanings) {
        if (entry.status != 0) {
            EXPECT_FALSE(statusMeaning(entry.status, {}).contains(QLatin1String("error status")))
                << entry.status;
        }
    }
    // A status this program does not know.
    EXPECT_EQ(statusMeaning(99, QStringLiteral("ERROR: the report cannot be written")),
              QStringLiteral("The computation library reported the error status 99.\rRun notes: "
                             "ERROR: the report cannot be written"));
    EXPECT_EQ(statusMeaning(-1, {}),
              QStringLiteral("The computation library reported the error status -1.\rThe run "
                             "notes (.vkr) and the report tell what went wrong."));

    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("pier.vkr"));
    writeBytes(notes, "\n   \n  WARNING: first  \nERROR: second\n");
    EXPECT_EQ(veska::document::firstRunNote(notes), QStringLiteral("WARNING: first"));
    EXPECT_EQ(veska::document::firstRunNote(folder.filePath(QStringLiteral("none.vkr"))),
              QString());
    EXPECT_EQ(veska::document::completionText(5, notes),
              completedWithErrors + "The load-settlement iteration did not converge.");

    // A design load that no length reaches is an outcome; a run that failed
    // is told as an error.
    using veska::platform::Severity;
    const std::pair<int, Severity> severities[] = {
        {veska::kStatusOk, Severity::Information},
        {veska::kStatusDesignLoadNotReached, Severity::Information},
        {veska::kInputErrorStatus, Severity::Error},
        {veska::kStatusNotConverged, Severity::Error},
        {veska::kStatusOutputFailed, Severity::Error}};
    for (const auto& [status, severity] : severities)
        EXPECT_EQ(veska::document::completionSeverity(status), severity) << status;
}

} // namespace

} // namespace main_form_fixture
