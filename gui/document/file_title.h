#pragma once

#include <QString>

namespace veska::document {

// The program's version text, shown in the main window's caption.
inline const QString programVersion = QStringLiteral("2012.7.11");
// The extension of project files, without its dot.
inline const QString projectExtension = QStringLiteral("vkd");

// The title of a project path as captions show it: the file name without
// folder; a project extension (any case) cuts the name at its first dot;
// a remaining name of more than one character starts with a capital.
// "/jobs/pier.4.VKD" gives "Pier", "notes.txt" gives "Notes.txt".
QString FileTitle(const QString& path);

// "VESKA 2012.7.11 - " followed by the file title of `path`.
QString mainWindowCaption(const QString& path);

// `path` with its extension (from the last dot of the file name) replaced
// by `extension` (".vkp"); appended when the name has none.
QString withExtension(const QString& path, const QString& extension);

} // namespace veska::document
