/*
 * A widget showing the elevation view of the open project, rebuilding its model whenever the
 * document reports a change or its window becomes active. Each such trigger goes through
 * scheduleRebuild, which merges them into one queued Rebuild. Rebuild builds the model from the
 * project, the D table and any run length in the loaded results, and shows a message box and
 * closes the view if the profile cannot be built. Resizes pass the new size and the room kept for
 * the controls to the model, and painting delegates to paintSideView. Print goes to a printer when
 * one is present and otherwise asks for a PDF file, while Save To Disk writes a PNG, both through
 * writeChosenFile.
 */
#include "views/widgets/side_view.h"

#include "document/file_title.h"
#include "document/project_document.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "project/in_out_error.h"
#include "tables/table_errors.h"
#include "units/expression.h"
#include "views/run_length.h"
#include "views/side_view_labels.h"
#include "views/side_view_output.h"
#include "views/side_view_painter.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QResizeEvent>

namespace veska {

namespace {

const QString caption = QStringLiteral("Elevation View");
const QString listErrorText = QStringLiteral("One or more Pile Types does not have any sections");
// Distance of the label and the button from the window's edges.
constexpr int controlMargin = 12;

bool platformHasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

} // namespace

TDlgSideView::TDlgSideView(document::ProjectDocument& document, QWidget* parent)
    : QWidget(parent), document_(&document),
      geometryLabel_(new QLabel(QStringLiteral("Pile Geometry"), this)),
      printButton_(new QPushButton(QStringLiteral("Print"), this)), readOut_(new QLabel(this)),
      printerPresent_(platformHasPrinter) {
    setObjectName(QStringLiteral("DlgSideView"));
    setWindowTitle(caption);
    setMouseTracking(true);
    // Qt does not erase the background before each paint event.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(printButton_, &QPushButton::clicked, this, &TDlgSideView::Print);

    connect(&document.Tables().D(), &tables::TGridTable::changed, this,
            &TDlgSideView::scheduleRebuild);
    connect(&document, &document::ProjectDocument::unitsChanged, this,
            &TDlgSideView::scheduleRebuild);
    connect(&document, &document::ProjectDocument::projectReplaced, this,
            &TDlgSideView::scheduleRebuild);
    // Dialogs store their fields into the project and mark it modified.
    connect(&document, &document::ProjectDocument::modifiedChanged, this,
            &TDlgSideView::scheduleRebuild);
    // A command stores the active dialog's fields before it runs; the
    // rebuild queued here reads them once it has.
    connect(&document, &document::ProjectDocument::commitRequested, this,
            &TDlgSideView::scheduleRebuild);
    connect(&document, &document::ProjectDocument::resultsChanged, this,
            &TDlgSideView::scheduleRebuild);
    readOut_->setObjectName(QStringLiteral("depthReadOut"));
    scheduleRebuild();
}

// Any number of triggers before the event loop comes back cause a single Rebuild. The flag is
// cleared before Rebuild runs, so triggers raised during it queue one more. With `this` as the
// context object, a queued call is dropped if the widget is destroyed first.
void TDlgSideView::scheduleRebuild() {
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rebuildPending_ = false;
            Rebuild();
        },
        Qt::QueuedConnection);
}

void TDlgSideView::Rebuild() {
    // closing_ is set by closeView, so a rebuild already queued does nothing on a view that is
    // being closed.
    if (closing_)
        return;
    // A run length is looked up only when results are loaded.
    const std::optional<views::RunLength> found =
        document_->ResultsLoaded() ? views::runLengthFor(document_->Project(), document_->Graphs())
                                   : std::nullopt;
    QString failure;
    try {
        // Only list and math errors are caught here and turned into a message; any other exception
        // propagates out of Rebuild.
        model_.Build(document_->Project(), document_->Tables().D(), found);
    } catch (const tables::EListError&) {
        failure = listErrorText;
    } catch (const units::EMathError& fault) {
        failure = fault.message();
    }
    if (!failure.isNull()) {
        // The box's event loop may close and delete this view (another
        // view's failure, a new project): it is closed only if it is left.
        const QPointer<TDlgSideView> alive(this);
        platform::messageBoxes().error(failure);
        if (alive)
            closeView();
        return;
    }
    // After a successful build the model is fitted to the widget's current size before repainting.
    model_.Resize(size(), drawingInsets());
    update();
}

void TDlgSideView::closeView() {
    // Rebuilds still queued find the view on its way out.
    closing_ = true;
    if (subWindow_)
        subWindow_->close();
    else
        close();
}

// Placing the view in or out of a document area changes its parent, so the sub window it follows
// is checked again.
bool TDlgSideView::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        followSubWindow();
    return QWidget::event(event);
}

void TDlgSideView::followSubWindow() {
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (window == subWindow_)
        return;
    // The old window's and area's connections are removed first, so a view that moves never
    // rebuilds twice for one activation.
    if (subWindow_)
        disconnect(subWindow_, nullptr, this, nullptr);
    if (area_)
        disconnect(area_, nullptr, this, nullptr);
    subWindow_ = window;
    area_ = window ? window->mdiArea() : nullptr;
    if (!window)
        return;
    // The view is read again every time its child window becomes active,
    // once the activation has been handled: a profile it cannot draw shows
    // a message box and closes the view, which must not happen while the
    // window is being shown or activated.
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                    scheduleRebuild();
            });
    // A dialog stores its fields when another child window becomes active;
    // the queued rebuild runs after it has, whichever window that is.
    if (area_)
        connect(area_, &QMdiArea::subWindowActivated, this, &TDlgSideView::scheduleRebuild);
}

void TDlgSideView::changeEvent(QEvent* event) {
    // Outside a document area the view is a window of its own.
    if (event->type() == QEvent::ActivationChange && !subWindow_ && isActiveWindow())
        scheduleRebuild();
    QWidget::changeEvent(event);
}

void TDlgSideView::resizeEvent(QResizeEvent* event) {
    // The model gets the new size and the insets, and the controls are moved to the new edges.
    QWidget::resizeEvent(event);
    model_.Resize(event->size(), drawingInsets());
    placeControls();
    update();
}

void TDlgSideView::placeControls() {
    const QSize label = geometryLabel_->sizeHint();
    // The label sits at the top right, the button at the bottom right, and the read-out at the
    // bottom left up to a margin before the button, with its width never negative.
    geometryLabel_->setGeometry(width() - label.width() - controlMargin, controlMargin / 2,
                                label.width(), label.height());
    const QSize button = printButton_->sizeHint();
    printButton_->setGeometry(width() - button.width() - controlMargin,
                              height() - button.height() - controlMargin, button.width(),
                              button.height());
    const int readOutHeight = readOut_->sizeHint().height();
    readOut_->setGeometry(controlMargin, height() - readOutHeight - controlMargin,
                          std::max(0, printButton_->x() - 2 * controlMargin), readOutHeight);
}

QMargins TDlgSideView::drawingInsets() const {
    // Room for the diameter above the shaft's head and below its foot, and
    // for the controls.
    const int gap = views::defaultInsets.left();
    const int text = fontMetrics().height();
    // At the top: half a margin, the label, two text lines and a gap; at the bottom: a margin, the
    // button and two text lines.
    return {gap, controlMargin / 2 + geometryLabel_->sizeHint().height() + 2 * text + gap, gap,
            controlMargin + printButton_->sizeHint().height() + 2 * text};
}

void TDlgSideView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    views::paintSideView(painter, model_, views::SideViewColours::fromPalette(palette()), font());
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* event) {
    // The read-out follows the mouse's row only while the model is usable and has layers; the row
    // is rounded to whole pixels.
    if (!model_.Unusable() && !model_.Layers().empty())
        readOut_->setText(views::depthReadOut(model_.DepthAt(qRound(event->position().y())),
                                              model_.Facts().unitSystem));
    QWidget::mouseMoveEvent(event);
}

void TDlgSideView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Print"), this, &TDlgSideView::Print);
    menu.addAction(QStringLiteral("&Save To Disk..."), this, &TDlgSideView::SaveToDisk);
    menu.exec(event->globalPos());
}

void TDlgSideView::Print() {
    if (printerPresent_ && printerPresent_())
        printOnPrinter();
    else
        printToPdf();
}

void TDlgSideView::printOnPrinter() {
    // When no printer is the default, the first available one is used; with none, value(0) gives
    // an empty name.
    QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        printerInfo = QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().value(0));
    // The page is laid out in landscape at printResolution, whatever the printer's own resolution.
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setResolution(views::printResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(views::printJobTitle);
    QPainter painter;
    if (!painter.begin(&printer)) {
        platform::messageBoxes().error(QStringLiteral("The printer \"%1\" could not start the job.")
                                           .arg(printerInfo.printerName()));
        return;
    }
    // The page size is the printer's in device pixels. Printing and PDF use the label's font,
    // while the PNG uses the widget's.
    views::paintSideViewPage(painter, model_, QSize(printer.width(), printer.height()),
                             geometryLabel_->font());
    painter.end();
}

void TDlgSideView::printToPdf() {
    writeChosenFile(QStringLiteral("Print to File"), QStringLiteral("PDF Document (*.pdf)"),
                    QStringLiteral("pdf"), [this](const QString& path) {
                        views::writeSideViewPdf(model_, geometryLabel_->font(), path);
                    });
}

void TDlgSideView::SaveToDisk() {
    writeChosenFile(QStringLiteral("Save Elevation View"), QStringLiteral("PNG Picture (*.png)"),
                    QStringLiteral("png"),
                    [this](const QString& path) { views::writeSideViewPng(model_, font(), path); });
}

void TDlgSideView::writeChosenFile(const QString& title, const QString& filter,
                                   const QString& suffix,
                                   const std::function<void(const QString&)>& write) {
    platform::SaveFileRequest request;
    request.title = title;
    request.filters = {filter};
    // The proposed name is the project's path given the output's extension.
    request.fileName = besideProject(QStringLiteral(".") + suffix);
    request.defaultSuffix = suffix;
    const auto chosen = platform::fileDialogs().saveFileName(request);
    // A cancelled dialog writes nothing. Only EInOutError is reported in a box; other exceptions
    // propagate.
    if (!chosen)
        return;
    try {
        write(*chosen);
    } catch (const project::EInOutError& failure) {
        platform::messageBoxes().error(failure.message());
    }
}

QString TDlgSideView::besideProject(const QString& extension) const {
    // Works on the project's absolute file path, so a relative file name is resolved against the
    // current directory.
    return document::withExtension(QFileInfo(document_->Project().FileName).absoluteFilePath(),
                                   extension);
}

} // namespace veska
