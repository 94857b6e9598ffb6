/*
 * Declares a column that holds one text per row. It has a default text for new rows and a display
 * width in inches, and both are stored with the column's definition.
 */
#pragma once

#include "tables/column.h"

#include <vector>

// A column of texts, stored as entered.
namespace veska::tables {

class TStringColumn : public TColumn {
  public:
    explicit TStringColumn(TGridTable& table) : TColumn(table) {}
    TStringColumn(TGridTable& table, ColReader& reader);

    const QString& Default() const { return default_; }
    // Affects only rows inserted afterwards; texts already in the column keep their values.
    void SetDefault(const QString& value) { default_ = value; }
    // Width of the column in inches.
    long double WidthInches() const { return width_; }
    // Stored as given; GetWidth clamps it to 0 to 1000 only when measuring.
    void SetWidthInches(long double inches) { width_ = inches; }

    void InsertRows(TGridTable& table, int index, int count) override;
    void DeleteRow(int index) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    int GetWidth(const TableCanvas& canvas) const override;

    void WriteDefinition(ColWriter& writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

  private:
    QString default_;
    long double width_ = 0;
    // One text per row, indexed by row; InsertRows and DeleteRow keep its length in step with the
    // table's rows.
    std::vector<QString> values_;
};

} // namespace veska::tables
