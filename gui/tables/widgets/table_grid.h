#pragma once

#include <QPersistentModelIndex>
#include <QTableView>
#include <functional>

class QLineEdit;

// The string grid of a table window: a column of row labels and header rows
// of caption lines that stay in place while the cells scroll by whole rows
// and columns, an editor that is always open on the current cell while the
// grid has the focus, and a window that may refuse any move of the current
// cell (a rejected entry keeps its cell).
namespace veska {

namespace tables {
class TableItemModel;
}
class GridHeader;

class TableGrid : public QTableView {
    Q_OBJECT

  public:
    explicit TableGrid(QWidget* parent = nullptr);

    tables::TableItemModel& Model() const { return *model_; }

    // Height of every grid row, the header rows included; the grid line is
    // part of it.
    void setGridRowHeight(int height);
    int gridRowHeight() const { return rowHeight_; }
    void setHeaderRows(int rows);
    int headerRows() const { return headerRows_; }
    // Width of the row-label column, the grid line included.
    void setLabelColumnWidth(int width);
    int labelColumnWidth() const;
    void setTopLeft(const QString& text);
    const QString& topLeft() const { return topLeft_; }

    // The text of the current cell as the user sees it: that of its open
    // editor, else the cell's.
    QString currentText() const;
    // The editor open on the current cell, nullptr when none.
    QLineEdit* currentEditor() const;
    // The open editor shows what the current cell holds again (typing not
    // stored is dropped), its text selected.
    void refreshEditor();
    // Makes `index` current without asking the window (it moves it itself).
    void placeCurrent(const QModelIndex& index);
    // Opens the editor on the current cell unless its column takes no typing.
    void showEditor();
    // The same once the event being handled has been handled, when the grid
    // then has the focus.
    void showEditorLater();
    // The grid or its editor has the focus (not a control laid over it).
    bool hasGridFocus() const;
    // The first data column and row scrolled into view.
    int firstColumnInView() const;
    int firstRowInView() const;

    // Asked before the current cell moves by any means (mouse, keys, code);
    // false keeps it where it is.
    std::function<bool(const QModelIndex& next)> maySelect;
    // Keys the window handles: Enter, and copy, paste, undo and redo of cells
    // (while the editor has no typing of its own to undo).
    std::function<void()> onEnter;
    std::function<void()> onCopy;
    std::function<void()> onPaste;
    std::function<void()> onUndo;
    std::function<void()> onRedo;
    // Escape dropped the typing of the editor; it opens again on what the
    // cell shows after this.
    std::function<void()> onRevert;

    // Used by the grid's selection model: whether the current cell may move.
    bool approve(const QModelIndex& next);
    // Handles a key typed into the editor; true when it was the grid's.
    bool editorKey(QLineEdit* editor, QKeyEvent* event);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    // The nearest column from `column` on in direction `step` that takes
    // typing, -1 when none.
    int typedColumnFrom(int column, int step) const;
    bool severalCellsSelected() const;

    tables::TableItemModel* model_;
    GridHeader* captions_;
    GridHeader* labels_;
    QWidget* corner_ = nullptr;
    int rowHeight_ = 0;
    int headerRows_ = 0;
    QString topLeft_;
    // A move already approved in this mouse press or key press.
    QPersistentModelIndex approved_;
    bool placing_ = false;
    bool editorQueued_ = false;
};

} // namespace veska
