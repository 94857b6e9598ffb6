#pragma once

#include <QString>

// The rules of the project title while the user edits it.
namespace veska::dialogs {

// The longest title the user can type; a longer title read from a file is
// kept as it stands until it is edited.
inline constexpr int titleMaxLength = 80;

// The text of a title field after an edit and where the caret goes.
struct TitleEdit {
    QString text;
    int caret = 0;
};

// The edit that turned `before` into `after` (typing, pasting, dropping),
// limited to the title's rules: the title is one line, so line breaks become
// blanks, and what would take it beyond titleMaxLength characters (or
// beyond its old length, when that is longer) is dropped.
TitleEdit limitedTitleEdit(const QString& before, const QString& after);

} // namespace veska::dialogs
