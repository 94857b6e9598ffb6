#include "results/widgets/report_viewer.h"

#include "graphs/widgets/plot_dialogs.h"
#include "main/widgets/result_windows.h"
#include "main_form_fixture_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>

// The program's read-only viewer of a report: find, sections, copy, PDF,
// and the text of the last run.
namespace main_form_fixture {

namespace {

using veska::results::ReportViewer;

class NoPrinter : public veska::graphs::PlotDialogs {
  public:
    bool printerInstalled() override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }
};

// A report of two diameters, long enough to scroll.
QByteArray twoDiameterReport(const char* firstLength) {
    QByteArray text = "     SOIL INFORMATION\n     LAYER NO 1\n";
    for (const char* stem : {"3.000", "3.500"}) {
        text += "     DRILLED SHAFT INFORMATION\n     -------------------------\n\n";
        text += QByteArray("      DIAMETER OF STEM          =    ") + stem + "  FT.\n";
        text += QByteArray("      DIAMETER OF BASE          =    ") + stem + "  FT.\n";
        text += "     PREDICTED RESULTS\n";
        for (int row = 0; row < 60; ++row)
            text += QByteArray("     ") + firstLength + "    10.47   207.21   102.38   309.60\n";
        text += "        RESULT FROM TREND (AVERAGED) LINE\n";
    }
    return text;
}

class ReportViewerTest : public MainFormTest {
  protected:
    // The project pier.vkd with its report, opened; the report shown.
    ReportViewer& showReport() {
        start();
        const QString file = project(QStringLiteral("pier.vkd"), smallProject("P"));
        writeBytes(report, twoDiameterReport("40.0"));
        openThroughDialog(file);
        actions().editOutput->trigger();
        ReportViewer* viewer = form->Results().viewer(report);
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }

    int cursorLine(ReportViewer& viewer) { return viewer.text().textCursor().blockNumber(); }

    const QString report = path(QStringLiteral("pier.vko"));
    NoPrinter printer;
    veska::graphs::ScopedPlotDialogs installedPrinter{printer};
};

TEST_F(ReportViewerTest, TheReportIsShownMonospacedReadOnlyAndUnwrapped) {
    ReportViewer& viewer = showReport();
    EXPECT_TRUE(viewer.text().isReadOnly());
    const QFontMetrics metrics(viewer.text().font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")),
              metrics.horizontalAdvance(QStringLiteral("MMMM")));
    EXPECT_EQ(viewer.text().lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(viewer.lines().value(2), QStringLiteral("     DRILLED SHAFT INFORMATION"));
    // The sections: the input, and each diameter with its parts.
    QStringList titles;
    for (QTreeWidgetItemIterator it(&viewer.sectionList()); *it != nullptr; ++it)
        titles << (*it)->text(0);
    EXPECT_EQ(titles, (QStringList{"Input as read", "Diameter 3.000 ft", "Capacity table",
                                   "Load-settlement", "Diameter 3.500 ft", "Capacity table",
                                   "Load-settlement"}));
    viewer.goToSection(4);
    EXPECT_EQ(cursorLine(viewer), 69);
    EXPECT_EQ(viewer.firstShownLine(), 69);
    viewer.goToSection(0);
    EXPECT_EQ(viewer.firstShownLine(), 0);
}

// Ctrl+F goes to the find field; Enter and F3 find the next place, Shift+F3
// the one before, on from the other end; a text found nowhere says so.
TEST_F(ReportViewerTest, FindGoesOnFromTheOtherEndAndSaysWhenNothingIsFound) {
    ReportViewer& viewer = showReport();
    viewer.text().setFocus();
    QTest::keyClick(&viewer.text(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(viewer.findField().hasFocus());
    QTest::keyClicks(&viewer.findField(), QStringLiteral("diameter of stem"));
    QTest::keyClick(&viewer.findField(), Qt::Key_Return);
    EXPECT_EQ(cursorLine(viewer), 5);
    QTest::keyClick(&viewer.findField(), Qt::Key_F3);
    EXPECT_EQ(cursorLine(viewer), 72);
    QTest::keyClick(&viewer.findField(), Qt::Key_F3);
    EXPECT_EQ(cursorLine(viewer), 5); // from the top again
    QTest::keyClick(&viewer.findField(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(cursorLine(viewer), 72); // from the bottom
    EXPECT_EQ(viewer.text().textCursor().selectedText(), QStringLiteral("DIAMETER OF STEM"));

    viewer.findField().setText(QStringLiteral("no such words"));
    EXPECT_FALSE(viewer.findNext());
    EXPECT_EQ(cursorLine(viewer), 72); // the place stays
    bool told = false;
    for (const QLabel* label : viewer.findChildren<QLabel*>())
        told = told || label->text() == QStringLiteral("Not found");
    EXPECT_TRUE(told);
}

TEST_F(ReportViewerTest, CopyTakesTheSelectionOrTheWholeFile) {
    ReportViewer& viewer = showReport();
    viewer.copy();
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), twoDiameterReport("40.0"));
    QTextCursor cursor(viewer.text().document()->findBlockByNumber(5));
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    viewer.text().setTextCursor(cursor);
    viewer.copy();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("      DIAMETER OF STEM          =    3.000  FT.\n"
                             "      DIAMETER OF BASE          =    3.000  FT."));
}

// A new run's report replaces the text shown, at the place shown.
TEST_F(ReportViewerTest, ANewRunsReportIsShownInPlace) {
    ReportViewer& viewer = showReport();
    viewer.goToSection(4);
    writeBytes(report, twoDiameterReport("45.0"));
    emit document().analysisCompleted(0);
    EXPECT_EQ(viewer.lines().value(8),
              QStringLiteral("     45.0    10.47   207.21   102.38   309.60"));
    EXPECT_EQ(viewer.firstShownLine(), 69);
    // So does the command, for a file changed meanwhile.
    writeBytes(report, twoDiameterReport("50.0"));
    actions().editOutput->trigger();
    EXPECT_EQ(form->Results().viewer(report), &viewer);
    EXPECT_TRUE(viewer.lines().value(8).startsWith(QLatin1String("     50.0")));
}

// Save as PDF, and Print without a printer, write the pages to the file
// chosen; the report's name is offered.
TEST_F(ReportViewerTest, SaveAsPdfAndPrintWithoutAPrinterWriteThePages) {
    ReportViewer& viewer = showReport();
    const QString pdf = path(QStringLiteral("out.pdf"));
    dialogs.saveAnswers = {pdf, path(QStringLiteral("printed.pdf"))};
    viewer.saveAsPdf();
    viewer.print();
    ASSERT_EQ(dialogs.saveRequests.size(), 2);
    EXPECT_EQ(dialogs.saveRequests[0].fileName, path(QStringLiteral("pier report.pdf")));
    EXPECT_EQ(dialogs.saveRequests[1].title, QStringLiteral("Print to PDF File"));
    EXPECT_TRUE(readBytes(pdf).startsWith("%PDF"));
    EXPECT_TRUE(readBytes(path(QStringLiteral("printed.pdf"))).startsWith("%PDF"));
    EXPECT_TRUE(boxes.shown.isEmpty());

    // A folder that cannot take the file: the message, nothing else.
    dialogs.saveAnswers = {path(QStringLiteral("missing/out.pdf"))};
    viewer.saveAsPdf();
    EXPECT_EQ(boxes.shown.size(), 1);
}

} // namespace

} // namespace main_form_fixture
