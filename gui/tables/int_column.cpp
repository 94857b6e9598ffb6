/*
 * Stores one qint32 per row, defaulting new rows to the column default. Text entries are parsed by
 * units::evaluate, checked while the table's window is open, and rounded into the 32-bit range.
 */
#include "tables/int_column.h"

#include "tables/col_stream.h"
#include "tables/grid_table.h"
#include "tables/table_window_interface.h"
#include "units/expression.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace veska::tables {

namespace {

// A whole entry held within the 32-bit range, rounded with halves to even.
qint32 roundedToInt(long double value) {
    constexpr long double low = std::numeric_limits<qint32>::min();
    constexpr long double high = std::numeric_limits<qint32>::max();
    // Clamping comes before rounding, so the cast never sees an out-of-range value; under the
    // default rounding mode nearbyint sends halves to even, so 2.5 gives 2 and 3.5 gives 4.
    const long double rounded = std::nearbyint(std::clamp(value, low, high));
    return static_cast<qint32>(rounded);
}

} // namespace

TIntColumn::TIntColumn(TGridTable& table, ColReader& reader) : TColumn(table) {
    // Fields are read in the same order that WriteDefinition writes them: base definition,
    // default, minimum, maximum.
    ReadBaseDefinition(reader);
    default_ = reader.readInteger();
    minimum_ = reader.readInteger();
    maximum_ = reader.readInteger();
}

void TIntColumn::InsertRows(TGridTable& table, int index, int count) {
    // New rows take default_ before the base class records them.
    values_.insert(values_.begin() + index, static_cast<std::size_t>(count), default_);
    TColumn::InsertRows(table, index, count);
}

void TIntColumn::DeleteRow(int index) {
    TColumn::DeleteRow(index);
    values_.erase(values_.begin() + index);
}

qint32 TIntColumn::GetInt(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TIntColumn::SetInt(int row, qint32 value) {
    StoreInRowSet(values_, row, value);
}

QString TIntColumn::GetText(int row) const {
    return QString::number(GetInt(row));
}

void TIntColumn::SetText(int row, const QString& text) {
    const long double value = units::evaluate(text);
    // A value counts as whole when it lies within 1e-10 of its truncation.
    const bool whole = std::isfinite(value) && std::fabs(value - std::trunc(value)) <= 1e-10L;
    // A value that no integer can hold is refused even without a window.
    if (!std::isfinite(value) || (table().WindowOpen() && !whole))
        throw units::EAssignError(QStringLiteral("Entry must be an integer."));
    // Without a window neither the range nor wholeness is checked, so "2.5" is stored as 2.
    if (table().WindowOpen() && (value < minimum_ || value > maximum_))
        throw units::EAssignError(
            QStringLiteral("Entry must be between %1 and %2.").arg(minimum_).arg(maximum_));
    SetInt(row, roundedToInt(value));
}

int TIntColumn::GetWidth(const TableCanvas& canvas) const {
    // At least half an inch wide: at 96 pixels per inch that is 48 pixels.
    return std::max(TColumn::GetWidth(canvas), static_cast<int>(0.5 * canvas.pixelsPerInch()));
}

void TIntColumn::WriteDefinition(ColWriter& writer) const {
    TColumn::WriteDefinition(writer);
    writer.writeInteger(default_);
    writer.writeInteger(minimum_);
    writer.writeInteger(maximum_);
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable& table) const {
    auto clone = std::make_unique<TIntColumn>(table);
    CopyBaseTo(*clone);
    clone->default_ = default_;
    clone->minimum_ = minimum_;
    clone->maximum_ = maximum_;
    return clone;
}

} // namespace veska::tables
