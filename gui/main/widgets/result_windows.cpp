/*
 * Manages the Results window and one report viewer per file as sub-windows of the document area,
 * driven by the document's signals. A finished run records its status and brings up the Results
 * window. A text request opens or reloads that file's viewer, and a replaced project forgets the
 * status. Windows are held by QPointer, so one the user closed reads as null and is built again on
 * the next request.
 */
#include "main/widgets/result_windows.h"

#include "document/project_document.h"
#include "main/widgets/child_windows.h"
#include "results/widgets/report_viewer.h"
#include "results/widgets/results_window.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace veska {

namespace {

// Sizes a new window by its widget's wish within the document area; at the
// area's left (the Results window) or its right (a viewer), at its top.
void place(QMdiSubWindow* window, bool right, bool fullHeight) {
    const QSize room = window->mdiArea()->viewport()->size();
    // The frame is what the sub-window adds around its widget (title bar, borders), so the size
    // hint plus the frame is the whole window wanted.
    const QSize frame = window->size() - window->widget()->size();
    const QSize wanted = window->widget()->sizeHint() + frame;
    const QSize size(std::min(wanted.width(), room.width()),
                     fullHeight ? room.height() : std::min(wanted.height(), room.height()));
    window->resize(size);
    // Example: viewport 800×600, a viewer wanting 300×400 with fullHeight gets 300×600 at x = 500;
    // wanting 900 wide it is clamped to 800 at x = 0.
    window->move(right ? std::max(0, room.width() - size.width()) : 0, 0);
}

void bringToFront(QMdiSubWindow* window) {
    // show() alone would leave a minimized sub-window minimized.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->mdiArea()->setActiveSubWindow(window);
    window->raise();
}

} // namespace

ResultWindows::ResultWindows(document::ProjectDocument& document, ChildWindows& children)
    : QObject(&children), document_(&document), children_(&children) {
    connect(&document, &document::ProjectDocument::analysisCompleted, this,
            &ResultWindows::analysisCompleted);
    connect(&document, &document::ProjectDocument::textViewRequested, this,
            &ResultWindows::showText);
    // A status belongs to the project that was run.
    connect(&document, &document::ProjectDocument::projectReplaced, this,
            [this] { lastStatus_.reset(); });
}

results::ResultsWindow* ResultWindows::resultsWindow() const {
    return results_ ? qobject_cast<results::ResultsWindow*>(results_->widget()) : nullptr;
}

results::ReportViewer* ResultWindows::viewer(const QString& path) const {
    const QPointer<QMdiSubWindow> window = viewers_.value(QFileInfo(path).absoluteFilePath());
    return window ? qobject_cast<results::ReportViewer*>(window->widget()) : nullptr;
}

void ResultWindows::showResults() {
    if (!results_) {
        auto* window = new results::ResultsWindow(
            *document_, [children = children_](TGraphPlot& plot) { children->showGraph(plot); });
        window->showRun(lastStatus_);
        results_ = children_->add(window);
        place(results_, false, false);
    }
    bringToFront(results_);
}

void ResultWindows::analysisCompleted(int status) {
    // Stored before showResults so a Results window created there starts with this status; an open
    // one is updated directly.
    lastStatus_ = status;
    if (results::ResultsWindow* window = resultsWindow())
        window->showRun(status);
    showResults();
}

void ResultWindows::showText(const QString& path) {
    // Keyed by absolute path, so two spellings of one file share one viewer.
    const QString key = QFileInfo(path).absoluteFilePath();
    // operator[] inserts a null entry for a new key, and a closed viewer also reads as null;
    // either way a new window fills this same slot.
    QPointer<QMdiSubWindow>& window = viewers_[key];
    if (!window) {
        window = children_->add(new results::ReportViewer(*document_, key));
        place(window, true, true);
    } else if (results::ReportViewer* shown = viewer(key))
        shown->reload();
    bringToFront(window);
}

} // namespace veska
