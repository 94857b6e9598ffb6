/*
 * Reads what a verification case compares from the text of a run's report, and derives each
 * reading's value from it. readReportValues copies the stream once so that it can first scan the
 * input echo for each layer's top and bottom coefficients and then rewind for readCapacityTables.
 * readValue either looks up an echoed coefficient or a table cell, or computes a unit side or unit
 * base resistance from the printed QS or QB and the shaft's diameters. Any missing, out-of-range
 * or unprintable value is thrown as a CaseError that names it.
 */
#include "verify/report_values.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace veska::cli {

using report::CapacityRow;
using report::CapacityTables;
using report::DiameterTable;
using report::jsonNumber;
using report::readCapacityTables;

namespace {

bool contains(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

// The number after the "=" of an echo line (E10.3).
std::optional<double> valueAfterEquals(const std::string& line) {
    // Only the first '=' counts. strtod skips blanks after it, and a line with no number there
    // gives nothing.
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    const char* start = line.c_str() + equals + 1;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start)
        return std::nullopt;
    return value;
}

const char* coefficientOf(const std::string& line) {
    if (contains(line, "STRENGTH REDUCTION FACTOR-ALPHA"))
        return "alpha";
    if (contains(line, "SKIN FRICTION COEFFICIENT- BETA"))
        return "beta";
    if (contains(line, "LATERAL EARTH-PRESSURE COEFFICIENT-K"))
        return "K";
    if (contains(line, "END BEARING COEFFICIENT-Nc"))
        return "Nc";
    return nullptr;
}

std::string lengthText(double length) {
    std::ostringstream text;
    text << length;
    return text.str();
}

const DiameterTable& diameterOf(const ReportValues& report, const Reading& reading) {
    const auto& diameters = report.tables.diameters;
    // Diameters are counted from 1, so diameter 1 is the first table; 0, negative numbers and
    // numbers past the count are refused.
    if (reading.diameter < 1 || static_cast<std::size_t>(reading.diameter) > diameters.size())
        throw CaseError("the report has no diameter " + std::to_string(reading.diameter) +
                        " (it has " + std::to_string(diameters.size()) + ")");
    return diameters[static_cast<std::size_t>(reading.diameter - 1)];
}

double printedNumber(const std::string& text, const std::string& what) {
    // An empty cell is reported as a value printed in asterisks; any other text is read as far as
    // strtod can read it.
    if (text.empty())
        throw CaseError(what + " is printed as asterisks");
    return std::strtod(text.c_str(), nullptr);
}

// The row printed with the length `length` rounded as the report prints it
// (one decimal).
const CapacityRow& rowAt(const DiameterTable& table, double length) {
    // Picks the row whose printed length is nearest, skipping rows with no length. The match must
    // lie within 0.05 (half of the last printed decimal) plus a small floating-point allowance:
    // asking 12.34 accepts a row printed 12.3, while asking 12.5 when only 12.3 and 12.7 are
    // printed throws.
    const CapacityRow* nearest = nullptr;
    double distance = 0.0;
    for (const CapacityRow& row : table.rows) {
        if (row[0].empty())
            continue;
        const double d = std::fabs(std::strtod(row[0].c_str(), nullptr) - length);
        if (nearest == nullptr || d < distance) {
            nearest = &row;
            distance = d;
        }
    }
    if (nearest == nullptr || distance > 0.05 + 1e-9)
        throw CaseError("the report has no row at the length " + lengthText(length));
    return *nearest;
}

// Column 0 holds the length, 1 the volume, 2 QS, 3 QB or WT depending on the kind of run, and 4
// QU. Past that, an ASD table has QBD and QDN at 5 and 6, and an LRFD table has LRFD-QS, LRFD-QB
// and LRFD-QU at 5, 6 and 7.
std::size_t columnIndex(const ReportValues& report, const std::string& column) {
    const CapacityTables& t = report.tables;
    if (column == "VOLUME")
        return 1;
    if (column == "QS")
        return 2;
    if (column == "QB" || column == "WT") {
        if (t.uplift && column == "QB")
            throw CaseError("the table of an uplift run has WT, not QB");
        if (!t.uplift && column == "WT")
            throw CaseError("the table of a compression run has QB, not WT");
        return 3;
    }
    if (column == "QU")
        return 4;
    // A column left after the checks above must match the table's kind, ASD or LRFD. parseReading
    // admits only the known column names, so the final fallback is reached only by LRFD-QU.
    const bool lrfdColumn = column.rfind("LRFD-", 0) == 0;
    if (lrfdColumn != t.lrfd)
        throw CaseError("the table of " + std::string(t.lrfd ? "an LRFD" : "an ASD") +
                        " run has no column " + column);
    if (column == "QBD" || column == "LRFD-QS")
        return 5;
    if (column == "QDN" || column == "LRFD-QB")
        return 6;
    return 7; // LRFD-QU
}

double diameterValue(const std::string& printed, const char* what) {
    const double value = printed.empty() ? 0.0 : std::strtod(printed.c_str(), nullptr);
    // The negated test also rejects NaN, and it rejects the 0 that strtod gives for unreadable
    // text.
    if (!(value > 0.0))
        throw CaseError(std::string("the report prints no ") + what);
    return value;
}

} // namespace

ReportValues readReportValues(std::istream& report) {
    std::stringstream copy;
    // The whole report is held in memory so it can be read twice: once for the echo and once for
    // the tables.
    copy << report.rdbuf();
    ReportValues values;
    // The input echo: layer blocks, each with its top and bottom values,
    // before the first shaft's information.
    int layer = 0;
    bool atTop = true;
    std::string line;
    while (std::getline(copy, line)) {
        // The echo scan stops at the first shaft heading. Coefficient lines before any LAYER NO
        // line are ignored because layer is still 0.
        if (contains(line, "DRILLED SHAFT INFORMATION"))
            break;
        if (contains(line, "LAYER NO")) {
            // The layer number is read just past the 8 characters of "LAYER NO". atoi skips blanks
            // and gives 0 when no digits follow, which also causes the coefficients after it to be
            // ignored.
            layer = std::atoi(line.c_str() + line.find("LAYER NO") + 8);
            atTop = true;
        } else if (contains(line, "AT THE BOTTOM")) {
            atTop = false;
        } else if (const char* name = coefficientOf(line); name != nullptr && layer > 0) {
            if (const auto value = valueAfterEquals(line))
                (atTop ? values.top : values.bottom)[layer][name] = *value;
        }
    }
    // clear() resets the end-of-file state left by the echo scan; without it, seekg fails and the
    // tables would be read from a failed stream.
    copy.clear();
    copy.seekg(0);
    values.tables = readCapacityTables(copy);
    return values;
}

ReadValue readValue(const ReportValues& report, const Reading& reading) {
    const bool si = report.tables.si;
    switch (reading.kind) {
    case Reading::Kind::Coefficient: {
        const auto& side = reading.top ? report.top : report.bottom;
        const auto layer = side.find(reading.layer);
        if (layer == side.end())
            throw CaseError("the input echo has no coefficients of layer " +
                            std::to_string(reading.layer));
        const auto value = layer->second.find(reading.coefficient);
        if (value == layer->second.end())
            throw CaseError("the input echo prints no " + reading.coefficient + " for layer " +
                            std::to_string(reading.layer));
        return {value->second, dimensionless(), {}};
    }
    case Reading::Kind::Column: {
        const std::size_t column = columnIndex(report, reading.column);
        const CapacityRow& row = rowAt(diameterOf(report, reading), reading.at);
        const double value = printedNumber(row[column], reading.column);
        // Only table cells carry their printed text, turned into JSON form by jsonNumber; the
        // derived readings below leave it empty.
        return {value, reading.column == "VOLUME" ? reportVolumeUnit(si) : reportForceUnit(si),
                jsonNumber(row[column])};
    }
    case Reading::Kind::UnitSide: {
        const DiameterTable& table = diameterOf(report, reading);
        const double qs1 = printedNumber(rowAt(table, reading.from)[2], "QS");
        const double qs2 = printedNumber(rowAt(table, reading.to)[2], "QS");
        // Unit side resistance is the rise in QS between the two lengths divided by the shaft
        // surface between them, perimeter times length. For example, QS 100 at 10 and 160 at 15
        // with a stem diameter of 2 gives 60 / (3.142 × 2 × 5) ≈ 0.955.
        const double perimeter = kProgramPi * diameterValue(table.stemDiameter, "stem diameter");
        return {(qs2 - qs1) / (perimeter * (reading.to - reading.from)), reportStressUnit(si), {}};
    }
    case Reading::Kind::UnitBase: {
        const DiameterTable& table = diameterOf(report, reading);
        if (report.tables.uplift)
            throw CaseError("the table of an uplift run has no base resistance");
        const double qb = printedNumber(rowAt(table, reading.at)[3], "QB");
        const double db = diameterValue(table.baseDiameter, "base diameter");
        // Unit base resistance is QB divided by the base area, pi·db²/4, using the program's own
        // pi. For example, QB 314.2 with a base diameter of 2 gives 314.2 / 3.142 = 100.
        return {qb / (kProgramPi * db * db / 4.0), reportStressUnit(si), {}};
    }
    }
    // Reached only for a kind value outside the enumerated ones.
    throw CaseError("unknown reading");
}

} // namespace veska::cli
