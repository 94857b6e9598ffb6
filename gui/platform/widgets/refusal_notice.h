#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace veska {

// Tells the user of an entry the program refused, once the event being
// handled has been handled. The refusal itself is decided at once (the
// entry is not stored, the cell or field keeps it), but its message box
// and the return of the focus to the entry wait for the event loop: a
// modal box opened inside a focus change, an activation, a move of the
// current cell or a menu dropping down runs a nested event loop in the
// middle of the toolkit's own handling, which then goes on with widgets
// that were moved, closed or deleted meanwhile.
//
// One refusal is told once: while a message waits or shows, further
// refusals of the same entry (the same action of the user seen by several
// handlers) add no box; a later one replaces the waiting text.
class RefusalNotice : public QObject {
    Q_OBJECT

  public:
    // `owner` is the window or field of the entry; the notice ends with it,
    // and a message not yet shown is then dropped.
    explicit RefusalNotice(QObject* owner);

    // Queues `text` (a warning box, or the program's error box when
    // `error`); `refocus` gives the entry back the focus just before the box
    // shows and again once it has closed.
    void tell(const QString& text, std::function<void()> refocus = {}, bool error = false);
    // A message waits or shows.
    bool pending() const { return queued_ || showing_; }
    // The box of a message shows.
    bool showing() const { return showing_; }
    // Drops a message that has not been shown yet.
    void cancel() { queued_ = false; }

  private:
    void show();

    QString text_;
    std::function<void()> refocus_;
    bool error_ = false;
    bool queued_ = false;
    bool showing_ = false;
};

} // namespace veska
