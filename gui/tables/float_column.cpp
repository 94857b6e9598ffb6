/*
 * Implements real columns, including the linked pair of top and bottom depths. When a column has
 * TopDepthLink, its value in row r equals the next column's value in row r-1, and SetFloat,
 * InsertRows and DeleteRow keep that link in both directions. Neighbour and LinkedPrevious find
 * the partner column by index, so links work only once the column is attached. The stored
 * definition carries a marker that tells the current form, which includes a default, from the
 * older one. SetUnits rescales every value by a conversion factor.
 */
#include "tables/float_column.h"

#include "tables/col_stream.h"
#include "tables/grid_table.h"
#include "tables/table_errors.h"
#include "tables/table_window_interface.h"
#include "units/expression.h"
#include "units/number_text.h"
#include "units/units.h"

#include <algorithm>

namespace veska::tables {

namespace {

// This marker is written after TopDepthLink; its presence tells the reader that a unit code and a
// default follow.
constexpr const char* currentMarker = "FLOATCOLUMN2";

} // namespace

TFloatColumn::TFloatColumn(TGridTable& table, ColReader& reader) : TColumn(table) {
    ReadBaseDefinition(reader);
    topDepthLink_ = reader.readBoolean();
    const QString marker = reader.readString();
    // Any string other than the marker is taken as the unit code, and default_ then stays 0.
    if (marker != QLatin1String(currentMarker)) {
        // The older form holds only the unit code here and no default.
        unitCode_ = marker;
        return;
    }
    unitCode_ = reader.readString();
    default_ = reader.readExtended();
}

// Returns nullptr for an unattached column, whose Index is -1, and when the offset falls outside
// the table's columns.
TColumn* TFloatColumn::Neighbour(int offset) const {
    const int index = Index();
    if (index < 0)
        return nullptr;
    const int other = index + offset;
    if (other < 0 || other >= table().ColumnCount())
        return nullptr;
    return &table().Column(other);
}

TFloatColumn* TFloatColumn::LinkedPrevious() const {
    auto* previous = dynamic_cast<TFloatColumn*>(Neighbour(-1));
    return previous != nullptr && previous->topDepthLink_ ? previous : nullptr;
}

// Throws ETableError when the next column is not a TFloatColumn.
TFloatColumn& TFloatColumn::LinkedNext(TColumn& next) const {
    auto* real = dynamic_cast<TFloatColumn*>(&next);
    if (real == nullptr)
        throw ETableError(
            QStringLiteral("If column if a topdepth then the next column must be a float column"));
    return *real;
}

// The value for a new row d comes from the partner column. In a top-depth column it is the next
// column's row d-1, for example row 2 takes the next column's row 1. In a column whose previous
// neighbour holds top depths it is that column's row d+1. Otherwise it is default_.
long double TFloatColumn::InsertedValue(int row) const {
    TColumn* next = Neighbour(1);
    if (topDepthLink_ && next != nullptr && row >= 1 && row - 1 < next->rowCount())
        return LinkedNext(*next).GetFloat(row - 1);
    if (TFloatColumn* previous = LinkedPrevious(); previous && row + 1 < previous->rowCount())
        return previous->GetFloat(row + 1);
    return default_;
}

// Each new row gets its own linked or default value, and the base row count is raised only after
// the storage has grown.
void TFloatColumn::InsertRows(TGridTable& table, int index, int count) {
    for (int d = index; d < index + count; ++d)
        values_.insert(values_.begin() + d, InsertedValue(d));
    TColumn::InsertRows(table, index, count);
}

// Before an inner row of a top-depth column is deleted, the row after it takes the next column's
// value from the row before. Example: deleting row 3 copies the next column's row 2 into row 4,
// which then becomes row 3. The first and last rows skip this step.
void TFloatColumn::DeleteRow(int index) {
    CheckRow(index);
    if (topDepthLink_ && index > 0 && index < rowCount() - 1)
        if (TColumn* next = Neighbour(1); next != nullptr && index - 1 < next->rowCount())
            StoreOne(index + 1, next->GetFloat(index - 1));
    TColumn::DeleteRow(index);
    values_.erase(values_.begin() + index);
}

QString TFloatColumn::GetCaptionLine(int i) const {
    const QString line = TColumn::GetCaptionLine(i);
    if (unitCode_.isEmpty() || i != CaptionLineCount() - 1)
        return line;
    // Example: caption "Depth" with a unit code becomes "Depth (label)  " on the last line only,
    // where label is the unit's name in the table's unit system.
    return QStringLiteral("%1 (%2)  ").arg(line, units::unitLabel(unitCode_, table().UnitSystem()));
}

long double TFloatColumn::GetFloat(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

// The linked partners are set through this rather than through SetFloat, so a set does not bounce
// back and forth between the two columns.
void TFloatColumn::StoreOne(int row, long double value) {
    values_[static_cast<std::size_t>(row)] = value;
    ValueChanged(row);
}

// Example: setting row 4 in a top-depth column also stores the value in row 3 of the next column.
// Setting row 4 in a column whose previous neighbour holds top depths stores it in row 5 of that
// neighbour. Only one of the two directions is followed.
void TFloatColumn::SetFloat(int row, long double value) {
    StoreInRowSet(values_, row, value);
    // Linked depths: a top depth is the bottom depth of the row before.
    TColumn* next = Neighbour(1);
    if (topDepthLink_ && next != nullptr && row >= 1 && row - 1 < next->rowCount()) {
        if (auto* real = dynamic_cast<TFloatColumn*>(next))
            real->StoreOne(row - 1, value);
        else
            next->SetFloat(row - 1, value);
    } else if (TFloatColumn* previous = LinkedPrevious();
               previous && row + 1 < previous->rowCount()) {
        previous->StoreOne(row + 1, value);
    }
}

QString TFloatColumn::GetText(int row) const {
    return units::formatGeneral(GetFloat(row), 8);
}

void TFloatColumn::SetText(int row, const QString& text) {
    SetFloat(row, units::evaluate(text));
}

int TFloatColumn::GetWidth(const TableCanvas& canvas) const {
    return std::max(TColumn::GetWidth(canvas), static_cast<int>(0.5 * canvas.pixelsPerInch()));
}

// The factor converts from the table's current system to `system`, so this has to run while the
// table still reports the old system; every row is rescaled and reported.
void TFloatColumn::SetUnits(int system) {
    const long double factor = units::conversionFactor(unitCode_, table().UnitSystem(), system);
    for (int row = 0; row < rowCount(); ++row)
        StoreOne(row, values_[static_cast<std::size_t>(row)] * factor);
}

// This always writes the current form, with the marker, in the order the reading constructor
// expects.
void TFloatColumn::WriteDefinition(ColWriter& writer) const {
    TColumn::WriteDefinition(writer);
    writer.writeBoolean(topDepthLink_);
    writer.writeString(QString::fromLatin1(currentMarker));
    writer.writeString(unitCode_);
    writer.writeExtended(default_);
}

// The clone copies the definition, including the link, unit and default, but no values, so it
// starts without rows.
std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable& table) const {
    auto clone = std::make_unique<TFloatColumn>(table);
    CopyBaseTo(*clone);
    clone->topDepthLink_ = topDepthLink_;
    clone->unitCode_ = unitCode_;
    clone->default_ = default_;
    return clone;
}

} // namespace veska::tables
