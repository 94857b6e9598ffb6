#pragma once

namespace veska {

class TMainForm;

// Installs the makers of every window the main window shows: the table
// windows (the table registry's window factory), the input dialogs, the
// elevation view, the graph windows and the about box. Each window of the
// program is registered here when it is built; a command whose window has
// no maker yet does nothing.
void registerProgramWindows(TMainForm& form);

} // namespace veska
