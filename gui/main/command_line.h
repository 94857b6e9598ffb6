#pragma once

#include <QStringList>
#include <iosfwd>
#include <optional>

// The commands of the program's command line that need no window.
namespace veska::command_line {

// The arguments after the program name, as texts.
QStringList arguments(int argc, char* argv[]);

// True for a command that runs without a window ("--help", "--convert").
bool runsWithoutWindow(const QStringList& arguments);

// Runs such a command and returns the exit status: 0 on success, 1 when a
// conversion fails (the reason on `err`, no output file), 2 for a wrong
// command line.
int runWithoutWindow(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace veska::command_line
