#pragma once

#include "tables/column.h"
#include "tables/table_events.h"
#include "tables/table_window_interface.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A table of typed columns: a number of rows and, for every column, one
// value per row. The program's soil layer table and its nine property tables
// are such tables; a table column nests a copy of a property table in every
// layer. The table shows and edits itself in a table window, which it
// creates through its registry and which fills the interfaces of
// table_window_interface.h.
namespace veska::tables {

class ColReader;
class ColWriter;
class TableRegistry;
class TTableColumn;

class TGridTable : public QObject {
    Q_OBJECT

  public:
    // A new table: entered in the registry's list of tables, with the next
    // Identifier of its counter, no columns and no rows, unit system 1.
    explicit TGridTable(TableRegistry& registry, QObject* parent = nullptr);
    // Destroys its window, its rows (and so every nested table) and its
    // columns, and leaves the registry's list.
    ~TGridTable() override;

    // A table nested in row `row` of `owner`, copied from `pattern`: its
    // Caption, Comments, TopLeft, MinRows, MaxRows and clones of its columns,
    // numbered row + 1, in the owner's unit system, filled to MinRows.
    static std::unique_ptr<TGridTable> CreateNested(const TGridTable& pattern, TGridTable& owner,
                                                    int row);

    TableRegistry& Registry() const { return *registry_; }

    // Published properties.
    const QString& Comments() const { return comments_; }
    void SetComments(const QString& comments) { comments_ = comments; }
    int Identifier() const { return identifier_; }
    // A negative value is ignored; another table holding the value takes
    // this table's current one, so identifiers stay unique.
    void SetIdentifier(int value);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    // Largest number of rows the window lets the user reach; 0 = no limit.
    int MaxRows() const { return maxRows_; }
    void SetMaxRows(int value) { maxRows_ = value; }
    int MinRows() const { return minRows_; }
    // A value below 1 fails with "Value must be greater than 0", except
    // while the design is being loaded, where it becomes 1.
    void SetMinRows(int value);
    const QImage& HelpPicture() const { return helpPicture_; }
    void SetHelpPicture(const QImage& picture);
    // Read only when a table column of the older stored form is loaded.
    bool HardwiredButton() const { return hardwiredButton_; }
    void SetHardwiredButton(bool value) { hardwiredButton_ = value; }
    // The control in which the window is embedded, or nullptr.
    QObject* FormParent() const { return formParent_; }
    void SetFormParent(QObject* parent) { formParent_ = parent; }
    int RowGroup() const { return rowGroup_; }
    // At least 1.
    void SetRowGroup(int value) { rowGroup_ = std::max(1, value); }
    const QString& TopLeft() const { return topLeft_; }
    void SetTopLeft(const QString& text) { topLeft_ = text; }

    // Events; the table column falls back on them for rows whose template
    // entry is empty.
    TNotifyEvent OnResize;
    TButtonClickEvent OnButtonClick;
    TGetButtonCaptionEvent OnGetButtonCaption;
    TGetChangedEvent OnGetChanged;
    THideEvent OnHide;
    TInitRowEvent OnInitRow;
    TResetChangedEvent OnResetChanged;
    TSetRowEvent OnSetRow;
    TSetUnitsEvent OnSetUnits;

    // While the window design is being loaded.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

    // Columns, all of them in order; a column's Visible flag may be changed.
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn& Column(int i) const;
    int ColumnIndex(const TColumn* column) const;
    // Appends and attaches a column: it is filled to the table's rows, gets
    // controls when the window is open, and the template lists follow
    // column 0.
    TColumn& AddColumn(std::unique_ptr<TColumn> column);
    int VisibleColumnCount() const;
    // Fails with "Index out of bounds" outside 0 ... VisibleColumnCount() - 1.
    TColumn& VisibleColumn(int i) const;
    // The largest caption line count among the visible columns.
    int HeaderRowCount() const;
    // The first table column, nullptr when none.
    TTableColumn* FirstTableColumn() const;
    // Gives every table column as many template entries as column 0 has
    // items (1 when column 0 is no enumeration).
    void SyncTemplates();

    // A cell; `column` counts all columns.
    TData Cell(int column, int row) const { return TData(Column(column), row); }

    // Rows.
    int RowCount() const { return rowCount_; }
    // Grows or shrinks every column to n rows (below 0 counts as 0).
    void SetRowCount(int n);
    void AddRowGroup();
    void InsertRowGroup(int row);
    void DeleteRowGroup(int row);

    // Row number (1-based) in the owning table, 0 when not nested; setting it
    // retitles the open windows.
    int Number() const { return number_; }
    void SetNumber(int number);
    // The table that holds this one in a table column, nullptr when none.
    TGridTable* OwnerTable() const { return owner_; }
    // Caption, one blank and the number path: "Soil Layer Data " for the
    // layer table, "Sand Layer Data  3" for the sand table of layer 3.
    QString WindowTitle() const;
    // True when nesting a copy of `pattern` here would repeat a table of the
    // nesting chain (or go deeper than any design needs).
    bool NestingWouldRepeat(const TGridTable& pattern) const;

    // Unit system: 1 English, 2 SI.
    int UnitSystem() const { return unitSystem_; }
    // Converts every value to `system`; nothing when it is in force.
    void SetUnits(int system);

    // After a change of the columns' Visible flags: the open window lays
    // itself out again and listeners hear of the change.
    void Refresh() { ChangeNotification(); }

    // Changes made in the window, here or in a nested table.
    bool GetChanged() const;
    void ResetChanged();
    // True sets Changed, false resets.
    void SetChanged(bool changed);

    // The table window. Showing does nothing without a visible column.
    void ShowWindow();
    void ShowWindowModal();
    // Asks the open window to close as if the user had closed it.
    void CloseWindow();
    // Closes the window and the windows of all nested tables.
    void Hide();
    TableWindow* Window() const { return window_.get(); }
    bool WindowOpen() const { return window_ != nullptr; }
    bool WindowModal() const { return window_ != nullptr && window_->isModal(); }

    // Used by the table window while it is open.
    // Fills the table up to MinRows when the window is shown.
    void PrepareWindowRows() { SetRowCount(std::max(RowCount(), MinRows())); }
    // The window becomes the control parent; the columns with controls
    // allocate them for `count` rows from `firstRow`.
    void AttachControls(TableControlParent* parent, int firstRow, int count);
    TableControlParent* ControlParent() const { return controlParent_; }
    // Called after every change of rows or unit system.
    // (Listeners other than the window connect to changed().)
    void SetChangeNotification(std::function<void()> handler) {
        changeNotification_ = std::move(handler);
    }
    // Called with (column index, row) after every value change.
    void SetCellChangedHandler(std::function<void(int, int)> handler) {
        cellChanged_ = std::move(handler);
    }
    // The window closes: the columns release their controls, the handlers
    // are removed and the table forgets its window, which is handed back to
    // be freed by the caller.
    std::unique_ptr<TableWindow> DetachWindow();

    // Notes on cells that the window shows on them (a marked background, the
    // text as the cell's tip): a value the table takes but that a run would
    // refuse (an error) or warn of. The owner of the table knows the rule.
    struct CellNote {
        QString text;
        bool error = true;
    };
    using CellNoteSource =
        std::function<std::optional<CellNote>(const TGridTable&, int column, int row)>;
    void SetCellNotes(CellNoteSource source) { cellNotes_ = std::move(source); }
    bool HasCellNotes() const { return static_cast<bool>(cellNotes_); }
    // The note of a cell (`column` counts all columns), nothing without one.
    std::optional<CellNote> CellNoteOf(int column, int row) const {
        return cellNotes_ ? cellNotes_(*this, column, row) : std::nullopt;
    }

    // The stored column definitions ("Col").
    void WriteColumns(ColWriter& writer) const;
    // Appends the columns of the stream. Failures: "Error reading column
    // count", "Error occurred when creating column %d: %s"; the columns read
    // before a failure stay.
    void ReadColumns(ColReader& reader);

    // Notifications of the columns.
    void ColumnValueChanged(const TColumn& column, int row);
    void ColumnCellFocus(const TColumn& column, int row);

  signals:
    // After every change of rows, unit system or a value, and when an edit
    // sets Changed; also for such a change in a nested table, so that a
    // listener of the layer table hears of the layers' data. Beside the one
    // handler pair of the open window, any number of listeners (the main
    // window, views, an undo stack) may connect.
    void changed();

  private:
    void ChangeNotification();
    // Emits changed() here and in every table that holds this one.
    void EmitChanged();
    QString NumberPath() const;
    void RetitleWindows();
    void ShowWindowAs(bool modal);

    TableRegistry* registry_;
    QString comments_;
    int identifier_;
    QString caption_;
    int maxRows_ = 0;
    int minRows_ = 1;
    QImage helpPicture_;
    bool hardwiredButton_ = false;
    QObject* formParent_ = nullptr;
    int rowGroup_ = 1;
    QString topLeft_;
    bool loading_ = false;

    std::vector<std::unique_ptr<TColumn>> columns_;
    int rowCount_ = 0;
    int number_ = 0;
    int unitSystem_ = 1;
    bool changed_ = false;
    TGridTable* owner_ = nullptr;
    const TGridTable* pattern_ = nullptr; // the template of a nested table

    std::unique_ptr<TableWindow> window_;
    TableControlParent* controlParent_ = nullptr;
    std::function<void()> changeNotification_;
    std::function<void(int, int)> cellChanged_;
    CellNoteSource cellNotes_;
};

} // namespace veska::tables
