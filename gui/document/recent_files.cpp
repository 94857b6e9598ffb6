/*
 * Keeps ten recent project paths, newest first, with empty strings marking unused slots. count_
 * changes only through recount() or clear(); moveToTop leaves it as it was.
 */
#include "document/recent_files.h"

#include <QDir>
#include <algorithm>

namespace veska::document {

void RecentFiles::recount() {
    count_ = int(std::count_if(entries_.begin(), entries_.end(),
                               [](const QString& path) { return !path.isEmpty(); }));
}

void RecentFiles::clear() {
    entries_.fill(QString());
    count_ = 0;
}

bool RecentFiles::moveToTop(const QString& path) {
    if (entries_[0] == path)
        return false;
    auto end = std::find(entries_.begin() + 1, entries_.end(), path);
    if (end == entries_.end())
        --end; // the last entry is dropped
    // Shifts [begin, end) right by one, overwriting the duplicate or the last slot: if path is
    // found at index 3, indices 0..2 move to 1..3.
    std::move_backward(entries_.begin(), end, end + 1);
    entries_[0] = path;
    return true;
}

QString RecentFiles::menuText(int k, const QString& path, const QString& currentFolder) {
    QString shown = path;
    QString prefix = QDir::toNativeSeparators(currentFolder);
    if (!prefix.endsWith(QDir::separator()))
        prefix += QDir::separator();
    if (const qsizetype at = shown.indexOf(prefix); at >= 0)
        shown.remove(0, at + prefix.size());
    return QString::number(k) + u' ' + shown;
}

} // namespace veska::document
