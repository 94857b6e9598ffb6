#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

class QObject;

// A column of a table: its captions, its flags and one value per row. The
// kinds of value live in the derived column kinds; an operation for a kind
// of value that a column does not hold fails with "Data of wrong type".
namespace veska::tables {

class TGridTable;
class TableCanvas;
class TableControl;
class TableControlParent;
class ColReader;
class ColWriter;

// Values of integer and enumeration columns, one per row.
using TIntStorage = std::vector<qint32>;
// Values of real columns, one per row (extended precision).
using TFloatStorage = std::vector<long double>;

class TColumn {
  public:
    // A column made for `table` (Create): no rows, no captions, Visible set,
    // Grouped clear.
    explicit TColumn(TGridTable& table) : table_(&table) {}
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;
    virtual ~TColumn() = default;

    TGridTable& table() const { return *table_; }
    int rowCount() const { return rows_; }

    // Row structure.
    virtual void InsertRows(TGridTable& table, int index, int count);
    virtual void DeleteRow(int index);

    // Captions as shown, one line each.
    int CaptionLineCount() const { return static_cast<int>(captions_.size()); }
    virtual QString GetCaptionLine(int i) const;
    const QStringList& Captions() const { return captions_; }
    void SetCaptions(const QStringList& captions) { captions_ = captions; }

    // Values of a row.
    virtual TGridTable* GetTable(int row) const;
    virtual long double GetFloat(int row) const;
    virtual void SetFloat(int row, long double value);
    virtual qint32 GetInt(int row) const;
    virtual void SetInt(int row, qint32 value);
    virtual QObject* GetRowObject(int row) const;
    virtual QString GetText(int row) const;
    // An entry of the table window for the row (evaluated where numeric).
    virtual void SetText(int row, const QString& text);

    virtual bool GetChanged() const { return false; }
    virtual void ResetChanged() {}
    virtual void Hide() {}
    virtual void SetUnits(int system);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // One value shared by all rows of a row group.
    bool Grouped() const { return grouped_; }
    void SetGrouped(bool grouped) { grouped_ = grouped; }
    // The owning table's RowGroup; 1 while the column is not attached.
    int RowGroupSize() const;

    // Width of the column in the table window: the widest caption line with
    // two blanks appended, at least the kind's minimum.
    virtual int GetWidth(const TableCanvas& canvas) const;

    // Controls in the table window instead of text cells.
    virtual bool UsesControls() const { return false; }
    virtual bool HasControlParent() const { return false; }
    virtual int ControlCount() const { return 0; }
    virtual TableControl* GetControl(int i) const;
    virtual void AllocateControls(TableControlParent* parent, int firstRow, int count);
    virtual void ReleaseControls() {}

    // The stored definition (class id excluded): base part, then the kind's.
    virtual void WriteDefinition(ColWriter& writer) const;
    // A new column of the same kind and definition for another table.
    virtual std::unique_ptr<TColumn> Clone(TGridTable& table) const = 0;

    // Connects the notifications to the table (the column is attached).
    void Connect() { connected_ = true; }
    // The column's index among all columns of its table, -1 when not attached.
    int Index() const;

  protected:
    // Reads the base part of the stored definition (CreateFromStream).
    void ReadBaseDefinition(ColReader& reader);
    // Copies captions and Visible into a clone.
    void CopyBaseTo(TColumn& clone) const;

    // Fails unless `row` is a row of the column.
    void CheckRow(int row) const;
    // The rows that receive a value set at `row`: its row group when Grouped,
    // else the row alone.
    int FirstRowSet(int row) const;
    int EndRowSet(int row) const;

    // Stores `value` in every row that receives a value set at `row` and
    // reports each.
    template <class T> void StoreInRowSet(std::vector<T>& values, int row, const T& value) {
        CheckRow(row);
        for (int r = FirstRowSet(row); r < EndRowSet(row); ++r) {
            values[static_cast<std::size_t>(r)] = value;
            ValueChanged(r);
        }
    }

    // Notifications to the owning table.
    void ValueChanged(int row) const;
    void CellFocus(int row) const;

  private:
    TGridTable* table_;
    int rows_ = 0;
    QStringList captions_;
    bool visible_ = true;
    bool grouped_ = false;
    bool connected_ = false;
};

// A handle to one cell: its column and its row.
class TData {
  public:
    TData(TColumn& column, int row) : column_(&column), row_(row) {}

    TColumn& column() const { return *column_; }
    int row() const { return row_; }

    TGridTable* GetTable() const { return column_->GetTable(row_); }
    long double GetFloat() const { return column_->GetFloat(row_); }
    qint32 GetInt() const { return column_->GetInt(row_); }
    QString GetText() const { return column_->GetText(row_); }
    void SetFloat(long double value) const { column_->SetFloat(row_, value); }
    void SetInt(qint32 value) const { column_->SetInt(row_, value); }

  private:
    TColumn* column_;
    int row_;
};

} // namespace veska::tables
