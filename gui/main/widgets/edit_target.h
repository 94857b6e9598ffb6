#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace veska {

class TTableForm;

// What the commands of the Edit menu act on: the field or the table the
// user worked in last, taken when the menu opens. A command does what its
// key does there, so the menu and the keyboard agree: the key goes to the
// field, or to the grid of the table (whose cell being typed in takes it
// first).
class EditTarget {
  public:
    enum class Command { Undo, Redo, Cut, Copy, Paste, SelectAll };

    // The target of `focus`, a widget that had the keyboard focus; when it
    // is neither a field nor inside a table, `activeTable` (the table
    // window in front, may be nullptr).
    static EditTarget of(QWidget* focus, TTableForm* activeTable);

    // Whether `command` would do anything now.
    bool applies(Command command) const;
    // Runs `command` with the field's selected text as it was taken: a
    // field loses its selection when the menu bar takes the focus (Alt+E).
    void run(Command command) const;

  private:
    void takeSelection();

    // The widget that takes the command's key.
    QPointer<QWidget> receiver_;
    QPointer<QLineEdit> line_;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
    QPointer<QPlainTextEdit> plainText_;
    QPointer<QTextEdit> richText_;
    QPointer<TTableForm> table_;
};

} // namespace veska
