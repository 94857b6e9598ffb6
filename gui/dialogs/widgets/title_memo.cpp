#include "dialogs/widgets/title_memo.h"

#include "dialogs/title_text.h"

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
    // Selected from its end back to its start, as the value of a field is:
    // a title typed next replaces it.
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    limiting_ = false;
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
