/*
 * Turns the document's result state into a sentence saying why graphs cannot be shown, or an empty
 * string when they can. graphUnavailableReason asks resultsUnavailableReason first, then adds a
 * settlement-bound check for three particular plots.
 */
#include "document/graph_availability.h"

#include "document/file_title.h"
#include "document/project_document.h"

#include <QFileInfo>

namespace veska::document {

QString resultsUnavailableReason(const ProjectDocument& document) {
    // A report without curves: the last run ended before its first diameter
    // had any (an input error, a design load not reached).
    if (!document.ResultsLoaded() && document.OutputTextExists())
        return QStringLiteral("The last run left no curves to plot: Computation > Show Results "
                              "tells why.");
    if (!document.ResultsLoaded())
        return QStringLiteral("No results yet: run the analysis first (Computation > Run "
                              "Analysis, F5).");
    // Results count as loaded, yet their plot data are not available; the message names the
    // project file with .vkp in place of its extension.
    if (!document.GraphicsAvailable())
        return QStringLiteral("The plot data of the last run (%1) are gone: run the analysis "
                              "again (F5).")
            .arg(QFileInfo(withExtension(document.Project().FileName, QStringLiteral(".vkp")))
                     .fileName());
    return {};
}

QString graphUnavailableReason(const ProjectDocument& document, const TGraphPlot& plot) {
    if (QString reason = resultsUnavailableReason(document); !reason.isEmpty())
        return reason;
    const ResultGraphs& graphs = document.Graphs();
    // The plot is matched by address against the document's own graphs, so only those three
    // objects count as bound curves.
    const bool bound = &plot == &graphs.pltUpper || &plot == &graphs.pltLower ||
                       &plot == &graphs.pltCombinedSettle;
    if (bound && !document.SettlementBoundsAvailable())
        return QStringLiteral(
            "The upper- and lower-bound settlement curves exist only for a "
            "shaft tip in soil (sand, clay, clay shale, gravelly sand, gravel); "
            "the tip of these results lies in rock (strong, weak or decomposed rock).");
    return {};
}

} // namespace veska::document
