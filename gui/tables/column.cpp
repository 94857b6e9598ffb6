/*
 * Base behaviour shared by every column kind: row counting, caption lines, the stored base
 * definition and the row-group arithmetic that Grouped columns use. Value accessors for kinds the
 * base does not hold throw EInvalidCast, while text access returns an empty string or ignores the
 * entry. Notifications and Index reach the table only after Connect, so a column that is being
 * read or cloned stays silent.
 */
#include "tables/column.h"

#include "tables/col_stream.h"
#include "tables/grid_table.h"
#include "tables/table_errors.h"
#include "tables/table_window_interface.h"

#include <algorithm>

namespace veska::tables {

namespace {

[[noreturn]] void wrongType() {
    throw EInvalidCast(QStringLiteral("Data of wrong type"));
}

} // namespace

// Only the count changes here; derived kinds grow their own storage and then call this, and the
// index is unused.
void TColumn::InsertRows(TGridTable& /*table*/, int /*index*/, int count) {
    rows_ += count;
}

// The row is validated before the count shrinks, so a bad index throws and leaves the count as it
// was.
void TColumn::DeleteRow(int index) {
    CheckRow(index);
    --rows_;
}

QString TColumn::GetCaptionLine(int i) const {
    if (i < 0 || i >= captions_.size())
        throwListIndexError(i);
    return captions_[i];
}

TGridTable* TColumn::GetTable(int) const {
    wrongType();
}
long double TColumn::GetFloat(int) const {
    wrongType();
}
void TColumn::SetFloat(int, long double) {
    wrongType();
}
qint32 TColumn::GetInt(int) const {
    wrongType();
}
void TColumn::SetInt(int, qint32) {
    wrongType();
}
QObject* TColumn::GetRowObject(int) const {
    wrongType();
}
QString TColumn::GetText(int) const {
    return {};
}
void TColumn::SetText(int, const QString&) {}
void TColumn::SetUnits(int) {}

int TColumn::RowGroupSize() const {
    return connected_ ? table_->RowGroup() : 1;
}

// Example: caption lines "Depth" and "Top" give the width of "Depth  ". With no caption lines the
// width is 0, and derived kinds then apply their own minimum.
int TColumn::GetWidth(const TableCanvas& canvas) const {
    int width = 0;
    for (int i = 0; i < CaptionLineCount(); ++i)
        width = std::max(width, canvas.textWidth(GetCaptionLine(i) + QStringLiteral("  ")));
    return width;
}

TableControl* TColumn::GetControl(int) const {
    return nullptr;
}

void TColumn::AllocateControls(TableControlParent*, int, int) {}

// The order must match ReadBaseDefinition: caption list, Visible, Grouped.
void TColumn::WriteDefinition(ColWriter& writer) const {
    writer.writeStringList(captions_);
    writer.writeBoolean(visible_);
    writer.writeBoolean(grouped_);
}

void TColumn::ReadBaseDefinition(ColReader& reader) {
    captions_ = reader.readStringList();
    visible_ = reader.readBoolean();
    grouped_ = reader.readBoolean();
}

// Grouped is not copied, so a clone starts with Grouped clear.
void TColumn::CopyBaseTo(TColumn& clone) const {
    clone.captions_ = captions_;
    clone.visible_ = visible_;
}

int TColumn::Index() const {
    return connected_ ? table_->ColumnIndex(this) : -1;
}

void TColumn::CheckRow(int row) const {
    if (row < 0 || row >= rows_)
        throwListIndexError(row);
}

// Example: with RowGroup 3, row 7 gives 3 * (7 / 3) = 6, so the set starts at row 6.
int TColumn::FirstRowSet(int row) const {
    if (!grouped_)
        return row;
    const int group = RowGroupSize();
    return group * (row / group);
}

// The end is exclusive and clipped to the row count: with RowGroup 3, row 7 in a column of 8 rows
// gives min(8, 9) = 8, so rows 6 and 7 receive the value.
int TColumn::EndRowSet(int row) const {
    if (!grouped_)
        return row + 1;
    return std::min(rows_, FirstRowSet(row) + RowGroupSize());
}

void TColumn::ValueChanged(int row) const {
    if (connected_)
        table_->ColumnValueChanged(*this, row);
}

void TColumn::CellFocus(int row) const {
    if (connected_)
        table_->ColumnCellFocus(*this, row);
}

} // namespace veska::tables
