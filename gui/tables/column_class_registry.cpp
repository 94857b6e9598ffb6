/*
 * Keeps the list that maps each column class to its stored class id and to a factory that builds
 * the column from a ColReader. The constructor registers the five standard kinds. Lookups by id or
 * by type_index scan the list in registration order and return the first match, so an entry
 * registered later with a duplicate id or class is shadowed. unregisterStandardKinds checks at
 * teardown that nothing else stayed registered.
 */
#include "tables/column_class_registry.h"

#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/int_column.h"
#include "tables/string_column.h"
#include "tables/table_column.h"
#include "tables/table_errors.h"

#include <algorithm>

namespace veska::tables {

namespace {

// The factory calls the kind's (table, reader) constructor, which reads the definition that
// follows the class id in the stream.
template <class Kind> TColumnTypeStorage kindEntry(int classId) {
    return {std::type_index(typeid(Kind)), classId,
            [](TGridTable& table, ColReader& reader) -> std::unique_ptr<TColumn> {
                return std::make_unique<Kind>(table, reader);
            }};
}

// A fold expression issues one unregisterClass call per kind, from left to right.
template <class... Kinds> void unregisterKinds(ColumnClassRegistry& registry) {
    (registry.unregisterClass(std::type_index(typeid(Kinds))), ...);
}

} // namespace

ColumnClassRegistry::ColumnClassRegistry() {
    registerClass(kindEntry<TEnumColumn>(0));
    registerClass(kindEntry<TIntColumn>(1));
    registerClass(kindEntry<TFloatColumn>(2));
    registerClass(kindEntry<TTableColumn>(3));
    registerClass(kindEntry<TStringColumn>(4));
}

void ColumnClassRegistry::registerClass(TColumnTypeStorage entry) {
    entries_.push_back(std::move(entry));
}

// Only the first matching entry is removed, so a class that was registered twice keeps its later
// entry.
void ColumnClassRegistry::unregisterClass(std::type_index columnClass) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const TColumnTypeStorage& entry) {
        return entry.columnClass == columnClass;
    });
    if (it != entries_.end())
        entries_.erase(it);
}

const TColumnTypeStorage* ColumnClassRegistry::findById(int classId) const {
    for (const TColumnTypeStorage& entry : entries_)
        if (entry.classId == classId)
            return &entry;
    return nullptr;
}

const TColumnTypeStorage* ColumnClassRegistry::findByClass(std::type_index columnClass) const {
    for (const TColumnTypeStorage& entry : entries_)
        if (entry.columnClass == columnClass)
            return &entry;
    return nullptr;
}

// Kinds already missing from the list are skipped; any entry still left fails, including a second
// entry of a standard kind.
void ColumnClassRegistry::unregisterStandardKinds() {
    unregisterKinds<TEnumColumn, TIntColumn, TFloatColumn, TTableColumn, TStringColumn>(*this);
    if (!entries_.empty())
        throw ETableError(QStringLiteral("Column Type list not empty"));
}

} // namespace veska::tables
