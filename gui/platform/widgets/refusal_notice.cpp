#include "platform/widgets/refusal_notice.h"

#include "platform/message_box.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace veska {

RefusalNotice::RefusalNotice(QObject* owner) : QObject(owner) {}

void RefusalNotice::tell(const QString& text, std::function<void()> refocus, bool error) {
    if (showing_)
        return;
    text_ = text;
    refocus_ = std::move(refocus);
    error_ = error;
    if (queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &RefusalNotice::show, Qt::QueuedConnection);
}

void RefusalNotice::show() {
    if (!queued_ || showing_)
        return;
    queued_ = false;
    showing_ = true;
    const QPointer<RefusalNotice> alive(this);
    // Copies: the owner may end while the box shows.
    const std::function<void()> refocus = refocus_;
    const QString text = text_;
    const bool error = error_;
    if (refocus)
        refocus();
    if (error)
        platform::messageBoxes().error(text);
    else
        platform::messageBoxes().warning(text);
    if (!alive)
        return;
    showing_ = false;
    // The box took the focus; it goes back to the entry, wherever the
    // window system put it, and the program's window is the active one
    // again when the window system leaves no window active.
    if (auto* entry = qobject_cast<QWidget*>(parent());
        entry != nullptr && QApplication::activeWindow() == nullptr && entry->isVisible())
        entry->window()->activateWindow();
    if (refocus)
        refocus();
}

} // namespace veska
