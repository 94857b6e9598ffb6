/*
 * Records undo steps for edits of one table. Each edit runs inside TableEdits::edit, which
 * snapshots the cells or rows the change may touch, runs the change, then compares. Value edits
 * become a ValueStep holding the cells that differ, and adding, inserting or deleting one row
 * group becomes a RowStep. Steps can be collected in a group that is pushed as one. While an edit
 * or step runs, applying_ is raised, so noticeOutsideChange ignores it; a change in row count or
 * units made any other way clears the history.
 */
#include "tables/table_edits.h"

#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/grid_table.h"
#include "tables/int_column.h"
#include "tables/string_column.h"
#include "tables/table_column.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace veska::tables {

namespace {

// Lets std::visit take one lambda per alternative of a cell value.
template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Float, integer or enumeration, text, and table columns each store a different alternative. A
// column of any other kind gives an empty snapshot, which compares as the same and restores
// nothing.
CellSnapshot snapshotOfCell(const TColumn& column, int row) {
    CellSnapshot cell;
    if (dynamic_cast<const TFloatColumn*>(&column) != nullptr) {
        cell.value = column.GetFloat(row);
    } else if (dynamic_cast<const TIntColumn*>(&column) != nullptr ||
               dynamic_cast<const TEnumColumn*>(&column) != nullptr) {
        cell.value = column.GetInt(row);
    } else if (dynamic_cast<const TStringColumn*>(&column) != nullptr) {
        cell.value = column.GetText(row);
    } else if (const auto* tables = dynamic_cast<const TTableColumn*>(&column)) {
        cell.object = tables->GetRowObject(row);
        if (const TGridTable* nested = tables->GetTable(row))
            cell.value = std::make_shared<const TableSnapshot>(snapshotOf(*nested));
    }
    return cell;
}

bool sameReal(long double a, long double b) {
    // NaN never equals itself, so two NaNs are taken as the same; otherwise an unchanged NaN cell
    // would count as a change.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Nested tables count as the same while their row object is the same: the
// window of a table changes the values of its own rows only.
bool sameCell(const CellSnapshot& a, const CellSnapshot& b) {
    // Cells with different alternatives never match, and checking the index first also keeps the
    // std::get calls below valid.
    if (a.object != b.object || a.value.index() != b.value.index())
        return false;
    return std::visit(
        Overloaded{
            [](std::monostate) { return true; },
            [&](long double v) { return sameReal(v, std::get<long double>(b.value)); },
            [&](qint32 v) { return v == std::get<qint32>(b.value); },
            [&](const QString& v) { return v == std::get<QString>(b.value); },
            [](const std::shared_ptr<const TableSnapshot>&) { return true; },
        },
        a.value);
}

void restoreTable(TGridTable& table, const TableSnapshot& state) {
    // Only rows present in both the table and the snapshot are restored; rows added since stay as
    // they are.
    const int rows = std::min(table.RowCount(), static_cast<int>(state.rows.size()));
    for (int row = 0; row < rows; ++row)
        restoreRow(table, row, state.rows[static_cast<std::size_t>(row)]);
}

void restoreCell(TColumn& column, int row, const CellSnapshot& cell) {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](long double v) {
                       // A setter is called only when the value differs, so restoring an unchanged
                       // cell sets nothing.
                       if (!sameReal(column.GetFloat(row), v))
                           column.SetFloat(row, v);
                   },
                   [&](qint32 v) {
                       if (column.GetInt(row) != v)
                           column.SetInt(row, v);
                   },
                   [&](const QString& v) {
                       if (column.GetText(row) != v)
                           column.SetText(row, v);
                   },
                   [&](const std::shared_ptr<const TableSnapshot>& state) {
                       // The nested snapshot is applied to whatever table the row holds now.
                       if (TGridTable* nested = column.GetTable(row))
                           restoreTable(*nested, *state);
                   },
               },
               cell.value);
}

// One cell that differs after a value edit, with its state before and after.
struct CellChange {
    int row;
    int column;
    CellSnapshot before;
    CellSnapshot after;
};

} // namespace

TableSnapshot snapshotOf(const TGridTable& table) {
    TableSnapshot snapshot;
    snapshot.rows.reserve(static_cast<std::size_t>(table.RowCount()));
    for (int row = 0; row < table.RowCount(); ++row)
        snapshot.rows.push_back(snapshotOfRow(table, row));
    return snapshot;
}

RowSnapshot snapshotOfRow(const TGridTable& table, int row) {
    RowSnapshot cells;
    cells.reserve(static_cast<std::size_t>(table.ColumnCount()));
    for (int column = 0; column < table.ColumnCount(); ++column)
        cells.push_back(snapshotOfCell(table.Column(column), row));
    return cells;
}

void restoreRow(TGridTable& table, int row, const RowSnapshot& state) {
    const int columns = std::min(table.ColumnCount(), static_cast<int>(state.size()));
    // The row < RowCount test makes a row beyond the table restore nothing.
    for (int column = 0; column < columns && row < table.RowCount(); ++column)
        restoreCell(table.Column(column), row, state[static_cast<std::size_t>(column)]);
}

// An undo step. Pushing it does not run it again: it was made by the edit
// that recorded it.
class TableStep : public QUndoCommand {
  public:
    TableStep(TableEdits& edits, const QString& text, QUndoCommand* parent)
        : QUndoCommand(text, parent), edits_(&edits) {}

    // The first redo comes from pushing the step, whose edit has already been carried out; it only
    // clears recorded_, and every later redo replays the step.
    void redo() override {
        if (recorded_) {
            recorded_ = false;
            return;
        }
        run(true);
    }
    void undo() override { run(false); }

  protected:
    TGridTable& table() const { return *edits_->table_; }
    virtual void apply(bool forward) = 0;

  private:
    void run(bool forward) {
        ++edits_->applying_;
        struct Finish {
            TableEdits* edits;
            // Runs even when apply throws. In every case the table is marked changed, the known
            // row count and units are updated and applying_ goes back down.
            ~Finish() {
                edits->table_->SetChanged(true);
                edits->remember();
                --edits->applying_;
            }
        } finish{edits_};
        apply(forward);
    }

    TableEdits* edits_;
    bool recorded_ = true;
};

namespace {

// Replays a value edit: forward writes each changed cell's after state, backward its before state.
// Cells outside the table's current size are skipped.
class ValueStep final : public TableStep {
  public:
    ValueStep(TableEdits& edits, const QString& text, QUndoCommand* parent,
              std::vector<CellChange> changes)
        : TableStep(edits, text, parent), changes_(std::move(changes)) {}

  protected:
    void apply(bool forward) override {
        TGridTable& t = table();
        for (const CellChange& change : changes_)
            if (change.row < t.RowCount() && change.column < t.ColumnCount())
                restoreCell(t.Column(change.column), change.row,
                            forward ? change.after : change.before);
    }

  private:
    std::vector<CellChange> changes_;
};

class RowStep final : public TableStep {
  public:
    RowStep(TableEdits& edits, const QString& text, QUndoCommand* parent,
            TableEdits::RowChange kind, int row, int start, std::vector<RowSnapshot> removed)
        : TableStep(edits, text, parent), kind_(kind), row_(row), start_(start),
          removed_(std::move(removed)) {}

  protected:
    void apply(bool forward) override {
        TGridTable& t = table();
        using RowChange = TableEdits::RowChange;
        if (forward) {
            // Forward repeats the call the edit made, with the row it was given.
            if (kind_ == RowChange::Add)
                t.AddRowGroup();
            else if (kind_ == RowChange::Insert)
                t.InsertRowGroup(row_);
            else
                t.DeleteRowGroup(row_);
            return;
        }
        // Undoing a delete inserts a group where the deleted one began and writes back each
        // removed row's cells. Undoing an add or insert deletes the group that began at start_.
        if (kind_ == RowChange::Delete) {
            t.InsertRowGroup(start_);
            for (std::size_t i = 0; i < removed_.size(); ++i)
                restoreRow(t, start_ + static_cast<int>(i), removed_[i]);
        } else {
            t.DeleteRowGroup(start_);
        }
    }

  private:
    TableEdits::RowChange kind_;
    int row_;
    int start_; // the first row added, inserted or deleted
    std::vector<RowSnapshot> removed_;
};

std::vector<CellChange> changesBetween(const TableSnapshot& before, const TableSnapshot& after) {
    std::vector<CellChange> changes;
    for (std::size_t row = 0; row < before.rows.size(); ++row)
        for (std::size_t column = 0; column < before.rows[row].size(); ++column) {
            const CellSnapshot& was = before.rows[row][column];
            const CellSnapshot& is = after.rows[row][column];
            if (!sameCell(was, is))
                changes.push_back({static_cast<int>(row), static_cast<int>(column), was, is});
        }
    return changes;
}

} // namespace

TableEdits::TableEdits(TGridTable& table) : table_(&table) {
    // Starts from the table's current row count and units, so a later noticeOutsideChange sees
    // only changes made after this point.
    remember();
}

TableEdits::~TableEdits() = default;

void TableEdits::remember() {
    knownRows_ = table_->RowCount();
    knownUnits_ = table_->UnitSystem();
}

void TableEdits::noticeOutsideChange() {
    // Changes made by this object's own edits and steps are not outside changes.
    if (Applying())
        return;
    // If the row count or unit system has moved since the last remember, recorded steps may no
    // longer fit, so the open group and the whole history are dropped.
    if (table_->RowCount() != knownRows_ || table_->UnitSystem() != knownUnits_) {
        group_.reset();
        stack_.clear();
    }
    remember();
}

void TableEdits::edit(const QString& text, const std::function<void()>& change, RowChange rows,
                      int row) {
    TGridTable& table = *table_;
    const int rowsBefore = table.RowCount();
    const int group = table.RowGroup();
    // The affected group starts at the group boundary at or below row: with groups of 3, row 7
    // gives start 6. An add starts at the old row count.
    const int start = rows == RowChange::Add ? rowsBefore : group * (std::max(row, 0) / group);
    TableSnapshot before;
    std::vector<RowSnapshot> removed;
    // A value edit snapshots the whole table, and a delete keeps only the rows of the group it
    // removes. Add and insert keep nothing, because undoing them only deletes the group.
    if (rows == RowChange::None)
        before = snapshotOf(table);
    else if (rows == RowChange::Delete)
        for (int r = start; r < std::min(start + group, rowsBefore); ++r)
            removed.push_back(snapshotOfRow(table, r));

    std::exception_ptr failure;
    // Raising applying_ around the change makes noticeOutsideChange do nothing if the change
    // triggers it.
    ++applying_;
    try {
        change();
    } catch (...) {
        failure = std::current_exception();
    }
    // A refused change that left the table as it was is no change of the
    // project.
    if (!failure || table.RowCount() != rowsBefore ||
        (rows == RowChange::None && !changesBetween(before, snapshotOf(table)).empty()))
        table.SetChanged(true);
    --applying_;

    // Inside an open group, the step becomes a child of the group and is not pushed itself;
    // endGroup pushes the group as a whole.
    QUndoCommand* parent = group_.get();
    QUndoCommand* step = nullptr;
    if (rows == RowChange::None) {
        if (table.RowCount() == rowsBefore) {
            std::vector<CellChange> changes = changesBetween(before, snapshotOf(table));
            if (!changes.empty())
                step = new ValueStep(*this, text, parent, std::move(changes));
        } else {
            stack_.clear(); // rows changed unexpectedly: earlier steps no longer fit
        }
    } else {
        const int expected = rows == RowChange::Delete
                                 ? rowsBefore - static_cast<int>(removed.size())
                                 : rowsBefore + group;
        // A row step is recorded only when the row count moved by exactly what the kind implies.
        // Any other change of count clears the history, and an unchanged count records nothing.
        if (table.RowCount() == expected && expected != rowsBefore)
            step = new RowStep(*this, text, parent, rows, row, start, std::move(removed));
        else if (table.RowCount() != rowsBefore)
            stack_.clear();
    }
    if (step != nullptr && parent == nullptr)
        stack_.push(step);
    remember();
    // The failure is passed on only after the step is recorded and the known state is updated.
    if (failure)
        std::rethrow_exception(failure);
}

void TableEdits::beginGroup(const QString& text) {
    // Starting a new group drops any group still open, without undoing it.
    group_ = std::make_unique<QUndoCommand>(text);
}

void TableEdits::cancelGroup() {
    const std::unique_ptr<QUndoCommand> group = std::move(group_);
    // Undoing the group undoes its children in reverse order, bringing the table back to its state
    // at beginGroup. The group is then dropped and never pushed.
    if (group)
        group->undo();
    remember();
}

void TableEdits::endGroup() {
    // An empty group pushes nothing.
    if (group_ && group_->childCount() > 0)
        stack_.push(group_.release());
    group_.reset();
}

} // namespace veska::tables
