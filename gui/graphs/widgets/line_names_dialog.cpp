/*
 * Lists the curve names and edits the selected one in a line edit below the list, coloured like
 * its curve. Choosing a row copies its name into the edit. Enter, leaving the edit, or accepting
 * while the edit has focus writes it back through takeEdit, which refuses an empty text. arrange
 * places the widgets by hand when the dialog is built and on each resize. names() reads only the
 * list, so text that was never taken is not returned.
 */
#include "graphs/widgets/line_names_dialog.h"

#include "graphs/graph_style.h"
#include "platform/message_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace veska::graphs {

TfrmLineNames::TfrmLineNames(const QStringList& names, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Legend"));
    label1 = new QLabel(QStringLiteral("Select line to modify:"), this);
    lbLines = new QListWidget(this);
    lbLines->addItems(names);
    label2 = new QLabel(QStringLiteral("Type new legend below:"), this);
    edLine = new QLineEdit(this);
    label1->setBuddy(lbLines);
    label2->setBuddy(edLine);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    for (QPushButton* button : {btnOK, btnCancel}) {
        // Enter in the edit takes the name; it does not close the dialog.
        button->setAutoDefault(false);
        // With click focus only, Tab cannot move onto the buttons.
        button->setFocusPolicy(Qt::ClickFocus);
    }
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbLines, &QListWidget::currentRowChanged, this, &TfrmLineNames::showSelected);
    // A click on the row that is already current emits no currentRowChanged, so this refills the
    // edit in that case.
    connect(lbLines, &QListWidget::itemClicked, this, &TfrmLineNames::showSelected);
    edLine->installEventFilter(this);
    setMinimumSize(195, 167);
    resize(320, 300);
    // With an empty list no row becomes current, and showSelected returns early and leaves the
    // edit blank.
    if (lbLines->count() > 0)
        lbLines->setCurrentRow(0);
    showSelected();
    arrange();
}

QStringList TfrmLineNames::names() const {
    QStringList list;
    for (int i = 0; i < lbLines->count(); ++i)
        list.append(lbLines->item(i)->text());
    return list;
}

void TfrmLineNames::showSelected() {
    const int row = lbLines->currentRow();
    if (row < 0)
        return;
    QPalette palette = edLine->palette();
    // The row is used as the curve index, so the text takes the colour of the curve being renamed.
    palette.setColor(QPalette::Text, curveColor(row));
    edLine->setPalette(palette);
    edLine->setText(lbLines->item(row)->text());
}

void TfrmLineNames::takeEdit() {
    QListWidgetItem* item = lbLines->currentItem();
    if (!item)
        return;
    if (!edLine->text().isEmpty()) {
        item->setText(edLine->text());
        return;
    }
    // An empty edit is undone: the current name goes back into the edit, the list keeps it, and a
    // warning is shown.
    edLine->setText(item->text());
    platform::messageBoxes().warning(QStringLiteral("The line must have a name!"));
}

bool TfrmLineNames::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edLine) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                takeEdit();
                // Returning true consumes the key, so it does not reach the edit or pass on to the
                // dialog.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // A box or a menu coming up does not leave the edit.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                takeEdit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLineNames::done(int result) {
    // OK chosen from the keyboard keeps a name typed but not yet taken.
    if (result == QDialog::Accepted && edLine->hasFocus())
        takeEdit();
    QDialog::done(result);
}

void TfrmLineNames::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    arrange();
}

// Stacks the first label, list, second label, edit and buttons with 5-pixel gaps and 10-pixel side
// margins, and gives the list all the height left over. The 40 is the top 5, four 5-pixel gaps and
// a 15-pixel bottom margin. For example, h = 300 with labels of 16, an edit of 22 and buttons of
// 30 gives a list of 300-16-16-22-30-40 = 176.
void TfrmLineNames::arrange() {
    const int w = width();
    const int h = height();
    const int label1Height = label1->sizeHint().height();
    const int label2Height = label2->sizeHint().height();
    const int editHeight = edLine->sizeHint().height();
    // Both buttons take the larger of the two size hints, so they have the same size.
    const QSize button = btnOK->sizeHint().expandedTo(btnCancel->sizeHint());
    label1->setGeometry(10, 5, w - 20, label1Height);
    const int listHeight = h - label1Height - label2Height - editHeight - button.height() - 40;
    // A dialog shorter than its fixed parts gets a list of zero height instead of a negative one.
    lbLines->setGeometry(10, 5 + label1Height + 5, w - 20, std::max(listHeight, 0));
    // bottom() is the last pixel row of the list, so adding 1 gives the first row below it.
    const int label2Top = lbLines->geometry().bottom() + 1 + 5;
    label2->setGeometry(10, label2Top, w - 20, label2Height);
    edLine->setGeometry(10, label2Top + label2Height + 5, w - 20, editHeight);
    const int buttonTop = edLine->geometry().bottom() + 1 + 5;
    btnOK->setGeometry(20, buttonTop, button.width(), button.height());
    // OK sits 20 pixels from the left edge and Cancel 20 from the right edge.
    btnCancel->setGeometry(w - 20 - button.width(), buttonTop, button.width(), button.height());
}

} // namespace veska::graphs
