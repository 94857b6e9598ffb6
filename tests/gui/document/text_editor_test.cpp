#include "main/widgets/result_windows.h"
#include "main_form_fixture_test.h"
#include "results/widgets/report_viewer.h"

#include <QFileInfo>
#include <QMdiSubWindow>

// Edit Input Text, Edit Processor-Run Notes and Edit Output Text: the text
// editor the user chose, or the program's own viewer.
namespace main_form_fixture {

namespace {

using veska::results::ReportViewer;

class TextFileTest : public MainFormTest {
  protected:
    // The project `pier 4;x.vkd` with a report and run notes beside it.
    QString openProjectWithResults() {
        start();
        const QString file = project(QStringLiteral("pier 4;x.vkd"), smallProject("P"));
        writeBytes(path(QStringLiteral("pier 4;x.vko")), "     DRILLED SHAFT INFORMATION\n");
        writeBytes(path(QStringLiteral("pier 4;x.vkr")), "\n");
        openThroughDialog(file);
        return file;
    }

    ReportViewer* viewer(const QString& name) { return form->Results().viewer(path(name)); }

    int viewerCount() const {
        int count = 0;
        for (QMdiSubWindow* window : form->Children().windows())
            count += qobject_cast<ReportViewer*>(window->widget()) != nullptr;
        return count;
    }
};

TEST_F(TextFileTest, AChosenEditorIsStartedWithTheFileAsOneArgument) {
    const QString file = openProjectWithResults();
    document().SetWordProcessorPath(QStringLiteral("/opt/editor with blanks/ed"));
    actions().editInput->trigger();
    actions().editOutput->trigger();
    ASSERT_EQ(launcher.started.size(), 2);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("/opt/editor with blanks/ed"));
    EXPECT_EQ(launcher.started[0].arguments, QStringList{file});
    EXPECT_EQ(launcher.started[1].arguments, QStringList{path(QStringLiteral("pier 4;x.vko"))});
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(viewerCount(), 0);
}

// A fresh profile has no editor: each file opens in a viewer of its own,
// which a second command brings up again; nothing else is started.
TEST_F(TextFileTest, WithoutAnEditorEachFileOpensInTheProgramsViewer) {
    const QString file = openProjectWithResults();
    ASSERT_TRUE(document().WordProcessorPath().isEmpty());
    actions().editOutput->trigger();
    actions().editRunNotes->trigger();
    actions().editInput->trigger();
    actions().editOutput->trigger();
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(viewerCount(), 3);
    ASSERT_NE(viewer(QStringLiteral("pier 4;x.vko")), nullptr);
    EXPECT_EQ(viewer(QStringLiteral("pier 4;x.vko"))->windowTitle(),
              QStringLiteral("Report - pier 4;x.vko"));
    EXPECT_EQ(viewer(QStringLiteral("pier 4;x.vkr"))->windowTitle(),
              QStringLiteral("Run Notes - pier 4;x.vkr"));
    EXPECT_EQ(viewer(QStringLiteral("pier 4;x.vkd"))->lines(),
              QString::fromLatin1(smallProject("P")).split(u'\n', Qt::SkipEmptyParts));
    // The last command brought the report's viewer to the front.
    EXPECT_EQ(form->Children().windows().first()->widget(), viewer(QStringLiteral("pier 4;x.vko")));
    // Blanks are no editor either.
    document().SetWordProcessorPath(QStringLiteral("  "));
    actions().editInput->trigger();
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(document().Project().FileName, file);
}

// An editor that cannot be started: the message names it and where to
// change it, and the viewer shows the file meanwhile.
TEST_F(TextFileTest, AnEditorThatFailsIsNamedAndTheViewerShowsTheFile) {
    openProjectWithResults();
    document().SetWordProcessorPath(QStringLiteral("/usr/bin/no-such-editor"));
    launcher.failing << QStringLiteral("/usr/bin/no-such-editor");
    actions().editOutput->trigger();
    ASSERT_EQ(boxes.shown.size(), 1);
    const QStringList lines = boxes.texts().first().split(u'\r');
    EXPECT_EQ(lines.first(), QStringLiteral("An error occurred in running the Word Processor"));
    EXPECT_TRUE(lines.value(1).contains(QStringLiteral("\"/usr/bin/no-such-editor\"")));
    EXPECT_TRUE(lines.value(1).contains(QStringLiteral("Data > Control Options")));
    EXPECT_NE(viewer(QStringLiteral("pier 4;x.vko")), nullptr);
}

TEST_F(MainFormTest, ARelativeProjectPathReachesTheEditorAbsolute) {
    start();
    QDir::setCurrent(dir.path());
    writeBytes(path(QStringLiteral("NewShaft.vkd")), "x");
    document().SetWordProcessorPath(QStringLiteral("ed"));
    dropDown(actions().computation);
    EXPECT_TRUE(actions().editInput->isEnabled());
    actions().editInput->trigger();
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].arguments,
              QStringList{QFileInfo(path(QStringLiteral("NewShaft.vkd"))).absoluteFilePath()});
}

} // namespace

} // namespace main_form_fixture
