#pragma once

#include "tables/table_window_interface.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <functional>

class QWidget;

// The drop-down lists and push buttons that a table window lays over the
// cells of enumeration and table columns. The columns own them; each deletes
// its widget when it ends, unless the window went first.
namespace veska {

// Runs a change of the table through the window's one edit function.
using TableEditRoute =
    std::function<void(const QString& text, const std::function<void()>& change)>;

// Widgets laid over the grid carry this property, so the window tells them
// from the grid's own editor.
inline constexpr const char* cellControlProperty = "veskaCellControl";

// A control whose widget the window places; the widget may go first, with
// the window.
template <class Interface, class Widget> class CellControl : public Interface {
  public:
    void setVisible(bool visible) override {
        if (widget_)
            widget_->setVisible(visible);
    }
    bool isVisible() const override { return widget_ && widget_->isVisible(); }
    void setGeometry(const QRect& rect) override {
        if (widget_)
            widget_->setGeometry(rect);
    }
    Widget* widget() const { return widget_; }

  protected:
    QPointer<Widget> widget_;
};

class CellComboBox final : public CellControl<tables::TableComboBox, QComboBox> {
  public:
    CellComboBox(QWidget* parent, TableEditRoute route);
    ~CellComboBox() override;

    void setItems(const QStringList& items) override;
    void setCurrentIndex(int index) override;
    int currentIndex() const override;
};

class CellButton final : public CellControl<tables::TableButton, QPushButton> {
  public:
    explicit CellButton(QWidget* parent);
    ~CellButton() override;

    void setCaption(const QString& caption) override;
    QString caption() const override;
};

} // namespace veska
