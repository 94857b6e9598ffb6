/*
 * Prints the graph window's page, writes it to a PDF file when no printer is installed, and draws
 * it into pictures that are saved to disk or put on the clipboard. Every output starts from
 * currentPage(), which gathers the zoomed ranges, the legend with its place and the margins of the
 * page setup that all windows share. The printer is made on first use and kept by the window, so
 * what the print dialog and page setup put on it carries over to the next print. Pictures get
 * their size from the save attributes dialog, whose blank image paintGraphImage then draws on.
 */
#include "graphs/widgets/plot_form.h"

#include "graphs/graph_painter.h"
#include "graphs/widgets/plot_dialogs.h"
#include "graphs/widgets/save_attributes_dialog.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "project/in_out_error.h"
#include "project/safe_file_write.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>

// The graph window's printing, page setup and pictures.
namespace veska::graphs {

namespace {

const QString notEnoughMemory = QStringLiteral("There is not enough memory to complete this task.");
const QString printingFailed = QStringLiteral("The graph could not be printed.");

// A file name made of a graph's caption.
QString fileNameFor(const TGraphPlot& graph, const char* suffix) {
    QString name = graph.Caption.trimmed();
    // Characters that many file systems refuse (backslash, slash, colon, star, question mark,
    // quote, angle brackets, bar) become hyphens, so "Shaft 1: load/settlement" gives "Shaft 1-
    // load-settlement"; a caption of only spaces is trimmed to empty and becomes "Graph".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
    if (name.isEmpty())
        name = QStringLiteral("Graph");
    return name + QLatin1String(suffix);
}

} // namespace

TPageSetupDialog& TPlotForm::PageSetupDialog() {
    // One page setup for every graph window: what the user chooses holds
    // for the next print of any graph while the program runs.
    static TPageSetupDialog* shared = [] {
        // Made with new and never deleted, so the one dialog lives as long as the program.
        auto* setup = new TPageSetupDialog;
        setup->setOptions({TPageOption::poDefaultMinMargins, TPageOption::poThousandthsOfInches});
        setup->setMarginLeft(1000);
        setup->setMarginTop(1000);
        setup->setMarginRight(1000);
        setup->setMarginBottom(1000);
        return setup;
    }();
    return *shared;
}

QPageLayout::Orientation TPlotForm::defaultOrientation() const {
    // A square canvas gives portrait.
    return canvas_->width() > canvas_->height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}
GraphPage TPlotForm::currentPage() const {
    GraphPage page;
    page.graph = graph_;
    page.ranges = view_->current();
    page.legend = legend_;
    page.showLegend = graph_->ShowLegend;
    // Either where the user dragged the legend or the corner it follows, so the page matches the
    // window.
    page.legendPlace = legendPlaceNow();
    const TPageSetupDialog& setup = PageSetupDialog();
    page.margins = {setup.MarginLeft(), setup.MarginTop(), setup.MarginRight(),
                    setup.MarginBottom()};
    return page;
}

QPrinter& TPlotForm::printer() {
    // Made only when first needed, then kept for the window's life.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TPlotForm::print() {
    if (plotDialogs().printerInstalled())
        printOnPrinter();
    else
        printToPdfFile();
    // Runs on every path, also after a cancelled dialog or a failed print.
    repaintGraph();
}

void TPlotForm::printOnPrinter() {
    QPrinter& target = printer();
    TPageSetupDialog& setup = PageSetupDialog();
    // Without a paper in the page setup the printer keeps the size it already had.
    if (const std::optional<QPageSize> paper = setup.Paper())
        target.setPageSize(*paper);
    target.setPageOrientation(setup.Orientation().value_or(defaultOrientation()));
    QPrintDialog dialog(&target, this);
    if (plotDialogs().exec(dialog) != QDialog::Accepted)
        return;
    target.setDocName(graph_->Caption);
    // With the full page the painter's origin is the paper's corner, so the printer's least
    // margins are passed on to paintGraphPage in device pixels.
    target.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&target)) {
        platform::messageBoxes().error(printingFailed);
        return;
    }
    const int dpi = target.resolution();
    QPageLayout page = target.pageLayout();
    page.setUnits(QPageLayout::Point);
    const QMarginsF least = page.minimumMargins();
    // Points are 1/72 inch: 18 pt at 1200 dpi gives 18*1200/72 = 300 pixels; the ceiling rounds
    // any fraction up, so a margin is never smaller than the printer allows.
    const auto pixels = [dpi](double points) { return int(std::ceil(points * dpi / 72)); };
    paintGraphPage(painter, currentPage(), page.fullRectPixels(dpi).size(), dpi,
                   QMargins(pixels(least.left()), pixels(least.top()), pixels(least.right()),
                            pixels(least.bottom())));
    // A failed end means the job did not complete, which is reported like a failed begin.
    if (!painter.end())
        platform::messageBoxes().error(printingFailed);
}

void TPlotForm::printToPdfFile() {
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Print to PDF File");
    request.filters = QStringList{QStringLiteral("PDF document (*.pdf)")};
    request.fileName = fileNameFor(*graph_, ".pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    const std::optional<QString> file = platform::fileDialogs().saveFileName(request);
    if (!file)
        return;
    TPageSetupDialog& setup = PageSetupDialog();
    // Paper and orientation as for a printer, with the locale's paper when the page setup names
    // none; an empty result counts as a failed print.
    const QByteArray pdf = graphPdf(currentPage(), setup.Paper().value_or(localePaper()),
                                    setup.Orientation().value_or(defaultOrientation()));
    if (pdf.isEmpty()) {
        platform::messageBoxes().error(printingFailed);
        return;
    }
    try {
        // A failed write throws EInOutError, whose message is shown; nothing else is undone.
        project::writeFileSafely(*file, pdf);
    } catch (const project::EInOutError& failure) {
        platform::messageBoxes().error(failure.message());
    }
}

void TPlotForm::pageSetup() {
    PageSetupDialog().Execute(printer(), this, defaultOrientation());
}

std::optional<QImage> TPlotForm::drawnPicture() {
    TdlgFormat dialog(this);
    const int result = plotDialogs().exec(dialog);
    // Aborted means the sized picture could not be made, which is reported as lack of memory;
    // Cancel returns nothing without a message.
    if (result == TdlgFormat::Aborted) {
        platform::messageBoxes().error(notEnoughMemory);
        return std::nullopt;
    }
    if (result != QDialog::Accepted || dialog.bitmap().isNull())
        return std::nullopt;
    QImage image = dialog.bitmap();
    const GraphPage page = currentPage();
    // The legend is drawn only while the definition shows it.
    paintGraphImage(image, *graph_, page.ranges,
                    page.showLegend ? legend_ : std::vector<LegendEntry>{}, page.legendPlace);
    return image;
}

void TPlotForm::saveToDisk() {
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Save To Disk");
    request.filters =
        QStringList{QStringLiteral("PNG picture (*.png)"), QStringLiteral("Bitmap (*.bmp)")};
    request.fileName = fileNameFor(*graph_, ".png");
    request.defaultSuffix = QStringLiteral("png");
    const std::optional<QString> file = platform::fileDialogs().saveFileName(request);
    if (!file)
        return;
    // The file is asked for first, so cancelling the attributes dialog after choosing a name
    // writes nothing.
    const std::optional<QImage> image = drawnPicture();
    if (!image)
        return;
    // The format follows the chosen name's suffix, case aside: "a.BMP" is a bitmap, and any other
    // suffix, such as ".jpg", is written as PNG.
    const bool bitmap =
        QFileInfo(*file).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    try {
        project::writeFileSafely(
            *file, [&](QIODevice& device) { return image->save(&device, bitmap ? "BMP" : "PNG"); });
    } catch (const project::EInOutError& failure) {
        platform::messageBoxes().error(failure.message());
    }
}

void TPlotForm::copyToClipboard() {
    const std::optional<QImage> image = drawnPicture();
    if (image)
        QGuiApplication::clipboard()->setImage(*image);
}

} // namespace veska::graphs
