#pragma once

#include <istream>
#include <string>

// Why a run failed, in the words of its run notes, for the batch's lines.
// The notes hold warnings and errors: one-line messages ("ERROR: project
// file line 4: ...") and messages under a banner ("****  ERROR  ****" or a
// row of asterisks around ERROR) whose text follows on the next lines;
// tables of numbers may stand between them.
namespace veska::cli {

// The first error of the notes, its lines joined into one; when they hold
// no error, the last warning (the run ends at the one that stops it); empty
// when they hold neither.
std::string failureReasonInNotes(std::istream& notes);

} // namespace veska::cli
