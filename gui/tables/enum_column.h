#pragma once

#include "tables/column.h"
#include "tables/row_controls.h"

#include <vector>

// A column whose value per row is the 1-based number of one of its item
// texts; the table window shows a drop-down list per row.
namespace veska::tables {

class TEnumColumn : public TColumn {
  public:
    explicit TEnumColumn(TGridTable& table);
    TEnumColumn(TGridTable& table, ColReader& reader);

    const QStringList& Items() const { return items_; }
    // Changing the items of column 0 adjusts the template lists of the
    // table's table columns.
    void SetItems(const QStringList& items);

    void InsertRows(TGridTable& table, int index, int count) override;
    void DeleteRow(int index) override;
    qint32 GetInt(int row) const override;
    // Stores and reports only a value that differs from the stored one.
    void SetInt(int row, qint32 value) override;
    QString GetText(int row) const override;
    // The entry must evaluate to a whole number in the 32-bit range.
    void SetText(int row, const QString& text) override;
    int GetWidth(const TableCanvas& canvas) const override;

    bool UsesControls() const override { return true; }
    bool HasControlParent() const override { return controls_.hasParent(); }
    int ControlCount() const override { return controls_.count(); }
    TableControl* GetControl(int i) const override { return controls_.control(i); }
    void AllocateControls(TableControlParent* parent, int firstRow, int count) override;
    void ReleaseControls() override { controls_.release(); }
    // The user chose item `index` in the list of control `i`.
    void ItemChosen(int i, int index);

    void WriteDefinition(ColWriter& writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

  private:
    void ShowValue(int i) const;

    QStringList items_;
    TIntStorage values_;
    RowControls<TableComboBox> controls_;
};

} // namespace veska::tables
