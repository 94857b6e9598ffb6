#pragma once

#include "platform/widgets/committing_window.h"
#include "tables/table_window_interface.h"
#include "tables/table_window_sizing.h"
#include "tables/widgets/table_window_host.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QUndoStack;

namespace veska {

namespace tables {
class TColumn;
class TGridTable;
class TableEdits;
class TableItemModel;
struct CellSpot;
struct GridCells;
} // namespace tables

class RefusalNotice;
class TableGrid;
class TableWindowProxy;

// The window in which the user edits one table: a grid with the row labels
// and the column captions, drop-down lists and buttons over the cells of
// enumeration and table columns, the row buttons, the table's comments and
// its help picture. It sizes itself to whole rows and columns, stores each
// entry when the current cell is left and refuses to let go of a cell whose
// entry its column rejects. Beyond typing, the user pastes blocks of cells
// copied from a spreadsheet, copies cells out, and undoes and redoes edits.
//
// The window belongs to its table through a TableWindowProxy; the user's
// close detaches it from the table, which lets the proxy end the window.
// Where it stands and how its frame is sized is its TableWindowHost's; its
// entries, commands and keys are in table_form_entries.cpp.
class TTableForm : public QWidget,
                   public tables::TableWindow,
                   public tables::TableControlParent,
                   public CommittingWindow {
    Q_OBJECT

  public:
    // Where the windows of tables stand.
    using Host = TableWindowHost::Places;

    // The window of `table` as the table keeps it (the factory of the
    // table registry).
    static std::unique_ptr<tables::TableWindow> create(tables::TGridTable& table, bool modal,
                                                       const Host& host);

    TTableForm(tables::TGridTable& table, bool modal, Host host);
    ~TTableForm() override;

    // tables::TableWindow
    void showModeless() override;
    void showModal() override;
    bool isModal() const override { return modal_; }
    void requestClose() override;
    void titleChanged() override;
    void helpPictureChanged() override;
    void cellFocus(int column, int row) override;
    int firstRowInView() const override;
    int rowsInView() const override { return visibleRows_; }

    // tables::TableControlParent
    std::unique_ptr<tables::TableComboBox> createComboBox() override;
    std::unique_ptr<tables::TableButton> createButton() override;

    // CommittingWindow: a command of the main window stores the current
    // entry first; a refused one stops the command, and its message names
    // the cell.
    bool commitEdits() override;

    // Fills the grid from the table and lays the window out.
    void Refresh();
    // Sizes the grid to the columns and rows in view and the window to its
    // parts, and lays the controls over the cells in view.
    void Layout();
    // Stores the entry of the current cell; false (after telling the user)
    // when its column rejects it.
    bool CommitCell();

    // The table shown; nullptr once the table let go of the window.
    tables::TGridTable* Table() const { return table_; }
    TableGrid& Grid() const { return *grid_; }
    QPushButton& BtnAdd() const { return *btnAdd_; }
    QPushButton& BtnIns() const { return *btnIns_; }
    QPushButton& BtnDel() const { return *btnDel_; }
    QLabel& lblComments() const { return *lblComments_; }
    QLabel& imgHelp() const { return *imgHelp_; }
    QUndoStack* UndoStack() const;
    // The columns and rows the grid shows.
    tables::GridView View() const;
    // The window's frame: its child window in the document area, or itself.
    QWidget* Frame() const { return host_->frame(); }

    // Copies the selected cells as tab-separated text.
    void copyCells();
    // Pastes the block on the clipboard at the current cell.
    void pasteCells();
    // Pastes a tab-separated block into the numeric columns from the current
    // cell on; every cell is stored as if typed, and the first one refused
    // stops the paste with the cell named.
    void pasteBlock(const QString& text);
    void undo();
    void redo();

    // The user drags edges of the window to `proposed` (outer geometry): the
    // window takes the whole-row and whole-column size that fits best.
    QRect snapDraggedGeometry(const QRect& proposed, tables::DraggedEdges edges);

  protected:
    QSize sizeHint() const override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab go from cell to cell along the rows, the lists and
    // buttons over cells included, and past the table's ends to the row
    // buttons.
    bool focusNextPrevChild(bool next) override;

  private:
    void FormShow();
    // Runs FormShow when the window is shown for the first time.
    bool firstShow();
    void bringToFront();
    // The table let go of the window (the proxy ends).
    void tableLetGo();
    // The user closes the window: the table lets go of it.
    void releaseTable();
    void disconnectAll();

    void layOut();
    void placeControls();
    void applyClientSize();
    tables::WindowMeasures measures() const;
    void setView(const tables::GridView& view);

    tables::TableItemModel& model() const;
    // The cells of the grid, which take typing or have controls.
    tables::GridCells cells() const;
    tables::CellSpot current() const;
    // Escape: the current cell shows its stored value again.
    void revertCurrentCell();
    void keepCurrentCell(int row, int column);
    bool maySelect(const QModelIndex& next);
    // Stores the entry of the current cell; a refusal is told with `place`
    // before its message.
    bool storeCurrentCell(const QString& place = {});
    bool storeText(int row, int column, const QString& text, const QString& place = {});
    void refuse(const QString& message, bool error);
    void enterPressed();
    void moveCurrentTo(int row, int column);
    // Tab or Shift+Tab from the cell `from`; false when it leads out of the
    // grid.
    bool tabFrom(tables::CellSpot from, bool next);
    // The cell of the list or button `widget`, invalid when it is none.
    tables::CellSpot controlCell(const QWidget* widget) const;
    // The list or button over a cell, brought into view; nullptr when none.
    QWidget* controlAt(tables::CellSpot cell);
    void focusMoved(QWidget* old, QWidget* now);
    bool insideGrid(const QWidget* widget) const;
    void scrolled();

    void addRow();
    void insertRow();
    void deleteRow();
    // The data row of the current cell, or a failure when there is none.
    int currentDataRow() const;
    // Runs a command of the window; one that changes the table first stores
    // the current entry and does not run when it is refused.
    void runCommand(const std::function<void()>& command, bool storeFirst = true);
    void applyStep(bool forward);
    void routeEdit(const QString& text, const std::function<void()>& change);

    QPointer<tables::TGridTable> table_;
    bool modal_;
    TableWindowHost* host_;
    TableWindowProxy* proxy_ = nullptr; // valid while the table holds the window
    bool heldByTable_ = false;
    bool attached_ = false;
    bool shown_ = false;

    TableGrid* grid_;
    QPushButton* btnAdd_;
    QPushButton* btnIns_;
    QPushButton* btnDel_;
    QLabel* lblComments_;
    QLabel* imgHelp_;
    QAction* undoAction_;
    QAction* redoAction_;
    std::unique_ptr<tables::TableEdits> edits_;

    int margin_;
    int rowHeight_;
    int displayedColumns_ = 0;
    int visibleRows_ = 0;
    int shownColumns_ = 0; // visible columns at the last refresh
    QSize clientSize_;

    bool refreshing_ = false;
    bool holdRefresh_ = false;
    bool layingOut_ = false;
    bool layoutAgain_ = false;
    bool committing_ = false;
    RefusalNotice* notice_;
};

} // namespace veska
