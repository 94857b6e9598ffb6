#pragma once

#include <QString>

// The notes that the table windows of the layer table and the sand and clay
// tables show below their grids (lines separated by carriage returns).
namespace veska::document {

// The layer table's note: its first two lines under ASD, all four under LRFD.
QString layerTableComments(bool lrfd);
QString sandTableComments();
QString clayTableComments();

} // namespace veska::document
