/*
 * Decides what an Edit menu command acts on, whether it can act, and performs it by sending the
 * command's standard key to that widget. of classifies the focused widget once, when the menu
 * opens: a widget inside a table form, a line edit (or the editor of an editable combo box), a
 * plain or rich text edit, or else the table in front. applies checks the command against
 * whichever kind was found. run puts back the line edit's remembered selection, checks applies
 * again, then delivers one synthetic key press.
 */
#include "main/widgets/edit_target.h"

#include "tables/grid_table.h"
#include "tables/widgets/table_form.h"
#include "tables/widgets/table_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUndoStack>

namespace veska {

namespace {

using Command = EditTarget::Command;

// Walks from the widget up through its parents, so a focused cell editor finds the table form
// around it. Returns nullptr when no ancestor has the type.
template <class Widget> Widget* enclosing(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (auto* found = qobject_cast<Widget*>(widget))
            return found;
    return nullptr;
}

// Maps each command to the platform's standard key, so run sends exactly the key the widget
// already handles for it.
QKeySequence::StandardKey standardKey(Command command) {
    switch (command) {
    case Command::Undo:
        return QKeySequence::Undo;
    case Command::Redo:
        return QKeySequence::Redo;
    case Command::Cut:
        return QKeySequence::Cut;
    case Command::Copy:
        return QKeySequence::Copy;
    case Command::Paste:
        return QKeySequence::Paste;
    case Command::SelectAll:
        break;
    }
    return QKeySequence::SelectAll;
}

bool clipboardHoldsText() {
    return !QApplication::clipboard()->text().isEmpty();
}

// Cut and Copy need Normal echo mode, so text hidden as a password is never offered to the
// clipboard. Select All applies whenever the field holds any text.
bool appliesToLine(const QLineEdit& line, Command command) {
    const bool writable = !line.isReadOnly();
    const bool shown = line.echoMode() == QLineEdit::Normal;
    switch (command) {
    case Command::Undo:
        return writable && line.isUndoAvailable();
    case Command::Redo:
        return writable && line.isRedoAvailable();
    case Command::Cut:
        return writable && shown && line.hasSelectedText();
    case Command::Copy:
        return shown && line.hasSelectedText();
    case Command::Paste:
        return writable && clipboardHoldsText();
    case Command::SelectAll:
        break;
    }
    return !line.text().isEmpty();
}

// Shared by QPlainTextEdit and QTextEdit, which both have the members used here. Undo and redo
// availability comes from the widget's document.
template <class Text> bool appliesToText(const Text& text, Command command) {
    const bool writable = !text.isReadOnly();
    const bool selected = text.textCursor().hasSelection();
    switch (command) {
    case Command::Undo:
        return writable && text.document()->isUndoAvailable();
    case Command::Redo:
        return writable && text.document()->isRedoAvailable();
    case Command::Cut:
        return writable && selected;
    case Command::Copy:
        return selected;
    case Command::Paste:
        return writable && text.canPaste();
    case Command::SelectAll:
        break;
    }
    return !text.document()->isEmpty();
}

// A table: the entries stored are undone and redone, cells are copied and
// pasted as blocks; the cell being typed in undoes its typing first and cuts
// its selected text.
bool appliesToTable(const TTableForm& table, const QLineEdit* typing, Command command) {
    const QUndoStack* edits = table.UndoStack();
    switch (command) {
    // Either source is enough. For example, a cell with fresh typing enables Undo even when the
    // table's stack is empty.
    case Command::Undo:
        return (edits != nullptr && edits->canUndo()) ||
               (typing != nullptr && typing->isUndoAvailable());
    case Command::Redo:
        return (edits != nullptr && edits->canRedo()) ||
               (typing != nullptr && typing->isRedoAvailable());
    case Command::Cut:
        return typing != nullptr && typing->hasSelectedText();
    case Command::Copy:
    case Command::SelectAll:
        return table.Table() != nullptr;
    case Command::Paste:
        break;
    }
    return table.Table() != nullptr && clipboardHoldsText();
}

} // namespace

EditTarget EditTarget::of(QWidget* focus, TTableForm* activeTable) {
    EditTarget target;
    // Anything inside a table form counts as the table. A line edit counts as the cell being typed
    // in only when it also sits inside the grid.
    if (TTableForm* table = enclosing<TTableForm>(focus)) {
        target.table_ = table;
        auto* line = qobject_cast<QLineEdit*>(focus);
        if (line != nullptr && enclosing<TableGrid>(line) != nullptr)
            target.line_ = line;
        // The key goes to the cell editor when one is open, else to the grid itself.
        target.receiver_ = target.line_ ? static_cast<QWidget*>(line) : &table->Grid();
        target.takeSelection();
        return target;
    }
    // An editable combo box takes its commands through its inner line edit. A non-editable one
    // matches none of the text widgets below.
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo != nullptr && combo->isEditable())
        focus = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        target.line_ = line;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        target.plainText_ = plain;
    } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        target.richText_ = rich;
    } else if (activeTable != nullptr) {
        target.table_ = activeTable;
        target.receiver_ = &activeTable->Grid();
        return target;
    } else {
        // An empty target: applies returns false for every command, and run returns at once.
        return target;
    }
    target.receiver_ = focus;
    target.takeSelection();
    return target;
}

void EditTarget::takeSelection() {
    // Only a non-empty selection is kept. Otherwise start stays -1 and length 0, so run restores
    // nothing.
    if (line_ && line_->hasSelectedText()) {
        selectionStart_ = line_->selectionStart();
        selectionLength_ = line_->selectionLength();
    }
}

bool EditTarget::applies(Command command) const {
    if (table_)
        return appliesToTable(*table_, line_, command);
    if (line_)
        return appliesToLine(*line_, command);
    if (plainText_)
        return appliesToText(*plainText_, command);
    if (richText_)
        return appliesToText(*richText_, command);
    return false; // nothing, or a field that is gone
}

void EditTarget::run(Command command) const {
    // A cell's editor may have closed as the focus left it; its table
    // still takes the key, with the typing the grid keeps.
    QWidget* receiver = receiver_ ? receiver_.data() : table_ ? &table_->Grid() : nullptr;
    if (receiver == nullptr)
        return;
    // As if pressed there: the field or table takes the focus back from the
    // menu bar, and the user goes on typing where the command acted.
    if (!receiver->hasFocus())
        receiver->setFocus(Qt::OtherFocusReason);
    // Puts back the selection taken by of when the field lost it. For example, start 3 with length
    // 4 selects characters 3 to 6 again before Cut acts.
    if (line_ && !line_->hasSelectedText() && selectionLength_ > 0)
        line_->setSelection(selectionStart_, selectionLength_);
    // Checked only after the focus and selection are restored, since Cut and Copy depend on the
    // selection just put back.
    if (!applies(command))
        return;
    // The first key combination of the standard key; sendEvent delivers the press synchronously,
    // and no release event follows.
    const QKeyCombination key = QKeySequence(standardKey(command))[0];
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(receiver, &press);
}

} // namespace veska
