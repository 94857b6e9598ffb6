#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The cells of a table window's grid: the text each data cell shows (and the
// user edits), the caption lines of every column and the row labels. The
// window fills it from its table; edits of a cell stay here until the window
// stores them in the table.
namespace veska {

class TableGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The caption lines of a column, as a QStringList.
    static constexpr int captionLinesRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Rows and columns of data cells; the texts are kept where they remain.
    void setShape(int rows, int columns);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // A cell marked by a note of its table: its background and its tip.
    enum class Mark { None, Warning, Error };
    void setCellMark(int row, int column, Mark mark, const QString& tip = {});
    Mark cellMark(int row, int column) const;
    // Cells of a column with controls take no typing.
    void setEditable(int column, bool editable);
    bool isEditable(int column) const;
    void setCaptionLines(int column, const QStringList& lines);
    QStringList captionLines(int column) const;
    // Rows come in groups of this size; a row's label is its group's number.
    void setRowGroup(int rowGroup);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::size_t at(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<QString> texts_;
    struct CellMark {
        Mark mark = Mark::None;
        QString tip;
    };
    std::vector<CellMark> marks_;
    std::vector<bool> editable_;
    std::vector<QStringList> captions_;
    int rowGroup_ = 1;
};

} // namespace veska
