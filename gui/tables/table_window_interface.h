#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What the table component asks of the window that shows a table. The table
// window fills these interfaces with widgets; the component itself holds no
// widget, so its behaviour is tested without a display.
namespace veska::tables {

class TGridTable;

// A control laid over a cell of the table window.
class TableControl {
  public:
    virtual ~TableControl() = default;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void setGeometry(const QRect& rect) = 0;
};

// The drop-down list of an enumeration cell (list style, 11 visible items).
class TableComboBox : public TableControl {
  public:
    virtual void setItems(const QStringList& items) = 0;
    // Selects item `index` (0-based); -1 selects none.
    virtual void setCurrentIndex(int index) = 0;
    virtual int currentIndex() const = 0;

    // Installed by the column: the user chose item `index`.
    std::function<void(int index)> onItemChosen;
    // Installed by the column: the list got the focus.
    std::function<void()> onEnter;
};

// The push button of a table-column cell.
class TableButton : public TableControl {
  public:
    virtual void setCaption(const QString& caption) = 0;
    virtual QString caption() const = 0;

    // Installed by the column: the user pressed the button.
    std::function<void()> onClick;
};

// The window in which the columns' controls live.
class TableControlParent {
  public:
    virtual ~TableControlParent() = default;
    // New controls, hidden until placed.
    virtual std::unique_ptr<TableComboBox> createComboBox() = 0;
    virtual std::unique_ptr<TableButton> createButton() = 0;
};

// Text measurement for column widths.
class TableCanvas {
  public:
    virtual ~TableCanvas() = default;
    virtual int textWidth(const QString& text) const = 0;
    virtual int pixelsPerInch() const = 0;
};

// The open window of a table. It belongs to its table and is destroyed with
// it; its destructor must not call back into the table.
class TableWindow {
  public:
    virtual ~TableWindow() = default;
    // Shows the window modeless or modally (the latter returns when it closed).
    virtual void showModeless() = 0;
    virtual void showModal() = 0;
    virtual bool isModal() const = 0;
    // Asks the window to close as if the user had closed it.
    virtual void requestClose() = 0;
    // The table's window title changed (its row number).
    virtual void titleChanged() = 0;
    // The table's help picture changed: show it and lay the window out again.
    virtual void helpPictureChanged() = 0;
    // A drop-down list of column `column` (index among all columns) at data
    // row `row` got the focus.
    virtual void cellFocus(int column, int row) = 0;
    // The data rows in view: the first one and their count.
    virtual int firstRowInView() const = 0;
    virtual int rowsInView() const = 0;
};

// Makes the window of a table: modal, or a modeless child window of the main
// window (embedded in the table's FormParent when that is set).
using TableWindowFactory = std::function<std::unique_ptr<TableWindow>(TGridTable&, bool modal)>;

} // namespace veska::tables
