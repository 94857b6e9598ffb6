/*
 * Builds the save attributes dialog from three number fields in a grid and a group of colour
 * choices, and turns the entered height, width and pixels per inch into a blank picture when OK is
 * pressed. takeSize validates the fields, converts inches to pixels with picturePixels and ends
 * the dialog with Accepted when newGraphImage gives an image, or with Aborted when it gives none;
 * Cancel rejects. The caller takes the picture from bitmap() after the dialog ends.
 */
#include "graphs/widgets/save_attributes_dialog.h"

#include "graphs/graph_painter.h"
#include "units/units.h"
#include "units/widgets/data_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

namespace veska::graphs {

namespace {

// The label is made the field's buddy, so the mnemonic in the caption focuses the field.
TDataEdit* numberField(QWidget* parent, QGridLayout* grid, int row, const QString& caption,
                       const QString& unit, long double minimum, long double value) {
    auto* label = new QLabel(parent);
    auto* field = new TDataEdit(parent);
    field->setUnits(units::Generic);
    field->setEditLabel(label);
    field->setCaption(caption);
    field->setUnitsString(unit);
    field->setMinVal(minimum);
    field->setNumber(value);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

} // namespace

int picturePixels(double inches, double pixelsPerInch) {
    // Rounded to the nearest pixel: 6 in at 72 ppi gives 432, 4 in gives 288. The negated test
    // also refuses NaN, and anything above INT_MAX, such as 1,000,000 in at 10,000 ppi, gives -1.
    const double pixels = std::round(pixelsPerInch * inches);
    if (!(pixels >= 0) || pixels > INT_MAX)
        return -1;
    return int(pixels);
}

TdlgFormat::TdlgFormat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Save Attributes"));
    auto* grid = new QGridLayout;
    // Defaults of 4 by 6 inches at 72 ppi; neither side may be below 2 inches nor the resolution
    // below 10.
    deHeight = numberField(this, grid, 0, QStringLiteral("&Height"), QStringLiteral("in"), 2, 4);
    deWidth = numberField(this, grid, 1, QStringLiteral("&Width"), QStringLiteral("in"), 2, 6);
    dePPI = numberField(this, grid, 2, QStringLiteral("&Pixels Per Inch"), QString(), 10, 72);
    dePPI->setIntegerOnly(true);
    // The largest int, so int(ppi) in takeSize cannot overflow.
    dePPI->setMaxVal(2147483647);

    auto* colors = new QGroupBox(QStringLiteral("Colors"), this);
    auto* colorList = new QVBoxLayout(colors);
    rbBlackWhite = new QRadioButton(QStringLiteral("Black and White"), colors);
    rb16Colors = new QRadioButton(QStringLiteral("16 Colors"), colors);
    rb256Colors = new QRadioButton(QStringLiteral("256 Colors"), colors);
    rbHighColor = new QRadioButton(QStringLiteral("High Color (16 bit)"), colors);
    rbTrueColor = new QRadioButton(QStringLiteral("True Color (24 bit)"), colors);
    for (QRadioButton* button : {rbBlackWhite, rb16Colors, rb256Colors, rbHighColor, rbTrueColor})
        colorList->addWidget(button);
    rb16Colors->setChecked(true);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TdlgFormat::takeSize);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(colors);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TdlgFormat::pixelsPerInch() const {
    try {
        // An entry that cannot be read as a number falls back to 72.
        return int(dePPI->Number());
    } catch (const std::exception&) {
        return 72;
    }
}

void TdlgFormat::takeSize() {
    // The first invalid field stops OK and leaves the dialog open.
    for (TDataEdit* field : {deHeight, deWidth, dePPI})
        if (!field->validate())
            return;
    const double ppi = double(dePPI->Number());
    const int height = picturePixels(double(deHeight->Number()), ppi);
    const int width = picturePixels(double(deWidth->Number()), ppi);
    // A side of -1 from picturePixels, or no image from newGraphImage, leaves a null picture, and
    // the dialog then ends with Aborted.
    bitmap_ = height > 0 && width > 0 ? newGraphImage(QSize(width, height), int(ppi)) : QImage();
    done(bitmap_.isNull() ? Aborted : QDialog::Accepted);
}

} // namespace veska::graphs
