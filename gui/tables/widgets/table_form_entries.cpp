// The table window's entries, commands and keys: storing the current cell's
// entry and telling its refusal, the row buttons, undo and redo, copy and
// paste of cell blocks, and the moves of Enter and Tab.
#include "platform/message_box.h"
#include "platform/widgets/refusal_notice.h"
#include "tables/cell_block.h"
#include "tables/cell_paste.h"
#include "tables/column.h"
#include "tables/grid_table.h"
#include "tables/table_cell_names.h"
#include "tables/table_edits.h"
#include "tables/table_errors.h"
#include "tables/table_item_model.h"
#include "tables/table_navigation.h"
#include "tables/widgets/table_cell_controls.h"
#include "tables/widgets/table_form.h"
#include "tables/widgets/table_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QUndoStack>
#include <algorithm>

namespace veska {

using tables::CellSpot;
using tables::TColumn;
using tables::TGridTable;
using RowChange = tables::TableEdits::RowChange;

namespace {

// At most this many data rows are in view when a window opens or grows.
constexpr int mostRowsOpening = 10;

// Message of the ETableError that currentDataRow throws when there is no current data row;
// runCommand catches it and shows it as an error.
const QString rowOutOfRange = QStringLiteral("Grid.Row not in valid range");

// An invalid index gives the default CellSpot, which tabFrom and the navigation helpers take for
// no cell.
CellSpot spotOf(const QModelIndex& index) {
    return index.isValid() ? CellSpot{index.row(), index.column()} : CellSpot{};
}

// The widget of a list or button laid over a cell.
QWidget* widgetOf(tables::TableControl* control) {
    // Only the two control kinds give a widget; any other TableControl gives nullptr, which
    // controlCell and controlAt skip.
    if (auto* list = dynamic_cast<CellComboBox*>(control))
        return list->widget();
    if (auto* button = dynamic_cast<CellButton*>(control))
        return button->widget();
    return nullptr;
}

} // namespace

// The shape the navigation helpers decide from: the model's row count and, for each model column,
// whether it takes typing (false for columns with lists or buttons).
tables::GridCells TTableForm::cells() const {
    tables::GridCells grid;
    grid.rows = model().rowCount();
    for (int c = 0; c < model().columnCount(); ++c)
        grid.typed.push_back(model().isEditable(c));
    return grid;
}

CellSpot TTableForm::current() const {
    return spotOf(grid_->currentIndex());
}

// ---- entries --------------------------------------------------------------

bool TTableForm::CommitCell() {
    // With no table or a detached window there is nothing to store, so success is reported and the
    // command goes on.
    if (!table_ || !attached_)
        return true;
    if (!grid_->currentIndex().isValid())
        return true;
    // Only an entry that is stored changes the table.
    return storeCurrentCell();
}

// Columns with lists or buttons have no typed entry, so there is nothing to store there.
bool TTableForm::storeCurrentCell(const QString& place) {
    const QModelIndex current = grid_->currentIndex();
    if (!model().isEditable(current.column()))
        return true;
    // The open editor's text, or the cell's text when no editor is open.
    const QString text = grid_->currentText();
    // An entry left as shown keeps the value's full precision.
    if (text == model().storedText(current.row(), current.column()))
        return true;
    // A store that a store set off (through the table's notifications) is
    // the outer one's to decide.
    if (committing_)
        return false;
    // Sets committing_ for the store and restores it on every exit, exceptions included; maySelect
    // and focusMoved read it so they do not start a second store.
    QScopedValueRollback committing(committing_, true);
    return storeText(current.row(), current.column(), text, place);
}

// model().store returns a Refusal or nothing; its message gets `place` in front, e.g. the cell
// name and ":\r" from commitEdits.
bool TTableForm::storeText(int row, int column, const QString& text, const QString& place) {
    const std::optional<tables::Refusal> refusal = model().store(row, column, text);
    if (refusal)
        refuse(place + refusal->message, refusal->error);
    return !refusal;
}

void TTableForm::refuse(const QString& message, bool error) {
    // The cell keeps the entry; the user is told, and the window comes to
    // the front with the focus on the cell, once the event that left it
    // has been handled.
    notice_->tell(
        message,
        [this] {
            // The window may have been detached from its table between the refusal and this call.
            if (attached_)
                bringToFront();
        },
        error);
}

// The grid's approve calls this before any move of the current cell; returning false keeps the
// cell where it is.
bool TTableForm::maySelect(const QModelIndex& next) {
    // No table, a refresh that repositions the current cell, or no current cell: the move needs no
    // store.
    if (!table_ || !attached_ || refreshing_ || !grid_->currentIndex().isValid())
        return true;
    // While a store runs or a refusal notice is up, a second move could otherwise step past the
    // refused cell.
    if (committing_ || notice_->showing())
        return false;
    if (!storeCurrentCell())
        return false;
    // Cells under drop-down lists and buttons are reached through those.
    if (!model().isEditable(next.column()))
        return false;
    // After a store, the model's cells are refreshed so they show what the table now holds.
    model().refreshCells();
    return true;
}

// keptCurrentCell picks a typed cell from (row, column) in the current shape; placeCurrent
// bypasses approval, so no entry is stored.
void TTableForm::keepCurrentCell(int row, int column) {
    const CellSpot kept = tables::keptCurrentCell(cells(), {row, column});
    if (!kept.valid())
        return;
    const QModelIndex index = model().index(kept.row, kept.column);
    if (grid_->currentIndex() != index)
        grid_->placeCurrent(index);
}

// Called by the grid when Escape closes the editor.
void TTableForm::revertCurrentCell() {
    if (table_ && attached_ && grid_->currentIndex().isValid())
        model().dropEntry();
}

// Goes through setCurrentIndex, so maySelect decides; the view scrolls only when the move was
// accepted.
void TTableForm::moveCurrentTo(int row, int column) {
    const QModelIndex target = model().index(row, column);
    if (!target.isValid())
        return;
    grid_->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    if (grid_->currentIndex() == target)
        grid_->scrollTo(target);
}

void TTableForm::enterPressed() {
    if (!table_)
        return;
    const CellSpot target = tables::enterTarget(cells(), current());
    if (target.valid())
        moveCurrentTo(target.row, target.column);
}

// The arguments come column first. The column is clamped to the last one: with 4 columns, column 6
// becomes 3. The second move uses whatever column the first one left the current cell in.
void TTableForm::cellFocus(int column, int row) {
    if (!table_ || !attached_)
        return;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    const int columns = model().columnCount();
    // First the list's own column, which refuses the move after the current
    // entry was stored; then the list's row in the current column.
    grid_->selectionModel()->setCurrentIndex(
        model().index(current.row(), std::min(column, columns - 1)),
        QItemSelectionModel::ClearAndSelect);
    const QModelIndex now = grid_->currentIndex();
    grid_->selectionModel()->setCurrentIndex(model().index(row, now.column()),
                                             QItemSelectionModel::ClearAndSelect);
}

// The grid and its descendants count, except a widget under the grid that is, or lies inside, a
// list or button marked with cellControlProperty.
bool TTableForm::insideGrid(const QWidget* widget) const {
    if (widget == nullptr || (widget != grid_ && !grid_->isAncestorOf(widget)))
        return false;
    for (const QWidget* w = widget; w != nullptr && w != grid_; w = w->parentWidget())
        if (w->property(cellControlProperty).toBool())
            return false;
    return true;
}

// Stores the entry only when the focus goes from the grid to a widget outside it; modal windows, a
// store in progress and a null new focus are passed over.
void TTableForm::focusMoved(QWidget* old, QWidget* now) {
    if (!attached_ || modal_ || committing_ || now == nullptr)
        return;
    if (!insideGrid(old) || insideGrid(now))
        return;
    // A refusal brings the focus back later (refuse()).
    CommitCell();
}

// The place names the cell, so a refusal met by a main window command says which cell it is.
bool TTableForm::commitEdits() {
    if (!table_ || !attached_ || !grid_->currentIndex().isValid())
        return true;
    const QModelIndex current = grid_->currentIndex();
    return storeCurrentCell(tables::cellName(*table_, current.row(), current.column()) +
                            QStringLiteral(":\r"));
}

// ---- Tab ------------------------------------------------------------------

CellSpot TTableForm::controlCell(const QWidget* widget) const {
    if (widget == nullptr || !table_ || !attached_)
        return {};
    for (int c = 0; c < table_->VisibleColumnCount(); ++c) {
        const TColumn& column = table_->VisibleColumn(c);
        for (int k = 0; k < column.ControlCount(); ++k) {
            const QWidget* control = widgetOf(column.GetControl(k));
            if (control != nullptr && (control == widget || control->isAncestorOf(widget)))
                return {firstRowInView() + k, c};
        }
    }
    return {};
}

// Scrolls the cell into view first, then maps its row to a control by the same offset as
// controlCell; nullptr when the row has no control or the control is hidden.
QWidget* TTableForm::controlAt(CellSpot cell) {
    grid_->scrollTo(model().index(cell.row, cell.column));
    const TColumn& column = table_->VisibleColumn(cell.column);
    const int k = cell.row - firstRowInView();
    if (k < 0 || k >= column.ControlCount())
        return nullptr;
    QWidget* control = widgetOf(column.GetControl(k));
    return control != nullptr && control->isVisible() ? control : nullptr;
}

// Without a starting cell, tabEntry gives the first cell (the last going back).
bool TTableForm::tabFrom(CellSpot from, bool next) {
    const CellSpot target =
        from.valid() ? tables::tabTarget(cells(), from, next) : tables::tabEntry(cells(), next);
    if (!target.valid())
        return false;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (model().isEditable(target.column)) {
        moveCurrentTo(target.row, target.column);
        // The grid takes the focus only when the move was accepted and the focus is not already in
        // the grid.
        if (current() == target && !insideGrid(QApplication::focusWidget()))
            grid_->setFocus(reason);
        return true;
    }
    // A list or a button: the entry of the current cell is stored first.
    if (!CommitCell())
        return true;
    if (QWidget* control = controlAt(target))
        control->setFocus(reason);
    return true;
}

bool TTableForm::focusNextPrevChild(bool next) {
    if (!table_ || !attached_)
        return QWidget::focusNextPrevChild(next);
    QWidget* focus = QApplication::focusWidget();
    const CellSpot control = controlCell(focus);
    const bool inGrid = insideGrid(focus) || control.valid();
    // Along the cells while there are cells left.
    if (inGrid && tabFrom(control.valid() ? control : current(), next))
        return true;
    // Then round the row buttons and back into the grid at its first cell
    // (its last going back).
    const QList<QWidget*> order{btnDel_, btnAdd_, btnIns_, grid_};
    // The grid and its controls start from the grid's place; a focused widget outside this order
    // is left to Qt.
    const qsizetype at = order.indexOf(inGrid ? grid_ : focus);
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    for (qsizetype step = 1; step <= order.size(); ++step) {
        // Walks the order round: from the grid (index 3), forward step 1 gives index 0, btnDel_;
        // backward step 1 gives (3 + 3) % 4 = 2, btnIns_. Reaching the grid again enters it at its
        // first (or last) cell.
        QWidget* candidate = order[(at + (next ? step : order.size() - step)) % order.size()];
        if (candidate == grid_) {
            tabFrom({}, next);
            return true;
        }
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

// ---- row buttons ----------------------------------------------------------

void TTableForm::runCommand(const std::function<void()>& command, bool storeFirst) {
    if (!table_ || !attached_)
        return;
    if (storeFirst && !CommitCell())
        return;
    // A failing command, such as one that finds no current data row, becomes an error box rather
    // than leaving the event handler.
    try {
        command();
    } catch (const std::exception& failure) {
        platform::messageBoxes().error(failureText(failure));
    }
}

int TTableForm::currentDataRow() const {
    const QModelIndex current = grid_->currentIndex();
    // No current cell gives -1, which fails the range check below.
    const int row = current.isValid() ? current.row() : -1;
    if (row < 0 || row >= table_->RowCount())
        throw tables::ETableError(rowOutOfRange);
    return row;
}

void TTableForm::addRow() {
    TGridTable& table = *table_;
    {
        // holdRefresh_ stays true while the rows are added and is restored before the Refresh
        // below.
        QScopedValueRollback hold(holdRefresh_, true);
        const QSignalBlocker scrolling(grid_->verticalScrollBar());
        // Marks the table changed on leaving the block, even when the edit throws.
        struct Finally {
            TGridTable& table;
            ~Finally() { table.SetChanged(true); }
        } changed{table};
        // The rows in view grow only while every row is in view, by one row group and at most to
        // mostRowsOpening: 4 rows all shown with a group of 3 give 7; 9 of 9 give 10.
        if (visibleRows_ == table.RowCount())
            visibleRows_ = std::min(visibleRows_ + table.RowGroup(), mostRowsOpening);
        edits_->edit(
            QStringLiteral("Add Row"), [&] { table.AddRowGroup(); }, RowChange::Add);
    }
    // Runs after the block, once holdRefresh_ is back and scroll signals flow again.
    Refresh();
    // The rows added come into view.
    if (firstRowInView() + visibleRows_ < table.RowCount())
        grid_->verticalScrollBar()->setValue(table.RowCount() - visibleRows_);
}

void TTableForm::insertRow() {
    TGridTable& table = *table_;
    // Throws before the table is marked changed when there is no current data row.
    const int row = currentDataRow();
    table.SetChanged(true);
    if (visibleRows_ == table.RowCount())
        visibleRows_ = std::min(visibleRows_ + table.RowGroup(), mostRowsOpening);
    edits_->edit(
        QStringLiteral("Insert Row"), [&] { table.InsertRowGroup(row); }, RowChange::Insert, row);
}

void TTableForm::deleteRow() {
    TGridTable& table = *table_;
    const int row = currentDataRow();
    table.SetChanged(true);
    edits_->edit(
        QStringLiteral("Delete Row"), [&] { table.DeleteRowGroup(row); }, RowChange::Delete, row);
}

void TTableForm::routeEdit(const QString& text, const std::function<void()>& change) {
    // Without a table or an undo stack the change is applied directly and cannot be undone.
    if (!table_ || !edits_) {
        change();
        return;
    }
    if (attached_ && !CommitCell()) {
        // The list shows the stored item again.
        Layout();
        return;
    }
    // The entry was already stored above, so runCommand does not store it again.
    runCommand([&] { edits_->edit(text, change); }, false);
}

// ---- undo, copy and paste -------------------------------------------------

void TTableForm::undo() {
    applyStep(false);
}

void TTableForm::redo() {
    applyStep(true);
}

void TTableForm::applyStep(bool forward) {
    // Storing first keeps typing from being lost or undone out of order.
    if (!table_ || !edits_ || !CommitCell())
        return;
    QUndoStack& stack = edits_->Stack();
    if (forward ? !stack.canRedo() : !stack.canUndo())
        return;
    TGridTable& table = *table_;
    const bool allRowsShown = visibleRows_ == table.RowCount();
    try {
        if (forward)
            stack.redo();
        else
            stack.undo();
    } catch (const std::exception& failure) {
        // After a failed step the stack's steps may no longer match the table, so they are all
        // dropped.
        stack.clear();
        platform::messageBoxes().error(failureText(failure));
    }
    if (allRowsShown)
        visibleRows_ = std::min(table.RowCount(), std::max(visibleRows_, mostRowsOpening));
    Refresh();
}

void TTableForm::copyCells() {
    if (!table_)
        return;
    QList<CellSpot> selected;
    for (const QModelIndex& cell : grid_->selectionModel()->selectedIndexes())
        selected << spotOf(cell);
    const CellSpot now = current();
    // The current cell's text comes from the editor, so typing not yet stored is copied too.
    const QList<QStringList> rows = tables::copiedBlock(cells(), selected, now, [&](CellSpot cell) {
        return cell == now ? grid_->currentText() : model().cellText(cell.row, cell.column);
    });
    // An empty block leaves the clipboard as it was.
    if (!rows.isEmpty())
        QApplication::clipboard()->setText(tables::formatCellBlock(rows));
}

void TTableForm::pasteCells() {
    pasteBlock(QApplication::clipboard()->text());
}

void TTableForm::pasteBlock(const QString& text) {
    if (!table_ || !attached_)
        return;
    const QList<QStringList> block = tables::parseCellBlock(text);
    if (block.isEmpty() || !CommitCell())
        return;
    TGridTable& table = *table_;
    QList<CellSpot> selected;
    for (const QModelIndex& cell : grid_->selectionModel()->selectedIndexes())
        selected << spotOf(cell);
    const CellSpot start = tables::pasteStart(current(), selected);
    if (!start.valid())
        return;
    // planPaste checks the block against the typed columns and MaxRows; a refused plan changes
    // nothing.
    const tables::PastePlan plan = tables::planPaste(cells(), block, start, table.MaxRows());
    if (!plan.refusal.isEmpty()) {
        platform::messageBoxes().warning(plan.refusal);
        return;
    }

    // A block goes in whole or not at all: a refused cell undoes the cells
    // stored before it (and the rows added for it), so every cell shows
    // what the table holds.
    const int rowsBefore = table.RowCount();
    const int visibleBefore = visibleRows_;
    edits_->beginGroup(QStringLiteral("Paste"));
    // Ends the undo group on every exit, the refusal return and exceptions included.
    struct EndGroup {
        tables::TableEdits& edits;
        ~EndGroup() { edits.endGroup(); }
    } endGroup{*edits_};
    while (table.RowCount() < plan.rowsNeeded) {
        if (visibleRows_ == table.RowCount())
            visibleRows_ = std::min(visibleRows_ + table.RowGroup(), mostRowsOpening);
        edits_->edit(
            QStringLiteral("Add Row"), [&] { table.AddRowGroup(); }, RowChange::Add);
    }
    for (const tables::PastedCell& pasted : plan.cells) {
        const auto [row, column] = pasted.cell;
        // pasteRefusalPlace gives the prefix that names the refused cell in the message.
        if (storeText(row, column, pasted.text,
                      tables::pasteRefusalPlace(table, row, column, pasted.text)))
            continue;
        edits_->cancelGroup();
        // The rows in view go back to their count before the paste, bounded by the rows now left.
        visibleRows_ = std::min(visibleBefore, table.RowCount());
        if (table.RowCount() != rowsBefore)
            Refresh();
        model().refreshCells();
        // The editor shows the table's value again, not the refused text.
        grid_->refreshEditor();
        // The row is clamped because rows added for the paste may be gone.
        grid_->scrollTo(model().index(std::min(row, model().rowCount() - 1), column));
        return;
    }
    model().refreshCells();
    const QModelIndex first = model().index(plan.first.row, plan.first.column);
    // placeCurrent bypasses approval; the pasted rectangle from plan.first to plan.last is
    // selected.
    grid_->placeCurrent(first);
    grid_->selectionModel()->select(
        QItemSelection(first, model().index(plan.last.row, plan.last.column)),
        QItemSelectionModel::ClearAndSelect);
}

} // namespace veska
