#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A rectangular block of cells as spreadsheets put it on the clipboard: one
// line per row, the cells of a row separated by tabs.
namespace veska::tables {

// The rows of `text`; a final line break ends the last row and adds none.
QList<QStringList> parseCellBlock(const QString& text);
// The text of `rows`, each row ended by a line break.
QString formatCellBlock(const QList<QStringList>& rows);
// Whether `text` holds more than one cell (a tab or a line break inside it).
bool holdsCellBlock(const QString& text);

} // namespace veska::tables
