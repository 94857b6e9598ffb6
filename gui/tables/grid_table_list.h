#pragma once

#include <vector>

// A list of table references: each entry names a table either by its index in
// the program-wide list of tables or by its Identifier.
namespace veska::tables {

class TGridTable;
class TableRegistry;

struct TIntWrapper {
    int value = -1;
    // True: value is an index into the program-wide list; false: an Identifier.
    bool isIndex = false;

    bool operator==(const TIntWrapper&) const = default;
};

class TGridTableList {
  public:
    // An entry that names no table (identifier -1).
    static TIntWrapper Empty() { return {}; }
    static TIntWrapper ByIndex(int index) { return {index, true}; }
    static TIntWrapper ByIdentifier(int identifier) { return {identifier, false}; }

    int Count() const { return static_cast<int>(entries_.size()); }
    // Entry i; outside the list fails with the list-index error.
    const TIntWrapper& Item(int i) const;
    void Add(TIntWrapper entry) { entries_.push_back(entry); }
    void Clear() { entries_.clear(); }
    // Adds empty entries or drops entries at the end.
    void Resize(int count);

    // The table entry i names, or nullptr; outside the list fails with the
    // list-index error.
    TGridTable* Resolve(const TableRegistry& registry, int i) const;
    // The identifiers the entries resolve to, -1 for an entry without a table.
    std::vector<int> Identifiers(const TableRegistry& registry) const;

    bool operator==(const TGridTableList&) const = default;

  private:
    std::vector<TIntWrapper> entries_;
};

} // namespace veska::tables
