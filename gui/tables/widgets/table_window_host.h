#pragma once

#include "tables/table_window_sizing.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QEventLoop;
class QMdiSubWindow;
class QTimer;
class QWidget;

namespace veska {

// Where a table window stands and how it is sized there: embedded in
// another window, a modal window of its own over the window that opened
// it, or a child window in the main window's document area. It shows the
// window, brings it to the front, runs the event loop of a modal one, and
// gives the window's frame the size of the window's parts. When the user
// drags an edge of the frame, the window chooses the whole-row and
// whole-column size that fits best (`snap`) and the frame takes it.
class TableWindowHost : public QObject {
    Q_OBJECT

  public:
    // Where the windows of tables stand.
    struct Places {
        // Puts a modeless window into the main window's document area.
        std::function<QMdiSubWindow*(QWidget*)> addChildWindow;
        // The window over which a modal window stands.
        std::function<QWidget*()> dialogParent;
    };

    // Gives `window` its parent: `embedding` when set, else a modal one the
    // window that is modal now or the one of `places`.
    TableWindowHost(QWidget& window, Places places, QWidget* embedding, bool modal);
    ~TableWindowHost() override;

    // The first showing: a window without parent goes into the document area.
    void showModeless();
    // The first showing of a modal window: over the middle of its parent.
    void placeModal();
    // Shows the window (restored when minimized) in front, active.
    void bringToFront();
    // Runs the modal window's event loop until the window hides; at once
    // when the loop runs already.
    void runModal();
    void requestClose();

    // The window's frame: its child window in the document area, or itself.
    QWidget* frame() const;
    // Outer size minus client size.
    QSize frameExtent() const;
    // Gives the frame the size that holds a client area of `client`.
    void applyClientSize(QSize client);
    // A size is being snapped: the window's own resizing is the host's.
    bool snapping() const { return snapping_; }

    // The outer rectangle the frame takes when the user dragged `edges` of
    // it to `proposed`.
    std::function<QRect(const QRect& proposed, tables::DraggedEdges edges)> snap;
    // The child window stopped being the active one.
    std::function<void()> onDeactivated;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void attachSubWindow(QMdiSubWindow* subWindow);
    void subWindowActivated(QMdiSubWindow* subWindow);
    void frameEvent(QEvent* event);
    // The child window's frame was dragged: it takes the snapped size.
    void snapDraggedFrame();
    // A window of its own was resized by the window system.
    void settle();

    QWidget* window_;
    Places places_;
    QPointer<QMdiSubWindow> subWindow_;
    // The same frame, only to know its events by.
    const QObject* frame_ = nullptr;
    QMetaObject::Connection activation_;
    bool active_ = false;
    QEventLoop* loop_ = nullptr;

    // Dragging the frame of the child window.
    bool dragging_ = false;
    bool snapping_ = false;
    bool snapPending_ = false;
    QRect dragStart_;
    // A top-level window settles after the window system resized it.
    QTimer* settle_;
    QRect settledGeometry_;
};

} // namespace veska
