/*
 * Keeps a table grid's data cells in flat row-major vectors of texts and marks, with editability
 * and caption lines for each column, and serves them to Qt views through the table-model
 * overrides. Each setter checks its coordinates, skips writes that change nothing, and emits
 * dataChanged or headerDataChanged for just the cell or section it touched. setShape is the only
 * place the vectors change size, and it wraps each change in the matching reset, insert or remove
 * notifications. Row labels are not stored; they are computed from the row-group size.
 */
#include "tables/widgets/table_grid_model.h"

#include <QColor>
#include <algorithm>

namespace veska {

// Row-major offset: with 4 columns, cell (2, 1) lies at 2*4+1 = 9. Callers check bounds first, and
// the product is taken in size_t so it cannot overflow int.
std::size_t TableGridModel::at(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
}

void TableGridModel::setShape(int rows, int columns) {
    // Negative counts become zero, so an empty grid is a valid shape.
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    if (columns != columns_) {
        // Columns come and go rarely (the LRFD columns): start afresh.
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        texts_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), {});
        marks_.assign(texts_.size(), {});
        // Every column takes typing again after a reset until setEditable says otherwise.
        editable_.assign(static_cast<std::size_t>(columns), true);
        captions_.assign(static_cast<std::size_t>(columns), {});
        endResetModel();
        return;
    }
    // Rows change at the end; the window fills every cell afterwards. The
    // current cell and the scroll position stay where they are.
    if (rows > rows_) {
        // The column count is unchanged, so in this row-major layout resizing adds or cuts whole
        // rows at the end. Rows that remain keep their texts and marks, and new cells are empty
        // with Mark::None.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        texts_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
        marks_.resize(texts_.size());
        endInsertRows();
    } else if (rows < rows_) {
        // Views are told before the vectors shrink, while the removed rows still exist.
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        texts_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
        marks_.resize(texts_.size());
        endRemoveRows();
    }
}

QString TableGridModel::cellText(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return {};
    return texts_[at(row, column)];
}

void TableGridModel::setCellText(int row, int column, const QString& text) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return;
    QString& cell = texts_[at(row, column)];
    // An equal text emits nothing, so refilling the grid from the table repaints only cells that
    // changed.
    if (cell == text)
        return;
    cell = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void TableGridModel::setCellMark(int row, int column, Mark mark, const QString& tip) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return;
    CellMark& cell = marks_[at(row, column)];
    // Same rule as for texts: an identical mark and tip trigger no repaint.
    if (cell.mark == mark && cell.tip == tip)
        return;
    cell = {mark, tip};
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::BackgroundRole, Qt::ToolTipRole});
}

TableGridModel::Mark TableGridModel::cellMark(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return Mark::None;
    return marks_[at(row, column)].mark;
}

void TableGridModel::setEditable(int column, bool editable) {
    if (column >= 0 && column < columns_)
        editable_[static_cast<std::size_t>(column)] = editable;
}

bool TableGridModel::isEditable(int column) const {
    return column >= 0 && column < columns_ && editable_[static_cast<std::size_t>(column)];
}

void TableGridModel::setCaptionLines(int column, const QStringList& lines) {
    // An unchanged list emits nothing; otherwise only this column's caption section is refreshed.
    if (column < 0 || column >= columns_ || captions_[static_cast<std::size_t>(column)] == lines)
        return;
    captions_[static_cast<std::size_t>(column)] = lines;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QStringList TableGridModel::captionLines(int column) const {
    if (column < 0 || column >= columns_)
        return {};
    return captions_[static_cast<std::size_t>(column)];
}

void TableGridModel::setRowGroup(int rowGroup) {
    // Sizes below 1 become 1, which also keeps the division in headerData from dividing by zero.
    rowGroup = std::max(rowGroup, 1);
    if (rowGroup == rowGroup_)
        return;
    rowGroup_ = rowGroup;
    // Every row label depends on the group size, so all vertical sections are reported. With no
    // rows there is nothing to report.
    if (rows_ > 0)
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : rows_;
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        // Error and Warning get their own background colours; None returns no value, so the view
        // draws its default background.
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
        const std::size_t cell = at(index.row(), index.column());
        // at() is not bounds-checked here, so the size test keeps the read inside the vector.
        return cell < marks_.size() && !marks_[cell].tip.isEmpty() ? QVariant(marks_[cell].tip)
                                                                   : QVariant();
    }
    default:
        return {};
    }
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only EditRole is stored. The result is true even when setCellText ignores an out-of-range
    // cell or an equal text.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setCellText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell can be selected, but only editable columns get ItemIsEditable, so the view
    // opens no editor elsewhere.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isEditable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // With rowGroup_ 3, sections 0 to 2 show "1" and sections 3 to 5 show "2".
        if (role == Qt::DisplayRole)
            return QString::number(section / rowGroup_ + 1);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }
    // Whole caption lines for a header that draws them itself; DisplayRole gives the same lines
    // joined by newlines.
    if (role == captionLinesRole)
        return captionLines(section);
    if (role == Qt::DisplayRole)
        return captionLines(section).join(u'\n');
    return {};
}

} // namespace veska
