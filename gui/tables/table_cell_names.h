#pragma once

#include <QString>

// How messages about the cells of a table window name them.
namespace veska::tables {

class TGridTable;

// The caption lines of visible column `column` as one line.
QString columnName(const TGridTable& table, int column);
// "Row 2 of column "Cohesion (lbs/ft^2)" in Clay Layer Data  8", the row
// counted in the table's row groups.
QString cellName(const TGridTable& table, int row, int column);
// The start of the message of a paste stopped by a refused cell.
QString pasteRefusalPlace(const TGridTable& table, int row, int column, const QString& entry);

} // namespace veska::tables
