#pragma once

#include "platform/message_box.h"

#include <QString>

// What the program says when an analysis run returns.
namespace veska::document {

// Statuses of the computation library.
namespace run_status {
inline constexpr int ok = 0;
inline constexpr int wrongCode = 1;
inline constexpr int designLoadNotReached = 2;
inline constexpr int inputError = 3;
inline constexpr int beyondStrengthCurve = 4;
inline constexpr int notConverged = 5;
} // namespace run_status

// What a non-zero status means, in a line or two; `firstNote` is the first
// message of the run notes (may be empty), which names what went wrong for
// the statuses without a fixed meaning and the line of a faulty project.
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
