/*
 * Checks the main form's menus, tool bar and child windows through MainFormTest. It covers the
 * captions, access keys, shortcuts and tool tips, the Data menu's checked choices and what
 * switching them does to the project, and the LRFD columns and comment of layer table D. It also
 * covers which Computation and Graphics items the files on disk enable, the commit of typed text
 * before a save, the Window menu's list of child windows, and the update check. itemTexts and the
 * access-key helpers read menus as the user sees them. The tests call dropDown on a menu before
 * reading its items' state.
 */
#include "main_form_fixture_test.h"

#include "platform/widgets/committing_window.h"
#include "project/program_data.h"
#include "tables/program_tables.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace main_form_fixture {

namespace {

using veska::ChildWindow;
namespace design_method = veska::project::design_method;

// The texts of a menu's items, separators as "-".
QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    // Visibility is not checked here, so a hidden separator still gives "-"; only items with empty
    // text are left out.
    for (const QAction* action : menu->actions())
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else if (!action->text().isEmpty())
            texts << action->text();
    return texts;
}

TEST_F(MainFormTest, MenusHaveTheirCaptionsAccessKeysAndShortcuts) {
    start();
    QStringList bar;
    for (const QAction* action : form->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "Da&ta", "&Computation", "&Graphics", "&Window",
                                "&Help"}));
    EXPECT_EQ(itemTexts(actions().file),
              (QStringList{"&New", "&Open...", "&Save", "Save &As...", "-", "-", "E&xit"}));
    EXPECT_EQ(actions().newFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(actions().open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(actions().save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // The Edit items show the keys of the field or table they act on.
    QStringList editItems;
    // Edit items hold the caption, a tab and the key text, so section 0 compares only the
    // captions.
    for (const QString& text : itemTexts(actions().edit))
        editItems << text.section(u'\t', 0, 0);
    EXPECT_EQ(editItems,
              (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "-", "Select &All"}));
    // The key text after the tab is the platform's native text for the standard sequence, so this
    // expectation holds on every platform.
    EXPECT_EQ(actions().copy->text().section(u'\t', 1),
              QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    EXPECT_EQ(actions().selectAll->text().section(u'\t', 1),
              QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText));
    EXPECT_EQ(
        itemTexts(actions().data),
        (QStringList{"&Title", "&Units", "Design Method (ASD or LRFD)", "&Drilled-Shaft Properties",
                     "Soil &Layer Data", "&Factor of Safety (Allowable Stress Design)",
                     "&Computation Methods", "&Water Table", "-", "Control &Options..."}));
    EXPECT_EQ(itemTexts(actions().units),
              (QStringList{"&English Units (lbs, in)", "&SI Units (kN, m)"}));
    EXPECT_EQ(
        itemTexts(actions().designMethod),
        (QStringList{"ASD (Allowable Stress Design)", "LRFD (Load Resistance Factor Design)"}));
    EXPECT_EQ(itemTexts(actions().computationMethods),
              (QStringList{"Specify the shaft length", "Specify the design load"}));
    EXPECT_EQ(
        itemTexts(actions().computation),
        (QStringList{"&Run Analysis", "Show Re&sults", "Edit I&nput Text",
                     "Edit &Processor-Run Notes", "Edit &Output Text", "&View Shaft Elevation"}));
    EXPECT_EQ(actions().runAnalysis->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(
        itemTexts(actions().graphics),
        (QStringList{
            "Ultimate &Skin Friction vs Depth", "Ultimate &Tip Resistance vs Depth",
            "Ultimate Total &Capacity vs Depth", "-", "ASD/LRFD Skin Friction vs Depth ",
            "ASD/LRFD Tip Resistance vs Depth ", "ASD/LRFD Total Capacity vs Depth", "-",
            "C&ombined Plots vs Depth (ultimate)", "Combined Plots vs Depth (ASD/LRFD)", "-",
            "Axial Load vs Settlement (averaged)", "Axial Load vs Settlement (upper bound)",
            "Axial Load vs Settlement (lower bound)", "Combined Plots of Load vs Settlement"}));
    EXPECT_EQ(itemTexts(actions().window),
              (QStringList{"&Cascade", "&Tile", "&Arrange Icons", "-"}));
    // The Window menu holds 50 slot actions no matter how many child windows are open.
    EXPECT_EQ(actions().windowSlots.size(), 50u);
    EXPECT_EQ(itemTexts(actions().help),
              (QStringList{"&Contents", "&User's Manual", "&Technical Manual", "-", "&About...",
                           "Check for U&pdates"}));
    EXPECT_EQ(actions().contents->shortcut(), QKeySequence(Qt::Key_F1));
    // The six choice items behave as radio buttons: each is checkable and belongs to an exclusive
    // action group.
    for (const QAction* item : {actions().english, actions().si, actions().asd, actions().lrfd,
                                actions().specifyShaftLength, actions().specifyDesignLoad}) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->actionGroup() && item->actionGroup()->isExclusive());
    }

    QStringList hints;
    for (const QAction* button : actions().buttons) {
        hints << button->toolTip();
        EXPECT_FALSE(button->icon().isNull());
        // widgetForAction takes a non-const pointer, hence the const_cast; each tool-bar button
        // must be 25 by 25 pixels.
        EXPECT_EQ(actions().toolBar->widgetForAction(const_cast<QAction*>(button))->size(),
                  QSize(25, 25));
    }
    // The graph buttons wait for results and say so.
    const QString noResults = QStringLiteral(
        "\nNo results yet: run the analysis first (Computation > Run Analysis, F5).");
    // Only the last three hints, for the graph buttons 7 to 9, carry the no-results line.
    EXPECT_EQ(
        hints,
        (QStringList{"New File", "Open File", "Save File", "Run Analysis (F5)", "Soil layer Data",
                     "View Output", "View Soil Profile", "Combined Plot (Ultimate)" + noResults,
                     "Combined Plot (LRFD/ASD)" + noResults, "Load vs. Settlement" + noResults}));
}

// The access key of a menu text: the letter after a single "&".
QChar accessKey(const QString& text) {
    // The scan stops one before the end because a trailing "&" has no letter after it. "&&" is an
    // escaped ampersand, so ++k skips the pair: "Da&ta" gives 'T', while "Water && Table" gives a
    // null QChar.
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != u'&')
            continue;
        if (text[k + 1] != u'&')
            return text[k + 1].toUpper();
        ++k;
    }
    return {};
}

// Alt and a letter, or a letter in an open menu, choose one item only.
void expectDistinctAccessKeys(const QList<QAction*>& items, const QString& where) {
    // One map per menu level holds each key taken so far and the text of the item that took it;
    // submenus get their own map through the recursion.
    QMap<QChar, QString> taken;
    for (const QAction* item : items) {
        // Hidden items are skipped because they cannot be chosen with a key.
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QChar key = accessKey(item->text());
        if (key.isNull())
            continue;
        EXPECT_FALSE(taken.contains(key))
            << where.toStdString() << ": \"" << item->text().toStdString() << "\" and \""
            << taken.value(key).toStdString() << "\" share the key " << QString(key).toStdString();
        taken.insert(key, item->text());
        // A submenu is checked as its own level and labelled with its item's text in failure
        // messages.
        if (item->menu() != nullptr)
            expectDistinctAccessKeys(item->menu()->actions(), item->text());
    }
}

TEST_F(MainFormTest, NoTwoItemsOfAMenuShareAnAccessKey) {
    start();
    expectDistinctAccessKeys(form->menuBar()->actions(), QStringLiteral("menu bar"));
}

TEST_F(MainFormTest, DataMenuShowsTheProjectsChoicesAndSwitchesThem) {
    start();
    dropDown(actions().data);
    // A new project starts in English units, ASD and the shaft-length method, with the
    // safety-factor item enabled.
    EXPECT_TRUE(actions().english->isChecked());
    EXPECT_TRUE(actions().asd->isChecked());
    EXPECT_TRUE(actions().specifyShaftLength->isChecked());
    EXPECT_TRUE(actions().safetyFactor->isEnabled());

    // The project is set to SI (unit system 2) with a 0.6 minimum diameter; switching to English
    // gives 0.6 / 0.3048 = 1.968504 and marks the document modified.
    document().Project().MinDiameter = 0.6L;
    document().Project().UnitSystem = 2;
    actions().english->trigger();
    EXPECT_EQ(document().Project().UnitSystem, 1);
    EXPECT_NEAR(double(document().Project().MinDiameter), 1.968504, 1e-6);
    EXPECT_TRUE(document().IsModified());

    actions().lrfd->trigger();
    dropDown(actions().data);
    EXPECT_TRUE(actions().lrfd->isChecked());
    EXPECT_FALSE(actions().asd->isChecked());
    // Under LRFD the safety-factor item is disabled.
    EXPECT_FALSE(actions().safetyFactor->isEnabled());

    actions().specifyDesignLoad->trigger();
    // Design control 1 is the design-load method.
    EXPECT_EQ(document().Project().DesignControl, 1);
    dropDown(actions().data);
    EXPECT_TRUE(actions().specifyDesignLoad->isChecked());
}

TEST_F(MainFormTest, LrfdColumnsFollowTheDesignMethodAndTheCommentOnlyTheCommand) {
    start();
    // Columns 5 and 6 of D are the LRFD resistance-factor columns, and the comment changes only
    // through the menu command.
    veska::tables::TGridTable& D = document().Tables().D();
    const QString asdComment =
        QStringLiteral("Max. Side Friction and Max. End Bearing:\r\u00b7 If entries are left as "
                       "zero, the program assumes no limits in side friction and end bearing "
                       "computed by the program.");
    EXPECT_EQ(D.Comments(), asdComment);
    EXPECT_TRUE(document().Tables().tblDataSand().Comments().startsWith(
        QStringLiteral("The user may optionally enter blow counts only in cases the friction "
                       "angle is not readily available.\rWhen both friction angles")));
    EXPECT_TRUE(document().Tables().tblDataSand().Comments().endsWith(
        QStringLiteral("generate Beta for \rside-friction computation.")));
    EXPECT_EQ(document().Tables().tblDataClay().Comments(),
              QStringLiteral("The user may optionally enter blow counts only in cases the "
                             "cohesion is not readily available.\rIf the user designates zero "
                             "values for both Alpha factor and Nc,\rthe program will internally "
                             "generate those values during computation."));
    EXPECT_FALSE(D.Column(5).Visible());
    EXPECT_FALSE(D.Column(6).Visible());

    // Switching to LRFD shows both columns and appends the LRFD paragraph to the ASD comment;
    // switching back removes both.
    actions().lrfd->trigger();
    EXPECT_TRUE(D.Column(5).Visible());
    EXPECT_TRUE(D.Column(6).Visible());
    EXPECT_EQ(D.Comments(),
              asdComment + QStringLiteral("\rLRFD Resistance Factors\r\u00b7 Options for "
                                          "entering LRFD resistance factors for side "
                                          "friction and for tip resistance in each "
                                          "layer."));
    actions().asd->trigger();
    EXPECT_FALSE(D.Column(5).Visible());
    EXPECT_EQ(D.Comments(), asdComment);

    // Opening an LRFD project shows the columns but keeps the comment.
    boxes.answers = {Answer::No}; // the switches count as changes
    // Opening an LRFD file shows the columns without adding the paragraph, and New hides them
    // again.
    openThroughDialog(project(QStringLiteral("lrfd.vkd"), smallProject("L", true)));
    EXPECT_TRUE(D.Column(5).Visible());
    EXPECT_EQ(D.Comments(), asdComment);
    press(Qt::Key_N);
    EXPECT_FALSE(D.Column(5).Visible());
}

TEST_F(MainFormTest, ComputationAndGraphicsItemsNeedTheirFiles) {
    start();
    dropDown(actions().computation);
    EXPECT_FALSE(actions().editInput->isEnabled());
    EXPECT_FALSE(actions().editRunNotes->isEnabled());
    EXPECT_FALSE(actions().editOutput->isEnabled());
    const QString file = project(QStringLiteral("pier.vkd"), smallProject("Pier"));
    // Edit Input follows the project file on disk, and Edit Output follows pier.vko next to it; no
    // run-notes file is written, so that item stays off.
    openThroughDialog(file);
    writeBytes(path(QStringLiteral("pier.vko")), "report");
    dropDown(actions().computation);
    EXPECT_TRUE(actions().editInput->isEnabled());
    EXPECT_FALSE(actions().editRunNotes->isEnabled());
    EXPECT_TRUE(actions().editOutput->isEnabled());

    dropDown(actions().graphics);
    for (const QAction* item : actions().graphs)
        EXPECT_FALSE(item->isEnabled());
    // Loaded results need their plot-data file too; without settlement
    // bounds the three bound items stay off.
    document().SetResultsLoaded(true);
    // Graph button 8 turns on as soon as results are loaded, while graph item 0 still waits for
    // pier.vkp.
    EXPECT_TRUE(actions().buttons[8]->isEnabled());
    dropDown(actions().graphics);
    EXPECT_FALSE(actions().graphs[0]->isEnabled());
    writeBytes(path(QStringLiteral("pier.vkp")), "1 1 0");
    document().Project().SettlementCurves = 0;
    dropDown(actions().graphics);
    // There are 12 graph items: with no settlement curves, items 0 to 8 are on and 9 to 11 are
    // off, and setting three curves turns on item 11.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(actions().graphs[i]->isEnabled(), i < 9) << i;
    document().Project().SettlementCurves = 3;
    dropDown(actions().graphics);
    EXPECT_TRUE(actions().graphs[11]->isEnabled());
}

// A dialog whose field holds text not yet stored in the project.
class TitleDialog : public QWidget, public veska::CommittingWindow {
  public:
    explicit TitleDialog(ProjectDocument& document) : document_(&document) {
        setWindowTitle(QStringLiteral("Title"));
        field = new QLineEdit(document.Project().Title, this);
        (new QVBoxLayout(this))->addWidget(field);
    }
    // Copies the field into the title and marks the document modified only when the text differs;
    // it returns true in every case.
    bool commitEdits() override {
        if (field->text() != document_->Project().Title) {
            document_->Project().Title = field->text();
            document_->SetModified(true);
        }
        return true;
    }
    QLineEdit* field;

  private:
    ProjectDocument* document_;
};

// Closes the elevation view of the start, so that only a test's own child
// windows remain.
void closeStartView(TMainForm& form) {
    // Child windows are removed with deferred deletion, so the pending deletes are delivered at
    // once; only then does the count of sub-windows see none left.
    form.Children().closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainFormTest, CtrlSWhileTypingSavesTheTypedValue) {
    start();
    closeStartView(*form);
    TitleDialog* dialog = nullptr;
    // The factory records the dialog it builds, so the test can type into its field.
    form->Children().setFactory(ChildWindow::Title, [&dialog](ProjectDocument& document) {
        return dialog = new TitleDialog(document);
    });
    actions().title->trigger();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(form->Children().isOpen(ChildWindow::Title));
    actions().title->trigger(); // brought to front, not made again
    EXPECT_EQ(form->MdiArea().subWindowList().size(), 1);

    dialog->field->setFocus();
    dialog->field->selectAll();
    QTest::keyClicks(dialog->field, QStringLiteral("Pier 7"));
    const QString file = path(QStringLiteral("typed.vkd"));
    dialogs.saveAnswers.append(file);
    // The untitled project goes through Save As to the queued typed.vkd, and the file starts with
    // the typed title, so the field was committed before the save.
    QTest::keyClick(dialog->field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(file).startsWith("Pier 7\n"));

    // The tool bar's Save commits too.
    QTest::keyClicks(dialog->field, QStringLiteral(" north"));
    // Button 2 is Save File; the project now has a name, so it saves to typed.vkd without a
    // dialog.
    actions().buttons[2]->trigger();
    EXPECT_TRUE(readBytes(file).startsWith("Pier 7 north\n"));

    // New closes the child windows.
    press(Qt::Key_N);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form->Children().isOpen(ChildWindow::Title));
}

TEST_F(MainFormTest, WindowMenuListsTheChildWindows) {
    start();
    closeStartView(*form);
    dropDown(actions().window);
    EXPECT_FALSE(actions().windowSeparator->isVisible());
    EXPECT_FALSE(actions().windowSlots[0]->isVisible());
    // The titles test a trailing space and an "&", which the menu must double so that it is not
    // read as an access key.
    for (const char* title : {"Soil Layer Data ", "Water & Table"}) {
        auto* widget = new QWidget;
        widget->setWindowTitle(QString::fromLatin1(title));
        form->Children().add(widget);
    }
    dropDown(actions().window);
    EXPECT_TRUE(actions().windowSeparator->isVisible());
    // The window added last comes first in the slots, and the third slot stays hidden.
    EXPECT_EQ(actions().windowSlots[0]->text(), QStringLiteral("Water && Table"));
    EXPECT_EQ(actions().windowSlots[1]->text(), QStringLiteral("Soil Layer Data "));
    EXPECT_FALSE(actions().windowSlots[2]->isVisible());
    // Triggering a slot activates the sub-window it names.
    actions().windowSlots[1]->trigger();
    EXPECT_EQ(form->MdiArea().activeSubWindow()->windowTitle(), QStringLiteral("Soil Layer Data "));
}

TEST_F(MainFormTest, UpdatesComeWithThePackages) {
    start();
    // Check for Updates only shows an information box that points to the package system; the
    // launcher neither starts nor opens anything.
    actions().checkForUpdates->trigger();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Kind::Information);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("package system")));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_TRUE(launcher.opened.isEmpty());
}

} // namespace

} // namespace main_form_fixture
