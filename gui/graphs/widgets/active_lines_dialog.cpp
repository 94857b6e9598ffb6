/*
 * Shows a dialog where the user marks curves active or inactive, each shown as a flag text in
 * front of its name. flags_ holds one flag string per name, and each change goes through toggle or
 * setAll, which rewrite the item's text. flags() returns the edited list cut to the number of
 * names. The widgets are placed by hand in arrange, which runs again on every resize.
 */
#include "graphs/widgets/active_lines_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace veska::graphs {

// Both flags are seven characters long, which is what keeps the names in line.
const QString TfrmActiveLines::yesFlag = QStringLiteral(" yes : ");
const QString TfrmActiveLines::noFlag = QStringLiteral(" no  : ");

TfrmActiveLines::TfrmActiveLines(const QStringList& names, const QStringList& flags,
                                 QWidget* parent)
    : QDialog(parent), names_(names), flags_(flags) {
    setWindowTitle(QStringLiteral("Active Curves"));
    // Missing flags count as active. Flags beyond the names are kept but left out by flags().
    while (flags_.size() < names_.size())
        flags_.append(yesFlag);
    label1 = new QLabel(QStringLiteral("Select Curve to Activate/Deactivate"), this);
    lblActive = new QLabel(QStringLiteral("Active :"), this);
    lblCurve = new QLabel(QStringLiteral("Curve"), this);
    lbLines = new QListWidget(this);
    lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The names line up behind flags of equal length.
    lbLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (int row = 0; row < names_.size(); ++row) {
        // Items start empty so that rewrite is the only place that formats their text.
        lbLines->addItem(QString());
        rewrite(row);
    }
    btnToggleSelected = new QPushButton(QStringLiteral("Activate/Deactivate Selected"), this);
    btnActivateAll = new QPushButton(QStringLiteral("Activate All"), this);
    btnDesactivateAll = new QPushButton(QStringLiteral("Deactivate All"), this);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Only OK is a default button, so Enter accepts the dialog instead of pressing whichever
    // button has focus.
    for (QPushButton* button : {btnToggleSelected, btnActivateAll, btnDesactivateAll, btnCancel})
        button->setAutoDefault(false);
    btnOK->setDefault(true);
    connect(lbLines, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { toggle(lbLines->row(item)); });
    connect(btnToggleSelected, &QPushButton::clicked, this, &TfrmActiveLines::toggleSelected);
    connect(btnActivateAll, &QPushButton::clicked, this, [this] { setAll(yesFlag); });
    connect(btnDesactivateAll, &QPushButton::clicked, this, [this] { setAll(noFlag); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumSize(190, 234);
    resize(340, 360);
    // The first row is made current so that a single selection has a current row to toggle.
    if (lbLines->count() > 0)
        lbLines->setCurrentRow(0);
    arrange();
}

QStringList TfrmActiveLines::flags() const {
    return flags_.mid(0, names_.size());
}

void TfrmActiveLines::rewrite(int row) {
    lbLines->item(row)->setText(flags_[row] + QStringLiteral("   ") + names_[row]);
}

void TfrmActiveLines::toggle(int row) {
    if (row < 0 || row >= names_.size())
        return;
    // Any flag other than yesFlag, including text passed in by the caller, becomes yesFlag.
    flags_[row] = flags_[row] == yesFlag ? noFlag : yesFlag;
    rewrite(row);
}

void TfrmActiveLines::toggleSelected() {
    const QList<QListWidgetItem*> selected = lbLines->selectedItems();
    // With exactly one selected item, the current row is toggled.
    if (selected.size() == 1) {
        toggle(lbLines->currentRow());
        return;
    }
    // Each selected row is toggled once, so active and inactive rows swap states.
    for (QListWidgetItem* item : selected)
        toggle(lbLines->row(item));
}

void TfrmActiveLines::setAll(const QString& flag) {
    for (int row = 0; row < names_.size(); ++row) {
        flags_[row] = flag;
        rewrite(row);
    }
}

void TfrmActiveLines::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    arrange();
}

void TfrmActiveLines::arrange() {
    const int w = width();
    const int h = height();
    const int top = 5;
    const int label1Height = label1->sizeHint().height();
    const int headingHeight = lblActive->sizeHint().height();
    const QSize toggleSize = btnToggleSelected->sizeHint();
    const QSize allSize = btnActivateAll->sizeHint().expandedTo(btnDesactivateAll->sizeHint());
    const QSize okSize = btnOK->sizeHint().expandedTo(btnCancel->sizeHint());
    label1->setGeometry(10, top, w - 20, label1Height);
    const int headingTop = top + label1Height + 5;
    lblActive->setGeometry(10, headingTop, lblActive->sizeHint().width(), headingHeight);
    // "Curve" stands above the names, after the flag and its three blanks.
    const int nameLeft = 10 + lbLines->frameWidth() + 2 +
                         lbLines->fontMetrics().horizontalAdvance(yesFlag + QStringLiteral("   "));
    lblCurve->setGeometry(nameLeft, headingTop, lblCurve->sizeHint().width(), headingHeight);
    const int listTop = top + label1Height + headingHeight + 10;
    // The list gets the height left after the labels, the three button rows and 50 pixels of gaps.
    // On a small dialog that height drops to 0, and the buttons below move up with it.
    const int listHeight = h -
                           (top + label1Height + headingHeight + allSize.height() +
                            toggleSize.height() + okSize.height()) -
                           50;
    lbLines->setGeometry(10, listTop, w - 20, std::max(listHeight, 0));
    const int toggleTop = listTop + std::max(listHeight, 0) + 10;
    btnToggleSelected->setGeometry(15, toggleTop, toggleSize.width(), toggleSize.height());
    const int allTop = toggleTop + toggleSize.height() + 10;
    btnActivateAll->setGeometry(10, allTop, allSize.width(), allSize.height());
    // The Deactivate button stays 10 pixels from the right edge, whatever the dialog's width.
    btnDesactivateAll->setGeometry(w - 10 - allSize.width(), allTop, allSize.width(),
                                   allSize.height());
    const int okTop = allTop + allSize.height() + 10;
    btnOK->setGeometry(20, okTop, okSize.width(), okSize.height());
    // OK and Cancel are set 20 pixels in from each side.
    btnCancel->setGeometry(w - 20 - okSize.width(), okTop, okSize.width(), okSize.height());
}

} // namespace veska::graphs
