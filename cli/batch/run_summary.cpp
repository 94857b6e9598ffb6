/*
 * Carries a run's summary from the run's process to the batch as text. summarizeReport reduces a
 * report to its header values and per-diameter summaries. writeRunSummary writes them as
 * tab-separated lines, and readRunSummary reads them back. The first line holds the three flags,
 * the design load and the depth; each further line holds one diameter's stem and base diameters,
 * its outcome number and its row values.
 */
#include "batch/run_summary.h"

#include <istream>
#include <ostream>
#include <string>

namespace veska::cli {

namespace {

// The fields of one line; the report's texts hold no tabs.
std::vector<std::string> fieldsOf(const std::string& line) {
    // "a\t\tb" gives "a", "" and "b"; a line without a tab gives one field, and an empty line
    // gives one empty field.
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

} // namespace

RunSummary summarizeReport(std::istream& report) {
    RunSummary summary;
    summary.tables = report::readCapacityTables(report);
    // summarizeDiameters needs the rows, so they are cleared only after it has run.
    summary.diameters = report::summarizeDiameters(summary.tables);
    summary.tables.diameters.clear();
    return summary;
}

void writeRunSummary(std::ostream& out, const RunSummary& summary) {
    const report::CapacityTables& t = summary.tables;
    // The flags are written as 0 or 1, and the reader takes only "1" as true.
    out << t.si << '\t' << t.lrfd << '\t' << t.uplift << '\t' << t.designLoad << '\t'
        << t.proposedDepth << '\n';
    for (const report::DiameterSummary& d : summary.diameters) {
        // The reader turns 0 into Length, 1 into NotReached and any other number into NoRows, so
        // the two must agree with the enum's values.
        out << d.stemDiameter << '\t' << d.baseDiameter << '\t' << int(d.outcome);
        for (const std::string& value : d.row)
            out << '\t' << value;
        out << '\n';
    }
}

RunSummary readRunSummary(std::istream& in) {
    RunSummary summary;
    std::string line;
    if (!std::getline(in, line))
        return summary;
    std::vector<std::string> head = fieldsOf(line);
    // A head line with other than five fields gives an empty summary.
    if (head.size() != 5)
        return summary;
    report::CapacityTables& t = summary.tables;
    t.si = head[0] == "1";
    t.lrfd = head[1] == "1";
    t.uplift = head[2] == "1";
    t.designLoad = head[3];
    t.proposedDepth = head[4];
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = fieldsOf(line);
        report::DiameterSummary d;
        // A line whose field count is wrong ends the reading; the diameters read before it are
        // kept, so a file cut short drops only its broken last line.
        if (fields.size() != 3 + d.row.size())
            break;
        d.stemDiameter = fields[0];
        d.baseDiameter = fields[1];
        d.outcome = fields[2] == "0"   ? report::DiameterSummary::Outcome::Length
                    : fields[2] == "1" ? report::DiameterSummary::Outcome::NotReached
                                       : report::DiameterSummary::Outcome::NoRows;
        for (std::size_t k = 0; k < d.row.size(); ++k)
            d.row[k] = fields[3 + k];
        summary.diameters.push_back(std::move(d));
    }
    return summary;
}

} // namespace veska::cli
