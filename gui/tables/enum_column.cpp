/*
 * Implements the enumeration column. values_ holds one 1-based item number per row, and each
 * allocated combo box in controls_ shows that number minus one as its index. Values arrive through
 * SetInt, through SetText as an evaluated expression, or through ItemChosen when the user picks an
 * item. SetInt writes the whole row set and pushes each change into the row's list when that row
 * has a control. After allocation, ShowValue brings every list up to date.
 */
#include "tables/enum_column.h"

#include "tables/col_stream.h"
#include "tables/grid_table.h"
#include "units/expression.h"

#include <cmath>
#include <limits>

namespace veska::tables {

TEnumColumn::TEnumColumn(TGridTable& table) : TColumn(table) {}

// Reads the base definition and then the item list, in the same order WriteDefinition writes them.
TEnumColumn::TEnumColumn(TGridTable& table, ColReader& reader) : TColumn(table) {
    ReadBaseDefinition(reader);
    items_ = reader.readStringList();
}

// Index 0 means this is the table's first attached column; an unattached column has index -1 and
// does not trigger the sync.
void TEnumColumn::SetItems(const QStringList& items) {
    items_ = items;
    if (Index() == 0)
        table().SyncTemplates();
}

void TEnumColumn::InsertRows(TGridTable& table, int index, int count) {
    // Every new row starts at value 1, the first item.
    values_.insert(values_.begin() + index, static_cast<std::size_t>(count), 1);
    TColumn::InsertRows(table, index, count);
}

void TEnumColumn::DeleteRow(int index) {
    TColumn::DeleteRow(index);
    values_.erase(values_.begin() + index);
}

qint32 TEnumColumn::GetInt(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

// The list index is value - 1, so a value of 1 selects the first item; a row without a control
// only has its value stored.
void TEnumColumn::SetInt(int row, qint32 value) {
    CheckRow(row);
    for (int r = FirstRowSet(row); r < EndRowSet(row); ++r) {
        if (values_[static_cast<std::size_t>(r)] == value)
            continue;
        values_[static_cast<std::size_t>(r)] = value;
        if (TableComboBox* list = controls_.controlOfRow(r))
            list->setCurrentIndex(value - 1);
        ValueChanged(r);
    }
}

QString TEnumColumn::GetText(int row) const {
    return QString::number(GetInt(row));
}

// An entry that evaluates to 3 stores 3. One that evaluates to 2.5, to a non-finite value or to a
// value outside the qint32 range throws EAssignError before anything is stored.
void TEnumColumn::SetText(int row, const QString& text) {
    const long double value = units::evaluate(text);
    if (!std::isfinite(value) || value != std::trunc(value) ||
        value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw units::EAssignError(QStringLiteral("Value must be an integer."));
    SetInt(row, static_cast<qint32>(value));
}

int TEnumColumn::GetWidth(const TableCanvas& canvas) const {
    // The minimum is one and a half inches, for example 144 pixels at 96 pixels per inch.
    return std::max(TColumn::GetWidth(canvas), static_cast<int>(1.5 * canvas.pixelsPerInch()));
}

void TEnumColumn::AllocateControls(TableControlParent* parent, int firstRow, int count) {
    controls_.allocate(parent, firstRow, count, rowCount(),
                       [this](TableControlParent& owner, int i) {
                           auto list = owner.createComboBox();
                           list->setItems(items_);
                           // The callbacks capture the control's slot i rather than a row, and
                           // look the row up through controls_.rowOf when they fire.
                           list->onItemChosen = [this, i](int index) { ItemChosen(i, index); };
                           // Focus is reported only while the slot maps to a row.
                           list->onEnter = [this, i] {
                               if (controls_.rowOf(i) >= 0)
                                   CellFocus(controls_.rowOf(i));
                           };
                           return list;
                       });
    for (int i = 0; i < controls_.count(); ++i)
        ShowValue(i);
}

void TEnumColumn::ShowValue(int i) const {
    const int row = controls_.rowOf(i);
    // A slot that has no row shows no selection (index -1).
    controls_.control(i)->setCurrentIndex(row < 0 ? -1 : GetInt(row) - 1);
}

// Converts the 0-based list index back to a 1-based value and calls SetInt only when that value
// differs, so picking the current item reports nothing.
void TEnumColumn::ItemChosen(int i, int index) {
    const int row = controls_.rowOf(i);
    if (row < 0 || row >= rowCount())
        throw ETableError(QStringLiteral("Unexpected row for combobox"));
    if (GetInt(row) != index + 1)
        SetInt(row, index + 1);
}

void TEnumColumn::WriteDefinition(ColWriter& writer) const {
    TColumn::WriteDefinition(writer);
    writer.writeStringList(items_);
}

// The clone takes the items and base settings but no values, so it starts without rows.
std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable& table) const {
    auto clone = std::make_unique<TEnumColumn>(table);
    CopyBaseTo(*clone);
    clone->items_ = items_;
    return clone;
}

} // namespace veska::tables
