#pragma once

#include "platform/message_box.h"

#include <QString>

// What the program says when an analysis run returns.
namespace veska::document {

// What a non-zero status means, in a line or two, from the library's table
// of statuses (veskacalc/veska.h); `firstNote` is the first message of the
// run notes (may be empty), which names the line of a faulty project, the
// file that could not be written and what went wrong for a status the table
// does not know.
QString statusMeaning(int status, const QString& firstNote);

// The first message of a run-notes file, without surrounding blanks; empty
// when the file is missing or holds none.
QString firstRunNote(const QString& runNotesPath);

// The completion box's text: its two lines (lines are separated by a
// carriage return), followed by the meaning of a non-zero status.
QString completionText(int status, const QString& runNotesPath);

// How serious the completion box is: a run that completed, also one whose
// design load no length reached (an outcome of the design), is told as
// information; any other status as an error.
platform::Severity completionSeverity(int status);

} // namespace veska::document
