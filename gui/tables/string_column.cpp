/*
 * Implements the text column. Each row holds a QString, and new rows start with the column's
 * default text. The definition stream carries the base definition, then the default text, then the
 * width in inches, and both reading and writing use that order.
 */
#include "tables/string_column.h"

#include "tables/col_stream.h"
#include "tables/table_window_interface.h"

#include <algorithm>

namespace veska::tables {

TStringColumn::TStringColumn(TGridTable& table, ColReader& reader) : TColumn(table) {
    ReadBaseDefinition(reader);
    default_ = reader.readString();
    width_ = reader.readExtended();
}

void TStringColumn::InsertRows(TGridTable& table, int index, int count) {
    // The texts are inserted before the base class handles the new rows, and every new row gets a
    // copy of the current default; a count of zero inserts nothing.
    values_.insert(values_.begin() + index, static_cast<std::size_t>(count), default_);
    TColumn::InsertRows(table, index, count);
}

void TStringColumn::DeleteRow(int index) {
    TColumn::DeleteRow(index);
    values_.erase(values_.begin() + index);
}

QString TStringColumn::GetText(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TStringColumn::SetText(int row, const QString& text) {
    StoreInRowSet(values_, row, text);
}

int TStringColumn::GetWidth(const TableCanvas& canvas) const {
    // A stored width beyond any screen is held to one.
    const long double inches = std::clamp<long double>(width_, 0, 1000);
    // The width is at least the base width. For example, 1.5 inches at 96 pixels per inch gives
    // 144 pixels, unless the base width is larger. A negative stored width clamps to 0, so the
    // base width is used.
    return std::max(TColumn::GetWidth(canvas), static_cast<int>(inches * canvas.pixelsPerInch()));
}

void TStringColumn::WriteDefinition(ColWriter& writer) const {
    TColumn::WriteDefinition(writer);
    writer.writeString(default_);
    writer.writeExtended(width_);
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable& table) const {
    auto clone = std::make_unique<TStringColumn>(table);
    CopyBaseTo(*clone);
    // values_ is not copied, so the clone starts with no texts.
    clone->default_ = default_;
    clone->width_ = width_;
    return clone;
}

} // namespace veska::tables
