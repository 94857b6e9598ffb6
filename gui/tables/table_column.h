#pragma once

#include "tables/column.h"
#include "tables/grid_table_list.h"
#include "tables/row_controls.h"

#include <QObject>
#include <vector>

// A column whose value per row is an object: a nested table copied from one
// of its templates, chosen by the row's value in column 0, or an object that
// the table's OnInitRow event supplies. The table window shows a push button
// per row that opens the nested table.
namespace veska::tables {

class TTableColumn : public TColumn {
  public:
    explicit TTableColumn(TGridTable& table) : TColumn(table) {}
    // Reads the current form ("FLEXCOLUMN2", template identifiers) and the
    // older one (one template index).
    TTableColumn(TGridTable& table, ColReader& reader);
    ~TTableColumn() override;

    // One entry per item of column 0 (one when column 0 is no enumeration).
    const TGridTableList& Templates() const { return templates_; }
    void SetTemplates(const TGridTableList& templates) { templates_ = templates; }
    void ResizeTemplates(int count) { templates_.Resize(count); }

    void InsertRows(TGridTable& table, int index, int count) override;
    void DeleteRow(int index) override;
    // The row's nested table, nullptr when its object is none or no table.
    TGridTable* GetTable(int row) const override;
    QObject* GetRowObject(int row) const override;

    bool GetChanged() const override;
    void ResetChanged() override;
    void Hide() override;
    void SetUnits(int system) override;
    int GetWidth(const TableCanvas& canvas) const override;

    // Makes the object of `row` anew from the row's value in column 0. A value
    // without a template entry fails with the list-index error and keeps the
    // old object.
    void CreateRowObject(int row);
    // "%d: %s": the row number and the nested table's Caption (or the text of
    // OnGetButtonCaption).
    QString ButtonCaption(int row) const;
    // The row's button was pressed: opens the nested table's window, modally
    // when the window of this column's table is modal.
    void ButtonPressed(int row);

    bool UsesControls() const override { return true; }
    bool HasControlParent() const override { return buttons_.hasParent(); }
    int ControlCount() const override { return buttons_.count(); }
    TableControl* GetControl(int i) const override { return buttons_.control(i); }
    void AllocateControls(TableControlParent* parent, int firstRow, int count) override;
    void ReleaseControls() override { buttons_.release(); }

    void WriteDefinition(ColWriter& writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

  private:
    std::unique_ptr<QObject> MakeRowObject(int row) const;
    // Tells the rows from `row` on their numbers.
    void Renumber(int row) const;
    void ReadOlderTemplates(qint32 index);
    // Calls forNested for every nested table and forOther(row, object) for
    // every other object.
    template <class ForNested, class ForOther>
    void ForEachObject(ForNested forNested, ForOther forOther) const;

    TGridTableList templates_;
    std::vector<std::unique_ptr<QObject>> objects_;
    RowControls<TableButton> buttons_;
};

} // namespace veska::tables
