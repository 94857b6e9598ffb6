/*
 * Builds the modal about box, a sunken panel with the icon, name, version, description, today's
 * and release dates and the Qt notice, above About Qt and OK buttons. The constructor lays it out
 * and calls fill() once. showEvent calls fill() again before every showing, so today's date is the
 * day the box opens, not the day it was built, and then centres the box on its screen.
 */
#include "dialogs/widgets/about_box.h"

#include "dialogs/release_dates.h"
#include "document/file_title.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace veska {

namespace {

constexpr int iconSize = 48;

// The application's icon; the program's own picture of a shaft in soil
// while none is set.
QIcon programIcon() {
    // A window icon with no available sizes counts as unset, and the built-in picture is used
    // instead.
    const QIcon icon = QApplication::windowIcon();
    if (!icon.availableSizes().isEmpty())
        return icon;
    return QIcon(QStringLiteral(":/icons/soil_profile.svg"));
}

QLabel* centredLabel(const QString& text) {
    // Made without a parent; the widget that takes the layout holding it becomes its owner.
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), productName_(centredLabel(QStringLiteral("VESKA"))),
      version_(centredLabel(QString())), todaysDate_(new QLabel), releaseDate_(new QLabel),
      okButton_(new QPushButton(QStringLiteral("OK"))),
      aboutQtButton_(new QPushButton(QStringLiteral("About &Qt..."))) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About VESKA"));
    // Explicit flags replace the default ones, so only a title bar and a close button are asked
    // for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* icon = new QLabel;
    // The icon gives its image at up to 48 by 48 pixels, picked or scaled from the sizes it has.
    icon->setPixmap(programIcon().pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignCenter);
    QFont bold = productName_->font();
    bold.setBold(true);
    // 1.6 times the label's default point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    productName_->setFont(bold);

    auto* description = centredLabel(
        QStringLiteral("A program for analyzing the axial capacity and short-term settlement of "
                       "drilled shafts under axial loading."));
    description->setWordWrap(true);

    // The dates in two aligned columns, centred as a block.
    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(QStringLiteral("Today's Date:")), 0, 1);
    dates->addWidget(todaysDate_, 0, 2);
    dates->addWidget(new QLabel(QStringLiteral("Current Release Date:")), 1, 1);
    dates->addWidget(releaseDate_, 1, 2);
    // The empty outer columns 0 and 3 take all the spare width, so the caption column 1 and value
    // column 2 stay together in the middle.
    dates->setColumnStretch(0, 1);
    dates->setColumnStretch(3, 1);
    dates->setHorizontalSpacing(12);

    // A program built on Qt tells its users so, and under which licence.
    auto* toolkit = centredLabel(
        QStringLiteral("Built with Qt %1, used under the GNU Lesser General Public License "
                       "version 3; \"About Qt\" shows its notice.")
            .arg(QString::fromLatin1(qVersion())));
    toolkit->setWordWrap(true);
    toolkit->setObjectName(QStringLiteral("QtNotice"));

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* inside = new QVBoxLayout(panel);
    inside->addWidget(icon);
    inside->addWidget(productName_);
    inside->addWidget(version_);
    inside->addSpacing(8);
    inside->addWidget(description);
    inside->addSpacing(8);
    inside->addLayout(dates);
    inside->addSpacing(8);
    inside->addWidget(toolkit);

    okButton_->setDefault(true);
    // OK is the default button, so Enter closes the box through accept().
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Keeps About Qt from becoming the default when it has focus, so Enter always goes to OK.
    aboutQtButton_->setAutoDefault(false);
    // Opens Qt's own about dialog with this box as its parent.
    connect(aboutQtButton_, &QPushButton::clicked, this,
            [this] { QMessageBox::aboutQt(this, QStringLiteral("About Qt")); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(aboutQtButton_);
    buttons->addStretch(1);
    buttons->addWidget(okButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    // Wide enough for the description on three lines.
    panel->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Fills the labels so the size hint above already counts their text.
    fill();
}

void TAboutBox::fill() {
    version_->setText(QStringLiteral("Version ") + document::programVersion);
    // The system locale's short format, the default of shortDate.
    todaysDate_->setText(dialogs::shortDate(QDate::currentDate()));
    releaseDate_->setText(dialogs::shortDate(dialogs::releaseDate));
}

// Refilling here lets a box made once and shown many times show the current date each time.
void TAboutBox::showEvent(QShowEvent* event) {
    fill();
    // After the base handler, the box is moved so its centre meets the centre of its screen's
    // available area; it stays where it is when screen() is null.
    QDialog::showEvent(event);
    // Centred on the screen the box appears on.
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

} // namespace veska
