/*
 * Forwards each window call of a table to its widget while the widget exists, and otherwise does
 * nothing or answers false or 0. As the proxy ends, it runs the handler so the widget learns it
 * was let go, then hides the widget, or the document-area child window around it, and schedules
 * its deletion.
 */
#include "tables/widgets/table_window_proxy.h"

#include <QMdiSubWindow>

namespace veska {

TableWindowProxy::~TableWindowProxy() {
    if (!widget_)
        return;
    if (onEnded_)
        onEnded_();
    // The handler may destroy the widget or make the proxy forget it, so the pointer is checked
    // again.
    if (!widget_)
        return;
    // A child window of the document area goes with its frame.
    QWidget* window = widget_;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget_->parentWidget()))
        window = frame;
    window->hide();
    window->deleteLater();
}

void TableWindowProxy::showModeless() {
    if (widget_)
        window_->showModeless();
}

void TableWindowProxy::showModal() {
    if (widget_)
        window_->showModal();
}

bool TableWindowProxy::isModal() const {
    return widget_ && window_->isModal();
}

void TableWindowProxy::requestClose() {
    if (widget_)
        window_->requestClose();
}

void TableWindowProxy::titleChanged() {
    if (widget_)
        window_->titleChanged();
}

void TableWindowProxy::helpPictureChanged() {
    if (widget_)
        window_->helpPictureChanged();
}

void TableWindowProxy::cellFocus(int column, int row) {
    if (widget_)
        window_->cellFocus(column, row);
}

int TableWindowProxy::firstRowInView() const {
    return widget_ ? window_->firstRowInView() : 0;
}

int TableWindowProxy::rowsInView() const {
    return widget_ ? window_->rowsInView() : 0;
}

} // namespace veska
