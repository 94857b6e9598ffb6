#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace veska::document {

class Manual;

// A place of the manual where every term of a search occurs: one section,
// from a heading to the next one.
struct ManualHit {
    QString file;         // the chapter
    QString chapterTitle; // "2. Windows and dialogs"
    QString section;      // the section's heading; the chapter's title before its first
    int block = 0;        // the first block of the section holding a term
    int position = 0;     // where that term begins in the block
    int length = 0;       // and its length there
    QString excerpt;      // the text around the first occurrence outside headings
    int matches = 0;      // occurrences of the terms in the section
};

// The terms of a search: its words, and phrases in double quotes as one
// term each.
QStringList searchTerms(const QString& query);

// A term found at the start of a word, whatever its case; the blanks of a
// phrase match any run of white space.
QRegularExpression searchPattern(const QString& term);

// Searches every chapter (not the contents page) for the sections in which
// each term begins a word, in any case: the sections whose heading names
// every term first, then by the number of occurrences, then in the order
// of the manual.
QList<ManualHit> searchManual(const Manual& manual, const QString& query);

} // namespace veska::document
