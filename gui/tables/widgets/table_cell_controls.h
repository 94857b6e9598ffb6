#pragma once

#include "tables/table_window_interface.h"

#include <QPointer>
#include <functional>

class QComboBox;
class QPushButton;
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

class CellComboBox final : public tables::TableComboBox {
  public:
    CellComboBox(QWidget* parent, TableEditRoute route);
    ~CellComboBox() override;

    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setGeometry(const QRect& rect) override;
    void setItems(const QStringList& items) override;
    void setCurrentIndex(int index) override;
    int currentIndex() const override;

    QComboBox* widget() const { return box_; }

  private:
    QPointer<QComboBox> box_;
};

class CellButton final : public tables::TableButton {
  public:
    explicit CellButton(QWidget* parent);
    ~CellButton() override;

    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setGeometry(const QRect& rect) override;
    void setCaption(const QString& caption) override;
    QString caption() const override;

    QPushButton* widget() const { return button_; }

  private:
    QPointer<QPushButton> button_;
};

} // namespace veska
