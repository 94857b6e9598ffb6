/*
 * Keeps the list of grid tables and hands out identifiers that no listed table uses.
 */
#include "tables/table_registry.h"

#include "tables/grid_table.h"

#include <algorithm>

namespace veska::tables {

void TableRegistry::remove(TGridTable* table) {
    auto it = std::find(tables_.begin(), tables_.end(), table);
    if (it != tables_.end())
        tables_.erase(it);
}

TGridTable* TableRegistry::tableAt(int index) const {
    if (index < 0 || index >= static_cast<int>(tables_.size()))
        return nullptr;
    return tables_[static_cast<std::size_t>(index)];
}

TGridTable* TableRegistry::findByIdentifier(int identifier) const {
    for (TGridTable* table : tables_)
        if (table->Identifier() == identifier)
            return table;
    return nullptr;
}

int TableRegistry::nextIdentifier() {
    // The counter skips identifiers held by listed tables and only grows, so an identifier below
    // it is not handed out again.
    while (findByIdentifier(counter_) != nullptr)
        ++counter_;
    return counter_++;
}

} // namespace veska::tables
