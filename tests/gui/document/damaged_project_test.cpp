#include "main_form_fixture_test.h"

#include "project/program_data.h"
#include "tables/program_tables.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

// A project file that fails to read is never opened, so nothing can ever be
// saved over it; and only a real change marks a project modified.
namespace main_form_fixture {

namespace {

using veska::ChildWindow;
using veska::project::newProjectFileName;
namespace lc = veska::tables::layer_column;

// The example with a letter in the second value of line 4.
QByteArray withLetterOnLine4(QByteArray bytes) {
    qsizetype at = 0;
    for (int line = 1; line < 4; ++line)
        at = bytes.indexOf('\n', at) + 1;
    const qsizetype second = bytes.indexOf(' ', at) + 1;
    bytes[second] = 'x';
    return bytes;
}

class DamagedProjectTest : public MainFormTest {
  protected:
    // The window shows the layer table, the user clicks into a depth cell
    // and leaves it again, as one looks at a table.
    void lookAtTheLayerTable() {
        actions().soilLayerData->trigger();
        QApplication::processEvents();
        document().CommitActiveChild();
        QApplication::processEvents();
    }
    // File > New, and Enter on any box that asks (Yes is its default).
    void newAndEnter() {
        boxes.answers = {Answer::Yes, Answer::Yes};
        dialogs.saveAnswers.clear();
        actions().newFile->trigger();
    }
    QStringList questions() const { return boxes.texts().filter(saveQuestion); }
};

TEST_F(DamagedProjectTest, AProjectThatFailsToReadIsNotOpenedAndItsFileIsNeverWritten) {
    const QByteArray good = example("clay_over_sand_en.vkd");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"letter", withLetterOnLine4(good),
         "Error on Line 4 Item 2\rA floating point number was expected but not found."},
        {"truncated", good.left(good.size() / 2), "This file is either invalid or incomplete."},
        {"no layers", good.left(good.indexOf("\n2 18")),
         "This file is either invalid or incomplete."},
    };
    start();
    const QString previous = project(QStringLiteral("previous.vkd"), smallProject("Previous"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openThroughDialog(previous);
        const QString damaged = project(QLatin1String(c.name) + QStringLiteral(".vkd"), c.bytes);
        boxes.shown.clear();
        openThroughDialog(damaged);
        EXPECT_EQ(
            boxes.texts(),
            QStringList{QStringLiteral("The project file \"%1\" was not opened:\r").arg(damaged) +
                        QLatin1String(c.reason)});
        EXPECT_EQ(boxes.shown.value(0).kind, RecordingMessageBoxes::Kind::Error);
        // The previous project stays as it was, unmodified.
        EXPECT_EQ(document().Project().FileName, previous);
        EXPECT_EQ(document().Project().Title, QStringLiteral("Previous"));
        EXPECT_EQ(document().Tables().D().Cell(lc::soilType, 0).GetInt(), 2);
        EXPECT_EQ(document().Tables().D().Cell(lc::depth, 0).GetFloat(), 20);
        EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - Previous[*]"));
        EXPECT_FALSE(form->isWindowModified());
        EXPECT_EQ(document().Recent().entry(1), previous);

        lookAtTheLayerTable();
        newAndEnter();
        EXPECT_TRUE(questions().isEmpty());
        EXPECT_EQ(document().Project().FileName, newProjectFileName);
        EXPECT_EQ(readBytes(damaged), c.bytes);
        EXPECT_EQ(readBytes(previous), smallProject("Previous"));
    }
}

TEST_F(DamagedProjectTest, AtTheStartADamagedProjectLeavesANewOneAndSaysWhy) {
    const QString damaged =
        project(QStringLiteral("damaged.vkd"), withLetterOnLine4(example("rock_socket_en.vkd")));
    start({damaged});
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("The project file \"%1\" was not opened:\r"
                                         "Error on Line 4 Item 2\r"
                                         "A floating point number was expected but not found.")
                              .arg(damaged)});
    EXPECT_EQ(document().Project().FileName, newProjectFileName);
    EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - NewShaft[*]"));
    lookAtTheLayerTable();
    newAndEnter();
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(readBytes(damaged), withLetterOnLine4(example("rock_socket_en.vkd")));
}

// A minimum diameter of 1e308 or a bell angle of 1e-308 is no value the
// analysis holds: the reader names its line, its item and the value.
TEST_F(DamagedProjectTest, ValuesBeyondTheRangeOfTheAnalysisAreNamedWhereTheyStand) {
    const QByteArray belled = example("belled_shaft_en.vkd");
    const QList<QByteArray> line4 = belled.split('\n')[3].split(' ');
    const struct {
        int item;
        const char* value;
    } cases[] = {{1, "1e308"}, {4, "1e-308"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QList<QByteArray> values = line4;
        values[c.item - 1] = c.value;
        QList<QByteArray> lines = belled.split('\n');
        lines[3] = values.join(' ');
        const QString file = project(QStringLiteral("range.vkd"), lines.join('\n'));
        boxes.shown.clear();
        start({file});
        EXPECT_EQ(boxes.texts(),
                  QStringList{QStringLiteral("The project file \"%1\" was not opened:\r"
                                             "Error on Line 4 Item %2\r"
                                             "The number %3 is beyond the range of the analysis: "
                                             "a value other than 0 lies between 1.2E-38 and "
                                             "3.4E38 in size.")
                                  .arg(file)
                                  .arg(c.item)
                                  .arg(QLatin1String(c.value))});
        EXPECT_EQ(document().Project().FileName, newProjectFileName);
        form.reset();
    }
}

TEST_F(DamagedProjectTest, DroppedAndRecentDamagedFilesAreNotOpenedEither) {
    start();
    const QString file = project(QStringLiteral("pier.vkd"), smallProject("Pier"));
    openThroughDialog(file);
    const QByteArray damaged = smallProject("Pier").left(40);
    writeBytes(file, damaged); // damaged since it was opened
    dropFile(file);
    boxes.answers = {Answer::No};
    dropDown(actions().file);
    actions().recent[0]->trigger();
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(document().Project().Title, QStringLiteral("Pier"));
    EXPECT_EQ(document().Tables().D().Cell(lc::depth, 0).GetFloat(), 20);
    // The project still bears the name, and saving it is the user's choice.
    EXPECT_FALSE(form->isWindowModified());
    lookAtTheLayerTable();
    newAndEnter();
    EXPECT_EQ(readBytes(file), damaged);
}

// Opening and looking at tables, dialogs and windows is no change; a value
// that is stored is, and the caption's mark says so at once.
TEST_F(DamagedProjectTest, OnlyARealChangeMarksTheProjectModified) {
    start();
    const QString file = project(QStringLiteral("pier.vkd"), example("rock_socket_en.vkd"));
    openThroughDialog(file);
    lookAtTheLayerTable();
    for (ChildWindow kind :
         {ChildWindow::Title, ChildWindow::ShaftProperties, ChildWindow::ControlOptions,
          ChildWindow::DesignLoad, ChildWindow::ShaftLength, ChildWindow::WaterTable,
          ChildWindow::SafetyFactor, ChildWindow::Elevation}) {
        form->Children().show(kind);
        QApplication::processEvents();
    }
    document().Tables().D().Cell(lc::layerData, 1).GetTable()->ShowWindow();
    QApplication::processEvents();
    for (QMdiSubWindow* window : form->MdiArea().subWindowList()) {
        form->MdiArea().setActiveSubWindow(window);
        QApplication::processEvents();
    }
    document().CommitActiveChild();
    form->Children().closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(document().IsModified());
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_TRUE(boxes.texts().isEmpty());

    // A choice stored without the modified flag (the type of loading) shows
    // in the caption as soon as its dialog stores it.
    form->Children().show(ChildWindow::DesignLoad);
    QApplication::processEvents();
    auto* uplift = form->MdiArea().findChild<QRadioButton*>(QStringLiteral("OptCyclic"));
    ASSERT_NE(uplift, nullptr);
    uplift->click();
    form->Children().show(ChildWindow::Title); // another window: the dialog stores
    QApplication::processEvents();
    EXPECT_EQ(document().Project().LoadType, 2);
    EXPECT_TRUE(form->isWindowModified());
    boxes.answers = {Answer::No};
    actions().newFile->trigger();
    EXPECT_EQ(questions().size(), 1);
    EXPECT_FALSE(form->isWindowModified());
}

} // namespace

} // namespace main_form_fixture
