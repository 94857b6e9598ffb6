/*
 * Builds the names that messages use for table cells. A column is named by its caption lines
 * joined into one line, and a row is counted in row groups rather than raw rows, together with the
 * table's window title.
 */
#include "tables/table_cell_names.h"

#include "tables/column.h"
#include "tables/grid_table.h"

#include <QStringList>

namespace veska::tables {

namespace {

// A pasted entry as a message quotes it.
QString shortened(const QString& entry) {
    constexpr qsizetype longest = 40;
    // An entry of 41 or more characters keeps its first 37 and gains "...", so a quoted entry is
    // never longer than 40 characters.
    return entry.size() <= longest ? entry : entry.left(longest - 3) + QStringLiteral("...");
}

} // namespace

QString columnName(const TGridTable& table, int column) {
    QStringList lines;
    const TColumn& shown = table.VisibleColumn(column);
    for (int k = 0; k < shown.CaptionLineCount(); ++k)
        lines << shown.GetCaptionLine(k);
    // simplified() collapses runs of whitespace, so empty or padded caption lines leave single
    // spaces.
    return lines.join(u' ').simplified();
}

QString cellName(const TGridTable& table, int row, int column) {
    // With a RowGroup of 2, raw row 3 is named row 2, because 3 / 2 + 1 = 2.
    return QStringLiteral("Row %1 of column \"%2\" in %3")
        .arg(row / table.RowGroup() + 1)
        .arg(columnName(table, column), table.WindowTitle().trimmed());
}

QString pasteRefusalPlace(const TGridTable& table, int row, int column, const QString& entry) {
    return QStringLiteral("Nothing was pasted: row %1 of column \"%2\" refuses \"%3\".\r")
        .arg(row / table.RowGroup() + 1)
        .arg(columnName(table, column), shortened(entry));
}

} // namespace veska::tables
