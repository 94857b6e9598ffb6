/*
 * Stores page margins, their minimums, the paper size and the orientation as whole numbers in the
 * unit the options choose, and runs Qt's page-setup dialog on a high-resolution copy of a printer.
 * Execute converts the stored values to points, runs the dialog through plotDialogs so an
 * installed PlotDialogs can answer in its place, and converts the chosen layout back, rounding to
 * whole units. The margin and minimum setters clamp against each other, so each stored margin
 * stays at or above its minimum.
 */
#include "graphs/widgets/page_setup_dialog.h"

#include "graphs/widgets/plot_dialogs.h"

#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace veska::graphs {

namespace {

// Places a dialog centred across the screen, a third of the way down.
void placeOnScreen(QDialog& dialog, QWidget* parent) {
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    dialog.adjustSize();
    const QRect free = screen->availableGeometry();
    // For example, a 400x300 dialog in an available area of 1920x1040 at (0,40) is moved to (760,
    // 40+246) = (760, 286).
    dialog.move(free.left() + (free.width() - dialog.width()) / 2,
                free.top() + (free.height() - dialog.height()) / 3);
}

} // namespace

void TPageSetupDialog::setOptions(TPageOptions value) {
    // Only options that were not set before count as added. When both options of a pair are newly
    // added, the first one checked wins: default minimums over own minimums, and millimetres over
    // inches.
    const auto adding = [&](TPageOption option) {
        return value.testFlag(option) && !options_.testFlag(option);
    };
    using enum TPageOption;
    if (adding(poDefaultMinMargins))
        value.setFlag(poMinMargins, false);
    if (adding(poMinMargins))
        value.setFlag(poDefaultMinMargins, false);
    if (adding(poHundredthsOfMillimeters))
        value.setFlag(poThousandthsOfInches, false);
    if (adding(poThousandthsOfInches))
        value.setFlag(poHundredthsOfMillimeters, false);
    options_ = value;
}

void TPageSetupDialog::setMarginLeft(int value) {
    // For example, with a minimum of 500, setMarginLeft(300) stores 500.
    marginLeft_ = std::max(value, minMarginLeft_);
}

void TPageSetupDialog::setMarginTop(int value) {
    marginTop_ = std::max(value, minMarginTop_);
}

void TPageSetupDialog::setMarginRight(int value) {
    marginRight_ = std::max(value, minMarginRight_);
}

void TPageSetupDialog::setMarginBottom(int value) {
    marginBottom_ = std::max(value, minMarginBottom_);
}

void TPageSetupDialog::setMinMarginLeft(int value) {
    // A minimum cannot be raised past its current margin, so to raise both, set the margin first.
    minMarginLeft_ = std::min(value, marginLeft_);
}

void TPageSetupDialog::setMinMarginTop(int value) {
    minMarginTop_ = std::min(value, marginTop_);
}

void TPageSetupDialog::setMinMarginRight(int value) {
    minMarginRight_ = std::min(value, marginRight_);
}

void TPageSetupDialog::setMinMarginBottom(int value) {
    minMarginBottom_ = std::min(value, marginBottom_);
}

double TPageSetupDialog::unitsPerInch() const {
    // Hundredths of a millimetre are the default unit: 25.4 mm per inch gives 2540.
    return options_.testFlag(TPageOption::poThousandthsOfInches) ? 1000.0 : 2540.0;
}

std::optional<QPageSize> TPageSetupDialog::Paper() const {
    // Both sizes start at 0, so Paper stays empty until a dialog has been confirmed.
    if (paperWidth_ <= 0 || paperLength_ <= 0)
        return std::nullopt;
    // FuzzyMatch lets Qt snap a size close to a standard paper onto that paper, which absorbs the
    // rounding to whole units.
    return QPageSize(QSizeF(paperWidth_ / unitsPerInch(), paperLength_ / unitsPerInch()),
                     QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
}

bool TPageSetupDialog::Execute(const QPrinter& printer, QWidget* parent,
                               QPageLayout::Orientation proposed) {
    // The dialog works on a copy: only the paper size and the margins it
    // reports are kept.
    QPrinter copy(QPrinter::HighResolution);
    copy.setOutputFormat(printer.outputFormat());
    // Only native output has a printer name to carry over.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        copy.setPrinterName(printer.printerName());
    QPageLayout layout = printer.pageLayout();
    if (const std::optional<QPageSize> paper = Paper())
        layout.setPageSize(*paper);
    // A confirmed orientation wins; before one exists, the caller's proposal is used.
    layout.setOrientation(orientation_.value_or(proposed));
    layout.setUnits(QPageLayout::Point);
    // In hundredths of a millimetre this is 72/2540 ≈ 0.0283 points per unit, so a 2000-unit (20
    // mm) margin is about 56.7 points.
    const double pointsPerUnit = 72.0 / unitsPerInch();
    QMarginsF least = layout.minimumMargins();
    // With poMinMargins, the own minimums can raise the printer's minimums but never lower them;
    // without it, the printer's minimums stand.
    if (options_.testFlag(TPageOption::poMinMargins)) {
        least = QMarginsF(std::max(least.left(), minMarginLeft_ * pointsPerUnit),
                          std::max(least.top(), minMarginTop_ * pointsPerUnit),
                          std::max(least.right(), minMarginRight_ * pointsPerUnit),
                          std::max(least.bottom(), minMarginBottom_ * pointsPerUnit));
        layout.setMinimumMargins(least);
    }
    // Any margin below the effective minimum is raised to it before the dialog sees it.
    layout.setMargins(QMarginsF(std::max(least.left(), marginLeft_ * pointsPerUnit),
                                std::max(least.top(), marginTop_ * pointsPerUnit),
                                std::max(least.right(), marginRight_ * pointsPerUnit),
                                std::max(least.bottom(), marginBottom_ * pointsPerUnit)));
    copy.setPageLayout(layout);

    QPageSetupDialog dialog(&copy, parent);
    placeOnScreen(dialog, parent);
    if (plotDialogs().exec(dialog) != QDialog::Accepted)
        return false;
    QPageLayout chosen = copy.pageLayout();
    // The layout is read back in points, so the same factor converts in both directions.
    chosen.setUnits(QPageLayout::Point);
    // Rounds to the nearest unit; for example, 56.7 points becomes 2000 again.
    const auto units = [&](double points) { return int(std::lround(points / pointsPerUnit)); };
    // QPageSize gives the upright paper size whatever the orientation, which is stored separately.
    const QSizeF paper = chosen.pageSize().size(QPageSize::Point);
    paperWidth_ = units(paper.width());
    paperLength_ = units(paper.height());
    orientation_ = chosen.orientation();
    const QMarginsF margins = chosen.margins();
    // Going through the setters raises any margin that falls below its stored minimum.
    setMarginLeft(units(margins.left()));
    setMarginTop(units(margins.top()));
    setMarginRight(units(margins.right()));
    setMarginBottom(units(margins.bottom()));
    return true;
}

} // namespace veska::graphs
