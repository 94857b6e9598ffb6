/*
 * Keeps one child window of each kind, one window per graph definition, and the about box.
 * Factories make the widgets, and add wraps each widget in a sub-window that deletes itself when
 * closed. The QPointer entries in open_ and graphs_ turn null once such a window is deleted, so
 * the next show or showGraph makes a new window instead of raising a dead one. A factory that
 * returns nullptr leaves nothing shown.
 */
#include "main/widgets/child_windows.h"

#include "platform/widgets/committing_window.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace veska {

// Parented to the area, so this object lives as long as the document area. The document is only
// referenced, and create dereferences it on every call.
ChildWindows::ChildWindows(QMdiArea& area, document::ProjectDocument& document)
    : QObject(&area), area_(&area), document_(&document) {}

void ChildWindows::setFactory(ChildWindow kind, ChildWindowFactory factory) {
    factories_[kind] = std::move(factory);
}

void ChildWindows::setGraphFactory(GraphWindowFactory factory) {
    graphFactory_ = std::move(factory);
}

void ChildWindows::setAboutBoxFactory(AboutBoxFactory factory) {
    aboutBoxFactory_ = std::move(factory);
}

QMdiSubWindow* ChildWindows::add(QWidget* widget) {
    QMdiSubWindow* window = area_->addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

QMdiSubWindow* ChildWindows::create(ChildWindow kind) {
    const auto factory = factories_.constFind(kind);
    // A missing entry and an empty std::function both count as no factory; calling an empty
    // std::function would throw std::bad_function_call.
    if (factory == factories_.constEnd() || !*factory)
        return nullptr;
    QWidget* widget = (*factory)(*document_);
    return widget ? add(widget) : nullptr;
}

void ChildWindows::bringToFront(QMdiSubWindow* window) {
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->mdiArea()->setActiveSubWindow(window);
    window->raise();
}

void ChildWindows::show(ChildWindow kind) {
    // A reference into open_, so a window created here is recorded for the next call. operator[]
    // inserts a null entry for a kind not seen before.
    QPointer<QMdiSubWindow>& window = open_[kind];
    if (!window)
        window = create(kind);
    if (window)
        bringToFront(window);
}

bool ChildWindows::isOpen(ChildWindow kind) const {
    return !open_.value(kind).isNull();
}

void ChildWindows::close(ChildWindow kind) {
    if (QMdiSubWindow* window = open_.value(kind))
        window->close();
}

// Not stored in open_, so isOpen and close ignore this window, and show may still make another of
// the same kind.
QMdiSubWindow* ChildWindows::showUntracked(ChildWindow kind) {
    return create(kind);
}

void ChildWindows::showGraph(TGraphPlot& plot) {
    // Keyed by the plot's address, so each TGraphPlot object has at most one tracked window.
    QPointer<QMdiSubWindow>& window = graphs_[&plot];
    if (!window && graphFactory_)
        if (QWidget* widget = graphFactory_(*document_, plot))
            window = add(widget);
    if (window)
        bringToFront(window);
}

bool ChildWindows::isGraphOpen(const TGraphPlot& plot) const {
    return !graphs_.value(&plot).isNull();
}

void ChildWindows::showAboutBox(QWidget* parent) {
    if (!aboutBoxFactory_)
        return;
    if (const std::unique_ptr<QDialog> box = aboutBoxFactory_(parent))
        box->exec();
}

QList<QMdiSubWindow*> ChildWindows::windows() const {
    QList<QMdiSubWindow*> list = area_->subWindowList(QMdiArea::StackingOrder);
    // subWindowList gives the stacking order with the bottommost window first, so reversing it
    // puts the topmost first.
    std::reverse(list.begin(), list.end());
    return list;
}

void ChildWindows::closeAll() {
    area_->closeAllSubWindows();
}

bool ChildWindows::commitActive() {
    // No active window, or one whose widget does not commit edits, counts as success so the caller
    // goes on.
    if (QMdiSubWindow* window = area_->currentSubWindow())
        if (auto* committing = dynamic_cast<CommittingWindow*>(window->widget()))
            return committing->commitEdits();
    return true;
}

} // namespace veska
