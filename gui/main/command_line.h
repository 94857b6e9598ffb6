#pragma once

#include <QStringList>
#include <iosfwd>
#include <optional>

// The commands of the program's command line that need no window.
namespace veska::command_line {

// The arguments after the program name, as texts; a name of a file keeps
// its bytes also when they are no UTF-8 (project/file_name_text.h).
QStringList arguments(int argc, char* argv[]);

// True for a command that runs without a window ("--help", "--convert").
bool runsWithoutWindow(const QStringList& arguments);

// Runs such a command and returns the exit status: 0 on success, 1 when a
// conversion fails (the file and the reason on `err`, the output file left
// as it was), 64 for a wrong command line (what was wrong on `err`).
int runWithoutWindow(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace veska::command_line
