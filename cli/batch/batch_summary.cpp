#include "batch/batch_summary.h"

#include "batch/batch_progress.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace veska::cli {

namespace {

constexpr std::size_t columnCount = 7;
using Line = std::array<std::string, columnCount>;

// Echo values such as "1500.0 KN" and "40.0 FT" in the units' usual case.
std::string withUsualUnit(const std::string& printed) {
    const auto space = printed.find(' ');
    if (space == std::string::npos)
        return printed;
    const std::string unit = printed.substr(printed.find_first_not_of(' ', space));
    const std::string usual = unit == "KN"     ? "kN"
                              : unit == "TONS" ? "tons"
                              : unit == "FT"   ? "ft"
                              : unit == "M"    ? "m"
                                               : unit;
    return printed.substr(0, space) + " " + usual;
}

std::string control(const CapacityTables& tables) {
    if (!tables.designLoad.empty())
        return "load " + withUsualUnit(tables.designLoad);
    if (!tables.proposedDepth.empty())
        return "length " + withUsualUnit(tables.proposedDepth);
    return {};
}

// A value as printed; one too wide for the report's column shows as there.
std::string value(const std::string& printed) {
    return printed.empty() ? "*****" : printed;
}

// The columns of one diameter: diameter, length, QU and the design value.
void fillDiameter(Line& line, const CapacityTables& tables, const DiameterTable& diameter) {
    const std::string length = tables.si ? " m" : " ft";
    const std::string force = tables.si ? " kN" : " tons";
    line[3] = diameter.stemDiameter + length;
    if (!diameter.baseDiameter.empty() && diameter.baseDiameter != diameter.stemDiameter)
        line[3] += " (base " + diameter.baseDiameter + ")";
    if (diameter.designLoadNotReached) {
        line[4] = "not reached";
    } else if (diameter.rows.empty()) {
        line[4] = "no rows";
    } else {
        const CapacityRow& row = diameter.rows.back();
        line[4] = value(row[0]) + length;
        line[5] = "QU " + value(row[4]) + force;
        line[6] = (tables.lrfd ? "LRFD QU " + value(row[7]) : "QDN " + value(row[6])) + force;
    }
}

} // namespace

void printBatchSummary(std::ostream& out, const std::vector<BatchProject>& projects,
                       const std::vector<BatchOutcome>& outcomes) {
    std::vector<Line> lines{
        {"Project", "Status", "Control", "Diameter", "Length", "Ultimate", "Allowable/factored"}};
    std::vector<std::string> reasons{""};
    std::size_t failed = 0;
    for (std::size_t i = 0; i < projects.size() && i < outcomes.size(); ++i) {
        const BatchOutcome& outcome = outcomes[i];
        failed += outcome.failed() ? 1 : 0;
        Line first{projects[i].shownName, outcomeText(outcome), control(outcome.tables)};
        const auto& diameters = outcome.tables.diameters;
        if (diameters.empty()) {
            lines.push_back(first);
            reasons.push_back(outcome.failed() ? outcome.reason : "");
            continue;
        }
        for (std::size_t d = 0; d < diameters.size(); ++d) {
            Line line = d == 0 ? first : Line{};
            fillDiameter(line, outcome.tables, diameters[d]);
            lines.push_back(line);
            reasons.push_back(d + 1 == diameters.size() && outcome.failed() ? outcome.reason : "");
        }
    }
    std::array<std::size_t, columnCount> widths{};
    for (const Line& line : lines)
        for (std::size_t c = 0; c < columnCount; ++c)
            widths[c] = std::max(widths[c], line[c].size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string text;
        for (std::size_t c = 0; c < columnCount; ++c) {
            text += lines[k][c];
            if (c + 1 < columnCount)
                text += std::string(widths[c] - lines[k][c].size() + 2, ' ');
        }
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
        if (!reasons[k].empty())
            out << "    " << reasons[k] << "\n";
    }
    out << projects.size() << (projects.size() == 1 ? " project: " : " projects: ")
        << projects.size() - failed << " ok, " << failed << " failed\n";
}

} // namespace veska::cli
