#pragma once

#include "tables/grid_table.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <optional>

// The cells of a table window as item views see them: the visible columns
// and the rows of a grid table, the caption lines of its columns and the
// labels of its rows. Texts are read from the table; an entry is stored in
// the table through the window's undo stack, as if typed. What the user
// typed into a cell and the table has not taken yet (or refused) is held as
// the cell's entry and shown instead of the stored value until it is stored
// or dropped.
//
// The model keeps only the table's shape: the window tells it when the rows
// or the columns changed (sync); a changed value the table tells it itself.
namespace veska::tables {

class TableEdits;

// Why the table did not take an entry: the text told to the user, and
// whether it is a failure of the program rather than a refused value.
struct Refusal {
    QString message;
    bool error = false;
};

class TableItemModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The caption lines of a column, as a QStringList.
    static constexpr int captionLinesRole = Qt::UserRole + 1;
    // Setting it holds the text as the cell's entry without storing it.
    static constexpr int entryRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows `table`, whose edits are recorded by `edits`, and takes the
    // table's reports of changed values; nullptr for either shows no cells.
    void setTable(TGridTable* table, TableEdits* edits);
    TGridTable* table() const { return table_; }

    // The rows or columns of the table changed: the model takes its shape
    // and every cell its text again; a held entry is dropped.
    void sync();
    // The value of the table's column `column` (an index among all columns)
    // changed in `row`.
    void cellChanged(int column, int row);
    // Every cell shows its stored text again (a held entry is dropped).
    void refreshCells();

    // The text a cell shows: its held entry, else its stored value; empty
    // under lists and buttons.
    QString cellText(int row, int column) const;
    QString storedText(int row, int column) const;
    // Cells of a column with lists or buttons take no typing.
    bool isEditable(int column) const;
    QStringList captionLines(int column) const;
    // A cell marked by a note of its table: its background and its tip.
    enum class Mark { None, Warning, Error };
    Mark cellMark(int row, int column) const;

    // Stores `text` in a cell as typed. An entry equal to the stored value's
    // text changes nothing (the value keeps its full precision). A refused
    // entry stays held and the refusal is returned.
    std::optional<Refusal> store(int row, int column, const QString& text);
    // Drops the held entry: the cell shows its stored value again.
    void dropEntry();
    bool holdsEntry(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Entry {
        int row;
        int column;
        QString text;
    };

    bool inTable(int row, int column) const;
    void hold(int row, int column, const QString& text);
    void cellShowsAnew(int row, int column);
    std::optional<TGridTable::CellNote> noteOf(int row, int column) const;

    QPointer<TGridTable> table_;
    TableEdits* edits_ = nullptr;
    int rows_ = 0;
    int columns_ = 0;
    std::optional<Entry> entry_;
};

} // namespace veska::tables
