#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The warnings and errors of a run's notes (.vkr) in plain sentences. The
// notes hold one-line messages ("ERROR: project file line 4: ..."), notes
// on a layer ("NOTE: LAYER  2 (WEAK ROCK) HAS NO ..." and a line after it),
// messages under a banner of asterisks around ERROR or WARNING whose text
// follows up to a blank line, and lines of numbers that the load-settlement
// stage writes for every diameter, which are no message. A message repeated
// (at every foot, for every diameter) is told once with its count.
namespace veska::results {

struct RunNote {
    enum class Kind { Error, Warning, Note };
    Kind kind = Kind::Warning;
    QString sentence;
    int count = 1;
};

// The messages of the notes' text, in the order they first arise. A
// message the program does not know is given as its text stands.
QList<RunNote> runNotes(const QStringList& lines);

// "Error", "Warning" or "Note".
QString kindName(RunNote::Kind kind);

} // namespace veska::results
