#pragma once

#include <QString>

// Value names under the program's key in the settings store.
namespace veska::document::settings_names {

inline const QString wordProcessor = QStringLiteral("Word Processor");
// "File" followed by the entry number 1 ... 10.
inline QString recentFile(int k) {
    return QStringLiteral("File") + QString::number(k);
}
// The folder the open dialog showed last.
inline const QString openFolder = QStringLiteral("Open Folder");
// The main window's place, size and state.
inline const QString mainWindowGeometry = QStringLiteral("Main Window Geometry");
// The help window's place and size.
inline const QString helpWindowGeometry = QStringLiteral("Help Window Geometry");

} // namespace veska::document::settings_names
