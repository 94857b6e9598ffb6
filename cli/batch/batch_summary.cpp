/*
 * Prints the table a batch ends with. Each project gets one row with its name, status and control,
 * or, when its summary has diameters, one row per diameter with the project's cells on the first
 * row only. A failed project's reason goes on its own line under its last row. All rows are first
 * gathered as arrays of seven strings. Each column is then padded to its widest cell, and a totals
 * line closes the output.
 */
#include "batch/batch_summary.h"

#include "batch/batch_progress.h"
#include "printable_text.h"
#include "report/diameter_summary.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>

namespace veska::cli {

using report::CapacityTables;
using report::designTotalName;
using report::DiameterSummary;
using report::summarizeDiameters;

namespace {

// The seven cells follow the header row: project, status, control, diameter, length, ultimate and
// design value.
constexpr std::size_t columnCount = 7;
using Line = std::array<std::string, columnCount>;

// Echo values such as "1500.0 KN" and "40.0 FT" in the units' usual case.
std::string withUsualUnit(const std::string& printed) {
    // Only the first blank splits number from unit; a value with no blank is returned as it is.
    const auto space = printed.find(' ');
    if (space == std::string::npos)
        return printed;
    // Further blanks before the unit are skipped; a unit not listed below is kept as printed.
    const std::string unit = printed.substr(printed.find_first_not_of(' ', space));
    const std::string usual = unit == "KN"     ? "kN"
                              : unit == "TONS" ? "tons"
                              : unit == "FT"   ? "ft"
                              : unit == "M"    ? "m"
                                               : unit;
    // The blanks before the unit shrink to one, so "40.0  FT" becomes "40.0 ft".
    return printed.substr(0, space) + " " + usual;
}

// A design load wins over a proposed depth when both are printed; with neither, the Control cell
// stays blank.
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
void fillDiameter(Line& line, const CapacityTables& tables, const DiameterSummary& diameter) {
    // The units follow the run's unit system, not the printed values: SI gives m and kN, English
    // gives ft and tons.
    const std::string length = tables.si ? " m" : " ft";
    const std::string force = tables.si ? " kN" : " tons";
    line[3] = diameter.stemDiameter + length;
    if (!diameter.baseDiameter.empty())
        line[3] += " (base " + diameter.baseDiameter + ")";
    // Only a Length outcome fills the length and capacity cells; the other outcomes leave cells 5
    // and 6 empty, and the trim in printBatchSummary drops them from the line's end.
    switch (diameter.outcome) {
    case DiameterSummary::Outcome::NotReached:
        line[4] = "not reached";
        break;
    case DiameterSummary::Outcome::NoRows:
        line[4] = "no rows";
        break;
    case DiameterSummary::Outcome::Length:
        line[4] = value(diameter.length()) + length;
        line[5] = "QU " + value(diameter.qu()) + force;
        // Both the label and the value of the design total follow tables.lrfd, so ASD and LRFD
        // runs each show their own total.
        line[6] = std::string(designTotalName(tables.lrfd)) + " " +
                  value(diameter.designTotal(tables.lrfd)) + force;
        break;
    }
}

// "3 projects: 1 ok, 1 design load not reached, 1 failed": ok and failed
// always, the others when there are any.
std::string totalsLine(std::size_t projects, const std::vector<BatchOutcome>& outcomes) {
    using Kind = BatchOutcome::Kind;
    // operator[] inserts zero for a kind never seen, so an absent kind reads as 0 without a check.
    std::map<Kind, std::size_t> counts;
    for (const BatchOutcome& outcome : outcomes)
        ++counts[outcome.kind()];
    // The project count comes from projects, the other counts from outcomes; 3 projects with one
    // Ok, one Failed and one Skipped give "3 projects: 1 ok, 1 failed, 1 skipped".
    std::string line = std::to_string(projects) + (projects == 1 ? " project: " : " projects: ") +
                       std::to_string(counts[Kind::Ok]) + " ok";
    if (counts[Kind::DesignLoadNotReached] > 0)
        line +=
            ", " + std::to_string(counts[Kind::DesignLoadNotReached]) + " design load not reached";
    line += ", " + std::to_string(counts[Kind::Failed]) + " failed";
    if (counts[Kind::Interrupted] > 0)
        line += ", " + std::to_string(counts[Kind::Interrupted]) + " interrupted";
    if (counts[Kind::Skipped] > 0)
        line += ", " + std::to_string(counts[Kind::Skipped]) + " skipped";
    return line;
}

} // namespace

void printBatchSummary(std::ostream& out, const std::vector<BatchProject>& projects,
                       const std::vector<BatchOutcome>& outcomes) {
    // The header is row 0.
    std::vector<Line> lines{
        {"Project", "Status", "Control", "Diameter", "Length", "Ultimate", "Allowable/factored"}};
    // The empty first reason belongs to the header, so reasons[k] stays aligned with lines[k].
    std::vector<std::string> reasons{""};
    // Stops at the shorter of the two vectors.
    for (std::size_t i = 0; i < projects.size() && i < outcomes.size(); ++i) {
        const BatchOutcome& outcome = outcomes[i];
        // Names and messages come from files and the command line.
        Line first{printable(projects[i].shownName), printable(outcomeText(outcome)),
                   control(outcome.summary.tables)};
        const std::vector<DiameterSummary>& diameters = outcome.summary.diameters;
        // A project with no diameters still gets one row, with its reason under it when it failed.
        if (diameters.empty()) {
            lines.push_back(first);
            reasons.push_back(outcome.failed() ? printable(outcome.reason) : "");
            continue;
        }
        for (std::size_t d = 0; d < diameters.size(); ++d) {
            // Later diameters get blank project, status and control cells.
            Line line = d == 0 ? first : Line{};
            fillDiameter(line, outcome.summary.tables, diameters[d]);
            lines.push_back(line);
            // The reason goes only under the project's last diameter row.
            reasons.push_back(
                d + 1 == diameters.size() && outcome.failed() ? printable(outcome.reason) : "");
        }
    }
    // The widths are taken over every row, header included.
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
        // Trailing blanks left by empty cells are cut; on an all-blank line npos + 1 wraps to 0
        // and the whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
        // A reason sits on its own line, indented four blanks and outside the columns.
        if (!reasons[k].empty())
            out << "    " << reasons[k] << "\n";
    }
    // The totals count every outcome passed in, even past the number of projects.
    out << totalsLine(projects.size(), outcomes) << "\n";
}

} // namespace veska::cli
