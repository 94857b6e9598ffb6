#include "results/widgets/results_window.h"

#include "document/project_document.h"
#include "main/widgets/child_windows.h"
#include "main/widgets/result_windows.h"
#include "main_form_fixture_test.h"
#include "results/widgets/report_viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

// The Results window that follows every run of the computation library.
namespace main_form_fixture {

namespace {

using veska::results::ResultsWindow;

// The clay example asked for a design load no length of its first
// diameter carries.
QByteArray designLoadNotReached() {
    return withLine(withLine(example("clay_over_sand_en.vkd"), 3, "1 1 1 1 1 2 "), 5,
                    "3 12 99999 2.5 3 ");
}

class ResultsWindowTest : public MainFormTest {
  protected:
    // Opens `bytes` as project `name` with the library of this build.
    void openProject(const QString& name, const QByteArray& bytes) {
        start();
        openThroughDialog(project(name, bytes));
        document().SetAnalysisLibraryPath(QStringLiteral(VESKA_CALC_LIBRARY));
    }

    // F5; the library's console stream stays out of the test log.
    void runWithF5() {
        const SilencedStdout silenced;
        press(Qt::Key_F5, Qt::NoModifier);
    }

    ResultsWindow* window() { return form->Results().resultsWindow(); }

    QStringList row(int r) {
        QStringList cells;
        for (int c = 0; c < window()->table().columnCount(); ++c)
            cells << window()->table().item(r, c)->text();
        return cells;
    }
};

// The access key of a caption ("C&opy" gives 'O'), or none.
QChar accessKey(const QString& text) {
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size();
         i = text.indexOf(u'&', i + 2))
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
    return {};
}

// Alt and a letter of the menu bar opens its menu wherever the focus is:
// no button or label of the Results window or the report viewer takes it.
TEST_F(ResultsWindowTest, TheWindowsAccessKeysLeaveTheMenuBarsAlone) {
    openProject(QStringLiteral("clay.vkd"), example("clay_over_sand_en.vkd"));
    runWithF5();
    actions().editOutput->trigger();
    QList<QChar> menuKeys;
    for (const QAction* menu : form->menuBar()->actions())
        menuKeys << accessKey(menu->text());
    QList<QWidget*> windows{window(), form->Results().viewer(path(QStringLiteral("clay.vko")))};
    for (QWidget* shown : windows) {
        ASSERT_NE(shown, nullptr);
        QStringList captions;
        for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>())
            captions << button->text();
        for (const QLabel* label : shown->findChildren<QLabel*>())
            captions << label->text();
        for (const QString& caption : captions)
            if (const QChar key = accessKey(caption); !key.isNull()) {
                EXPECT_FALSE(menuKeys.contains(key)) << caption.toStdString();
            }
    }
    // Alt+C, O with the focus in the Results window: the report's viewer.
    form->Results().showResults();
    window()->table().setFocus();
    QTest::keyClick(&window()->table(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(actions().computation->isVisible());
    actions().computation->hide();
}

// After every run the window lists each diameter with the report's numbers,
// the outcome in words and the run notes; a design load not reached is a
// result, told as such, and no failure box.
TEST_F(ResultsWindowTest, EveryRunListsTheDiametersWithTheReportsNumbers) {
    const QString completed = QStringLiteral(
        "Computations are completed.\rPlease, check output file for results or error messages.");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* heading;
        QStringList headings;
        int rows;
        QStringList first;
        const char* outcome; // the first sentence under the table
    } cases[] = {
        {"clay.vkd",
         example("clay_over_sand_en.vkd"),
         "Shaft length 40.0 ft (ASD)",
         {"Stem diameter (ft)", "Base diameter (ft)", "Length (ft)", "QS (tons)", "QB (tons)",
          "QU (tons)", "QDN (tons)", "Volume (cu yd)"},
         3,
         {"3.000", "3.000", "40.0", "207.21", "102.38", "309.60", "117.01", "10.47"},
         "The run notes hold no warning and no error."},
        {"si.vkd",
         example("si_design_load.vkd"),
         "Design load 1500.0 kN (LRFD)",
         {"Stem diameter (m)", "Base diameter (m)", "Shortest length (m)", "QS (kN)", "QB (kN)",
          "QU (kN)", "LRFD QU (kN)", "Volume (cu m)"},
         3,
         {"0.900", "0.900", "15.2", "1937.1", "1122.9", "3060.0", "1515.40", "9.7"},
         nullptr},
        {"short.vkd",
         designLoadNotReached(),
         "Design load 99999.0 tons (ASD)",
         {},
         1,
         {"3.000", "3.000", "not reached", "", "", "", "", ""},
         "The design load is not reached: no length of the first diameter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openProject(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(window(), nullptr);
        runWithF5();
        ASSERT_NE(window(), nullptr);
        // The completion box only: a design load not reached is no failure
        // to read results.
        ASSERT_EQ(boxes.shown.size(), 1);
        if (QLatin1String(c.name) != QLatin1String("short.vkd")) {
            EXPECT_EQ(boxes.texts(), QStringList{completed});
        }
        EXPECT_TRUE(window()->heading().text().startsWith(QLatin1String(c.heading)))
            << window()->heading().text().toStdString();
        for (int k = 0; k < c.headings.size(); ++k)
            EXPECT_EQ(window()->table().horizontalHeaderItem(k)->text(), c.headings[k]);
        ASSERT_EQ(window()->table().rowCount(), c.rows);
        EXPECT_EQ(row(0), c.first);
        if (c.outcome != nullptr) {
            EXPECT_TRUE(window()->messages().toPlainText().contains(QLatin1String(c.outcome)))
                << window()->messages().toPlainText().toStdString();
        }
        EXPECT_FALSE(window()->messages().toPlainText().contains(QLatin1String("fail")));

        // Copy: the table as tab-separated lines.
        window()->copyTable();
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        ASSERT_EQ(lines.size(), c.rows + 2); // and the last line end
        EXPECT_EQ(lines[1], c.first.join(u'\t'));
        boxes.shown.clear();
        form.reset();
    }
}

// A later run of the same project brings the same window up with the new
// numbers; the diameter chosen stays chosen.
TEST_F(ResultsWindowTest, ANewRunRefreshesTheWindowKeepingTheDiameterChosen) {
    openProject(QStringLiteral("clay.vkd"), example("clay_over_sand_en.vkd"));
    runWithF5();
    ResultsWindow* first = window();
    ASSERT_NE(first, nullptr);
    first->selectDiameter(2);
    // A shaft length of 30 ft instead of 40.
    document().Project().ShaftLength = 30;
    document().SetModified(true);
    runWithF5();
    EXPECT_EQ(window(), first);
    EXPECT_EQ(first->selectedDiameter(), 2);
    EXPECT_EQ(row(2)[2], QStringLiteral("30.0"));
}

// A selected diameter offers its graphs: the combined graphs show it.
// Without curves the buttons are disabled and say why.
TEST_F(ResultsWindowTest, ASelectedDiameterOffersItsGraphs) {
    openProject(QStringLiteral("clay.vkd"), example("clay_over_sand_en.vkd"));
    runWithF5();
    ASSERT_NE(window(), nullptr);
    window()->selectDiameter(1);
    ASSERT_TRUE(window()->capacityButton().isEnabled());
    EXPECT_TRUE(window()->capacityButton().toolTip().contains(QLatin1String("3.500 ft")));
    window()->capacityButton().click();
    auto& graphs = document().Graphs();
    EXPECT_EQ(graphs.combinedDiameter(), 1);
    EXPECT_EQ(graphs.pltCombine.legendHeading, QStringLiteral("Dia=3.5 ft"));
    EXPECT_TRUE(form->Children().isGraphOpen(graphs.pltCombine));
    window()->settlementButton().click();
    EXPECT_TRUE(form->Children().isGraphOpen(graphs.pltCombinedSettle));
    EXPECT_EQ(graphs.pltCombinedSettle.curve(0).points, graphs.pltAxial.curve(1).points);
    // Every graph in the table's menu, the bounds among them.
    QMenu* menu = window()->graphMenu();
    ASSERT_NE(menu, nullptr);
    int enabled = 0;
    for (QAction* item : menu->actions())
        enabled += item->isEnabled() && !item->isSeparator();
    EXPECT_EQ(enabled, 12);

    form.reset();
    openProject(QStringLiteral("short.vkd"), designLoadNotReached());
    runWithF5();
    ASSERT_NE(window(), nullptr);
    for (QPushButton* button :
         {&window()->capacityButton(), &window()->designButton(), &window()->settlementButton()}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->toolTip(),
                  QStringLiteral("The last run left no curves to plot: Computation > Show "
                                 "Results tells why."));
    }
    // The tool bar's graph buttons say the same.
    EXPECT_TRUE(actions().buttons[7]->toolTip().endsWith(window()->capacityButton().toolTip()));
}

} // namespace

} // namespace main_form_fixture
