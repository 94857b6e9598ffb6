#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

// The column classes the "Col" stream knows, each with its class id.
namespace veska::tables {

class TColumn;
class TGridTable;
class ColReader;

// Makes a column of one class from its stored definition.
using ColumnFromStream = std::function<std::unique_ptr<TColumn>(TGridTable&, ColReader&)>;

struct TColumnTypeStorage {
    std::type_index columnClass;
    int classId;
    ColumnFromStream createFromStream;
};

class ColumnClassRegistry {
  public:
    // Filled with the five column kinds and their ids 0 to 4.
    ColumnClassRegistry();

    void registerClass(TColumnTypeStorage entry);
    // Removes the entry of `columnClass`, if any.
    void unregisterClass(std::type_index columnClass);

    // The entry of a class id or of a column's class; nullptr when none.
    const TColumnTypeStorage* findById(int classId) const;
    const TColumnTypeStorage* findByClass(std::type_index columnClass) const;

    // Removes the five kinds; fails with "Column Type list not empty" when
    // entries remain.
    void unregisterStandardKinds();

    std::size_t size() const { return entries_.size(); }

  private:
    std::vector<TColumnTypeStorage> entries_;
};

} // namespace veska::tables
