/*
 * Raises the list index failure with the offending index in its text.
 */
#include "tables/table_errors.h"

namespace veska::tables {

void throwListIndexError(int index) {
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace veska::tables
