/*
 * Drives the graph window as a user would, in a fixture that builds one three-curve graph with two
 * soil layers and replaces the window's dialogs, message boxes and file dialogs with recorders.
 * Each `PlotDialogs::exec` goes to `AnsweringPlotDialogs`, whose `answer` fills in and closes the
 * dialog the window would have shown, and whose `shown` records which dialogs were asked for.
 * `open()` must run before any check of the window, and tests that change `graph` first do so
 * before calling it. Tests then check three things: the graph's own fields, the legend box and
 * menu items, and the files or clipboard images the window produced.
 */
#include "graphs/graph_style.h"
#include "graphs/program_graphs.h"
#include "graphs/widgets/active_lines_dialog.h"
#include "graphs/widgets/graph_caption_dialog.h"
#include "graphs/widgets/line_names_dialog.h"
#include "graphs/widgets/plot_dialogs.h"
#include "graphs/widgets/plot_form.h"
#include "graphs/widgets/plot_legend_box.h"
#include "graphs/widgets/save_attributes_dialog.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "test_application.h"
#include "units/widgets/data_edit.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The graph window driven as a user drives it: the mouse over the graph
// and the legend, the "&Plot" menu and its dialogs, printing and saving.
namespace {

using veska::TFloatPoint;
using veska::TGraphPlot;
using veska::platform::RecordingFileDialogs;
using veska::platform::RecordingMessageBoxes;
using namespace veska::graphs;

// Answers the window's dialogs: `answer` gets each dialog as it would be
// shown and returns its result.
class AnsweringPlotDialogs : public PlotDialogs {
  public:
    // The `printer` flag chooses the printing path: false sends Print to a PDF save request with
    // no dialog, and true shows a print dialog through `exec`.
    bool printerInstalled() override { return printer; }
    // The class name is recorded before answering, so tests can compare the exact sequence of
    // dialogs; with no `answer` set, every dialog counts as cancelled.
    int exec(QDialog& dialog) override {
        shown.append(QString::fromLatin1(dialog.metaObject()->className()));
        return answer ? answer(dialog) : int(QDialog::Rejected);
    }

    // These fields are public and keep their values for the whole test, so a later `answer` or
    // `printer` replaces the earlier one for every following menu action.
    bool printer = false;
    QStringList shown;
    std::function<int(QDialog&)> answer;
};

// The save attributes dialog filled in and confirmed.
std::function<int(QDialog&)> pictureOf(const char* width, const char* height, const char* ppi) {
    // The strings are captured by pointer value, so they must outlive the returned function;
    // literals do. The dialog's own result is returned after OK, so a value its checks refuse does
    // not report Accepted.
    return [=](QDialog& dialog) {
        auto& format = dynamic_cast<TdlgFormat&>(dialog);
        format.deWidth->setText(QLatin1String(width));
        format.deHeight->setText(QLatin1String(height));
        format.dePPI->setText(QLatin1String(ppi));
        format.btnOK->click();
        return format.result();
    };
}

// The first page of a PDF document is wider than high.
bool isLandscape(const QByteArray& pdf) {
    // Only the first MediaBox whose origin is `0 0` is read. For `[0 0 842 595]` width 842 exceeds
    // height 595, giving true; with no match the page counts as not landscape.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
            .match(QString::fromLatin1(pdf));
    // Group 1 is the box's width and group 2 its height; a square page also gives false.
    return box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
}

// Members are built in declaration order and destroyed in reverse. Each recorder therefore exists
// before the scoped object that installs it, and is uninstalled before it is destroyed.
class PlotFormTest : public ::testing::Test {
  protected:
    // The application object must exist before `graph`'s window or any widget is made, so it is
    // ensured first.
    PlotFormTest() {
        veska::test::ensureApplication();
        // Three curves of capacity against depth and two soil layers.
        graph.Caption = QStringLiteral("Axial Capacity vs Depth (Ultimate)");
        graph.XCaption = QStringLiteral("Ultimate Axial Capacity");
        graph.XUnits = QStringLiteral("F2");
        graph.YCaption = QStringLiteral("Depth");
        graph.YUnits = QStringLiteral("L2");
        // Curve i runs through (0,0), (100(i+1),20) and (130(i+1),40). The largest X is 390, which
        // the first test's full range rounds up to 400; depth reaches 40.
        graph.setCurveCount(3);
        for (int i = 0; i < 3; ++i)
            graph.curve(i).points = {{0, 0}, {100.0 * (i + 1), 20}, {130.0 * (i + 1), 40}};
        graph.curve(0).name = QStringLiteral("  Skin Friction");
        // Each of the two layers holds a single point, set just below.
        graph.setLayerCount(2);
        graph.setLayerPointCount(1);
        graph.layer(0).points[0] = {7, 15};
        graph.layer(1).points[0] = {1, 40};
    }

    // `form` is a QPointer, so once the window has deleted itself it reads null and this delete
    // does nothing.
    ~PlotFormTest() override { delete form; }

    // The window listens to `results`, so emitting its `resultsLoaded` rebuilds it. The 800×600
    // size is wider than high, which the printing tests rely on. Waiting for exposure gives real
    // geometry before any mouse event.
    void open() {
        form = TPlotForm::create(graph, &results);
        ASSERT_NE(form, nullptr);
        form->resize(800, 600);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }

    PlotLayout layout() const { return form->layout(); }
    QWidget* canvas() const { return form->canvas(); }
    PlotLegendBox* legend() const { return form->legendBox(); }
    // Uses the current view, not the full one, so after a zoom the same world point maps to its
    // zoomed pixel.
    QPoint pixelOf(TFloatPoint world) const {
        return PlotTransform(form->view().current(), layout().plot, graph.XOnTop).toPixel(world);
    }
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }

    TGraphPlot graph;
    ProgramGraphs results;
    QPointer<TPlotForm> form;
    QTemporaryDir dir;
    // Tests set `dialogs.answer` and `files.saveAnswers` before triggering an action; an exhausted
    // list of save answers acts as a cancelled file dialog.
    AnsweringPlotDialogs dialogs;
    ScopedPlotDialogs installedDialogs{dialogs};
    RecordingMessageBoxes boxes;
    veska::platform::ScopedMessageBoxes installedBoxes{boxes};
    RecordingFileDialogs files;
    veska::platform::ScopedFileDialogs installedFiles{files};
};

TEST_F(PlotFormTest, OpensWithTheFullRangesAndAListOfAtMostTwentyCurves) {
    // Twenty-five curves, of which only the first twenty are listed; the rest, e.g. curve 22, get
    // `listed` cleared when the window opens.
    graph.setCurveCount(25);
    open();
    EXPECT_EQ(form->windowTitle(), graph.Caption);
    EXPECT_EQ(form->view().full(), (PlotRanges{{0, 400}, {0, 40}}));
    ASSERT_EQ(form->legend().size(), 20u);
    EXPECT_EQ(form->legend()[0].text, QStringLiteral("  Skin Friction"));
    EXPECT_EQ(form->legend()[19].text, QStringLiteral("Curve #20"));
    ASSERT_EQ(form->menu().curveItems.size(), 20);
    EXPECT_EQ(form->menu().curveItems[1]->text(), QStringLiteral("Curve #2"));
    EXPECT_TRUE(form->menu().curveItems[1]->isChecked());
    EXPECT_FALSE(graph.curve(22).listed);
    // The legend: 20 lines in one column, each with its curve's sample, at
    // a corner of the plot.
    EXPECT_TRUE(legend()->isVisible());
    EXPECT_EQ(legend()->lineLayout().columns, 1);
    // One column means the height is twenty item heights plus the padding above and below.
    EXPECT_EQ(legend()->height(), 20 * legend()->itemHeight() + 2 * legend()->lineLayout().padY);
    EXPECT_EQ(legend()->lineText(0), QStringLiteral("  Skin Friction"));
    EXPECT_TRUE(legend()->showsSample(0));
    EXPECT_TRUE(legendRoom(layout().plot).contains(legend()->geometry()));
    // A window too low for one column: as many as the lines need, still
    // inside the plot.
    form->resize(760, 330);
    QApplication::processEvents();
    EXPECT_GE(legend()->lineLayout().columns, 2);
    EXPECT_EQ(legend()->lineLayout().texts.size(), 20);
    EXPECT_EQ(legend()->lineText(19), QStringLiteral("Curve #20"));
    EXPECT_TRUE(legendRoom(layout().plot).contains(legend()->geometry()));
    EXPECT_EQ(graph.LegendFont, 11);
    // Margins are in thousandths of an inch, so 1000 is one inch on each side.
    EXPECT_EQ(form->PageSetupDialog().MarginLeft(), 1000);
    EXPECT_EQ(form->PageSetupDialog().MarginBottom(), 1000);

    // Values too far apart for any step: no window.
    TGraphPlot wild;
    wild.setCurveCount(1);
    wild.curve(0).points = {{0, -1e308}, {1, 1e308}};
    EXPECT_EQ(TPlotForm::create(wild), nullptr);
}

TEST_F(PlotFormTest, MouseReadsOutValuesZoomsInByARectangleAndOutByARightClick) {
    open();
    const PlotRanges full = form->view().full();
    const QPoint at = pixelOf({100, 10});
    QTest::mouseMove(canvas(), at);
    // No zoom has happened yet, so converting with the full ranges matches what the window uses.
    const TFloatPoint world = PlotTransform(full, layout().plot, graph.XOnTop).toWorld(at);
    EXPECT_NEAR(world.X, 100, 1);
    // The read-out below the graph; the window keeps its name.
    EXPECT_EQ(form->readOut()->text(), QStringLiteral("X: ") + graphNumber(world.X, 5) +
                                           QStringLiteral("   Y: ") + graphNumber(world.Y, 5));
    EXPECT_EQ(form->windowTitle(), graph.Caption);
    EXPECT_GT(form->readOut()->y(), canvas()->geometry().bottom());
    // Outside the plot the read-out stays at its edge.
    QTest::mouseMove(canvas(), QPoint(2, 2));
    // Outside the plot the read-out clamps to the plot's corner, and this graph's top-left corner
    // is (0, 0).
    EXPECT_EQ(form->readOut()->text(), QStringLiteral("X: 0   Y: 0"));

    // A rectangle from (100, 10) to (300, 30).
    QTest::mousePress(canvas(), Qt::LeftButton, {}, pixelOf({100, 10}));
    QTest::mouseMove(canvas(), pixelOf({200, 20}));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, pixelOf({300, 30}));
    const PlotRanges zoomed = form->view().current();
    EXPECT_NEAR(zoomed.x.min, 100, 1);
    EXPECT_NEAR(zoomed.x.max, 300, 1);
    // The tolerances differ because one pixel covers about ten times more X (range 400) than depth
    // (range 40).
    EXPECT_NEAR(zoomed.y.min, 10, 0.2);
    EXPECT_NEAR(zoomed.y.max, 30, 0.2);

    // A release on the anchor's column changes nothing.
    const QPoint anchor = pixelOf({150, 15});
    // A release straight below the press gives a rectangle of zero width, so it is ignored.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, anchor);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, anchor + QPoint(0, 40));
    EXPECT_EQ(form->view().current(), zoomed);

    // A second rectangle inside the first; right clicks step back through
    // both to the full ranges, and no further.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, pixelOf({150, 15}));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, pixelOf({250, 25}));
    EXPECT_NE(form->view().current(), zoomed);
    QTest::mouseClick(canvas(), Qt::RightButton, {}, pixelOf({200, 20}));
    EXPECT_EQ(form->view().current(), zoomed);
    QTest::mouseClick(canvas(), Qt::RightButton, {}, pixelOf({120, 12}));
    EXPECT_EQ(form->view().current(), full);
    QTest::mouseClick(canvas(), Qt::RightButton, {}, pixelOf({200, 20}));
    EXPECT_EQ(form->view().current(), full);

    // A tiny rectangle zooms to a twentieth of the full ranges.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, pixelOf({200, 20}));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, pixelOf({200, 20}) + QPoint(2, 2));
    EXPECT_DOUBLE_EQ(form->view().current().x.width(), full.x.width() / 20);
    EXPECT_DOUBLE_EQ(form->view().current().y.width(), full.y.width() / 20);

    // Presses outside the plot do nothing.
    const PlotRanges before = form->view().current();
    // The right click lands outside the plot, so even the zoom stack is left alone.
    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(form->view().current(), before);
}

TEST_F(PlotFormTest, LegendLinesHideTheirCurvesAndTheLegendStaysInsideWhenDragged) {
    open();
    const QPoint second = legend()->lineLayout().lineRect(1).center();
    // A double click on a legend line hides its curve but keeps the line: text stays, sample goes,
    // and the menu item unchecks.
    QTest::mouseDClick(legend(), Qt::LeftButton, {}, second);
    EXPECT_FALSE(graph.curve(1).drawn);
    EXPECT_EQ(legend()->lineText(1), QStringLiteral("Curve #2"));
    EXPECT_FALSE(legend()->showsSample(1));
    EXPECT_FALSE(form->menu().curveItems[1]->isChecked());
    // The curve item brings it back.
    form->menu().curveItems[1]->trigger();
    EXPECT_TRUE(graph.curve(1).drawn);
    EXPECT_TRUE(legend()->showsSample(1));

    // Dragging far beyond the top-left clamps the legend to the edge of its room, here position
    // (0, 0).
    QTest::mousePress(legend(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(legend(), QPoint(-2000, -3000));
    QTest::mouseRelease(legend(), Qt::LeftButton, {}, QPoint(-2000, -3000));
    EXPECT_EQ(legend()->pos(), QPoint(0, 0));
    // A window made smaller keeps it inside; it does not jump back.
    form->resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(legend()->pos(), QPoint(0, 0));
}

TEST_F(PlotFormTest, PlotMenuFollowsTheDefinitionAndChangesItsSettings) {
    // With `ShowFontWidth` off, the font-size and line-width submenus are hidden in the checks
    // below.
    graph.ShowFontWidth = false;
    // No curve runs through the plot's bottom-right corner.
    for (int i = 0; i < 3; ++i)
        graph.curve(i).points = {{0, 0}, {50.0 * (i + 1), 20}, {60.0 * (i + 1), 40}};
    // The extra point keeps the X range at 400 while every other point stays at X ≤ 180.
    graph.curve(0).points.push_back({400, 2});
    open();
    const TPlotForm::Menu& menu = form->menu();
    // Menu items update their visibility and checks on `aboutToShow`, so the signal is emitted by
    // hand without opening the menu.
    emit menu.plot->aboutToShow();
    EXPECT_TRUE(menu.showLegend->isVisible());
    EXPECT_TRUE(menu.showLegend->isChecked());
    EXPECT_TRUE(menu.showSoilLayer->isVisible());
    EXPECT_FALSE(menu.showSoilLayer->isChecked());
    EXPECT_FALSE(menu.showWall->isVisible());
    EXPECT_FALSE(menu.fontSize->menuAction()->isVisible());
    EXPECT_FALSE(menu.lineWidth->menuAction()->isVisible());
    EXPECT_TRUE(menu.print->isEnabled());

    // Show Soil Layer takes an inch from the plot; the legend stays where
    // the user put it: at the plot's top-right corner it stays there, out
    // of the strip, and so on the way back.
    const auto dragLegendTo = [this](QPoint topLeft) {
        QTest::mousePress(legend(), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseMove(legend(), topLeft - legend()->pos() + QPoint(3, 3));
        QTest::mouseRelease(legend(), Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_EQ(legend()->pos(), topLeft);
    };
    const QRect room = legendRoom(layout().plot);
    // Place (1, 0) is the top-right of the legend room.
    dragLegendTo(legendAt({1, 0}, legend()->size(), room));
    const int right = layout().plot.right;
    // The soil strip takes one inch, so the plot's right edge moves in by `logicalDpiX` pixels, 96
    // at 96 DPI.
    menu.showSoilLayer->trigger();
    EXPECT_TRUE(graph.ShowLayers);
    EXPECT_EQ(layout().plot.right, right - canvas()->logicalDpiX());
    // A legend at the right edge follows the edge in, and `right` again when the strip goes.
    EXPECT_EQ(legend()->geometry().right() + 1, layout().plot.right);
    EXPECT_EQ(legend()->y(), room.top());
    menu.showSoilLayer->trigger();
    EXPECT_EQ(legend()->geometry().right() + 1, right);
    // In the middle it keeps its share of the room on either side.
    dragLegendTo(legendAt({0.5, 0.5}, legend()->size(), room));
    menu.showSoilLayer->trigger();
    // `legendPlaceOf` gives the position as fractions of the free room, so the middle reads 0.5,
    // 0.5 both before and after the plot narrows.
    const LegendPlace middle =
        legendPlaceOf(legend()->pos(), legend()->size(), legendRoom(layout().plot));
    EXPECT_NEAR(middle.x, 0.5, 0.01);
    EXPECT_NEAR(middle.y, 0.5, 0.01);

    menu.showLegend->trigger();
    EXPECT_FALSE(graph.ShowLegend);
    EXPECT_FALSE(legend()->isVisible());

    // Markers: the current interval is checked, none for another number.
    menu.markerItems[4]->trigger();
    EXPECT_EQ(graph.Markers, 5);
    graph.Markers = 4;
    emit menu.markers->aboutToShow();
    for (QAction* item : menu.markerItems)
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    graph.Markers = 2;
    emit menu.markers->aboutToShow();
    EXPECT_TRUE(menu.markerItems[2]->isChecked());

    // Twice the text size: the legend's lines grow with it.
    EXPECT_EQ(legend()->itemHeight(), 16 * legend()->logicalDpiY() / 96);
    // Item 2 sets the text size to 20. The legend's 11-point font doubles to 22 points, and its
    // lines grow to 33 pixels at 96 DPI.
    menu.fontSizeItems[2]->trigger();
    EXPECT_EQ(graph.SizeFont, 20);
    EXPECT_EQ(legend()->fontPoints(), 22);
    EXPECT_EQ(legend()->itemHeight(), 33 * legend()->logicalDpiY() / 96);
    EXPECT_EQ(legend()->height(), 3 * legend()->itemHeight() + 2 * legend()->lineLayout().padY);
    // Item 4 sets a line width of 10.
    menu.lineWidthItems[4]->trigger();
    EXPECT_EQ(graph.WidthLine, 10);
}

TEST_F(PlotFormTest, NewResultsRebuildTheOpenWindow) {
    open();
    // No zoom exists, so this right click leaves the view at the full ranges.
    QTest::mouseClick(canvas(), Qt::RightButton, {}, pixelOf({100, 10}));
    graph.setCurveCount(2);
    graph.curve(1).points = {{0, 0}, {1234, 60}};
    graph.curve(1).drawn = false;
    emit results.resultsLoaded();
    // The new curve reaches X 1234, rounded up to 1300, and depth 60. The rebuild also resets the
    // current view to full.
    EXPECT_EQ(form->view().full(), (PlotRanges{{0, 1300}, {0, 60}}));
    EXPECT_EQ(form->view().current(), form->view().full());
    EXPECT_EQ(form->legend().size(), 2u);
    EXPECT_EQ(form->menu().curveItems.size(), 2);
    // Curve 1 has `drawn` cleared, so its menu item is rebuilt unchecked.
    EXPECT_FALSE(form->menu().curveItems[1]->isChecked());

    // Results that give no usable ranges close the window.
    graph.curve(1).points = {{0, -1e308}, {0, 1e308}};
    emit results.resultsLoaded();
    QApplication::processEvents();
    // The window is deleted later, and `form` reads null only after that deferred deletion has
    // been delivered, which this send does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(PlotFormTest, GraphTitleIsTakenHoweverTheDialogCloses) {
    open();
    const int top = layout().plot.top;
    // The dialog is edited and then cancelled, and the edits still reach the graph.
    dialogs.answer = [](QDialog& dialog) {
        auto& caption = dynamic_cast<TfrmGraphCaption&>(dialog);
        EXPECT_EQ(caption.windowTitle(), QStringLiteral("Graph Caption"));
        EXPECT_TRUE(caption.rbBottom->isChecked());
        caption.edtCaption->setText(QStringLiteral("Pier A, boring B-2"));
        caption.rbTop->setChecked(true);
        return int(QDialog::Rejected);
    };
    form->menu().graphTitle->trigger();
    EXPECT_EQ(graph.graphTitle, QStringLiteral("Pier A, boring B-2"));
    EXPECT_TRUE(graph.titleOnTop);
    // A title on top takes room above the plot, pushing its top edge down.
    EXPECT_GT(layout().plot.top, top);
}

TEST_F(PlotFormTest, LegendNamesDialogRefusesAnEmptyName) {
    TfrmLineNames dialog({QStringLiteral("Dia=3 ft"), QStringLiteral("Dia=3.5 ft")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Legend"));
    EXPECT_EQ(dialog.edLine->text(), QStringLiteral("Dia=3 ft"));
    dialog.lbLines->setCurrentRow(1);
    EXPECT_EQ(dialog.edLine->text(), QStringLiteral("Dia=3.5 ft"));
    // The name field is drawn in the colour of the selected line's curve.
    EXPECT_EQ(dialog.edLine->palette().color(QPalette::Text), curveColor(1));
    dialog.edLine->clear();
    // Return with an empty name shows one message and puts the line's previous name back; names()
    // keeps it.
    QTest::keyClick(dialog.edLine, Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("The line must have a name!")});
    EXPECT_EQ(dialog.edLine->text(), QStringLiteral("Dia=3.5 ft"));
    EXPECT_EQ(dialog.names()[1], QStringLiteral("Dia=3.5 ft"));
    EXPECT_FALSE(dialog.isVisible()); // Enter does not close it
    dialog.edLine->setText(QStringLiteral("Pier B"));
    // Enter commits a non-empty name for the current row only.
    QTest::keyClick(dialog.edLine, Qt::Key_Enter);
    EXPECT_EQ(dialog.names(), (QStringList{QStringLiteral("Dia=3 ft"), QStringLiteral("Pier B")}));
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(PlotFormTest, EditedLegendNamesApplyOnlyWithOk) {
    open();
    // For each row the name is typed and committed with Return. The dialog's result alone then
    // decides whether the graph takes the names.
    const auto rename = [](int result) {
        return [result](QDialog& dialog) {
            auto& names = dynamic_cast<TfrmLineNames&>(dialog);
            for (int row = 0; row < 3; ++row) {
                names.lbLines->setCurrentRow(row);
                names.edLine->setText(QStringLiteral("Line %1").arg(row + 1));
                QTest::keyClick(names.edLine, Qt::Key_Return);
            }
            return result;
        };
    };
    dialogs.answer = rename(QDialog::Rejected);
    form->menu().editLegend->trigger();
    EXPECT_EQ(graph.curve(0).name, QStringLiteral("  Skin Friction"));
    // Curve 1 had no name, so its legend line shows the default `Curve #2`.
    EXPECT_TRUE(graph.curve(1).name.isEmpty());
    EXPECT_EQ(form->legend()[1].text, QStringLiteral("Curve #2"));

    dialogs.answer = rename(QDialog::Accepted);
    form->menu().editLegend->trigger();
    // Accepted names reach the curves, the legend entries, the legend box and the curve menu
    // items.
    EXPECT_EQ(graph.curve(1).name, QStringLiteral("Line 2"));
    EXPECT_EQ(form->legend()[2].text, QStringLiteral("Line 3"));
    EXPECT_EQ(legend()->lineText(0), QStringLiteral("Line 1"));
    EXPECT_EQ(form->menu().curveItems[2]->text(), QStringLiteral("Line 3"));
}

TEST_F(PlotFormTest, ActiveCurvesDialogChoosesTheListedCurves) {
    TfrmActiveLines lines(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
        {TfrmActiveLines::yesFlag, TfrmActiveLines::noFlag, TfrmActiveLines::yesFlag,
         TfrmActiveLines::yesFlag});
    // Each row shows its flag, then a colon, then the name.
    EXPECT_EQ(lines.lbLines->item(1)->text(), QStringLiteral(" no  :    b"));
    for (const int row : {0, 1, 3})
        lines.lbLines->item(row)->setSelected(true);
    // Rows 0, 1 and 3 flip from yes, no, yes to no, yes, no; row 2 stays yes.
    lines.btnToggleSelected->click();
    EXPECT_EQ(lines.flags(), (QStringList{TfrmActiveLines::noFlag, TfrmActiveLines::yesFlag,
                                          TfrmActiveLines::yesFlag, TfrmActiveLines::noFlag}));
    lines.btnActivateAll->click();
    EXPECT_EQ(lines.flags(), QStringList(4, TfrmActiveLines::yesFlag));

    open();
    dialogs.answer = [](QDialog& dialog) {
        // With no curve listed, the legend entries and curve items are empty, and the legend box
        // is hidden.
        dynamic_cast<TfrmActiveLines&>(dialog).btnDesactivateAll->click();
        return int(QDialog::Accepted);
    };
    form->menu().activeCurves->trigger();
    EXPECT_TRUE(form->legend().empty());
    EXPECT_TRUE(form->menu().curveItems.isEmpty());
    EXPECT_FALSE(graph.curve(0).listed);
    EXPECT_FALSE(legend()->isVisible());

    dialogs.answer = [](QDialog& dialog) {
        auto& active = dynamic_cast<TfrmActiveLines&>(dialog);
        // Only row 2 is selected, so toggling relists curve 2 alone. The legend is then one line
        // plus its padding.
        active.lbLines->setCurrentRow(2);
        active.btnToggleSelected->click();
        return int(QDialog::Accepted);
    };
    form->menu().activeCurves->trigger();
    ASSERT_EQ(form->legend().size(), 1u);
    EXPECT_EQ(form->legend()[0].curve, 2);
    EXPECT_EQ(form->menu().curveItems.size(), 1);
    EXPECT_EQ(legend()->height(), legend()->itemHeight() + 2 * legend()->lineLayout().padY);
}

TEST_F(PlotFormTest, SavedPicturesTakeTheirSizeFromTheSaveAttributes) {
    open();
    // 6 x 4 inches at 72 pixels per inch, PNG unless the name says BMP.
    files.saveAnswers = {file("graph.png"), file("graph.bmp")};
    dialogs.answer = pictureOf("6", "4", "72");
    form->menu().saveToDisk->trigger();
    form->menu().saveToDisk->trigger();
    ASSERT_EQ(files.saveRequests.size(), 2);
    EXPECT_EQ(files.saveRequests[0].defaultSuffix, QStringLiteral("png"));
    EXPECT_EQ(files.saveRequests[0].filters.size(), 2);
    QImageReader png(file("graph.png"));
    EXPECT_EQ(png.format(), QByteArray("png"));
    // 6 × 72 = 432 and 4 × 72 = 288 pixels.
    EXPECT_EQ(png.size(), QSize(432, 288));
    QImageReader bmp(file("graph.bmp"));
    EXPECT_EQ(bmp.format(), QByteArray("bmp"));
    EXPECT_EQ(bmp.size(), QSize(432, 288));
    EXPECT_TRUE(boxes.shown.isEmpty());

    // A picture too large for memory.
    files.saveAnswers = {file("huge.png")};
    // 1000 inches at 20000 pixels per inch is 20,000,000 pixels a side. The save shows the memory
    // message and writes no file.
    dialogs.answer = pictureOf("1000", "1000", "20000");
    form->menu().saveToDisk->trigger();
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("There is not enough memory to complete this task.")});
    EXPECT_FALSE(QFile::exists(file("huge.png")));

    // A cancelled file dialog asks nothing more.
    const qsizetype shown = dialogs.shown.size();
    form->menu().saveToDisk->trigger();
    EXPECT_EQ(dialogs.shown.size(), shown);

    // A picture for another program goes to the clipboard.
    dialogs.answer = pictureOf("3", "2", "100");
    form->menu().copyToClipboard->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(300, 200));
}

TEST_F(PlotFormTest, SaveAttributesDialogSizesTheBitmap) {
    TdlgFormat format;
    EXPECT_EQ(format.windowTitle(), QStringLiteral("Save Attributes"));
    // The defaults are 16 colours, 6 × 4 inches at 72 pixels per inch, the same as the earlier
    // saves.
    EXPECT_TRUE(format.rb16Colors->isChecked());
    EXPECT_EQ(format.deHeight->text(), QStringLiteral("4"));
    EXPECT_EQ(format.deWidth->text(), QStringLiteral("6"));
    EXPECT_EQ(format.dePPI->text(), QStringLiteral("72"));
    format.btnOK->click();
    EXPECT_EQ(format.result(), QDialog::Accepted);
    EXPECT_EQ(format.bitmap().size(), QSize(432, 288));
    // Values below the minimum are raised with the field's message.
    TdlgFormat small;
    // A width of 1 is below the field's minimum of 2. OK raises it, shows one message, leaves the
    // dialog open and gives no bitmap.
    small.deWidth->setText(QStringLiteral("1"));
    small.btnOK->click();
    QApplication::processEvents();
    EXPECT_EQ(small.deWidth->text(), QStringLiteral("2"));
    EXPECT_TRUE(small.bitmap().isNull());
    EXPECT_EQ(boxes.shown.size(), 1);
    // `picturePixels` is inches times pixels per inch, 2.5 × 72 = 180, or -1 when the product does
    // not fit an int.
    EXPECT_EQ(picturePixels(2.5, 72), 180);
    EXPECT_EQ(picturePixels(1e6, 2147483647), -1);
}

TEST_F(PlotFormTest, WithoutAPrinterTheGraphIsPrintedToAPdfFile) {
    open();
    files.saveAnswers = {file("graph.pdf")};
    form->menu().print->trigger();
    ASSERT_EQ(files.saveRequests.size(), 1);
    EXPECT_EQ(files.saveRequests[0].defaultSuffix, QStringLiteral("pdf"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QFile pdf(file("graph.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting `/Type /Page` only before a line end skips `/Type /Pages`, so exactly one page
    // object is found.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    EXPECT_TRUE(bytes.contains("/Count 1"));
    // The window is wider than high: so is the page.
    EXPECT_TRUE(isLandscape(bytes));
}

TEST_F(PlotFormTest, PrinterDialogsComeThroughTheDialogs) {
    open();
    dialogs.printer = true;
    dialogs.answer = [](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        return int(QDialog::Rejected);
    };
    // A cancelled print dialog ends printing, with no PDF request.
    form->menu().print->trigger();
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("QPrintDialog")});
    EXPECT_TRUE(files.saveRequests.isEmpty());

    dialogs.answer = [](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPageSetupDialog*>(&dialog), nullptr);
        return int(QDialog::Accepted);
    };
    // The page setup every graph window shares: put back afterwards.
    const TPageSetupDialog before = TPlotForm::PageSetupDialog();
    form->menu().pageSetup->trigger();
    const TPageSetupDialog& setup = form->PageSetupDialog();
    EXPECT_EQ(setup.MarginLeft(), 1000);
    EXPECT_EQ(setup.MarginTop(), 1000);
    // 8000 thousandths are 8 inches; the upright page is 8 inches or wider, and over 10 inches
    // long.
    EXPECT_GT(setup.PaperWidth(), 8000); // A4 or Letter, upright, in thousandths of an inch
    EXPECT_GT(setup.PaperLength(), 10000);
    // Before any choice the dialog proposes the window's own orientation.
    EXPECT_EQ(setup.Orientation(), QPageLayout::Landscape);

    // The user turns the page upright: every graph prints so from now on,
    // though its window is wider than high.
    dialogs.answer = [](QDialog& dialog) {
        auto& pageSetup = dynamic_cast<QPageSetupDialog&>(dialog);
        EXPECT_EQ(pageSetup.printer()->pageLayout().orientation(), QPageLayout::Landscape);
        // The user's portrait choice is stored in the shared setup, overriding the window's own
        // landscape shape.
        pageSetup.printer()->setPageOrientation(QPageLayout::Portrait);
        return int(QDialog::Accepted);
    };
    form->menu().pageSetup->trigger();
    EXPECT_EQ(setup.Orientation(), QPageLayout::Portrait);
    EXPECT_GT(setup.PaperLength(), setup.PaperWidth());
    dialogs.printer = false;
    // A new window reads the shared setup, so although it is wider than high, its PDF page is
    // upright.
    delete form;
    open();
    ASSERT_GT(canvas()->width(), canvas()->height());
    files.saveAnswers = {file("upright.pdf")};
    form->menu().print->trigger();
    QFile pdf(file("upright.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_FALSE(isLandscape(pdf.readAll()));
    TPlotForm::PageSetupDialog() = before;
}

} // namespace
