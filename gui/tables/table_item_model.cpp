/*
 * Adapts a grid table to Qt item views, showing only its visible columns. The row and column
 * counts are cached and change only in setTable and sync, which announce each change with the
 * model's begin and end calls. Texts, notes and captions are read from the table on every request.
 * A typed text reaches the table through store as an undoable edit; a refused text stays in
 * entry_, so the cell keeps showing it. The table reports changed values through the handler that
 * setTable installs.
 */
#include "tables/table_item_model.h"

#include "tables/column.h"
#include "tables/grid_table.h"
#include "tables/table_edits.h"
#include "tables/table_errors.h"
#include "units/expression.h"

#include <QColor>
#include <algorithm>

namespace veska::tables {

namespace {

// The index among visible columns of the table's column `column`, -1 when
// hidden.
int visibleIndexOf(const TGridTable& table, int column) {
    if (column < 0 || column >= table.ColumnCount() || !table.Column(column).Visible())
        return -1;
    // Counts the visible columns before `column`: with column 1 hidden and columns 0 and 2
    // visible, column 2 maps to index 1.
    int index = 0;
    for (int c = 0; c < column; ++c)
        if (table.Column(c).Visible())
            ++index;
    return index;
}

} // namespace

void TableItemModel::setTable(TGridTable* table, TableEdits* edits) {
    // The reset wraps the field changes so that views forget every index of the old table before
    // the counts change.
    beginResetModel();
    table_ = table;
    edits_ = edits;
    entry_.reset();
    const bool shown = table_ != nullptr && edits_ != nullptr;
    rows_ = shown ? table_->RowCount() : 0;
    columns_ = shown ? table_->VisibleColumnCount() : 0;
    endResetModel();
    // The table lets go of the handler with its window.
    if (shown)
        table_->SetCellChangedHandler([this](int column, int row) { cellChanged(column, row); });
}

void TableItemModel::sync() {
    // The QPointer clears itself when the table is destroyed. A model that still shows cells is
    // then emptied once, and an empty one stays quiet.
    if (!table_ || edits_ == nullptr) {
        if (rows_ != 0 || columns_ != 0)
            setTable(nullptr, nullptr);
        return;
    }
    entry_.reset();
    const int rows = table_->RowCount();
    const int columns = table_->VisibleColumnCount();
    if (columns != columns_) {
        // Columns come and go rarely (the LRFD columns): start afresh.
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        endResetModel();
        return;
    }
    // Rows change at the end; every cell shows its text again below. The
    // current cell and the scroll position stay where they are.
    if (rows > rows_) {
        // With rows_ 3 and a table of 5 rows, rows 3 and 4 are announced as inserted.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        // With rows_ 5 and a table of 3 rows, rows 3 and 4 are announced as removed.
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (columns_ > 0) {
        // Captions and row labels (counted by RowGroup) may differ after the change, so both
        // headers are asked to repaint.
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        if (rows_ > 0)
            emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }
    refreshCells();
}

void TableItemModel::refreshCells() {
    entry_.reset();
    // An empty model has no index(0, 0) to span, so it sends no signal.
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void TableItemModel::cellChanged(int column, int row) {
    if (!table_)
        return;
    // The table reports an index among all its columns; a hidden column has no cell here to
    // repaint.
    const int shown = visibleIndexOf(*table_, column);
    if (shown < 0 || !inTable(row, shown))
        return;
    // An entry that now equals the stored text is no longer needed. An entry that differs stays
    // shown over the new value.
    if (holdsEntry(row, shown) && entry_->text == storedText(row, shown))
        entry_.reset();
    cellShowsAnew(row, shown);
    // A value may change the notes of other cells (the layer below).
    if (table_->HasCellNotes() && rows_ > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
}

bool TableItemModel::inTable(int row, int column) const {
    // Checks both the cached counts and the table's current counts, so a call made after the table
    // changed but before sync cannot index past either.
    return table_ && row >= 0 && row < rows_ && row < table_->RowCount() && column >= 0 &&
           column < columns_ && column < table_->VisibleColumnCount();
}

void TableItemModel::cellShowsAnew(int row, int column) {
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

QString TableItemModel::storedText(int row, int column) const {
    if (!inTable(row, column))
        return {};
    const TColumn& shown = table_->VisibleColumn(column);
    return shown.UsesControls() ? QString() : shown.GetText(row);
}

QString TableItemModel::cellText(int row, int column) const {
    if (holdsEntry(row, column))
        return entry_->text;
    return storedText(row, column);
}

bool TableItemModel::isEditable(int column) const {
    return table_ && column >= 0 && column < columns_ && column < table_->VisibleColumnCount() &&
           !table_->VisibleColumn(column).UsesControls();
}

QStringList TableItemModel::captionLines(int column) const {
    if (!table_ || column < 0 || column >= columns_ || column >= table_->VisibleColumnCount())
        return {};
    QStringList lines;
    const TColumn& shown = table_->VisibleColumn(column);
    for (int k = 0; k < shown.CaptionLineCount(); ++k)
        lines << shown.GetCaptionLine(k);
    return lines;
}

std::optional<TGridTable::CellNote> TableItemModel::noteOf(int row, int column) const {
    if (!inTable(row, column) || !table_->HasCellNotes())
        return std::nullopt;
    // Notes are kept by the table's own column index, so the visible column is mapped back to it.
    return table_->CellNoteOf(table_->ColumnIndex(&table_->VisibleColumn(column)), row);
}

TableItemModel::Mark TableItemModel::cellMark(int row, int column) const {
    const std::optional<TGridTable::CellNote> note = noteOf(row, column);
    // An error note outranks a warning; any other note counts as a warning.
    return !note ? Mark::None : note->error ? Mark::Error : Mark::Warning;
}

bool TableItemModel::holdsEntry(int row, int column) const {
    return entry_ && entry_->row == row && entry_->column == column;
}

void TableItemModel::hold(int row, int column, const QString& text) {
    // Nothing changes, so no repaint is needed.
    if (holdsEntry(row, column) && entry_->text == text)
        return;
    const std::optional<Entry> previous = entry_;
    // Text equal to the stored text needs no entry; the cell simply shows its value.
    if (text == storedText(row, column))
        entry_.reset();
    else
        entry_ = Entry{row, column, text};
    // Only one entry is held. Assigning a new one drops the entry of another cell, which must
    // repaint to show its stored value again.
    if (previous && (previous->row != row || previous->column != column))
        cellShowsAnew(previous->row, previous->column);
    cellShowsAnew(row, column);
}

void TableItemModel::dropEntry() {
    if (!entry_)
        return;
    const Entry dropped = *entry_;
    entry_.reset();
    // The dropped cell may have gone with a row or column change, so it repaints only if it is
    // still in the table.
    if (inTable(dropped.row, dropped.column))
        cellShowsAnew(dropped.row, dropped.column);
}

std::optional<Refusal> TableItemModel::store(int row, int column, const QString& text) {
    if (!inTable(row, column) || !isEditable(column))
        return Refusal{QStringLiteral("Grid.Row not in valid range"), true};
    // An entry left as shown keeps the value's full precision.
    if (text == storedText(row, column)) {
        if (holdsEntry(row, column))
            dropEntry();
        return std::nullopt;
    }
    TColumn& target = table_->VisibleColumn(column);
    try {
        // Running the change through edits_ makes it undoable and marks the table changed.
        edits_->edit(QStringLiteral("Edit Cell"), [&] { target.SetText(row, text); });
        // After a successful store the cell shows the table's own text for the value, not the
        // typed one.
        if (holdsEntry(row, column))
            dropEntry();
        return std::nullopt;
    } catch (const units::EAssignError& failure) {
        hold(row, column, text);
        return Refusal{failure.message(), false};
    } catch (const std::exception& failure) {
        hold(row, column, text);
        return Refusal{failureText(failure), true};
    }
}

int TableItemModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: no cell has children.
    return parent.isValid() ? 0 : rows_;
}

int TableItemModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant TableItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        switch (cellMark(index.row(), index.column())) {
        case Mark::Error:
            return QColor(255, 200, 200);
        case Mark::Warning:
            return QColor(255, 236, 170);
        case Mark::None:
            return {};
        }
        return {};
    case Qt::ToolTipRole: {
        const std::optional<TGridTable::CellNote> note = noteOf(index.row(), index.column());
        // A note with empty text gives a coloured cell but no tip.
        return note && !note->text.isEmpty() ? QVariant(note->text) : QVariant();
    }
    default:
        return {};
    }
}

bool TableItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !isEditable(index.column()))
        return false;
    // Live typing is held as the cell's entry only; nothing reaches the table or the undo stack.
    if (role == entryRole) {
        hold(index.row(), index.column(), value.toString());
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    // Views learn only success or failure here; the refusal text is available only to callers of
    // store.
    return !store(index.row(), index.column(), value.toString()).has_value();
}

Qt::ItemFlags TableItemModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Columns under lists or buttons stay selectable but never open an editor.
    if (isEditable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TableItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // Row labels count groups of RowGroup rows: with RowGroup 3, rows 0 to 2 show 1 and rows 3
        // to 5 show 2.
        const int group = table_ ? table_->RowGroup() : 1;
        if (role == Qt::DisplayRole)
            return QString::number(section / group + 1);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }
    if (role == captionLinesRole)
        return captionLines(section);
    // Views that take only text get the caption lines joined by line breaks.
    if (role == Qt::DisplayRole)
        return captionLines(section).join(u'\n');
    return {};
}

} // namespace veska::tables
