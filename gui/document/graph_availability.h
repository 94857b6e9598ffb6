#pragma once

#include <QString>

namespace veska {
class TGraphPlot;
}

// Whether a result graph can be shown now, and if not, why: the Graphics
// menu, the tool bar and the Results window say it where the graph is
// offered.
namespace veska::document {

class ProjectDocument;

// Empty when `plot` (one of the document's graphs) can be shown; else the
// reason in a sentence: no results loaded yet (or a last run that left
// none), their plot data gone, or settlement bounds that these results do
// not have.
QString graphUnavailableReason(const ProjectDocument& document, const TGraphPlot& plot);

// The reason for all graphs at once: empty when results are loaded.
QString resultsUnavailableReason(const ProjectDocument& document);

} // namespace veska::document
