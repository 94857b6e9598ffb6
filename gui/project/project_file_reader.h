#pragma once

#include <QString>
#include <optional>

// Reading a project file into the program: the current layout, or the older
// one whose line 3 holds four or five values and whose rows lack the LRFD
// resistance factors.
namespace veska::project {

class TProgramData;
class TWordReader;

// Reads the project file into `data`, a new project, and its tables: every
// table is emptied first; the values are read in the file's unit system;
// `currentLayout` selects the layout and is kept as the project's
// current-layout flag. Reading stops at the first failure, whose text is
// returned; the values read up to it stay and the others keep their
// new-project values. In every case each table ends with at least its
// minimum number of rows and without changes.
std::optional<QString> readProjectFile(TProgramData& data, TWordReader& reader, bool currentLayout);
// The same for a file; a file that cannot be read gives the platform's text.
std::optional<QString> readProjectFile(TProgramData& data, const QString& fileName,
                                       bool currentLayout);

// Reads the words of a project file into a project of its own, on tables
// of its own, so that nothing of the program's project is touched: the
// text of the first failure, nothing when the whole file reads. A file that
// passes reads into the program's project without failure (the same words
// give the same reading), so a project is replaced only by one that is
// complete.
std::optional<QString> readingFailure(const TWordReader& reader, bool currentLayout);

// Whether a project file is in the older layout: its line 3 holds four or
// five values (six in the current layout).
bool isOlderLayout(const TWordReader& reader);

} // namespace veska::project
