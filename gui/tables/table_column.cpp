/*
 * Implements the column whose rows hold objects. A row's object is either a nested table copied
 * from a template, picked by the row's value in column 0, or one that the owning table's OnInitRow
 * event supplies. Changed, reset, hide and unit calls go straight to each nested table, and reach
 * other objects through the owner's matching events. One push button per visible row shows a
 * caption and, when pressed, opens the row's object.
 */
#include "tables/table_column.h"

#include "tables/col_stream.h"
#include "tables/enum_column.h"
#include "tables/grid_table.h"
#include "tables/table_registry.h"

#include <algorithm>
#include <exception>

namespace veska::tables {

namespace {

// Marks the current definition form. Finding it in the stream selects the identifier-list layout,
// and WriteDefinition always writes it.
constexpr const char* currentMarker = "FLEXCOLUMN2";

} // namespace

TTableColumn::TTableColumn(TGridTable& table, ColReader& reader) : TColumn(table) {
    ReadBaseDefinition(reader);
    // The older form may hold any string, or nothing, before its index.
    if (reader.nextKind() == ColValue::Kind::String &&
        reader.readString() == QLatin1String(currentMarker)) {
        // A negative identifier becomes an empty entry, so the entries stay aligned with the items
        // of column 0.
        for (qint32 identifier : reader.readIntegerList())
            templates_.Add(identifier < 0 ? TGridTableList::Empty()
                                          : TGridTableList::ByIdentifier(identifier));
        return;
    }
    ReadOlderTemplates(reader.readInteger());
}

TTableColumn::~TTableColumn() {
    // Nested tables go before the column's controls and templates.
    objects_.clear();
}

// Turns the single older index into template entries. When column 0 is an enumeration, there is
// one entry per item: each entry repeats the index if the table has a hardwired button, and
// otherwise item k maps to identifier k (three items give identifiers 1, 2, 3). When column 0 is
// no enumeration, there is just one entry.
void TTableColumn::ReadOlderTemplates(qint32 index) {
    TGridTable& owner = table();
    const auto* kinds =
        owner.ColumnCount() > 0 ? dynamic_cast<const TEnumColumn*>(&owner.Column(0)) : nullptr;
    if (kinds == nullptr) {
        templates_.Add(TGridTableList::ByIndex(index));
        return;
    }
    for (int item = 1; item <= kinds->Items().size(); ++item)
        templates_.Add(owner.HardwiredButton() ? TGridTableList::ByIndex(index)
                                               : TGridTableList::ByIdentifier(item));
}

// The value in column 0 picks the entry: value 3 resolves entry 2. When column 0 is no
// enumeration, value 1 and so entry 0 are used.
std::unique_ptr<QObject> TTableColumn::MakeRowObject(int row) const {
    TGridTable& owner = table();
    int enumType = 1;
    if (owner.ColumnCount() > 0)
        if (const auto* kinds = dynamic_cast<const TEnumColumn*>(&owner.Column(0)))
            enumType = kinds->GetInt(row);
    const TGridTable* pattern = templates_.Resolve(owner.Registry(), enumType - 1);
    // A template that would nest the table in itself makes no object.
    if (pattern != nullptr)
        return owner.NestingWouldRepeat(*pattern) ? nullptr
                                                  : TGridTable::CreateNested(*pattern, owner, row);
    // Without a template, the object comes from OnInitRow, which may leave data null. The returned
    // object is owned here from then on, and OnSetRow tells it its row.
    if (!owner.OnInitRow)
        return nullptr;
    QObject* data = nullptr;
    owner.OnInitRow(&owner, Index(), row, enumType, data);
    std::unique_ptr<QObject> object(data);
    if (object && owner.OnSetRow)
        owner.OnSetRow(&owner, Index(), object.get(), row);
    return object;
}

void TTableColumn::InsertRows(TGridTable& table, int index, int count) {
    // A row whose object cannot be made stays without one; the rows are
    // inserted in full before the failure is passed on.
    std::exception_ptr failure;
    for (int row = index; row < index + count; ++row) {
        // The slot is inserted before its object is made, so objects_ keeps one entry per row even
        // when making the object fails.
        objects_.insert(objects_.begin() + row, nullptr);
        try {
            objects_[static_cast<std::size_t>(row)] = MakeRowObject(row);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    TColumn::InsertRows(table, index, count);
    // Rows after the inserted block moved down by count, so they are renumbered; a nested table's
    // number is its row plus one.
    Renumber(index + count);
    if (failure)
        std::rethrow_exception(failure);
}

void TTableColumn::DeleteRow(int index) {
    TColumn::DeleteRow(index);
    objects_.erase(objects_.begin() + index);
    // Rows from the deleted index on have moved up by one and get their new numbers.
    Renumber(index);
}

void TTableColumn::Renumber(int row) const {
    TGridTable& owner = table();
    for (int r = row; r < static_cast<int>(objects_.size()); ++r) {
        QObject* object = objects_[static_cast<std::size_t>(r)].get();
        if (auto* nested = dynamic_cast<TGridTable*>(object))
            nested->SetNumber(r + 1);
        else if (object != nullptr && owner.OnSetRow)
            owner.OnSetRow(&owner, Index(), object, r);
    }
}

TGridTable* TTableColumn::GetTable(int row) const {
    return dynamic_cast<TGridTable*>(GetRowObject(row));
}

QObject* TTableColumn::GetRowObject(int row) const {
    CheckRow(row);
    return objects_[static_cast<std::size_t>(row)].get();
}

template <class ForNested, class ForOther>
void TTableColumn::ForEachObject(ForNested forNested, ForOther forOther) const {
    for (int row = 0; row < static_cast<int>(objects_.size()); ++row) {
        QObject* object = objects_[static_cast<std::size_t>(row)].get();
        if (auto* nested = dynamic_cast<TGridTable*>(object))
            forNested(*nested);
        else if (object != nullptr)
            forOther(row, object);
    }
}

bool TTableColumn::GetChanged() const {
    TGridTable& owner = table();
    bool changed = false;
    // Once one object reports a change, later nested tables are not asked. OnGetChanged is still
    // called for the remaining other objects, but its answer no longer matters.
    ForEachObject([&](TGridTable& nested) { changed = changed || nested.GetChanged(); },
                  [&](int row, QObject* object) {
                      bool objectChanged = false;
                      if (owner.OnGetChanged)
                          owner.OnGetChanged(&owner, Index(), row, object, objectChanged);
                      changed = changed || objectChanged;
                  });
    return changed;
}

void TTableColumn::ResetChanged() {
    TGridTable& owner = table();
    ForEachObject([](TGridTable& nested) { nested.ResetChanged(); },
                  [&](int row, QObject* object) {
                      if (owner.OnResetChanged)
                          owner.OnResetChanged(&owner, Index(), row, object);
                  });
}

void TTableColumn::Hide() {
    TGridTable& owner = table();
    ForEachObject([](TGridTable& nested) { nested.Hide(); },
                  [&](int row, QObject* object) {
                      if (owner.OnHide)
                          owner.OnHide(&owner, Index(), row, object);
                  });
}

void TTableColumn::SetUnits(int system) {
    TGridTable& owner = table();
    ForEachObject([system](TGridTable& nested) { nested.SetUnits(system); },
                  [&](int row, QObject* object) {
                      if (owner.OnSetUnits)
                          owner.OnSetUnits(&owner, Index(), row, object, system);
                  });
}

int TTableColumn::GetWidth(const TableCanvas& canvas) const {
    // At least two inches wide: at 96 pixels per inch that is 192 pixels, unless the base width is
    // larger.
    return std::max(TColumn::GetWidth(canvas), 2 * canvas.pixelsPerInch());
}

void TTableColumn::CreateRowObject(int row) {
    CheckRow(row);
    // The new object replaces the old one only after MakeRowObject returns, so a failure leaves
    // the old object in place. A button currently showing the row then gets its caption refreshed.
    std::unique_ptr<QObject> object = MakeRowObject(row);
    objects_[static_cast<std::size_t>(row)] = std::move(object);
    if (TableButton* button = buttons_.controlOfRow(row))
        button->setCaption(ButtonCaption(row));
}

QString TTableColumn::ButtonCaption(int row) const {
    QObject* object = GetRowObject(row);
    QString caption;
    if (auto* nested = dynamic_cast<TGridTable*>(object))
        caption = nested->Caption();
    else if (TGridTable& owner = table(); owner.OnGetButtonCaption)
        owner.OnGetButtonCaption(&owner, Index(), row, object, caption);
    // Row 0 holding a nested table captioned Sand shows "1: Sand"; an object with no caption event
    // shows "1: ".
    return QStringLiteral("%1: %2").arg(row + 1).arg(caption);
}

void TTableColumn::ButtonPressed(int row) {
    QObject* object = GetRowObject(row);
    TGridTable& owner = table();
    if (auto* nested = dynamic_cast<TGridTable*>(object)) {
        if (owner.WindowModal())
            nested->ShowWindowModal();
        else
            nested->ShowWindow();
    } else if (owner.OnButtonClick) {
        owner.OnButtonClick(&owner, Index(), row, object);
    }
}

void TTableColumn::AllocateControls(TableControlParent* parent, int firstRow, int count) {
    buttons_.allocate(parent, firstRow, count, rowCount(),
                      [this](TableControlParent& owner, int i) {
                          auto button = owner.createButton();
                          // The handler captures the control index i, not a row, and looks up the
                          // row at click time. It therefore still opens the right row after the
                          // buttons are reassigned, and a button with no row does nothing.
                          button->onClick = [this, i] {
                              if (buttons_.rowOf(i) >= 0)
                                  ButtonPressed(buttons_.rowOf(i));
                          };
                          return button;
                      });
    for (int i = 0; i < buttons_.count(); ++i) {
        const int row = buttons_.rowOf(i);
        // Buttons past the last row get an empty caption.
        buttons_.control(i)->setCaption(row >= 0 ? ButtonCaption(row) : QString());
    }
}

void TTableColumn::WriteDefinition(ColWriter& writer) const {
    TColumn::WriteDefinition(writer);
    writer.writeString(QString::fromLatin1(currentMarker));
    // Identifiers are looked up through the registry, giving the list that the reading constructor
    // expects after the marker.
    writer.writeIntegerList(templates_.Identifiers(table().Registry()));
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable& table) const {
    auto clone = std::make_unique<TTableColumn>(table);
    CopyBaseTo(*clone);
    // Only the templates are copied; the clone has no row objects and no buttons.
    clone->templates_ = templates_;
    return clone;
}

} // namespace veska::tables
