/*
 * Runs one verification case and judges each of its quantities. runCase reads the description,
 * then runs the case's project, and any project a quantity refers to, as a copy in the work
 * folder, each at most once per case. The values are read from each run's report, converted into
 * the unit they are compared in, and judged against the tolerance of the published value and of
 * the program's own rule by hand. A CaseError before the quantities becomes the case's error; one
 * thrown while a quantity is read becomes only that quantity's failing note.
 */
#include "verify/verify_run.h"

#include "run_command.h"
#include "run_statuses.h"
#include "verify/report_values.h"
#include "veskacalc/veska.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

// Discards the console stream of a run.
class NullBuffer : public std::streambuf {
  protected:
    // Returning the character rather than EOF tells the stream that each write succeeded, so the
    // console stream never goes bad while everything written to it is dropped.
    int overflow(int c) override { return c; }
};

// Runs `project` of the cases folder as a copy in `workFolder` and reads its
// report; throws CaseError when it cannot be run or ends with an error.
ReportValues runProjectCopy(const fs::path& casesFolder, const std::string& project,
                            const fs::path& workFolder) {
    // Only a bare file name is taken, so the copy lands directly in workFolder beside the other
    // runs.
    if (project.find('/') != std::string::npos || project.empty())
        throw CaseError("the project '" + project + "' must be a file beside the description");
    const fs::path source = casesFolder / project;
    const fs::path copy = workFolder / project;
    std::error_code error;
    // Overwriting lets a copy already in the work folder under that name be replaced rather than
    // stop the run.
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error);
    if (error)
        throw CaseError("cannot copy the project " + source.string() + ": " + error.message());
    NullBuffer nothing;
    std::ostream console(&nothing);
    std::ostringstream errors;
    const int status = runProject(resultFilesOf(copy), console, &errors);
    if (status != 0) {
        // The first line that names the cause: on the error stream, else in
        // the run notes.
        std::istringstream said(errors.str());
        std::ifstream notes(fs::path(copy).replace_extension(".vkr"));
        std::string why;
        // Each loop skips empty lines and lines of only spaces; the notes file, the copy's name
        // with ".vkr", is read only when the error stream gives no such line, and a notes file
        // that cannot be opened simply ends its loop with `why` blank.
        while (why.find_first_not_of(' ') == std::string::npos && std::getline(said, why))
            ;
        while (why.find_first_not_of(' ') == std::string::npos && std::getline(notes, why))
            ;
        const auto first = why.find_first_not_of(' ');
        why = first == std::string::npos ? std::string() : why.substr(first);
        throw CaseError("the run of " + project + " ended with status " + std::to_string(status) +
                        " (" + statusWords(status) + ")" + (why.empty() ? "" : ": " + why));
    }
    // The report is the copy's name with ".vko", written by the run beside the copy.
    std::ifstream report(fs::path(copy).replace_extension(".vko"));
    if (!report)
        throw CaseError("the run of " + project + " left no report");
    return readReportValues(report);
}

// A relative tolerance scales with the compared value: 0.02 relative of 250 gives 5, and of -250
// also 5; an absolute tolerance is used as it stands.
double toleranceOf(const Quantity& q, double value) {
    return q.tolerance.relative ? q.tolerance.value * std::fabs(value) : q.tolerance.value;
}

// With a relative tolerance and a compared value of 0 the allowed difference is only the 1e-12
// term.
bool within(const Quantity& q, double veska, double value) {
    // A hair of slack for the last binary digit of a tolerance met exactly.
    return std::fabs(veska - value) <= toleranceOf(q, value) * (1.0 + 1e-9) + 1e-12;
}

} // namespace

// Fails, and any value outside the three, gives "FAILS".
const char* verdictWords(Verdict verdict) {
    switch (verdict) {
    case Verdict::Agrees:
        return "agrees";
    case Verdict::DepartsAsDocumented:
        return "departs as documented";
    case Verdict::Fails:
        break;
    }
    return "FAILS";
}

// About five significant digits: decimals are 4 minus the power of ten, so 1234.5678 gives 1234.6,
// 0.012345 gives 0.012345, and 250 prints as 250.00 and is trimmed to 250; values from 100000 up
// get no decimals. Infinite and NaN values show as "-".
std::string shownValue(double value) {
    if (value == 0.0 || !std::isfinite(value))
        return value == 0.0 ? "0" : "-";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 4 - magnitude);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0')
            shown.pop_back();
        if (shown.back() == '.')
            shown.pop_back();
    }
    return shown == "-0" ? "0" : shown;
}

// When the program's rule by hand is given it is tested first and must hold whatever the published
// value says. With published 100, expected 90 and a 5% tolerance, VESKA 91 is within 4.5 of 90 but
// not within 5 of 100, so it departs as documented only if a departure is written, and fails
// otherwise.
Verdict judge(const Quantity& q, double published, double veska, std::string& note) {
    const bool agrees = within(q, veska, published);
    if (q.expected) {
        if (!within(q, veska, *q.expected)) {
            note = "the program's rule by hand gives " + shownValue(*q.expected) + ", VESKA " +
                   shownValue(veska) + " (tolerance " + q.tolerance.text + ")";
            return Verdict::Fails;
        }
        if (agrees)
            return Verdict::Agrees;
        if (!q.departure.empty())
            return Verdict::DepartsAsDocumented;
        note = "differs from the published value beyond the tolerance, and no departure is "
               "documented";
        return Verdict::Fails;
    }
    if (agrees)
        return Verdict::Agrees;
    // The note also tells when a departure is written but no hand value is given to judge it by.
    note = "differs from the published value by more than " + q.tolerance.text +
           (q.departure.empty() ? "" : " and the program's rule by hand is not given");
    return Verdict::Fails;
}

CaseResult runCase(const fs::path& casesFolder, const std::string& id, const fs::path& workFolder) {
    CaseResult result;
    result.id = id;
    try {
        result.description = readCaseFile(casesFolder / (id + ".case"));
    } catch (const CaseError& e) {
        // Only errors of the description carry the file name; errors of the run carry the
        // project's name instead.
        result.error = id + ".case: " + e.what();
        return result;
    }
    const VerificationCase& c = *result.description;
    std::error_code error;
    fs::create_directories(workFolder, error);
    if (error) {
        result.error = "cannot make the folder " + workFolder.string() + ": " + error.message();
        return result;
    }
    // The case's own project and those it compares with, each run once.
    std::map<std::string, ReportValues> reports;
    // A project is run the first time one of its values is asked for and its report kept; a run
    // that throws is not kept, so a later request for the same project runs it again.
    const auto reportOf = [&](const std::string& project) -> const ReportValues& {
        auto at = reports.find(project);
        if (at == reports.end())
            at = reports.emplace(project, runProjectCopy(casesFolder, project, workFolder)).first;
        return at->second;
    };
    try {
        // The case's own project runs before any quantity, so its failure is the case's single
        // error instead of a note on every quantity.
        reportOf(c.project);
    } catch (const CaseError& e) {
        result.error = e.what();
        return result;
    }
    for (const Quantity& q : c.quantities) {
        QuantityResult r;
        r.name = q.name;
        r.publishedText = q.published.text;
        // The published number and unit are set before the reading, so a quantity that fails to
        // read still shows what it was compared with.
        if (q.published.unit) {
            r.published = q.published.value;
            r.unit = q.published.unit->name;
        }
        try {
            const ReadValue read = readValue(reportOf(c.project), q.reading);
            Unit unit = read.unit;
            double published = q.published.value;
            // For a reference, the compared number and its unit come from the other project's
            // reading, and the shown published text becomes that value, its unit unless it has no
            // dimension, and the project in parentheses.
            if (q.published.isReference()) {
                const ReadValue reference =
                    readValue(reportOf(q.published.referenceProject), q.published.referenceReading);
                unit = reference.unit;
                published = reference.value;
                r.publishedText =
                    (reference.printed.empty() ? shownValue(published) : reference.printed) +
                    (unit.dimension == Dimension::None ? "" : " " + unit.name) + " (" +
                    q.published.referenceProject + ")";
            } else {
                unit = *q.published.unit;
            }
            // Only a unit of the same dimension can be converted; a mismatch fails this quantity
            // alone.
            if (unit.dimension != read.unit.dimension)
                throw CaseError("the reading is in " + read.unit.name +
                                ", which cannot be compared with " + unit.name);
            r.unit = unit.name;
            r.published = published;
            r.veska = converted(read.value, read.unit, unit);
            // A value of the report's table in its own unit is shown as printed.
            r.veskaText = !read.printed.empty() && read.unit.name == unit.name
                              ? read.printed
                              : shownValue(*r.veska);
            if (unit.dimension != Dimension::None)
                r.veskaText += " " + unit.name;
            // A published value of 0 leaves the ratio empty, so no division by zero takes place.
            if (published != 0.0)
                r.ratio = *r.veska / published;
            r.verdict = judge(q, published, *r.veska, r.note);
        } catch (const CaseError& e) {
            // Any CaseError of this quantity, including a failed run of a referred project, fails
            // it alone and the loop goes on with the next.
            r.verdict = Verdict::Fails;
            r.note = e.what();
        }
        result.quantities.push_back(r);
    }
    return result;
}

} // namespace veska::cli
