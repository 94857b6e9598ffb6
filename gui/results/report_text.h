#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text files of a run as the program's viewer shows them: the lines of
// the file and, for a report, the places an engineer jumps to.
namespace veska::results {

// The lines of a text file; empty when it cannot be read. The library
// writes ASCII; a project title may hold UTF-8 or, from elsewhere, Latin-1.
QStringList readTextLines(const QString& path);

// A place in a report: the input echo, each diameter's block (from its
// "DRILLED SHAFT INFORMATION"), and within it the capacity table and the
// load-settlement results.
struct ReportSection {
    QString title; // "Diameter 3.000 ft", "Load-settlement" ...
    int line = 0;  // 0-based line of the section's heading
    int level = 0; // 0: top level, 1: within the diameter above it
};

// The sections of a report, in order; none for a text that is no report
// (the run notes, the project file).
QList<ReportSection> reportSections(const QStringList& lines);

// The number of characters of the longest line.
int widestLine(const QStringList& lines);

} // namespace veska::results
