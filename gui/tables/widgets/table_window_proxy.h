#pragma once

#include "tables/table_window_interface.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace veska {

// The window a table keeps (tables::TableWindow) when the window itself is
// a widget. The table owns the proxy, never the widget: when the table
// lets go of its window (DetachWindow, Hide, the table's end) the proxy
// ends and hides the widget and deletes it later, so a widget whose own
// event loop (a modal exec()) is running is never deleted under it.
//
// The widget implements TableWindow as well; the proxy forwards to it while
// it exists. When the user closes the widget, it calls DetachWindow() on its
// table and lets the returned proxy end.
class TableWindowProxy final : public tables::TableWindow {
  public:
    template <class Form> explicit TableWindowProxy(Form* form) : widget_(form), window_(form) {}
    ~TableWindowProxy() override;

    void showModeless() override;
    void showModal() override;
    bool isModal() const override;
    void requestClose() override;
    void titleChanged() override;
    void helpPictureChanged() override;
    void cellFocus(int column, int row) override;
    int firstRowInView() const override;
    int rowsInView() const override;

    QWidget* widget() const { return widget_; }
    // Called as the proxy ends while its widget still exists, before the
    // widget is hidden: the widget learns that its table let it go.
    void setOnEnded(std::function<void()> handler) { onEnded_ = std::move(handler); }
    // The widget ends on its own (it is being destroyed): the proxy leaves it
    // alone from now on.
    void forgetWidget() { widget_ = nullptr; }

  private:
    QPointer<QWidget> widget_;
    tables::TableWindow* window_;
    std::function<void()> onEnded_;
};

} // namespace veska
