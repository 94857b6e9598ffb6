/*
 * Builds a fixed-size dialog for a graph title and its place: a line edit for the text, and Top
 * and Bottom radio buttons that share the group box as parent, so Qt lets only one be checked. The
 * getters and setters work directly on these widgets, so callers set the values before showing the
 * dialog and read them back after it closes.
 */
#include "graphs/widgets/graph_caption_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veska::graphs {

TfrmGraphCaption::TfrmGraphCaption(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Graph Caption"));
    auto* label = new QLabel(QStringLiteral("Enter Graph Caption"), this);
    edtCaption = new QLineEdit(this);
    edtCaption->setMinimumWidth(320);
    label->setBuddy(edtCaption);

    auto* location = new QGroupBox(QStringLiteral("Caption Location"), this);
    rbTop = new QRadioButton(QStringLiteral("Top"), location);
    rbBottom = new QRadioButton(QStringLiteral("Bottom"), location);
    auto* choices = new QHBoxLayout(location);
    choices->addWidget(rbTop);
    choices->addWidget(rbBottom);
    choices->addStretch();

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edtCaption);
    layout->addWidget(location);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Bottom is chosen until setOnTop says otherwise.
    rbBottom->setChecked(true);
}

QString TfrmGraphCaption::text() const {
    return edtCaption->text();
}

void TfrmGraphCaption::setText(const QString& text) {
    edtCaption->setText(text);
}

bool TfrmGraphCaption::onTop() const {
    return rbTop->isChecked();
}

// Checking one button unchecks the other, so onTop reads back exactly what was set here.
void TfrmGraphCaption::setOnTop(bool top) {
    (top ? rbTop : rbBottom)->setChecked(true);
}

} // namespace veska::graphs
