/*
 * Drives the main form's input dialogs through their menu actions, in a MainFormTest fixture, and
 * checks what the project data, the child windows and the message boxes hold afterwards.
 * fieldCases links each numeric field, by object name, to the action that opens its dialog, the
 * TProgramData member it edits, and its label in both unit systems. Dialogs store their fields
 * when they lose activation or close, so most tests make another window active with activateOther
 * before reading data(). A closed window is destroyed only once deferred deletes are dispatched,
 * so deleteClosed must run before checking that it is gone.
 */
#include "dialogs/widgets/design_control_dialog.h"
#include "dialogs/widgets/input_dialog.h"
#include "dialogs/widgets/shaft_properties_dialog.h"
#include "dialogs/widgets/shaft_sketch.h"
#include "dialogs/widgets/title_dialog.h"
#include "dialogs/widgets/title_memo.h"
#include "main_form_fixture_test.h"
#include "units/widgets/data_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cfloat>

namespace main_form_fixture {

namespace {

using veska::ChildWindow;
using veska::TDataEdit;
using veska::project::TProgramData;
using Values = long double TProgramData::*;
using ActionOf = QAction* TMainForm::Actions::*;

// A numeric field of a dialog and the project value it edits.
struct FieldCase {
    // Pointer to the member of TMainForm::Actions whose action opens the dialog; it is used as
    // (actions().*open)->trigger().
    ActionOf open;
    // Object name of the TDataEdit, looked up with findChild inside the opened dialog.
    const char* field;
    // Pointer to the long double member of TProgramData that the field loads and stores.
    Values value;
    // Label text expected while English units are in force; it keeps the '&' of the mnemonic,
    // since the label text is compared as it is.
    const char* englishLabel;
    // Label text expected after switching to SI; a field with no unit gives the same text in both
    // systems.
    const char* siLabel;
};

// Every numeric field of the input dialogs and the control options.
const FieldCase fieldCases[] = {
    {&TMainForm::Actions::shaftProperties, "DataEdit1", &TProgramData::MinDiameter,
     "Minimum Shaft Diameter, B, to be Considered (ft)",
     "Minimum Shaft Diameter, B, to be Considered (m)"},
    {&TMainForm::Actions::shaftProperties, "DataEdit2", &TProgramData::MaxDiameter,
     "Maximum Shaft Diameter, B, to be Considered (ft)",
     "Maximum Shaft Diameter, B, to be Considered (m)"},
    {&TMainForm::Actions::shaftProperties, "DataEdit5", &TProgramData::TopExclusion,
     "Length of &Upper Exclusion Zone without Skin Friction, Lue (ft)",
     "Length of &Upper Exclusion Zone without Skin Friction, Lue (m)"},
    {&TMainForm::Actions::shaftProperties, "DataEdit6", &TProgramData::BottomExclusion,
     "Length of Bottom Portion of Shaft without Skin Friction, Lle (ft)",
     "Length of Bottom Portion of Shaft without Skin Friction, Lle (m)"},
    {&TMainForm::Actions::shaftProperties, "DataEdit7", &TProgramData::ShaftModulus,
     "&Modulus of Elasticity of Drilled Shaft  (lbs/in\u00b2)",
     "&Modulus of Elasticity of Drilled Shaft  (kN/m\u00b2)"},
    {&TMainForm::Actions::waterTable, "DataEdit1", &TProgramData::WaterDepth,
     "&Depth of water table (ft)", "&Depth of water table (m)"},
    {&TMainForm::Actions::specifyShaftLength, "DataEdit1", &TProgramData::ShaftLength,
     "Enter the proposed &length (ft)", "Enter the proposed &length (m)"},
    {&TMainForm::Actions::specifyDesignLoad, "DataEditL", &TProgramData::DesignLoad,
     "Enter the &design load (tons)", "Enter the &design load (kN)"},
    {&TMainForm::Actions::shaftProperties, "DataEdit3", &TProgramData::BaseRatio,
     "&Ratio of Base Diameter to Shaft Diameter,  Bb/B",
     "&Ratio of Base Diameter to Shaft Diameter,  Bb/B"},
    {&TMainForm::Actions::shaftProperties, "DataEdit4", &TProgramData::BellAngle,
     "&Angle of Bell with Respect to Vertical,  Ang  (deg)",
     "&Angle of Bell with Respect to Vertical,  Ang  (deg)"},
    {&TMainForm::Actions::safetyFactor, "DataEdit1", &TProgramData::SafetySide,
     "The F.S. applied to the ultimate &side friction",
     "The F.S. applied to the ultimate &side friction"},
    {&TMainForm::Actions::safetyFactor, "DataEdit2", &TProgramData::SafetyBase,
     "The F.S. applied to the ultimate &base capacity",
     "The F.S. applied to the ultimate &base capacity"},
    {&TMainForm::Actions::controlOptions, "DataEdit1", &TProgramData::OutputIncrement,
     "Output Increment (ft)", "Output Increment (m)"},
};

// Every test starts with the form already started by the constructor, and reaches dialogs only
// through the form's actions and MDI area.
class InputDialogTest : public MainFormTest {
  protected:
    // start() comes from MainFormTest; it runs before any test body uses form, actions() or
    // document().
    InputDialogTest() { start(); }

    QMdiArea& area() { return form->MdiArea(); }
    // The active sub-window is the one a triggered command has just opened or brought forward; the
    // tests read each dialog through it.
    QMdiSubWindow* activeWindow() { return area().activeSubWindow(); }
    // The dialog of the active child window.
    template <class Dialog = veska::InputDialog> Dialog* active() {
        // qobject_cast gives null when the active window's widget is not a Dialog, so
        // active<SomeDialog>() also checks which dialog is open.
        QMdiSubWindow* window = activeWindow();
        return window ? qobject_cast<Dialog*>(window->widget()) : nullptr;
    }
    // Opens a dialog by its command and gives the field named `name`.
    TDataEdit* openField(ActionOf open, const char* name) {
        (actions().*open)->trigger();
        // Uses EXPECT because this function returns a pointer; callers ASSERT on the null it
        // returns if the dialog or field is missing.
        veska::InputDialog* dialog = active();
        EXPECT_NE(dialog, nullptr);
        return dialog ? dialog->findChild<TDataEdit*>(QLatin1String(name)) : nullptr;
    }
    // Replaces the text of `field` as a user would, without leaving it.
    static void type(TDataEdit* field, const QString& text) {
        // Focus goes to the field and its whole text is selected, so the keys replace the old
        // value. Focus never leaves the field, so nothing is stored until activation changes or
        // the dialog closes.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Another child window becomes the active one.
    QMdiSubWindow* activateOther() {
        // A plain widget in its own sub-window takes the activation, and the dialog stores its
        // fields as it loses it. processEvents delivers the activation events before the test
        // reads data(). The caller closes the returned window when it needs the dialog back.
        auto* other = new QWidget;
        other->setWindowTitle(QStringLiteral("Other"));
        QMdiSubWindow* window = form->Children().add(other);
        area().setActiveSubWindow(window);
        QCoreApplication::processEvents();
        return window;
    }
    // Windows that are closed are destroyed only when DeferredDelete events are sent; QPointer
    // checks and the findChildren searches that follow depend on this call having run.
    static void deleteClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TProgramData& data() { return document().Project(); }
};

// Values 1.5, 2.5, 3.5 and so on go to the members in fieldCases order, so the 13th,
// OutputIncrement, gets 1.5 + 12 = 13.5 and the 10th, BellAngle, gets 1.5 + 9 = 10.5.
TEST_F(InputDialogTest, FieldsLoadTheProjectInEnglishAndReadItAgainInSi) {
    // Every dialog with these fields is open while the units switch.
    long double english = 1.5L;
    for (const FieldCase& c : fieldCases)
        data().*c.value = english++;
    // The shaft length and design load dialogs clear each other's value.
    data().ShaftLength = 0;
    for (const FieldCase& c : fieldCases) {
        TDataEdit* field = openField(c.open, c.field);
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_EQ(field->EditLabel()->text(), QString::fromUtf8(c.englishLabel));
        EXPECT_EQ(field->Number(), data().*c.value) << c.englishLabel;
    }
    deleteClosed(); // the load dialog replaced the length dialog
    // Switching units must reload every open dialog, so each field's text is compared with its
    // stored value as the field formats it.
    actions().si->trigger();
    ASSERT_EQ(data().UnitSystem, 2);
    // Fields are found by their SI label across the whole area, since several dialogs are open at
    // once and share object names such as DataEdit1.
    const QList<TDataEdit*> fields = area().findChildren<TDataEdit*>();
    for (const FieldCase& c : fieldCases) {
        // The length dialog was closed when the load dialog opened, so it has no field left to
        // find.
        if (c.value == &TProgramData::ShaftLength)
            continue;
        const QString label = QString::fromUtf8(c.siLabel);
        const auto field = std::find_if(fields.begin(), fields.end(), [&](TDataEdit* f) {
            return f->EditLabel()->text() == label;
        });
        ASSERT_NE(field, fields.end()) << c.siLabel;
        EXPECT_EQ((*field)->text(), (*field)->valueText(data().*c.value)) << c.siLabel;
    }
    // The minimum diameter of 1.5 ft is held in metres after the switch: 1.5 × 0.3048 = 0.4572.
    EXPECT_NEAR(double(data().MinDiameter), 1.5 * 0.3048, 1e-12);
    EXPECT_EQ(data().OutputIncrement, 1.5L + 12) << "kept, not converted";
    EXPECT_EQ(data().BellAngle, 1.5L + 9);
}

// Each input dialog must open as a child window of fixed size that has a minimise box and a system
// menu, has no maximise box, takes the focus inside itself, and closes with Ctrl+F4.
TEST_F(InputDialogTest, EveryDialogIsAFixedChildWindowWithAMinimiseBoxAndCtrlF4ClosesIt) {
    const std::pair<ActionOf, const char*> inputDialogs[] = {
        {&TMainForm::Actions::title, "Project Title"},
        {&TMainForm::Actions::shaftProperties, "Drilled-Shaft Properties"},
        {&TMainForm::Actions::waterTable, "Water Table"},
        {&TMainForm::Actions::specifyShaftLength, "Drilled Shaft Length"},
        {&TMainForm::Actions::specifyDesignLoad, "Specification of Design Load"},
        {&TMainForm::Actions::safetyFactor, "Factor of Safety (F.S.)"},
        {&TMainForm::Actions::controlOptions, "Control Options"},
    };
    for (const auto& [open, caption] : inputDialogs) {
        (actions().*open)->trigger();
        QMdiSubWindow* window = activeWindow();
        ASSERT_NE(window, nullptr) << caption;
        EXPECT_EQ(window->windowTitle(), QLatin1String(caption));
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint) << caption;
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint) << caption;
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << caption;
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << caption;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << caption;
        EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget())) << caption;
        const QPointer<QMdiSubWindow> closed = window;
        // Ctrl+F4 is sent to the focused widget inside the dialog, as a user would press it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        deleteClosed();
        // The QPointer becomes null only if the sub-window was really deleted, not just hidden.
        EXPECT_TRUE(closed.isNull()) << caption;
    }
}

TEST_F(InputDialogTest, TypingAsADialogOpensOrComesBackReplacesTheValueItShows) {
    // The value already shown in the focused field is replaced by what is
    // typed, not joined to it ("0" and a typed 10 making 100).
    const std::pair<ActionOf, const char*> opened[] = {
        {&TMainForm::Actions::title, "the title"},
        {&TMainForm::Actions::shaftProperties, "12"},
        {&TMainForm::Actions::waterTable, "12"},
        {&TMainForm::Actions::specifyShaftLength, "12"},
        {&TMainForm::Actions::specifyDesignLoad, "12"},
        {&TMainForm::Actions::safetyFactor, "12"},
    };
    // Reports whether any line edit or text memo in the window shows selected text; this is what a
    // user would see highlighted.
    const auto showsSelection = [](const QWidget& window) {
        for (const QLineEdit* field : window.findChildren<QLineEdit*>())
            if (field->hasSelectedText())
                return true;
        for (const QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>())
            if (memo->textCursor().hasSelection())
                return true;
        return false;
    };
    // Gives the text of the focused field or memo; any other widget gives a marker text, so the
    // comparison fails with a readable value.
    const auto typedText = [](QWidget* widget) {
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            return field->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            return memo->toPlainText();
        return QStringLiteral("(no field)");
    };
    for (const auto& [open, entry] : opened) {
        (actions().*open)->trigger();
        QMdiSubWindow* dialog = activeWindow();
        ASSERT_NE(dialog, nullptr) << entry;
        // Lets the opening dialog finish setting its focus and selection before the checks read
        // them.
        QCoreApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        // Only the field with the focus shows its value selected.
        for (const TDataEdit* field : dialog->findChildren<TDataEdit*>()) {
            if (field == focused)
                continue;
            EXPECT_FALSE(field->hasSelectedText()) << field->fieldName().toStdString();
        }
        // The entry is typed over the selected value; a result equal to the entry shows that the
        // old value was selected and replaced.
        QTest::keyClicks(focused, QLatin1String(entry));
        EXPECT_EQ(typedText(focused), QLatin1String(entry)) << entry << " as the dialog opens";
        // A click into another field places the cursor, selecting nothing.
        for (TDataEdit* other : dialog->findChildren<TDataEdit*>()) {
            if (other == focused || !other->isEnabled())
                continue;
            // Only the first enabled field other than the focused one is clicked; break ends the
            // loop after that field.
            QTest::mouseClick(other, Qt::LeftButton);
            EXPECT_TRUE(other->hasFocus());
            EXPECT_FALSE(other->hasSelectedText());
            break;
        }

        // Behind another window no selection shows, also when the dialog
        // came back and went untouched; back, the reloaded value is replaced.
        for (int visit = 1; visit <= 2; ++visit) {
            QMdiSubWindow* other = activateOther();
            EXPECT_FALSE(showsSelection(*dialog)) << entry << " behind another window " << visit;
            // Closing the other window and activating the dialog again brings it back; the second
            // visit covers a return in which the dialog was left untouched.
            other->close();
            area().setActiveSubWindow(dialog);
            QCoreApplication::processEvents();
        }
        // Focus is read again because the click above may have moved it to another field, and that
        // field must also be replaced when typed into.
        focused = QApplication::focusWidget();
        QTest::keyClicks(focused, QLatin1String(entry));
        EXPECT_EQ(typedText(focused), QLatin1String(entry)) << entry << " as the dialog comes back";
        dialog->close();
        deleteClosed();
    }
    // None of this typing or switching may raise a message box.
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// A maximised window stays maximised, and dialogs and the soil layer table opened over it are not
// maximised.
TEST_F(InputDialogTest, AWindowOfFixedSizeOpensAtItsSizeOverAMaximisedOne) {
    // A maximised graph stays as it is; a dialog or table opened over it is
    // not stretched into a maximised frame it cannot fill.
    QMdiSubWindow* graph = activateOther();
    graph->showMaximized();
    const ActionOf opens[] = {&TMainForm::Actions::waterTable, &TMainForm::Actions::shaftProperties,
                              &TMainForm::Actions::soilLayerData};
    for (const ActionOf open : opens) {
        (actions().*open)->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* window = activeWindow();
        ASSERT_NE(window, nullptr);
        // A new window must be active; if the graph were still active, the command would have
        // opened nothing.
        ASSERT_NE(window, graph);
        EXPECT_FALSE(window->isMaximized()) << window->windowTitle().toStdString();
        EXPECT_TRUE(graph->isMaximized()) << window->windowTitle().toStdString();
    }
}

// Expressions are evaluated when the value is stored: "2*3" is stored as 6 when the dialog loses
// activation, and the field then shows "6"; "sqrt(16)" is stored as 4 when the dialog closes.
TEST_F(InputDialogTest, FieldsStoreOnDeactivationAndOnCloseAndAcceptExpressions) {
    for (const FieldCase& c : fieldCases) {
        TDataEdit* field = openField(c.open, c.field);
        ASSERT_NE(field, nullptr);
        QMdiSubWindow* dialog = activeWindow();
        type(field, QStringLiteral("2*3"));
        QMdiSubWindow* other = activateOther();
        EXPECT_EQ(data().*c.value, 6) << c.englishLabel;
        EXPECT_EQ(field->text(), QStringLiteral("6"));
        other->close();

        area().setActiveSubWindow(dialog);
        type(field, QStringLiteral("sqrt(16)"));
        const QPointer<QMdiSubWindow> closed = dialog;
        dialog->close();
        deleteClosed();
        EXPECT_EQ(data().*c.value, 4) << c.englishLabel;
        EXPECT_TRUE(closed.isNull()) << c.englishLabel;
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// One refused entry: the dialog and field it is typed into, the member that must stay unchanged,
// and the one message expected.
struct RefusalCase {
    ActionOf open;
    const char* field;
    Values value;
    const char* entry;
    const char* message;
};

TEST_F(InputDialogTest, AFocusedFieldThatFailsItsCheckKeepsTheDialogActiveAndStoresNothing) {
    // Each upper bound is passed by a small amount, such as 100.5 over 100 or 3e8+1 over
    // 300000000. A unit suffix and an unclosed bracket both give the same "could not be evaluated"
    // message.
    const RefusalCase cases[] = {
        {&TMainForm::Actions::shaftProperties, "DataEdit1", &TProgramData::MinDiameter, "35",
         "Entry must be less than or equal to 30"},
        {&TMainForm::Actions::shaftProperties, "DataEdit3", &TProgramData::BaseRatio, "11",
         "Entry must be less than or equal to 10"},
        {&TMainForm::Actions::shaftProperties, "DataEdit4", &TProgramData::BellAngle, "91",
         "Entry must be less than or equal to 90"},
        {&TMainForm::Actions::shaftProperties, "DataEdit6", &TProgramData::BottomExclusion, "100.5",
         "Entry must be less than or equal to 100"},
        {&TMainForm::Actions::shaftProperties, "DataEdit7", &TProgramData::ShaftModulus, "3e8+1",
         "Entry must be less than or equal to 300000000"},
        {&TMainForm::Actions::waterTable, "DataEdit1", &TProgramData::WaterDepth, "12 ft",
         "Entry could not be evaluated:\rinvalid character(s) in expression"},
        {&TMainForm::Actions::safetyFactor, "DataEdit2", &TProgramData::SafetyBase, "2*(3",
         "Entry could not be evaluated:\rinvalid character(s) in expression"},
    };
    for (const RefusalCase& c : cases) {
        // The value starts at a known 2, so any store caused by the refused entry would show as a
        // change.
        data().*c.value = 2;
        TDataEdit* field = openField(c.open, c.field);
        ASSERT_NE(field, nullptr);
        QMdiSubWindow* dialog = activeWindow();
        type(field, QString::fromLatin1(c.entry));
        // The boxes are cleared just before the switch of windows, so the check counts only the
        // message of this refusal.
        boxes.shown.clear();
        QMdiSubWindow* other = activateOther();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(c.message)}) << c.entry;
        EXPECT_EQ(data().*c.value, 2) << c.entry;
        // The refused field pulls the activation back from the other window, so the user stays on
        // the entry to correct it.
        EXPECT_EQ(activeWindow(), dialog) << c.entry << ": the dialog is active again";
        EXPECT_EQ(area().findChildren<TDataEdit*>().contains(field), true);
        other->close();

        // Closing is refused the same way while the entry is not a number.
        type(field, QStringLiteral("abc"));
        boxes.shown.clear();
        // A refused entry must also stop the close. processEvents and deleteClosed would destroy
        // the dialog if the close had gone through, so the list check that follows shows it is
        // still there.
        dialog->close();
        QCoreApplication::processEvents();
        deleteClosed();
        ASSERT_EQ(boxes.shown.size(), 1) << c.entry;
        EXPECT_TRUE(area().subWindowList().contains(dialog)) << c.entry;
        EXPECT_EQ(data().*c.value, 2);
        // Once the entry is valid, the same close both stores 3 and closes the dialog.
        type(field, QStringLiteral("3"));
        dialog->close();
        deleteClosed();
        EXPECT_EQ(data().*c.value, 3) << c.entry;
    }
}

// Triggering another dialog's command first stores the active dialog, so the depth of 7.5 is in
// the project before the shaft properties open.
TEST_F(InputDialogTest, CommandsStoreTheActiveDialogAndAFailureIsShownOncePerAction) {
    TDataEdit* depth = openField(&TMainForm::Actions::waterTable, "DataEdit1");
    type(depth, QStringLiteral("7.5"));
    actions().shaftProperties->trigger();
    EXPECT_EQ(data().WaterDepth, 7.5L);

    // Enter shows the failure; the next action of the user checks again,
    // and the bound the field was set to passes.
    TDataEdit* minimum = active()->findChild<TDataEdit*>(QStringLiteral("DataEdit1"));
    // 40 is over the bound of 30; Return shows the message and sets the field to the bound.
    type(minimum, QStringLiteral("40"));
    QTest::keyClick(minimum, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.texts(), QStringList{"Entry must be less than or equal to 30"});
    EXPECT_EQ(minimum->text(), QStringLiteral("30"));
    // Pressing End counts as a new user action, so the next command checks the field again; the
    // field now holds 30, which passes without a second box, and is stored.
    QTest::keyClick(minimum, Qt::Key_End);
    actions().waterTable->trigger();
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(data().MinDiameter, 30);

    // The Data menu commits as it drops down, then its command commits:
    // one message for both, which names the field, and the command waits.
    QMdiSubWindow* water = activeWindow();
    // The water table dialog, still open, is active again, and "deep" is not a number.
    type(depth, QStringLiteral("deep"));
    boxes.shown.clear();
    // Dropping down the Data menu and its command both try to commit, yet only one box may appear;
    // it starts with the field's label with the '&' removed.
    dropDown(actions().data);
    actions().shaftProperties->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{"&Depth of water table (ft):\rEntry could not be "
                                         "evaluated:\rinvalid character(s) in expression"}
                                 .replaceInStrings("&", ""));
    // The command does not go ahead: the water window stays active, the old depth stays, and the
    // focus returns to the field.
    EXPECT_EQ(activeWindow(), water);
    EXPECT_EQ(data().WaterDepth, 7.5L);
    EXPECT_EQ(QApplication::focusWidget(), depth);
    // A new action asks again.
    QTest::keyClick(depth, Qt::Key_End);
    // After a new key press, another command checks again and shows a second box, and no save is
    // requested while the entry is refused.
    actions().buttons[2]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(dialogs.saveRequests.isEmpty()) << "Save waits for the entry";
}

TEST_F(InputDialogTest, ANewProjectWaitsForARefusedEntryAndThenClosesTheDialog) {
    data().MaxDiameter = 4;
    TDataEdit* minimum = openField(&TMainForm::Actions::shaftProperties, "DataEdit1");
    type(minimum, QStringLiteral("abc"));
    // No is queued for a question box, so the save question that a new project asks is answered
    // without stopping the test.
    boxes.answers.append(Answer::No);
    // The new project is refused while the minimum field holds "abc". The field keeps its text and
    // the focus, and the old project's maximum of 4 stays.
    press(Qt::Key_N);
    QCoreApplication::processEvents();
    deleteClosed();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Minimum Shaft Diameter, B, to be Considered (ft):\rEntry could not be "
                          "evaluated:\rinvalid character(s) in expression"});
    ASSERT_EQ(active<veska::TfrmShaftpeneta>(), minimum->parentWidget());
    EXPECT_EQ(minimum->text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::focusWidget(), minimum);
    EXPECT_EQ(data().MaxDiameter, 4) << "still the old project";

    // With a valid entry, the same key asks the save question, closes the shaft properties dialog
    // and loads a new project whose maximum diameter is 0.
    type(minimum, QStringLiteral("3"));
    press(Qt::Key_N);
    deleteClosed();
    EXPECT_EQ(boxes.texts().last(), saveQuestion);
    EXPECT_FALSE(form->Children().isOpen(ChildWindow::ShaftProperties));
    EXPECT_EQ(data().MaxDiameter, 0) << "the new project";
}

// Typing in most fields marks the project modified at once; the uplift factor field and the output
// increment do not mark it.
TEST_F(InputDialogTest, TypingMarksTheProjectModifiedExceptInTheTypeOfLoadingAndOptions) {
    struct Case {
        ActionOf open;
        const char* field;
        bool marks;
    };
    const Case cases[] = {
        {&TMainForm::Actions::shaftProperties, "DataEdit4", true},
        {&TMainForm::Actions::waterTable, "DataEdit1", true},
        {&TMainForm::Actions::safetyFactor, "DataEdit1", true},
        {&TMainForm::Actions::specifyShaftLength, "DataEdit1", true},
        {&TMainForm::Actions::specifyDesignLoad, "DataEditL", true},
        {&TMainForm::Actions::specifyDesignLoad, "deRCYCL", false},
        {&TMainForm::Actions::controlOptions, "DataEdit1", false},
    };
    for (const Case& c : cases) {
        TDataEdit* field = openField(c.open, c.field);
        ASSERT_NE(field, nullptr);
        // The flag is cleared after the dialog opens, so only the typing, or the click on uplift,
        // could set it again.
        document().SetModified(false);
        // Only a design control dialog has the uplift button; it is clicked so that the factor
        // field is enabled to type into, and the click itself must not mark the project.
        if (auto* dialog = active<veska::DesignControlDialog>())
            dialog->OptCyclic()->click();
        EXPECT_FALSE(document().IsModified()) << "opening or choosing uplift: " << c.field;
        type(field, QStringLiteral("0.5"));
        EXPECT_EQ(document().IsModified(), c.marks) << c.field;
        activeWindow()->close();
        deleteClosed();
    }
}

// Opening the shaft length dialog sets DesignControl to 2 and opening the design load dialog sets
// it to 1; each closes the other, and a positive stored value clears the other value.
TEST_F(InputDialogTest, TheDesignControlDialogsCloseEachOtherAndClearTheOthersValue) {
    data().ShaftLength = 40;
    actions().specifyShaftLength->trigger();
    ASSERT_TRUE(form->Children().isOpen(ChildWindow::ShaftLength));
    EXPECT_EQ(data().DesignControl, 2);

    actions().specifyDesignLoad->trigger();
    deleteClosed();
    EXPECT_FALSE(form->Children().isOpen(ChildWindow::ShaftLength));
    ASSERT_TRUE(form->Children().isOpen(ChildWindow::DesignLoad));
    EXPECT_EQ(data().DesignControl, 1);
    auto* load = active<veska::TfrmDesignLoad>();
    ASSERT_NE(load, nullptr);
    // Storing a design load of 0 on deactivation must leave the length of 40 alone.
    type(load->DataEditL(), QStringLiteral("0"));
    activateOther()->close();
    EXPECT_EQ(data().ShaftLength, 40) << "a design load of 0 leaves the length";
    // The dialog's parent widget is its sub-window; it is made active again so that typing goes
    // back into the load field.
    area().setActiveSubWindow(
        load->parentWidget() ? qobject_cast<QMdiSubWindow*>(load->parentWidget()) : nullptr);
    type(load->DataEditL(), QStringLiteral("500"));

    // Its command stores the load dialog before it closes it.
    actions().specifyShaftLength->trigger();
    // After the load of 500 is stored, the length is 0, and the length dialog that opens shows
    // that 0.
    deleteClosed();
    EXPECT_FALSE(form->Children().isOpen(ChildWindow::DesignLoad));
    EXPECT_EQ(data().DesignLoad, 500);
    EXPECT_EQ(data().ShaftLength, 0);
    auto* length = active<veska::TfrmPenetration>();
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->DataEdit1()->text(), QStringLiteral("0"));
    // Storing a length of 40 then clears the design load to 0.
    type(length->DataEdit1(), QStringLiteral("40"));
    activateOther();
    EXPECT_EQ(data().ShaftLength, 40);
    EXPECT_EQ(data().DesignLoad, 0);
}

// LoadType 2 opens with uplift checked and its factor field enabled; choosing compression disables
// the field and stores a factor of 1; a factor over 1 is refused.
TEST_F(InputDialogTest, TheReductionFactorIsOpenOnlyUnderUpliftAndCompressionStoresOne) {
    data().LoadType = 2;
    data().UpliftFactor = 0.7L;
    actions().specifyShaftLength->trigger();
    auto* dialog = active<veska::TfrmPenetration>();
    ASSERT_NE(dialog, nullptr);
    // The stored LoadType of 2 selects the uplift option as the dialog loads.
    EXPECT_TRUE(dialog->OptCyclic()->isChecked());
    EXPECT_EQ(dialog->deRCYCL()->Number(), 0.7L);
    EXPECT_TRUE(dialog->deRCYCL()->isEnabled());
    EXPECT_EQ(dialog->deRCYCL()->EditLabel()->text(),
              QStringLiteral("&Reduction factor for uplift loading"));

    // Tab order: the length, the checked type of loading, the factor.
    dialog->DataEdit1()->setFocus();
    // Tab moves from the length field to the checked option and then to the factor field.
    QTest::keyClick(dialog->DataEdit1(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->OptCyclic());
    QTest::keyClick(dialog->OptCyclic(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->deRCYCL());

    // Disabling both the field and its label shows that the factor does not apply to compression.
    dialog->OptStatic()->click();
    EXPECT_FALSE(dialog->deRCYCL()->isEnabled());
    EXPECT_FALSE(dialog->deRCYCL()->EditLabel()->isEnabled());
    QMdiSubWindow* other = activateOther();
    EXPECT_EQ(data().LoadType, 1);
    EXPECT_EQ(data().UpliftFactor, 1) << "whatever the field shows";
    other->close();

    area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(dialog->parentWidget()));
    dialog->OptCyclic()->click();
    // 1.5 exceeds the bound of 1, so the store is refused as a whole and LoadType stays 1 even
    // though uplift is checked.
    type(dialog->deRCYCL(), QStringLiteral("1.5"));
    boxes.shown.clear();
    activateOther();
    EXPECT_EQ(boxes.texts(), QStringList{"Entry must be less than or equal to 1"});
    EXPECT_EQ(data().LoadType, 1);
    // A valid factor stores both the uplift type and the factor 0.8.
    type(dialog->deRCYCL(), QStringLiteral("0.8"));
    activateOther();
    EXPECT_EQ(data().LoadType, 2);
    EXPECT_EQ(data().UpliftFactor, 0.8L);
}

TEST_F(InputDialogTest, ShaftPropertiesShowTheSketchLimitsHintsNotesAndTabOrder) {
    actions().shaftProperties->trigger();
    auto* dialog = active<veska::TfrmShaftpeneta>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("Drilled-Shaft Properties"));
    EXPECT_FALSE(dialog->Sketch()->image().isNull());
    // The decoded sketch is 520 by 600 pixels; a device independent size of 260 by 300 means the
    // image is drawn at a pixel ratio of 2.
    EXPECT_EQ(dialog->Sketch()->image().deviceIndependentSize(), QSizeF(260, 300));

    struct Limit {
        long double maxVal;
        const char* hint;
    };
    // limits[i - 1] belongs to DataEdit(i). LDBL_MAX leaves field 5 with no upper bound, and an
    // empty hint means no tooltip.
    const Limit limits[] = {
        {30, "Practical minimum value is 2 ft or 0.6 m"},
        {30, "Practical maximum is 12 ft or 3.6 m"},
        {10, "Usual value for belled shafts is 3"},
        {90, "Usual value for belled shafts is 45 degrees"},
        {LDBL_MAX, ""},
        {100, "From top of bell for belled shafts or from base for straight shafts"},
        {300000000, ""},
    };
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(dialog->DataEdit(i)->MaxVal(), limits[i - 1].maxVal) << i;
        // No field has a lower bound: each minimum is -LDBL_MAX.
        EXPECT_EQ(dialog->DataEdit(i)->MinVal(), -LDBL_MAX) << i;
        EXPECT_EQ(dialog->DataEdit(i)->toolTip(), QLatin1String(limits[i - 1].hint)) << i;
    }

    // The notes beside fields are the labels whose text starts with '('; sorting them makes the
    // check independent of the order findChildren returns.
    QStringList notes;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text().startsWith(u'('))
            notes.append(label->text());
    notes.sort();
    EXPECT_EQ(notes, (QStringList{"(Enter 0 for straight shaft)", "(Enter 0 for straight shaft)",
                                  "(Enter 0 if same as minimum)"}));
    const QStringList advice = dialog->Notes()->text().split(u'\n');
    ASSERT_EQ(advice.size(), 12);
    EXPECT_EQ(advice[5], QStringLiteral("stress loss under loading.  "));
    EXPECT_EQ(advice[7], QStringLiteral("For shafts in cohesive soils, a lower exclusion zone for "
                                        "side resistance is usually not recommended for uplift "
                                        "loading. "));
    // Without focus, the notes are skipped by Tab, so the chain checked below runs through
    // DataEdit(1) to DataEdit(7) with nothing between them.
    EXPECT_EQ(dialog->Notes()->focusPolicy(), Qt::NoFocus);

    dialog->DataEdit(1)->setFocus();
    for (int i = 2; i <= 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->DataEdit(i)) << i;
    }
}

TEST_F(InputDialogTest, TheTitleTakesEightyCharactersOnOneLineAndMarksModifiedWhenStored) {
    actions().title->trigger();
    auto* dialog = active<veska::TdlgTitle>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("Project Title"));
    veska::TTitleMemo* memo = dialog->TitleMemo();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("New Pile"));
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, QStringLiteral("Pier"));
    // Return adds no line break, and of the 90 characters only 76 fit after "Pier": 4 + 76 = 80.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QString(90, u'x'));
    const QString typed = QStringLiteral("Pier") + QString(76, u'x');
    EXPECT_EQ(memo->toPlainText(), typed);
    EXPECT_FALSE(document().IsModified()) << "typing does not mark";

    // The title is stored, and the project marked modified, only when the dialog loses activation.
    activateOther();
    EXPECT_EQ(data().Title, typed);
    EXPECT_TRUE(document().IsModified());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(InputDialogTest, ALongerTitleFromAFileStaysWholeUntilItIsEdited) {
    const QByteArray longTitle(95, 'L');
    // A title of 95 characters from a file is loaded and shown whole, and deactivation without an
    // edit neither cuts it nor marks the project.
    openThroughDialog(project(QStringLiteral("long.vkd"), smallProject(longTitle.constData())));
    ASSERT_EQ(data().Title.size(), 95);
    actions().title->trigger();
    auto* dialog = active<veska::TdlgTitle>();
    ASSERT_NE(dialog, nullptr);
    veska::TTitleMemo* memo = dialog->TitleMemo();
    EXPECT_EQ(memo->toPlainText().size(), 95);
    QMdiSubWindow* other = activateOther();
    EXPECT_EQ(data().Title.size(), 95);
    EXPECT_FALSE(document().IsModified());
    other->close();

    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    // Backspace makes it 94 characters; the typed "ab" is then dropped, since an over-long title
    // may shrink but not grow.
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClicks(memo, QStringLiteral("ab"));
    EXPECT_EQ(memo->toPlainText(), QString(94, u'L')) << "it shrinks but does not grow";
    // Closing the sub-window stores the 94 characters and marks the project modified.
    dialog->parentWidget()->close();
    EXPECT_EQ(data().Title, QString(94, u'L'));
    EXPECT_TRUE(document().IsModified());
}

TEST_F(InputDialogTest, CtrlSWhileTypingTheTitleWritesItAsTheFirstLine) {
    actions().title->trigger();
    veska::TTitleMemo* memo = active<veska::TdlgTitle>()->TitleMemo();
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, QStringLiteral("Pier 12, north abutment"));
    const QString file = path(QStringLiteral("typed.vkd"));
    // The queued name is the answer the save dialog gives, so Ctrl+S writes to this file.
    dialogs.saveAnswers.append(file);
    QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S in the memo stores the typed title before saving, so the title is the first line of
    // the file, and the project is no longer modified afterwards.
    EXPECT_TRUE(readBytes(file).startsWith("Pier 12, north abutment\n1 \n"));
    EXPECT_FALSE(document().IsModified());
}

} // namespace

} // namespace main_form_fixture
