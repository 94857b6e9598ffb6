#include "document/file_title.h"

#include <QDir>

namespace veska::document {

namespace {

// The file name of a path written with either separator.
QString fileNameOf(const QString& path) {
    // With no separator both searches give -1, so the name starts at 0 and is the whole path.
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(separator + 1);
}

} // namespace

QString FileTitle(const QString& path) {
    QString name = fileNameOf(path);
    const qsizetype lastDot = name.lastIndexOf(u'.');
    if (lastDot >= 0 && name.mid(lastDot + 1).compare(projectExtension, Qt::CaseInsensitive) == 0)
        name.truncate(name.indexOf(u'.'));
    if (name.size() > 1)
        name[0] = name[0].toUpper();
    return name;
}

QString mainWindowCaption(const QString& path) {
    return QStringLiteral("VESKA ") + programVersion + QStringLiteral(" - ") + FileTitle(path);
}

QString withExtension(const QString& path, const QString& extension) {
    const qsizetype nameStart = path.size() - fileNameOf(path).size();
    // A dot before nameStart lies in a folder name, so "/a.b/c" with ".vkp" gives "/a.b/c.vkp"
    // rather than cutting at the folder.
    const qsizetype lastDot = path.lastIndexOf(u'.');
    return (lastDot >= nameStart ? path.left(lastDot) : path) + extension;
}

} // namespace veska::document
