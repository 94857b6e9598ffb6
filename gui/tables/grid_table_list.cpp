/*
 * Looks up table list entries in a registry, either by list index or by Identifier, and returns a
 * table pointer or that table's identifier.
 */
#include "tables/grid_table_list.h"

#include "tables/grid_table.h"
#include "tables/table_errors.h"
#include "tables/table_registry.h"

namespace veska::tables {

const TIntWrapper& TGridTableList::Item(int i) const {
    if (i < 0 || i >= Count())
        throwListIndexError(i);
    return entries_[static_cast<std::size_t>(i)];
}

void TGridTableList::Resize(int count) {
    // A larger count pads the list with empty entries, which hold identifier -1 and resolve to no
    // table.
    entries_.resize(static_cast<std::size_t>(std::max(count, 0)), Empty());
}

TGridTable* TGridTableList::Resolve(const TableRegistry& registry, int i) const {
    const TIntWrapper& entry = Item(i);
    // Index entries go straight to the registry's list; identifier entries below 0 return nullptr
    // without a lookup.
    if (entry.isIndex)
        return registry.tableAt(entry.value);
    if (entry.value < 0)
        return nullptr;
    return registry.findByIdentifier(entry.value);
}

std::vector<int> TGridTableList::Identifiers(const TableRegistry& registry) const {
    std::vector<int> identifiers;
    for (int i = 0; i < Count(); ++i) {
        const TGridTable* table = Resolve(registry, i);
        identifiers.push_back(table != nullptr ? table->Identifier() : -1);
    }
    return identifiers;
}

} // namespace veska::tables
