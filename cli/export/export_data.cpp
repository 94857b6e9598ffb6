/*
 * Collects what the export writes into one ExportData: the run status and its meaning, the
 * project's unit system, design method and loading, the design load and shaft length taken from
 * the report's echo texts, eight result columns with units, and one entry per report diameter.
 * Each diameter holds its rows as the report prints them and, when curves are asked for, its
 * load-settlement curves from the program graphs. The columns depend on si, lrfd and uplift, so
 * exportData sets those fields before it calls columnsOf. A diameter's place in the tables is also
 * the index of its curve in each plot.
 */
#include "export/export_data.h"

#include "graphs/program_graphs.h"
#include "report/diameter_summary.h"
#include "results/project_results.h"
#include "run_statuses.h"

#include <QString>
#include <cmath>

namespace veska::cli {

using report::CapacityTables;
using report::carriesDesignLoad;
using report::DiameterTable;
using report::jsonNumber;

namespace {

// The number of an echo value such as "1500.0 KN".
std::string echoNumber(const std::string& printed) {
    // Keeps the text before the first space, so "1500.0 KN" gives "1500.0" for jsonNumber; with no
    // space, find returns npos and substr keeps the whole text.
    return jsonNumber(printed.substr(0, printed.find(' ')));
}

// A value of the plot data with the three digits it holds there.
std::string curveNumber(double value) {
    // NaN or infinite points become an empty string, which the JSON writer prints as null.
    if (!std::isfinite(value))
        return {};
    // 'g' with precision 3 keeps three significant digits: 1234.5 prints as "1.23e+03" and 0.04567
    // as "0.0457".
    return QString::number(value, 'g', 3).toStdString();
}

// A diameter index past the graph's last curve gives a curve with its key and name but no points,
// instead of a read out of range.
SettlementCurve curveOf(const TGraphPlot& graph, int diameter, const char* key, const char* name) {
    SettlementCurve curve{key, name, {}};
    if (diameter >= graph.curveCount())
        return curve;
    for (const TFloatPoint& point : graph.curve(diameter).points)
        curve.points.push_back({curveNumber(point.X), curveNumber(point.Y)});
    return curve;
}

// Uplift and LRFD replace slots by position. For an SI, LRFD, uplift project the columns are
// length (m), volume (cu m), qs, qu, and wt, lrfdQs, lrfdWt and lrfdQu (kN), with wt in slot 3 and
// QBD, QDN and QU/Volume replaced.
std::array<ExportColumn, 8> columnsOf(const ExportData& data) {
    const std::string& length = data.lengthUnit;
    const std::string& force = data.forceUnit;
    std::array<ExportColumn, 8> columns{
        {{"length", "Length", length},
         {"volume", "Volume", data.volumeUnit},
         {"qs", "QS", force},
         {"qb", "QB", force},
         {"qu", "QU", force},
         {"qbd", "QBD", force},
         {"qdn", "QDN", force},
         {"quPerVolume", "QU/Volume", force + "/" + data.volumeUnit}}};
    // In uplift, WT takes the place of QB in slot 3.
    if (data.uplift)
        columns[3] = {"wt", "WT", force};
    if (data.lrfd) {
        columns[5] = {"lrfdQs", "LRFD QS", force};
        // In uplift the LRFD total takes the shaft's weight as it is.
        columns[6] = data.uplift ? ExportColumn{"lrfdWt", "LRFD WT", force}
                                 : ExportColumn{"lrfdQb", "LRFD QB", force};
        columns[7] = {"lrfdQu", "LRFD QU", force};
    }
    return columns;
}

} // namespace

ExportData exportData(ProjectResults& results, const CapacityTables& tables, bool withCurves,
                      int runStatus) {
    ExportData data;
    data.runStatus = runStatus;
    // The one place the meaning of a status is taken from.
    data.runStatusMeaning = statusWords(runStatus);
    data.project = results.path().string();
    data.title = results.data().Title.toStdString();
    data.si = tables.si;
    data.lrfd = tables.lrfd;
    data.uplift = tables.uplift;
    data.designLoad = echoNumber(tables.designLoad);
    data.proposedDepth = echoNumber(tables.proposedDepth);
    data.lengthUnit = data.si ? "m" : "ft";
    data.forceUnit = data.si ? "kN" : "tons";
    data.volumeUnit = data.si ? "cu m" : "cu yd";
    data.settlementUnit = data.si ? "m" : "in";
    // columnsOf reads lengthUnit, forceUnit and volumeUnit, so the unit lines above must run
    // first.
    data.columns = columnsOf(data);
    data.settlementColumns = {{{"load", "Axial load", data.forceUnit},
                               {"settlement", "Settlement", data.settlementUnit}}};

    graphs::ProgramGraphs& graphs = results.graphs();
    // Upper and lower bounds are exported only when the project asks for more than two settlement
    // curves.
    const bool bounds = results.data().SettlementCurves > 2;
    for (std::size_t i = 0; i < tables.diameters.size(); ++i) {
        const DiameterTable& table = tables.diameters[i];
        ExportDiameter diameter{table.stemDiameter,
                                table.baseDiameter,
                                table.rows,
                                !carriesDesignLoad(tables, table),
                                {}};
        // The table index picks the curve, so tables.diameters must be in the plots' curve order.
        const int block = int(i);
        // Without curves, or when the axial plot has fewer curves than there are diameters, the
        // diameter keeps an empty curve list.
        if (withCurves && block < graphs.pltAxial.curveCount()) {
            diameter.curves.push_back(curveOf(graphs.pltAxial, block, "curve", "settlement"));
            // A diameter whose tip is not in soil has no bounds of its own.
            if (bounds && !graphs.pltUpper.curve(block).points.empty()) {
                diameter.curves.push_back(
                    curveOf(graphs.pltUpper, block, "upperBound", "settlement upper bound"));
                diameter.curves.push_back(
                    curveOf(graphs.pltLower, block, "lowerBound", "settlement lower bound"));
            }
        }
        data.diameters.push_back(std::move(diameter));
    }
    return data;
}

} // namespace veska::cli
