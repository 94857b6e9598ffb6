#pragma once

#include "platform/widgets/committing_window.h"
#include "tables/table_window_interface.h"
#include "tables/table_window_sizing.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QEventLoop;
class QLabel;
class QMdiSubWindow;
class QPushButton;
class QTimer;
class QUndoStack;

namespace veska {

namespace tables {
class TColumn;
class TGridTable;
class TableEdits;
} // namespace tables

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
class TTableForm : public QWidget,
                   public tables::TableWindow,
                   public tables::TableControlParent,
                   public CommittingWindow {
    Q_OBJECT

  public:
    // Where the windows of tables stand.
    struct Host {
        // Puts a modeless window into the main window's document area.
        std::function<QMdiSubWindow*(QWidget*)> addChildWindow;
        // The window over which a modal window stands.
        std::function<QWidget*()> dialogParent;
    };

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

    // CommittingWindow: what deactivating the window does.
    void commitEdits() override;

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
    QWidget* Frame() const;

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
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    // Tab goes round the row buttons, the grid and the lists and buttons
    // over the cells in view.
    bool focusNextPrevChild(bool next) override;

  private:
    struct Refusal {
        int row;
        int column;
        QString text;
        bool operator==(const Refusal&) const = default;
    };

    void FormShow();
    // Runs FormShow when the window is shown for the first time.
    bool firstShow();
    void bringToFront();
    void attachSubWindow(QMdiSubWindow* window);
    // The table let go of the window (the proxy ends).
    void tableLetGo();
    // The user closes the window: the table lets go of it.
    void releaseTable();
    void disconnectAll();

    void layOut();
    void placeControls();
    void applyClientSize();
    QSize frameExtent() const;
    tables::WindowMeasures measures() const;
    void setView(const tables::GridView& view);

    void cellChanged(int column, int row);
    void fillCells();
    // Marks the cells that the table notes (markCells is cheap: few rows).
    void markCells();
    void keepCurrentCell(int row, int column);
    bool maySelect(const QModelIndex& next);
    bool storeCurrentCell();
    bool storeText(int row, int column, const QString& text, const QString& place = {});
    void refuse(int row, int column, const QString& text, const QString& message, bool error);
    void enterPressed();
    void moveCurrentTo(int row, int column);
    void focusMoved(QWidget* old, QWidget* now);
    bool insideGrid(const QWidget* widget) const;
    void subWindowActivated(QMdiSubWindow* window);
    void scrolled();
    // The child window's frame was dragged: it takes the snapped size.
    void snapDraggedFrame();

    void addRow();
    void insertRow();
    void deleteRow();
    // The data row of the current cell, or a failure when there is none.
    int currentDataRow() const;
    void runCommand(const std::function<void()>& command);
    void applyStep(bool forward);
    void routeEdit(const QString& text, const std::function<void()>& change);
    QString columnName(int column) const;

    QPointer<tables::TGridTable> table_;
    bool modal_;
    Host host_;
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
    QPointer<QMdiSubWindow> subWindow_;
    QMetaObject::Connection activation_;
    const QObject* filteredFrame_ = nullptr;
    QEventLoop* loop_ = nullptr;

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
    bool active_ = false;
    std::optional<Refusal> lastRefusal_;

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
