#pragma once

#include <QString>

namespace veska::tables {

// The lines of a table's comments as its window shows them: a line that
// begins in lower case goes on with the sentence of the line before, so it
// is joined to it and the window wraps the sentence as one.
QString commentLines(const QString& comments);

} // namespace veska::tables
