#pragma once

#include <QString>
#include <QUndoStack>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QObject;

// The edits a table window makes to its table, kept for undo and redo. Every
// change of the window passes through TableEdits::edit(), which runs it,
// marks the table changed and records what it changed: values of cells, or a
// row added, inserted or deleted (with the deleted rows' values, nested
// tables included). Undoing and redoing mark the table changed like any edit,
// so the project counts as modified.
namespace veska::tables {

class TGridTable;
struct TableSnapshot;

// One cell as an undo step restores it: a real, an integer (enumerations
// too), a text, or the whole nested table of a table column.
struct CellSnapshot {
    std::variant<std::monostate, long double, qint32, QString, std::shared_ptr<const TableSnapshot>>
        value;
    // The row object the nested table was taken from, to tell a replaced one.
    const QObject* object = nullptr;
};
using RowSnapshot = std::vector<CellSnapshot>;
struct TableSnapshot {
    std::vector<RowSnapshot> rows;
};

TableSnapshot snapshotOf(const TGridTable& table);
RowSnapshot snapshotOfRow(const TGridTable& table, int row);
// Gives the cells of `row` the values of `state`, setting only those that
// differ, in column order (a soil type before the nested table it chooses).
void restoreRow(TGridTable& table, int row, const RowSnapshot& state);

class TableEdits {
  public:
    enum class RowChange { None, Add, Insert, Delete };

    explicit TableEdits(TGridTable& table);
    ~TableEdits();
    TableEdits(const TableEdits&) = delete;
    TableEdits& operator=(const TableEdits&) = delete;

    QUndoStack& Stack() { return stack_; }

    // Runs `change` (which changes values, or makes the given row change at
    // `row`), sets the table's Changed flag and records an undo step of what
    // it changed. When `change` fails, the part it made is recorded and the
    // failure passes on.
    void edit(const QString& text, const std::function<void()>& change,
              RowChange rows = RowChange::None, int row = 0);
    // Edits between these two are undone and redone as one step; a group in
    // which nothing changed leaves no step.
    void beginGroup(const QString& text);
    void endGroup();
    // Undoes the edits made since beginGroup() and records no step.
    void cancelGroup();

    // True while an edit or an undo step changes the table.
    bool Applying() const { return applying_ > 0; }
    // A change of rows or unit system made outside the window: the recorded
    // steps no longer fit the table and are dropped.
    void noticeOutsideChange();

  private:
    friend class TableStep;
    void remember();

    TGridTable* table_;
    QUndoStack stack_;
    std::unique_ptr<QUndoCommand> group_;
    int applying_ = 0;
    int knownRows_ = 0;
    int knownUnits_ = 0;
};

} // namespace veska::tables
