#pragma once

#include "tables/column.h"

// A column of reals in extended precision, with a unit code that names their
// dimension and converts them when the table switches its unit system.
namespace veska::tables {

class TFloatColumn : public TColumn {
  public:
    explicit TFloatColumn(TGridTable& table) : TColumn(table) {}
    // Reads the current form (TopDepthLink, "FLOATCOLUMN2", unit code,
    // default) and the older one (TopDepthLink, unit code).
    TFloatColumn(TGridTable& table, ColReader& reader);

    // The column holds the top depth of each row, which is the bottom depth
    // (the next column) of the row before.
    bool TopDepthLink() const { return topDepthLink_; }
    void SetTopDepthLink(bool link) { topDepthLink_ = link; }
    // Unit code of the values; empty for none.
    const QString& UnitCode() const { return unitCode_; }
    void SetUnitCode(const QString& code) { unitCode_ = code; }
    long double Default() const { return default_; }
    void SetDefault(long double value) { default_ = value; }

    void InsertRows(TGridTable& table, int index, int count) override;
    void DeleteRow(int index) override;
    // The last caption line carries the unit's name in the table's system.
    QString GetCaptionLine(int i) const override;
    long double GetFloat(int row) const override;
    void SetFloat(int row, long double value) override;
    // General format with 8 significant digits.
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    int GetWidth(const TableCanvas& canvas) const override;
    void SetUnits(int system) override;

    void WriteDefinition(ColWriter& writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

  private:
    // Sets the value of one row and reports it, without following links.
    void StoreOne(int row, long double value);
    // The column `offset` places from this one, nullptr when none.
    TColumn* Neighbour(int offset) const;
    // The previous column when it is a real column holding top depths.
    TFloatColumn* LinkedPrevious() const;
    // The next column, which must be a real column when this one holds top
    // depths.
    TFloatColumn& LinkedNext(TColumn& next) const;
    long double InsertedValue(int row) const;

    bool topDepthLink_ = false;
    QString unitCode_;
    long double default_ = 0;
    TFloatStorage values_;
};

} // namespace veska::tables
