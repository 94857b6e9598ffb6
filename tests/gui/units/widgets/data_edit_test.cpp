/*
 * Tests a numeric entry field against a window holding a label, the field and a second field. The
 * tests type into it, validate it and move the focus away, then check the text it shows, its
 * value, its bounds and the label it writes to. Every message box it asks for is captured by the
 * recording boxes for as long as the fixture lives. Messages arrive only after queued events run,
 * so the tests call processEvents before reading them.
 */
#include "platform/message_box.h"
#include "test_application.h"
#include "units/widgets/data_edit.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using veska::TDataEdit;
using veska::platform::RecordingMessageBoxes;
using veska::platform::ScopedMessageBoxes;

class DataEditTest : public ::testing::Test {
  protected:
    DataEditTest() {
        edit = new TDataEdit(&window);
        other = new TDataEdit(&window);
        label = new QLabel(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addWidget(other);
    }

    // Replaces the text as a user would and presses Enter.
    void enter(const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Members are built in declaration order. The application is ready before any widget, and
    // `boxes` exists before `installed` refers to it. Destruction runs in reverse, so the widgets
    // go before the application.
    veska::test::ApplicationReady application;
    RecordingMessageBoxes boxes;
    ScopedMessageBoxes installed{boxes};
    QWidget window;
    // Owned by `window` through the parent passed in the constructor; these pointers are never
    // deleted here.
    TDataEdit* edit;
    TDataEdit* other;
    QLabel* label;
};

TEST_F(DataEditTest, EnterShowsTheValueOfAnExpressionAndSelectsIt) {
    // A new field shows "0". Enter replaces the typed expression with its value and selects that
    // value.
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    enter(QStringLiteral("2*3"));
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
    EXPECT_TRUE(edit->isValid());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("6"));
    EXPECT_TRUE(boxes.shown.isEmpty());
    enter(QStringLiteral("1/4"));
    // 1/4 is exact in binary, so comparing for equality with 0.25L holds.
    EXPECT_EQ(edit->Number(), 0.25L);
}

TEST_F(DataEditTest, AnOperatorTypedOverTheSelectedValueExtendsItAMinusStartsANewNumber) {
    edit->setText(QStringLiteral("2"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("*3"));
    // Key_Enter here and Key_Return in `enter`, so both keys are exercised.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
    // A digit still replaces the selection.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    // So does a minus, which begins a negative number: never 18-4.
    edit->setText(QStringLiteral("18"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("-4"));
    EXPECT_EQ(edit->text(), QStringLiteral("-4"));
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(edit->Number(), -4.0L);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

struct FailureCase {
    bool integerOnly;
    const char* entry;
    const char* message;
    // Used when a failed check leaves the typed entry in the field rather than a clamped bound.
    const char* textAfter; // nullptr: the entry stays
};

TEST_F(DataEditTest, FailedChecksShowTheirMessageAndClampToTheBound) {
    const FailureCase cases[] = {
        {false, "45", "Entry must be less than or equal to 30", "30"},
        {false, "-11", "Entry must be greater than or equal to -10", "-10"},
        {false, "abc", "Entry could not be evaluated:\rinvalid character(s) in expression",
         nullptr},
        {false, "2+", "Entry could not be evaluated:\rinvalid expression", nullptr},
        {true, "2.5", "Entry must be an integer.", nullptr},
        {true, "abc", "Entry must be a valid integer.", nullptr},
        {true, "", "Entry must be a valid integer.", nullptr},
        {true, "31", "Entry must be less than or equal to 30", "30"},
    };
    // With bounds of -10 to 30, an entry of 45 clamps to "30" and -11 clamps to "-10". Entries
    // that cannot be evaluated keep their text.
    edit->setMaxVal(30);
    edit->setMinVal(-10);
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // The cases alternate between real and integer fields, so the mode is set on every pass.
        edit->setIntegerOnly(c.integerOnly);
        // Cleared so that `texts()` holds only the single message from this case.
        boxes.shown.clear();
        edit->setText(QString::fromLatin1(c.entry));
        EXPECT_FALSE(edit->validate());
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.textAfter ? c.textAfter : c.entry));
    }
}

TEST_F(DataEditTest, ArithmeticFaultsGoToTheGeneralErrorDisplay) {
    edit->setText(QStringLiteral("1/0"));
    EXPECT_FALSE(edit->validate());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Floating point division by zero"));
}

TEST_F(DataEditTest, EachCheckTellsItsOutcomeBeforeItsMessageWhichIsToldOnce) {
    // (outcome, messages shown when it was told)
    QList<std::pair<bool, qsizetype>> told;
    QObject::connect(edit, &TDataEdit::checked, [&](bool valid) {
        told.append({valid, boxes.shown.size()});
    });
    edit->setMaxVal(30);
    // Trace of `told`: "45" reports false with 0 boxes, then its box is shown. "2" reports true
    // with 1. "abc" reports false with 1, then adds a box. "1/0" reports false with 2, then adds
    // its Error box, for 3 in all.
    for (const char* entry : {"45", "2", "abc", "1/0"}) {
        edit->setText(QLatin1String(entry));
        edit->validate();
        QCoreApplication::processEvents();
    }
    const QList<std::pair<bool, qsizetype>> expected{{false, 0}, {true, 1}, {false, 1}, {false, 2}};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(boxes.shown.size(), 3);

    // Asked again before its message is shown, a refusal stands without a
    // check (which the bound put in the field would pass) and another box;
    // a command's asking has it name the field.
    edit->setEditLabel(label);
    edit->setCaption(QStringLiteral("&Depth"));
    edit->setUnitsString(QStringLiteral("L2"));
    boxes.shown.clear();
    edit->setText(QStringLiteral("45"));
    // This call clamps the text to 30 and leaves the refusal pending. The next two calls, the
    // second made as a command's asking, return false without a new check and without a second
    // box.
    EXPECT_FALSE(edit->validate());
    EXPECT_TRUE(edit->refusalPending());
    EXPECT_FALSE(edit->validate());
    EXPECT_FALSE(edit->validate(true));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Depth (ft):\rEntry must be less than or equal to 30")});
    EXPECT_FALSE(edit->refusalPending());
    // Once the box has been shown the refusal is no longer pending, and the clamped 30 passes.
    EXPECT_TRUE(edit->validate());
}

TEST_F(DataEditTest, LeavingAFieldWithAWrongEntryKeepsTheFocusThere) {
    window.show();
    window.activateWindow();
    // Focus changes only take effect in an active window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setMaxVal(30);
    edit->setFocus();
    edit->setText(QStringLiteral("45"));
    // The menu bar taking the focus (Alt and a menu's key) does not leave it.
    other->setFocus(Qt::MenuBarFocusReason);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("45"));
    edit->setFocus();
    // Leaving for `other` runs the check. It shows a Warning, clamps the text to 30 and takes the
    // focus back.
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Entry must be less than or equal to 30")});
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Kind::Warning); // a refusal
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("30"));
    // Leaving it again with a good value passes.
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit->isValid());
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(DataEditTest, BoundsLimitTheValueAndEachOther) {
    edit->setNumber(50);
    // Worked trace: the value 50 clamps to the new maximum of 30. Then a minimum of 40 is pulled
    // down to 30, and -100 clamps up to the minimum of -5.
    edit->setMaxVal(30);
    EXPECT_EQ(edit->text(), QStringLiteral("30"));
    edit->setMinVal(40); // above the maximum: becomes the maximum
    EXPECT_EQ(edit->MinVal(), 30.0L);
    edit->setMinVal(-5);
    edit->setNumber(-100);
    EXPECT_EQ(edit->text(), QStringLiteral("-5"));
    edit->setMaxVal(-20); // below the minimum: becomes the minimum
    EXPECT_EQ(edit->MaxVal(), -5.0L);

    TDataEdit wide;
    wide.setIntegerOnly(true);
    // An integer field defaults to the full range of a 32-bit int.
    EXPECT_EQ(wide.MaxVal(), 2147483647.0L);
    EXPECT_EQ(wide.MinVal(), -2147483648.0L);

    TDataEdit loading;
    // While loading, neither the value nor the other bound is clamped: the minimum of 20 stays
    // above the maximum of 10, and 99 stays as typed.
    loading.setLoading(true);
    loading.setMaxVal(10);
    loading.setMinVal(20);
    loading.setNumber(99);
    EXPECT_EQ(loading.MinVal(), 20.0L);
    EXPECT_EQ(loading.text(), QStringLiteral("99"));
}

TEST_F(DataEditTest, HexFieldsShowRoundedValuesWithFourDigitsAtLeast) {
    edit->setHex(true);
    edit->setNumber(255.4L);
    // 255.4 rounds to 255 and is padded to four hex digits after '$'. 0x12345 needs five digits
    // and gets them all.
    EXPECT_EQ(edit->text(), QStringLiteral("$00FF"));
    EXPECT_EQ(edit->Number(), 255.0L);
    edit->setNumber(0x12345);
    EXPECT_EQ(edit->text(), QStringLiteral("$12345"));
}

TEST_F(DataEditTest, LabelShowsCaptionWithTheUnitOfTheFieldsSystem) {
    edit->setEditLabel(label);
    edit->setCaption(QStringLiteral("Length"));
    EXPECT_EQ(label->text(), QStringLiteral("Length"));
    // "L2" shows ft under units 1 and m under units 2. An out-of-range 5 is read back as 3, and
    // the label then shows the raw string.
    edit->setUnitsString(QStringLiteral("L2"));
    EXPECT_EQ(label->text(), QStringLiteral("Length (ft)"));
    edit->setUnits(2);
    EXPECT_EQ(label->text(), QStringLiteral("Length (m)"));
    edit->setUnits(5);
    EXPECT_EQ(edit->Units(), 3);
    EXPECT_EQ(label->text(), QStringLiteral("Length (L2)"));
    edit->setUnits(0);
    edit->setUnitsString(QStringLiteral("F/L²"));
    EXPECT_EQ(label->text(), QStringLiteral("Length (lbs/in²)"));
    // The label follows the field's enabled state.
    edit->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());
}

} // namespace
