#include "dialogs/widgets/title_memo.h"

#include "dialogs/title_text.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace veska {

TTitleMemo::TTitleMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the longest title on two lines, and a third for wide letters.
    const QFontMetrics metrics(font());
    const int frame = 2 * (frameWidth() + int(document()->documentMargin()));
    setFixedSize(metrics.horizontalAdvance(QString(dialogs::titleMaxLength / 2 + 4, u'n')) + frame,
                 3 * metrics.lineSpacing() + frame);
    connect(this, &QPlainTextEdit::textChanged, this, &TTitleMemo::limitEdit);
}

void TTitleMemo::setTitle(const QString& title) {
    limiting_ = true;
    shown_ = title;
    setPlainText(title);
    limiting_ = false;
    // As the value of a field: a title typed next replaces it.
    selectOnFocus_ = !hasFocus();
    if (!selectOnFocus_)
        selectTitle();
}

void TTitleMemo::selectTitle() {
    // From its end back to its start, so that its start shows.
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TTitleMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // A click places the cursor where it is made.
    if (selectOnFocus_ && event->reason() != Qt::MouseFocusReason)
        selectTitle();
    selectOnFocus_ = false;
}

void TTitleMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // Left for another window, it shows no selection, as a field does not;
    // a menu or another program keeps it.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

void TTitleMemo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TTitleMemo::limitEdit() {
    if (limiting_)
        return;
    const QString now = toPlainText();
    const dialogs::TitleEdit edit = dialogs::limitedTitleEdit(shown_, now);
    shown_ = edit.text;
    if (edit.text == now)
        return;
    // The correction joins the user's edit, so one undo takes back both.
    limiting_ = true;
    QTextCursor cursor = textCursor();
    cursor.joinPreviousEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(edit.text);
    cursor.endEditBlock();
    cursor.setPosition(edit.caret);
    setTextCursor(cursor);
    limiting_ = false;
}

} // namespace veska
