#include "export/export_csv.h"

#include "export/export_data.h"

namespace veska::cli {

using report::CapacityRow;

namespace {

std::string headed(const std::string& name, const std::string& unit) {
    return name + " (" + unit + ")";
}

// A cell as CSV writes it: quoted when it holds a separator, a quote or a
// line break.
std::string cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

void addRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0)
            out += ',';
        out += cell(cells[k]);
    }
    out += '\n';
}

} // namespace

std::string exportCsv(const ExportData& data) {
    constexpr std::size_t resultColumns = 8;
    // Every row opens with the run's status and its meaning, so that rows of
    // a run that failed are never read for valid ones.
    const std::vector<std::string> status{std::to_string(data.runStatus), data.runStatusMeaning};
    std::vector<std::string> header{"Run status", "Run status meaning",
                                    headed("Diameter", data.lengthUnit), "Data"};
    for (const ExportColumn& column : data.columns)
        header.push_back(headed(column.name, column.unit));
    for (const ExportColumn& column : data.settlementColumns)
        header.push_back(headed(column.name, column.unit));
    std::string out;
    addRow(out, header);

    for (const ExportDiameter& diameter : data.diameters) {
        for (const CapacityRow& row : diameter.rows) {
            std::vector<std::string> cells = status;
            cells.insert(cells.end(), {diameter.stemDiameter, "capacity"});
            cells.insert(cells.end(), row.begin(), row.end());
            cells.resize(header.size());
            addRow(out, cells);
        }
        for (const SettlementCurve& curve : diameter.curves) {
            for (const auto& point : curve.points) {
                std::vector<std::string> cells = status;
                cells.insert(cells.end(), {diameter.stemDiameter, curve.name});
                cells.resize(status.size() + 2 + resultColumns);
                cells.push_back(point[0]);
                cells.push_back(point[1]);
                addRow(out, cells);
            }
        }
    }
    return out;
}

} // namespace veska::cli
