/*
 * Drives the Control Options and About dialogs through the main window fixture and checks what
 * they show and what they store. ControlOptionsTest opens the options dialog through its menu
 * action and reads its controls. It then takes activation away by activating another child window,
 * which is when the values reach the project. Save, Browse and the editor command are answered
 * from the fixture's queued answers and recorded requests. The About box is checked on its own and
 * as a modal window opened from the Help menu.
 */
#include "dialogs/release_dates.h"
#include "dialogs/widgets/about_box.h"
#include "dialogs/widgets/control_options_dialog.h"
#include "main_form_fixture_test.h"
#include "units/widgets/data_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace main_form_fixture {

namespace {

using veska::TDlgOptions;

class ControlOptionsTest : public MainFormTest {
  protected:
    // Each test starts the main form before its body runs, so actions() and document() are ready.
    ControlOptionsTest() { start(); }

    // Returns the dialog only if the action made it the active MDI child, otherwise nullptr, which
    // every test asserts against.
    TDlgOptions* open() {
        actions().controlOptions->trigger();
        QMdiSubWindow* window = form->MdiArea().activeSubWindow();
        return window ? qobject_cast<TDlgOptions*>(window->widget()) : nullptr;
    }
    // Adding a plain widget as a new child window and activating it takes activation from the
    // dialog, which is the moment the options are written into the document.
    void activateOther() {
        auto* other = new QWidget;
        form->MdiArea().setActiveSubWindow(form->Children().add(other));
    }
};

TEST_F(ControlOptionsTest, LoadsTheProjectsOptionsAndTheEditorInEitherUnitSystem) {
    document().SetWordProcessorPath(QStringLiteral("/usr/bin/gedit"));
    document().Project().OutputIncrement = 2;
    // A SandTip of 0 selects the second choice, so RadioButton2 is expected to be checked below.
    document().Project().SandTip = 0;
    TDlgOptions* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget()->windowTitle(), QStringLiteral("Control Options"));
    EXPECT_EQ(dialog->EdtWord()->text(), QStringLiteral("/usr/bin/gedit"));
    EXPECT_EQ(dialog->DataEdit1()->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog->DataEdit1()->EditLabel()->text(), QStringLiteral("Output Increment (ft)"));
    EXPECT_FALSE(dialog->RadioButton1()->isChecked());
    EXPECT_TRUE(dialog->RadioButton2()->isChecked());
    EXPECT_EQ(dialog->RadioButton1()->text(),
              QStringLiteral("Use linear interpolation from zero at ground to "));
    EXPECT_EQ(dialog->RadioButton2()->text(), QStringLiteral("Use maximum values at any depth"));
    EXPECT_EQ(dialog->BtnBrowse()->text(), QStringLiteral("&Browse..."));
    // Tab order: the increment, the checked choice, the editor, Browse.
    dialog->DataEdit1()->setFocus();
    for (QWidget* next :
         {static_cast<QWidget*>(dialog->RadioButton2()), static_cast<QWidget*>(dialog->EdtWord()),
          static_cast<QWidget*>(dialog->BtnBrowse())}) {
        // Tab goes to whatever holds focus now, so each press moves on from the widget the
        // previous press reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    // Switching to SI relabels the unit but converts nothing, so 2 stays 2.
    actions().si->trigger();
    EXPECT_EQ(dialog->DataEdit1()->EditLabel()->text(), QStringLiteral("Output Increment (m)"));
    EXPECT_EQ(dialog->DataEdit1()->text(), QStringLiteral("2")) << "the increment keeps its number";

    // The second line of the first choice checks it when clicked.
    QLabel* secondLine = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("maximum values at 10 pile diameters."))
            secondLine = label;
    ASSERT_NE(secondLine, nullptr);
    // The second line is a separate QLabel, yet clicking it is expected to check RadioButton1.
    QTest::mouseClick(secondLine, Qt::LeftButton);
    EXPECT_TRUE(dialog->RadioButton1()->isChecked());
}

// The options mark nothing while typed; the values they store are a change
// like any other, which the caption shows as the save query asks for it.
TEST_F(ControlOptionsTest, StoresOnDeactivationAndTheStoredChangeCountsAsModified) {
    TDlgOptions* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->DataEdit1()->setFocus();
    dialog->DataEdit1()->selectAll();
    // The field takes an expression: 10/4 is stored as 2.5, which shows up only after
    // deactivation.
    QTest::keyClicks(dialog->DataEdit1(), QStringLiteral("10/4"));
    dialog->RadioButton2()->click();
    dialog->EdtWord()->setFocus();
    dialog->EdtWord()->selectAll();
    QTest::keyClicks(dialog->EdtWord(), QStringLiteral("/opt/no such editor"));
    // Typing alone leaves the document unmodified until activateOther stores the values.
    EXPECT_FALSE(document().IsModified());
    activateOther();
    EXPECT_EQ(document().Project().OutputIncrement, 2.5L);
    EXPECT_EQ(document().Project().SandTip, 0);
    EXPECT_EQ(document().WordProcessorPath(), QStringLiteral("/opt/no such editor"))
        << "taken as typed";
    EXPECT_TRUE(document().IsModified());
    EXPECT_TRUE(form->isWindowModified());

    // Saving writes the end-bearing option as the fifth value of line 3.
    const QString file = path(QStringLiteral("options.vkd"));
    // Queued so that the Save dialog answers with this path.
    dialogs.saveAnswers.append(file);
    actions().save->trigger();
    const QList<QByteArray> lines = readBytes(file).split('\n');
    ASSERT_GT(lines.size(), 3);
    // lines[2] is the third line, and its fifth value, 0, is the SandTip choice stored above.
    EXPECT_EQ(lines[2], QByteArray("1 1 1 2.5 0 2 "));

    // The path that does not exist reaches the editor command as it stands.
    actions().editInput->trigger();
    // The fixture's launcher records each program it is asked to start, and exactly one start is
    // expected here.
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("/opt/no such editor"));
}

TEST_F(ControlOptionsTest, BrowseOffersProgramsFromTheTypedPathAndTakesTheChosenOne) {
    TDlgOptions* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->EdtWord()->setText(QStringLiteral("/usr/bin/vi"));
    // An empty answer cancels Browse, so the typed path stays as it was.
    dialogs.openAnswers.append(std::nullopt);
    dialog->BtnBrowse()->click();
    ASSERT_EQ(dialogs.openRequests.size(), 1);
    const auto& request = dialogs.openRequests[0];
    // Index 0 means "Programs (*)" is requested as the selected filter.
    EXPECT_EQ(request.filters, (QStringList{"Programs (*)", "All Files (*)"}));
    EXPECT_EQ(request.programFilter, 0);
    EXPECT_EQ(request.fileName, QStringLiteral("/usr/bin/vi"));
    EXPECT_EQ(dialog->EdtWord()->text(), QStringLiteral("/usr/bin/vi")) << "cancelled";

    dialogs.openAnswers.append(OpenFileChoice{QStringLiteral("/usr/bin/nano"), 0});
    dialog->BtnBrowse()->click();
    EXPECT_EQ(dialog->EdtWord()->text(), QStringLiteral("/usr/bin/nano"));
    // A bare name starts the dialog where the system finds that program.
    dialog->EdtWord()->setText(QStringLiteral("sh"));
    dialog->BtnBrowse()->click();
    EXPECT_TRUE(dialogs.openRequests.last().fileName.endsWith(QStringLiteral("/sh")));
}

TEST(AboutBox, ShowsTheVersionAndTheDatesInTheUsersShortFormat) {
    // The box is built without the main form, so only an application object is needed.
    veska::test::ensureApplication();
    veska::TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About VESKA"));
    EXPECT_EQ(box.ProductName()->text(), QStringLiteral("VESKA"));
    EXPECT_TRUE(box.ProductName()->font().bold());
    EXPECT_EQ(box.Version()->text(), QStringLiteral("Version 2012.7.11"));
    const QLocale user = QLocale::system();
    // Both dates follow the system locale's short format, and shortDate with German gives 15.07.14
    // for 15 July 2014.
    EXPECT_EQ(box.ReleaseDate()->text(), user.toString(QDate(2014, 7, 15), QLocale::ShortFormat));
    EXPECT_EQ(box.TodaysDate()->text(), user.toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_TRUE(box.OKButton()->isDefault());
    EXPECT_EQ(box.AboutQtButton()->text(), QStringLiteral("About &Qt..."));
    QStringList texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Today's Date:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Current Release Date:")));
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "A program for analyzing the axial capacity and short-term settlement of drilled shafts "
        "under axial loading.")));
    EXPECT_EQ(veska::dialogs::shortDate(QDate(2014, 7, 15), QLocale(QLocale::German)),
              QStringLiteral("15.07.14"));
}

TEST_F(ControlOptionsTest, TheHelpMenuShowsTheAboutBoxModallyUntilOk) {
    QString shown;
    // The timer fires only once the modal event loop runs inside trigger(). It reads the version
    // and clicks OK to end that loop, and if no modal About box is active, shown stays empty and
    // the check fails.
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<veska::TAboutBox*>(QApplication::activeModalWidget())) {
            shown = box->Version()->text();
            box->OKButton()->click();
        }
    });
    actions().about->trigger();
    EXPECT_EQ(shown, QStringLiteral("Version 2012.7.11"));
}

} // namespace

} // namespace main_form_fixture
