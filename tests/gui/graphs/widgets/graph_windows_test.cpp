#include "document/file_title.h"
#include "graphs/graph_painter.h"
#include "graphs/widgets/plot_dialogs.h"
#include "graphs/widgets/plot_form.h"
#include "graphs/widgets/plot_legend_box.h"
#include "graphs/widgets/save_attributes_dialog.h"
#include "main_form_fixture_test.h"
#include "units/widgets/data_edit.h"

#include <QClipboard>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTest>

// The graph windows of the main window on the results of a bundled example.
namespace main_form_fixture {

namespace {

using veska::graphs::TPlotForm;

class NoPrinter : public veska::graphs::PlotDialogs {
  public:
    bool printerInstalled() override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }
};

// Saves pictures as a user asks for them: `size` pixels at 96 pixels per
// inch.
class PictureOfSize : public veska::graphs::PlotDialogs {
  public:
    explicit PictureOfSize(QSize size) : size_(size) {}
    bool printerInstalled() override { return false; }
    int exec(QDialog& dialog) override {
        auto& format = dynamic_cast<veska::graphs::TdlgFormat&>(dialog);
        format.deWidth->setText(QString::number(size_.width() / 96.0, 'f', 8));
        format.deHeight->setText(QString::number(size_.height() / 96.0, 'f', 8));
        format.dePPI->setText(QStringLiteral("96"));
        format.btnOK->click();
        return format.result();
    }

  private:
    QSize size_;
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
    // The combined graph shows the smallest diameter's curves and says so.
    EXPECT_EQ(combined->legendBox()->lineLayout().heading, QStringLiteral("Dia=3 ft"));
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

// The Window menu names every graph window by its graph, whatever the mouse
// does over it; Cascade and Tile leave each large enough to read.
TEST_F(GraphWindowsTest, GraphWindowsAreNamedAndKeepAUsableSizeWhenArranged) {
    startOnAnalysed("clay_over_sand_en.vkd");
    if (IsSkipped())
        return;
    dropDown(actions().graphics);
    for (QAction* item : actions().graphs) {
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
    }
    ASSERT_EQ(plotWindowCount(), 12);
    TPlotForm* total = windowOf(document().Graphs().pltTotal);
    ASSERT_NE(total, nullptr);
    QTest::mouseMove(total->canvas(), total->canvas()->rect().center());
    dropDown(actions().window);
    QStringList names;
    for (QAction* slot : actions().windowSlots)
        if (slot->isVisible())
            names.append(slot->text());
    EXPECT_TRUE(names.contains(QStringLiteral("Ultimate Total Capacity vs Depth")));
    EXPECT_TRUE(names.contains(QStringLiteral("Axial Load vs Settlement (upper bound)")));
    EXPECT_TRUE(names.contains(QStringLiteral("Combined Plots of Load vs Settlement")));
    for (const QString& name : names) {
        EXPECT_FALSE(name.contains(QStringLiteral("PlotForm"))) << name.toStdString();
        EXPECT_FALSE(name.contains(QStringLiteral(" X: "))) << name.toStdString();
        EXPECT_FALSE(name.isEmpty());
    }

    const auto usable = [this] {
        for (QMdiSubWindow* window : area()->subWindowList())
            if (auto* plot = qobject_cast<TPlotForm*>(window->widget())) {
                EXPECT_GE(plot->width(), int(3.5 * plot->logicalDpiX()))
                    << plot->windowTitle().toStdString();
                EXPECT_GE(plot->height(), int(2.5 * plot->logicalDpiY()))
                    << plot->windowTitle().toStdString();
            }
    };
    actions().cascade->trigger();
    usable();
    actions().tile->trigger();
    usable();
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

// `veska plot` draws the combined capacity graph of an example, at the size
// of its window, as the window does: the same picture as the window saves
// at its own size, and the same pixels as the window shows but for its
// legend (a box of its own on the screen, drawn into saved pictures).
TEST_F(GraphWindowsTest, CommandLinePictureEqualsWhatTheWindowPaints) {
    startOnAnalysed("clay_over_sand_en.vkd");
    if (IsSkipped())
        return;
    dropDown(actions().graphics);
    actions().graphs[6]->trigger(); // "C&ombined Plots vs Depth (ultimate)"
    TPlotForm* window = windowOf(document().Graphs().pltCombine);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const QSize size = window->canvas()->size();
    ASSERT_EQ(window->canvas()->logicalDpiX(), 96);

    QProcess plot;
    plot.setWorkingDirectory(dir.path());
    plot.start(QStringLiteral(VESKA_CLI),
               {QStringLiteral("plot"), QStringLiteral("pier.vkd"), QStringLiteral("--graph"),
                QStringLiteral("combined"), QStringLiteral("--out"), QStringLiteral("cli.png"),
                QStringLiteral("--size"),
                QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    ASSERT_TRUE(plot.waitForFinished(60000));
    ASSERT_EQ(plot.exitCode(), 0) << plot.readAllStandardError().toStdString();
    const QImage drawn =
        QImage(path(QStringLiteral("cli.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), size);

    PictureOfSize pictures(size);
    veska::graphs::ScopedPlotDialogs installedPictures{pictures};
    window->menu().copyToClipboard->trigger();
    const QImage saved =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(saved == drawn);

    // On the screen the legend is a box over the graph; the saved picture
    // draws its own in the same place.
    const QImage shown = window->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), size);
    QImage measure = veska::graphs::newGraphImage(size, 96);
    QPainter painter(&measure);
    const QRect boxShown = window->legendBox()->geometry();
    veska::graphs::GraphPainter savedPainter(
        window->Owner(), window->view().current(),
        veska::graphs::bitmapLayout(window->Owner(), size, 96, 96));
    savedPainter.setLegend(window->legend(), window->currentPage().legendPlace);
    const QRect boxDrawn = savedPainter.legendRect();
    const QRect legend = boxShown.united(boxDrawn);
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (!legend.contains(x, y) && shown.pixel(x, y) != drawn.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace

} // namespace main_form_fixture
