#pragma once

#include "tables/column_class_registry.h"
#include "tables/table_window_interface.h"

#include <vector>

// The program-wide state of the table component: the list of all tables,
// the identifier counter, the column class registry and the maker of table
// windows. The program owns one and hands it to every table it creates;
// nested tables share their owner's. It must outlive every table.
namespace veska::tables {

class TGridTable;

class TableRegistry {
  public:
    TableRegistry() = default;
    TableRegistry(const TableRegistry&) = delete;
    TableRegistry& operator=(const TableRegistry&) = delete;

    // Every table in order of creation.
    const std::vector<TGridTable*>& tables() const { return tables_; }
    void add(TGridTable* table) { tables_.push_back(table); }
    void remove(TGridTable* table);
    // The table at `index`, or nullptr.
    TGridTable* tableAt(int index) const;
    // The first table with `identifier`, or nullptr.
    TGridTable* findByIdentifier(int identifier) const;

    // The next value of the identifier counter (starting at 0) that no table
    // holds, so that identifiers stay unique.
    int nextIdentifier();

    ColumnClassRegistry& columnClasses() { return columnClasses_; }
    const ColumnClassRegistry& columnClasses() const { return columnClasses_; }

    // Makes table windows; without one, showing a table does nothing.
    void setWindowFactory(TableWindowFactory factory) { windowFactory_ = std::move(factory); }
    const TableWindowFactory& windowFactory() const { return windowFactory_; }

    // The end of the program: empties the column class registry, failing
    // with "Column Type list not empty" when classes beyond the five remain.
    void finish() { columnClasses_.unregisterStandardKinds(); }

  private:
    std::vector<TGridTable*> tables_;
    int counter_ = 0;
    ColumnClassRegistry columnClasses_;
    TableWindowFactory windowFactory_;
};

} // namespace veska::tables
