#include "graphs/widgets/plot_dialogs.h"
#include "graphs/widgets/plot_form.h"
#include "graphs/widgets/plot_legend_box.h"
#include "main/file_title.h"
#include "main_form_fixture_test.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>

// The graph windows of the main window on the results of a bundled example.
namespace main_form_fixture {

namespace {

using veska::graphs::TPlotForm;

class NoPrinter : public veska::graphs::PlotDialogs {
  public:
    bool printerInstalled() override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }
};

class GraphWindowsTest : public MainFormTest {
  protected:
    // Starts the program on a copy of `example` analysed by the
    // command-line runner, so its plot data are loaded on opening.
    void startOnAnalysed(const char* example) {
#ifndef VESKA_CLI
        GTEST_SKIP() << "the command-line runner is not built";
#else
        const QString file = path(QStringLiteral("pier.vkd"));
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(VESKA_SOURCE_DIR "/examples/") + QLatin1String(example), file));
        QProcess runner;
        runner.setWorkingDirectory(dir.path());
        runner.setStandardOutputFile(QProcess::nullDevice());
        runner.start(QStringLiteral(VESKA_CLI), {QStringLiteral("run"), file});
        ASSERT_TRUE(runner.waitForFinished(60000));
        ASSERT_EQ(runner.exitCode(), 0);
        start({file});
        ASSERT_TRUE(document().ResultsLoaded());
#endif
    }

    QMdiArea* area() const {
        return form->findChild<QMdiArea*>();
    }
    // The graph window showing `graph`, if one is open.
    TPlotForm* windowOf(const veska::TGraphPlot& graph) const {
        for (QMdiSubWindow* window : area()->subWindowList())
            if (auto* plot = qobject_cast<TPlotForm*>(window->widget()))
                if (&plot->Owner() == &graph)
                    return plot;
        return nullptr;
    }
    // Graph windows open in the document area (the elevation view of the
    // start is there too).
    int plotWindowCount() const {
        int count = 0;
        for (QMdiSubWindow* window : area()->subWindowList())
            count += qobject_cast<TPlotForm*>(window->widget()) != nullptr ? 1 : 0;
        return count;
    }
    static QStringList legendTexts(const TPlotForm& window) {
        QStringList texts;
        for (const auto& entry : window.legend())
            texts.append(entry.text);
        return texts;
    }
};

TEST_F(GraphWindowsTest, GraphicsItemsOpenOneMaximisedWindowPerGraph) {
    startOnAnalysed("clay_over_sand_en.vkd");
    if (IsSkipped())
        return;
    auto& graphs = document().Graphs();
    dropDown(actions().graphics);
    ASSERT_TRUE(actions().graphs[6]->isEnabled());
    actions().graphs[6]->trigger(); // "C&ombined Plots vs Depth (ultimate)"
    TPlotForm* combined = windowOf(graphs.pltCombine);
    ASSERT_NE(combined, nullptr);
    EXPECT_TRUE(combined->parentWidget()->isMaximized());
    EXPECT_EQ(legendTexts(*combined),
              (QStringList{QStringLiteral("  Skin Friction"), QStringLiteral("  Tip Resistance"),
                           QStringLiteral("  Total Capacity")}));
    emit combined->menu().plot->aboutToShow();
    EXPECT_TRUE(combined->menu().showSoilLayer->isVisible());
    EXPECT_EQ(combined->view().full().y, (veska::graphs::AxisRange{0, 40}));

    ASSERT_TRUE(actions().graphs[11]->isEnabled());
    actions().graphs[11]->trigger(); // the combined load-settlement graph
    TPlotForm* settlement = windowOf(graphs.pltCombinedSettle);
    ASSERT_NE(settlement, nullptr);
    EXPECT_EQ(legendTexts(*settlement),
              (QStringList{QStringLiteral("  Trend (Averaged)"), QStringLiteral("  Upper Bound"),
                           QStringLiteral("  Lower Bound")}));
    EXPECT_EQ(plotWindowCount(), 2);

    // Shown again, the window comes to the front; none is added.
    actions().graphs[6]->trigger();
    EXPECT_EQ(plotWindowCount(), 2);
    EXPECT_EQ(area()->activeSubWindow()->widget(), combined);

    // Results loaded again rebuild the open windows in place.
    graphs.pltCombine.curve(0).listed = false;
    ASSERT_TRUE(document().LoadPlotData(
        veska::document::withExtension(document().Project().FileName, QStringLiteral(".vkp")),
        false));
    EXPECT_EQ(windowOf(graphs.pltCombine), combined);
    EXPECT_EQ(combined->legend().size(), 3u);
}

TEST_F(GraphWindowsTest, AnExamplesGraphPrintsOnOnePdfPageWithoutAPrinter) {
    startOnAnalysed("rock_socket_en.vkd");
    if (IsSkipped())
        return;
    NoPrinter noPrinter;
    veska::graphs::ScopedPlotDialogs installedNoPrinter{noPrinter};
    actions().buttons[7]->trigger(); // Combined Plot (Ultimate)
    TPlotForm* window = windowOf(document().Graphs().pltCombine);
    ASSERT_NE(window, nullptr);
    window->menu().showSoilLayer->trigger();
    dialogs.saveAnswers = {path(QStringLiteral("capacity.pdf"))};
    window->menu().print->trigger();
    QFile pdf(path(QStringLiteral("capacity.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    // Curves, grid, layer fills and text make a page far from empty.
    EXPECT_GT(bytes.size(), 20000);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace

} // namespace main_form_fixture
