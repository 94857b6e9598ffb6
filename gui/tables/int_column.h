#pragma once

#include "tables/column.h"

#include <limits>
#include <vector>

// A column of integers with a default and a range that the table window
// enforces on entries.
namespace veska::tables {

class TIntColumn : public TColumn {
  public:
    explicit TIntColumn(TGridTable& table) : TColumn(table) {}
    TIntColumn(TGridTable& table, ColReader& reader);

    qint32 Default() const { return default_; }
    qint32 Minimum() const { return minimum_; }
    qint32 Maximum() const { return maximum_; }
    void SetDefault(qint32 value) { default_ = value; }
    void SetRange(qint32 minimum, qint32 maximum) {
        minimum_ = minimum;
        maximum_ = maximum;
    }

    void InsertRows(TGridTable& table, int index, int count) override;
    void DeleteRow(int index) override;
    qint32 GetInt(int row) const override;
    void SetInt(int row, qint32 value) override;
    QString GetText(int row) const override;
    // While the table's window is open the entry must be whole and within
    // the range; it is stored rounded, a half to the even neighbour.
    void SetText(int row, const QString& text) override;
    int GetWidth(const TableCanvas& canvas) const override;

    void WriteDefinition(ColWriter& writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

  private:
    qint32 default_ = 0;
    qint32 minimum_ = std::numeric_limits<qint32>::min();
    qint32 maximum_ = std::numeric_limits<qint32>::max();
    TIntStorage values_;
};

} // namespace veska::tables
