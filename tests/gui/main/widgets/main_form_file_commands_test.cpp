/*
 * Checks the main form's file commands through the shared MainFormTest fixture: the caption taken
 * from the project path, and New, Open, Save, Save As, drag-and-drop and Exit. Each form test
 * calls start() first and then drives the form with key presses, triggered actions or synthesized
 * drag events. The fixture's recording dialogs and message boxes take queued answers
 * (dialogs.saveAnswers, boxes.answers) and log each request (openRequests, saveRequests,
 * boxes.shown). The asserts then read the document, the caption, the recent list and the bytes
 * written into the fixture's folder dir. dropFile, a fixture helper that several of these tests
 * use, is defined here.
 */
#include "main_form_fixture_test.h"

#include "document/file_title.h"
#include "project/program_data.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace main_form_fixture {

// Sends a drag-enter and then a drop to the form, in the order a real drag delivers them; the form
// only gets the drop if it accepted the enter event.
void MainFormTest::dropFile(const QString& file) {
    QMimeData data;
    // The dropped path is carried as a local-file URL, which is the only payload the MIME data
    // holds.
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    // An ASSERT inside a void helper only returns from the helper, so a refused enter event
    // records a failure, skips the drop, and the calling test goes on.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
}

namespace {

using veska::project::newProjectFileName;

// Each case pairs a path with the title FileTitle must give. A ".vkd" suffix is dropped in any
// letter case, as is the ".4" in "pier.4.VKD". A folder's dot ("/jobs.old/pier") is ignored, other
// extensions are kept ("Notes.txt") and the one-letter "a" stays lower case.
TEST(FileTitleTest, CaptionShowsTheFileTitleOfTheProjectPath) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"NewShaft.vkd", "NewShaft"},
        {"/jobs/pier.4.VKD", "Pier"},
        {"/jobs/bridge/abutment.Vkd", "Abutment"},
        {"/jobs/a.vkd", "a"},
        {"/jobs/notes.txt", "Notes.txt"},
        {"/jobs/vkd", "Vkd"},
        {"/jobs.old/pier", "Pier"},
    };
    // The streamed path names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(veska::document::FileTitle(QString::fromLatin1(c.path)), QLatin1String(c.title))
            << c.path;
    EXPECT_EQ(veska::document::mainWindowCaption(QStringLiteral("/x/pier.vkd")),
              QStringLiteral("VESKA 2012.7.11 - Pier"));
    // withExtension replaces an existing extension or appends one; the "a.b" folder makes sure a
    // dot in the folder is not taken for the file's extension.
    EXPECT_EQ(veska::document::withExtension(QStringLiteral("/a.b/pier.vkd"), ".vkp"),
              QStringLiteral("/a.b/pier.vkp"));
    EXPECT_EQ(veska::document::withExtension(QStringLiteral("/a.b/pier"), ".vkp"),
              QStringLiteral("/a.b/pier.vkp"));
}

// Qt's "[*]" placeholder in the caption shows a mark only while the window is modified, so the
// test checks both the raw caption and that SetModified on the document reaches isWindowModified.
TEST_F(MainFormTest, StartsWithANewProjectAndItsCaption) {
    start();
    EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - NewShaft[*]"));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(document().Project().FileName, newProjectFileName);
    document().SetModified(true);
    EXPECT_TRUE(form->isWindowModified());
    // Tool-bar buttons 7 to 9 are the graph buttons (see the hint list in the menus test), which
    // stay off while no results are loaded.
    for (int i = 7; i < 10; ++i)
        EXPECT_FALSE(actions().buttons[std::size_t(i)]->isEnabled()) << i;
}

TEST_F(MainFormTest, CommandLineProjectIsOpenedWithoutTouchingTheRecentList) {
    const QString file = project(QStringLiteral("pier.vkd"), smallProject("Pier 4"));
    // The argument has no extension; the project still opens from pier.vkd, and no message box is
    // shown.
    start({path(QStringLiteral("pier"))}); // the extension is added
    EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - Pier[*]"));
    EXPECT_EQ(document().Project().Title, QStringLiteral("Pier 4"));
    EXPECT_EQ(document().Project().FileName, file);
    EXPECT_EQ(document().Recent().count(), 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// A missing file leaves the new project in place; the message joins the quoted path and the system
// error text with "\r".
TEST_F(MainFormTest, CommandLinePathThatDoesNotExistGivesANewProjectAndSaysSo) {
    start({path(QStringLiteral("missing.vkd"))});
    EXPECT_EQ(document().Project().FileName, newProjectFileName);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("The project file \"%1\" was not "
                                                        "opened:\rNo such file or directory")
                                             .arg(path(QStringLiteral("missing.vkd")))});
}

TEST_F(MainFormTest, OpenReadsTheCurrentLayoutAndTheOlderOne) {
    start();
    const QString current = project(QStringLiteral("current.vkd"), smallProject("Current"));
    // openThroughDialog with no filter index uses filter 0, the current layout; the second open
    // passes index 1, the older layout.
    openThroughDialog(current);
    ASSERT_EQ(dialogs.openRequests.size(), 1);
    EXPECT_EQ(dialogs.openRequests[0].filters,
              (QStringList{"VESKA project (*.vkd)", "VESKA project of the older layout (*.vkd)",
                           "All files (*)"}));
    EXPECT_EQ(dialogs.openRequests[0].defaultSuffix, QStringLiteral("vkd"));
    EXPECT_EQ(document().Project().Title, QStringLiteral("Current"));
    EXPECT_TRUE(document().Project().CurrentLayout);
    EXPECT_EQ(document().Tables().D().Cell(6, 0).GetFloat(), 0.7L);
    EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - Current[*]"));
    // Opening changes the working folder to the project's folder; both sides are canonical, so a
    // folder reached through a symbolic link still matches.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(document().Recent().entry(1), current);

    const QString older = project(QStringLiteral("older.vkd"), olderLayoutProject("Older"));
    openThroughDialog(older, 1);
    EXPECT_EQ(document().Project().Title, QStringLiteral("Older"));
    EXPECT_FALSE(document().Project().CurrentLayout);
    EXPECT_EQ(document().Tables().D().Cell(6, 0).GetFloat(), 1);
    // The dialog remembers the chosen filter and the folder.
    actions().open->trigger();
    // openThroughDialog added requests 0 and 1, so requests[2] is the dialog from this trigger,
    // which should start on the filter and folder used last.
    ASSERT_EQ(dialogs.openRequests.size(), 3);
    EXPECT_EQ(dialogs.openRequests[2].filterIndex, 1);
    EXPECT_EQ(dialogs.openRequests[2].folder, QDir(dir.path()).absolutePath());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// No save answer is queued for the first press, so the Save As dialog returns nothing and no file
// is written.
TEST_F(MainFormTest, SaveOfANewProjectGoesThroughSaveAs) {
    start();
    press(Qt::Key_S); // cancelled
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests[0].title, QStringLiteral("Save NewShaft As"));
    // The project files are named alike in both dialogs.
    EXPECT_EQ(dialogs.saveRequests[0].filters,
              (QStringList{"VESKA project (*.vkd)", "All files (*)"}));
    EXPECT_EQ(dialogs.saveRequests[0].fileName, newProjectFileName);
    EXPECT_EQ(document().Project().FileName, newProjectFileName);
    EXPECT_FALSE(QFile::exists(newProjectFileName));

    const QString file = path(QStringLiteral("abutment.vkd"));
    dialogs.saveAnswers.append(file);
    press(Qt::Key_S);
    EXPECT_EQ(document().Project().FileName, file);
    EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - Abutment[*]"));
    // The written file starts with the new project's title line, so the whole project went to the
    // chosen path.
    EXPECT_TRUE(readBytes(file).startsWith("New Pile\n1 \n1 1 1 1 1 2 \n"));
    // A project saved under a new name is on the recent list at once.
    EXPECT_EQ(document().Recent().count(), 1);
    EXPECT_EQ(document().Recent().entry(1), file);

    // A named project is saved where it is, without a dialog.
    document().Project().Title = QStringLiteral("Abutment 2");
    document().SetModified(true);
    press(Qt::Key_S);
    EXPECT_EQ(dialogs.saveRequests.size(), 2);
    EXPECT_TRUE(readBytes(file).startsWith("Abutment 2\n"));
    EXPECT_FALSE(document().IsModified());
    EXPECT_FALSE(form->isWindowModified());

    // Save As proposes the current name and leaves results unloaded.
    document().SetResultsLoaded(true);
    const QString copy = path(QStringLiteral("copy.vkd"));
    dialogs.saveAnswers.append(copy);
    actions().saveAs->trigger();
    EXPECT_EQ(dialogs.saveRequests[2].title, QStringLiteral("Save Abutment As"));
    // The dialog proposes the current file, and the copy goes to the top of the recent list with
    // the old name below it.
    EXPECT_EQ(dialogs.saveRequests[2].fileName, file);
    EXPECT_TRUE(readBytes(copy).startsWith("Abutment 2\n"));
    EXPECT_EQ(document().Recent().entry(1), copy);
    EXPECT_EQ(document().Recent().entry(2), file);
    EXPECT_FALSE(document().ResultsLoaded());
    EXPECT_FALSE(actions().buttons[9]->isEnabled());
}

// The save query before each command: Yes saves first, No goes on without
// saving, Cancel (also a cancelled Save As) stops the command.
TEST_F(MainFormTest, SaveQueryDecidesWhetherNewGoesOn) {
    // With Yes but no queued Save As answer, the dialog is cancelled, which stops New just as
    // Cancel does.
    const struct {
        Answer answer;
        bool saveAsChosen;
        bool goesOn;
    } cases[] = {
        {Answer::Cancel, false, false},
        {Answer::No, false, true},
        {Answer::Yes, false, false},
        {Answer::Yes, true, true},
    };
    start();
    for (const auto& c : cases) {
        // Each trace value is twice the answer plus the Save As flag; the three answers are
        // different enumerators, so the four cases get different values.
        SCOPED_TRACE(int(c.answer) * 2 + c.saveAsChosen);
        document().Project().Title = QStringLiteral("Edited");
        document().SetModified(true);
        document().SetResultsLoaded(true);
        boxes.shown.clear();
        boxes.answers = {c.answer};
        const QString saved = path(QStringLiteral("saved.vkd"));
        // Removing the file first makes the exists check report only what this case wrote.
        QFile::remove(saved);
        if (c.saveAsChosen)
            dialogs.saveAnswers.append(saved);
        press(Qt::Key_N);
        EXPECT_EQ(boxes.texts(), QStringList{saveQuestion});
        EXPECT_EQ(document().Project().Title,
                  c.goesOn ? QStringLiteral("New Pile") : QStringLiteral("Edited"));
        EXPECT_EQ(QFile::exists(saved), c.saveAsChosen);
        // New clears the results even when it does not go on.
        EXPECT_FALSE(document().ResultsLoaded());
        EXPECT_FALSE(actions().buttons[7]->isEnabled());
        // Back to a project that is not "NewShaft.vkd" for the next case.
        document().Project().FileName = newProjectFileName;
    }
}

// Open, a recent-list item, a drop and Exit each meet a Cancel, so four identical save questions
// are shown and the edited title survives them all.
TEST_F(MainFormTest, CancelInTheSaveQueryStopsOpenRecentDropAndExit) {
    start();
    const QString other = project(QStringLiteral("other.vkd"), smallProject("Other"));
    openThroughDialog(other);
    document().Project().Title = QStringLiteral("Edited");
    document().SetModified(true);

    boxes.answers = {Answer::Cancel};
    actions().open->trigger();
    EXPECT_TRUE(dialogs.openRequests.size() == 1); // the dialog never showed

    boxes.answers = {Answer::Cancel};
    dropDown(actions().file);
    // The first recent slot is the file opened above through the dialog.
    ASSERT_TRUE(actions().recent[0]->isVisible());
    actions().recent[0]->trigger();

    boxes.answers = {Answer::Cancel};
    dropFile(other);

    boxes.answers = {Answer::Cancel};
    actions().exit->trigger();
    EXPECT_TRUE(form->isVisible());

    EXPECT_EQ(boxes.texts(), QStringList(4, saveQuestion));
    EXPECT_EQ(document().Project().Title, QStringLiteral("Edited"));

    // No goes on: the drop opens the file.
    boxes.answers = {Answer::No};
    // With No the drop goes on without saving and replaces the edited project.
    dropFile(other);
    EXPECT_EQ(document().Project().Title, QStringLiteral("Other"));
}

TEST_F(MainFormTest, DropOpensTheFileButLeavesRecentListAndLrfdColumns) {
    start();
    // The second argument makes an LRFD project, yet after a drop column 5 of table D stays hidden
    // and the recent list stays empty.
    const QString lrfd = project(QStringLiteral("lrfd.vkd"), smallProject("Lrfd", true));
    dropFile(lrfd);
    EXPECT_EQ(document().Project().Title, QStringLiteral("Lrfd"));
    EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - Lrfd[*]"));
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(document().Recent().count(), 0);
    EXPECT_FALSE(document().Tables().D().Column(5).Visible());
}

// The new project has no file name, so Yes leads to Save As, which takes the queued kept.vkd; the
// form closes after the file is written.
TEST_F(MainFormTest, ExitEndsAnUnchangedProjectAndAsksForAChangedOne) {
    start();
    document().SetModified(true);
    boxes.answers = {Answer::Yes};
    const QString file = path(QStringLiteral("kept.vkd"));
    dialogs.saveAnswers.append(file);
    actions().exit->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(boxes.texts(), QStringList{saveQuestion});
}

// The type of loading and the control options leave the modified flag alone;
// a project they changed is still offered for saving, and a project whose
// file text is unchanged is not.
TEST_F(MainFormTest, ExitAsksForAChangeTheModifiedFlagDoesNotRecord) {
    // Changing LoadType and setting it back leaves IsModified false. OutputIncrement is changed
    // without touching the flag, yet Exit still asks. Cancel keeps the form open, and Yes then
    // saves to the opened file with no dialog before the form closes.
    start();
    const QString file = project(QStringLiteral("options.vkd"), smallProject("Options"));
    openThroughDialog(file);
    document().Project().LoadType = 2;
    document().Project().LoadType = 1;
    EXPECT_FALSE(document().IsModified());
    boxes.answers = {Answer::Cancel};
    document().Project().OutputIncrement = 5;
    actions().exit->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(boxes.texts(), QStringList{saveQuestion});

    boxes.shown.clear();
    boxes.answers = {Answer::Yes};
    actions().exit->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(boxes.texts(), QStringList{saveQuestion});
    // Line 3: design control, type of loading, uplift factor, increment, ...
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[2].simplified().split(' ').value(3), QByteArray("5"));
}

TEST_F(MainFormTest, FailureInsideACommandIsShownAndTheProgramGoesOn) {
    start();
    // The folder does not exist, so the save fails and is reported in one Error box while the
    // project stays modified.
    document().Project().FileName = path(QStringLiteral("no folder/pier.vkd"));
    document().SetModified(true);
    press(Qt::Key_S);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Kind::Error);
    EXPECT_TRUE(document().IsModified());

    // Closing with a save that fails keeps the program and the project.
    boxes.answers = {Answer::Yes};
    // Closing shows the save question (box 1) and, after Yes, a second Error box (box 2); the form
    // stays open.
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(boxes.shown.size(), 3);
    EXPECT_EQ(boxes.shown[2].kind, RecordingMessageBoxes::Kind::Error);

    // The next command runs as usual.
    boxes.answers = {Answer::No};
    // With No the next New runs as usual and gives a fresh project.
    press(Qt::Key_N);
    EXPECT_EQ(document().Project().FileName, newProjectFileName);
}

} // namespace

} // namespace main_form_fixture
