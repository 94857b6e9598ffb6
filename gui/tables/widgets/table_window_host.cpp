/*
 * Decides where a table window lives and watches it through event filters. The constructor either
 * embeds the window in a given widget or makes it an application-modal dialog. Otherwise
 * showModeless hands a parentless window to the places_ callback, which wraps it in an MDI child
 * window. runModal runs a nested event loop that ends when code hides the window. When the user
 * resizes a child window's frame, or the window system resizes a top-level window, the snap
 * callback picks the final rectangle; snapping_ blocks applyClientSize meanwhile, and
 * settledGeometry_ holds the last rectangle this code accepted.
 */
#include "tables/widgets/table_window_host.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace veska {

namespace {

// A top-level window takes its snapped size once the window system has
// stopped resizing it for this long.
constexpr int settleMilliseconds = 200;

} // namespace

// The host is a QObject child of the window, so it is destroyed with it.
TableWindowHost::TableWindowHost(QWidget& window, Places places, QWidget* embedding, bool modal)
    : QObject(&window), window_(&window), places_(std::move(places)), settle_(new QTimer(this)) {
    if (embedding != nullptr) {
        window.setParent(embedding, Qt::Widget);
        window.move(0, 0);
    } else if (modal) {
        // Over the modal window that opened it, else over the main window.
        QWidget* parent = QApplication::activeModalWidget();
        // dialogParent is asked only when no modal window is active.
        if (parent == nullptr && places_.dialogParent)
            parent = places_.dialogParent();
        window.setParent(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        window.setWindowModality(Qt::ApplicationModal);
    }
    settle_->setSingleShot(true);
    settle_->setInterval(settleMilliseconds);
    // Each resize restarts the single-shot timer, so settle runs once, after resizing has stopped.
    connect(settle_, &QTimer::timeout, this, &TableWindowHost::settle);
    window.installEventFilter(this);
}

TableWindowHost::~TableWindowHost() {
    // The child window may be ending already (the window goes with it).
    disconnect(activation_);
}

void TableWindowHost::showModeless() {
    // A window that already has a parent (embedded or modal), or a host with no addChildWindow
    // callback, is simply shown.
    if (window_->parentWidget() == nullptr && places_.addChildWindow)
        attachSubWindow(places_.addChildWindow(window_));
    else
        window_->show();
}

void TableWindowHost::attachSubWindow(QMdiSubWindow* subWindow) {
    subWindow_ = subWindow;
    frame_ = subWindow;
    // A null child window leaves the host with no frame and no activation tracking.
    if (!subWindow)
        return;
    // A system menu and a minimize button, no maximize.
    subWindow->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint);
    subWindow->installEventFilter(this);
    if (QMdiArea* area = subWindow->mdiArea())
        activation_ = connect(area, &QMdiArea::subWindowActivated, this,
                              &TableWindowHost::subWindowActivated);
    subWindow->show();
}

void TableWindowHost::placeModal() {
    QWidget* over = window_->parentWidget();
    // Only top-level windows that have a parent are centred; anything else stays where it is.
    if (over == nullptr || !window_->isWindow())
        return;
    QRect placed(QPoint(), window_->size());
    placed.moveCenter(over->window()->geometry().center());
    window_->move(placed.topLeft());
}

void TableWindowHost::bringToFront() {
    if (subWindow_) {
        if (subWindow_->isMinimized())
            subWindow_->showNormal();
        subWindow_->show();
        if (QMdiArea* area = subWindow_->mdiArea()) {
            area->setActiveSubWindow(subWindow_);
            // active_ records whether the area really activated this child, so subWindowActivated
            // can detect when it later loses activation.
            active_ = area->activeSubWindow() == subWindow_;
        }
        subWindow_->raise();
    } else {
        if (window_->isMinimized())
            window_->showNormal();
        window_->show();
        window_->raise();
        window_->activateWindow();
    }
}

void TableWindowHost::runModal() {
    // Recorded before the loop starts, so the first user resize is measured against the shown
    // rectangle.
    settledGeometry_ = window_->frameGeometry();
    // A second call while the loop is running returns at once.
    if (loop_ != nullptr)
        return;
    QEventLoop loop;
    loop_ = &loop;
    // alive becomes null if the host is destroyed during exec, so loop_ is reset only on a live
    // object.
    const QPointer<TableWindowHost> alive(this);
    loop.exec(QEventLoop::DialogExec);
    if (alive)
        loop_ = nullptr;
}

void TableWindowHost::requestClose() {
    if (subWindow_)
        subWindow_->close();
    else
        window_->close();
}

QWidget* TableWindowHost::frame() const {
    return subWindow_ ? static_cast<QWidget*>(subWindow_) : window_;
}

QSize TableWindowHost::frameExtent() const {
    if (subWindow_) {
        // The child window's frame and title bar around the window.
        QMargins margins = subWindow_->contentsMargins();
        if (const QLayout* layout = subWindow_->layout())
            margins += layout->contentsMargins();
        // For example, margins of 4 left, 4 right, 24 top and 4 bottom give an extent of 8 by 28.
        return {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }
    // A top-level window's extent is its frame minus its client area; hidden or embedded windows
    // report none.
    if (window_->isWindow() && window_->isVisible())
        return window_->frameGeometry().size() - window_->size();
    return {};
}

void TableWindowHost::applyClientSize(QSize client) {
    // Ignored while a snapped rectangle is being chosen or applied, and for invalid sizes.
    if (snapping_ || !client.isValid())
        return;
    QWidget* outer = frame();
    const QSize size = outer == window_ ? client : client + frameExtent();
    if (outer->size() != size)
        outer->resize(size);
    if (window_->isWindow())
        settledGeometry_ = window_->frameGeometry();
}

void TableWindowHost::subWindowActivated(QMdiSubWindow* subWindow) {
    const bool wasActive = active_;
    active_ = subWindow != nullptr && subWindow == subWindow_;
    // onDeactivated fires only when this child was active and another non-null child becomes
    // active; a null activation does not count.
    if (!wasActive || active_ || subWindow == nullptr)
        return;
    if (onDeactivated)
        onDeactivated();
}

bool TableWindowHost::eventFilter(QObject* object, QEvent* event) {
    const QEvent::Type type = event->type();
    if (object == window_) {
        // A window of its own is resized by the window system, which tells
        // its rectangle only afterwards.
        if (type == QEvent::Resize && window_->isWindow() && event->spontaneous() &&
            window_->isVisible() && window_->frameGeometry() != settledGeometry_)
            settle_->start();
        // Only a hide done by code ends the modal loop; a spontaneous hide from the window system,
        // such as minimizing, does not.
        if (type == QEvent::Hide && loop_ != nullptr && !event->spontaneous())
            loop_->quit();
    } else if (object == frame_ && !subWindow_.isNull()) {
        // Compared as objects: while the frame is destroyed it still sends
        // events but is no longer a QMdiSubWindow.
        frameEvent(event);
    }
    return QObject::eventFilter(object, event);
}

void TableWindowHost::frameEvent(QEvent* event) {
    // Only the frame's mouse buttons and sizes.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only a left-button press counts as a drag, but dragStart_ is recorded on every press.
        dragging_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        dragStart_ = subWindow_->geometry();
        break;
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        break;
    case QEvent::Resize:
        // The child window finishes its own resizing first; the snapped
        // size follows once this event has been handled.
        if (dragging_ && !snapping_ && !snapPending_) {
            // snapPending_ merges a burst of resize events into one queued snap.
            snapPending_ = true;
            QMetaObject::invokeMethod(this, &TableWindowHost::snapDraggedFrame,
                                      Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
}

void TableWindowHost::snapDraggedFrame() {
    snapPending_ = false;
    if (!subWindow_ || !snap)
        return;
    const QRect now = subWindow_->geometry();
    // A move without a resize, or a minimized or maximized window, is not snapped.
    if (now.size() == dragStart_.size() || subWindow_->isMinimized() || subWindow_->isMaximized())
        return;
    tables::DraggedEdges edges;
    edges.left = now.left() != dragStart_.left();
    edges.top = now.top() != dragStart_.top();
    // The right edge counts only if the left did not move. For example, from (10,10)-(409,309) to
    // (10,10)-(449,309) only right is set.
    edges.right = !edges.left && now.right() != dragStart_.right();
    edges.bottom = !edges.top && now.bottom() != dragStart_.bottom();
    QRect chosen;
    {
        // snapping_ is set while snap runs, so any applyClientSize calls it triggers are ignored.
        const QScopedValueRollback snapping(snapping_, true);
        chosen = snap(now, edges);
    }
    // snapping_ stays set through setGeometry, so the resize events it causes queue no further
    // snap.
    const QScopedValueRollback snapping(snapping_, true);
    subWindow_->setGeometry(chosen);
}

void TableWindowHost::settle() {
    const QRect outer = window_->frameGeometry();
    if (!window_->isWindow() || !snap || outer == settledGeometry_)
        return;
    tables::DraggedEdges edges;
    edges.left = outer.left() != settledGeometry_.left();
    edges.top = outer.top() != settledGeometry_.top();
    // Whichever horizontal edge did not move left is treated as dragged, so an unmoved left edge
    // marks the right edge.
    edges.right = !edges.left;
    edges.bottom = !edges.top;
    const QRect inner = window_->geometry();
    // The frame margins turn the snapped frame rectangle back into the client geometry that
    // setGeometry takes.
    const QMargins frameMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QRect chosen;
    {
        const QScopedValueRollback snapping(snapping_, true);
        chosen = snap(outer, edges);
    }
    window_->setGeometry(chosen.marginsRemoved(frameMargins));
    // The next window-system resize is compared against this accepted rectangle.
    settledGeometry_ = window_->frameGeometry();
}

} // namespace veska
