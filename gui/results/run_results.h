#pragma once

#include "report/diameter_summary.h"
#include "results/run_notes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a run gives, as the Results window shows it: per diameter the few
// numbers an engineer looks for first, read from the report the run wrote
// with the same code `veska batch` sums up with (so the numbers equal the
// report's and the batch's), the messages of the run notes in plain
// sentences, and what the run's status means.
namespace veska::results {

struct RunResults {
    bool reportFound = false;
    report::CapacityTables tables;
    std::vector<report::DiameterSummary> diameters;
    QList<RunNote> notes;
    // The status of the run, when this program ran it; the first message of
    // its notes tells what went wrong for some statuses.
    std::optional<int> status;
    QString firstNote;

    bool si() const { return tables.si; }
    bool lrfd() const { return tables.lrfd; }
    bool designLoadGiven() const { return !tables.designLoad.empty(); }
};

// Reads the report (.vko) and the run notes (.vkr) beside `projectPath`.
RunResults readRunResults(const QString& projectPath, std::optional<int> status);

// The diameters' table: its column headings with their units, and per
// diameter its cells: stem and base diameter, the length (or "not
// reached"), QS, QB (WT under uplift), QU, the allowable (QDN) or factored
// (LRFD QU) total, and the concrete volume, each as the report prints it.
QStringList resultHeadings(const RunResults& results);
QList<QStringList> resultRows(const RunResults& results);
// The headings and rows as tab-separated lines, for a spreadsheet.
QString resultsTabSeparated(const RunResults& results);

// What the run was asked for, in a sentence: the design load and what the
// lengths mean, or the shaft length given.
QString controlSentence(const RunResults& results);

// The outcome in words: what a non-zero status means (a design load that
// is not reached as the result of the design it is), the diameters that do
// not carry the design load, rows that end short of the length given.
QStringList outcomeSentences(const RunResults& results);

} // namespace veska::results
