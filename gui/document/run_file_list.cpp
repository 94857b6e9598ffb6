/*
 * Builds the text of names.dat and owns that file for the length of a run. For each path,
 * runFileListText picks the full encoded name or the bare file name, whichever the library reads
 * back unchanged. The RunFileList constructor renames any existing entry aside, creates the list
 * with NewOnly and writes it. The destructor removes the list and renames the kept entry back,
 * unless something has taken its place.
 */
#include "document/run_file_list.h"

#include "document/file_title.h"
#include "project/in_out_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace veska::document {

namespace {

constexpr qsizetype libraryNameWidth = 255;

// A name the library reads back exactly as written.
bool fitsOneLine(const QByteArray& name) {
    // Rejects names that the library would cut at 255 bytes, split at a line break or trim at a
    // trailing blank.
    return !name.isEmpty() && name.size() <= libraryNameWidth && !name.contains('\n') &&
           !name.contains('\r') && !name.endsWith(' ');
}

std::optional<QByteArray> handedName(const QString& path) {
    if (QByteArray full = QFile::encodeName(path); fitsOneLine(full))
        return full;
    if (QByteArray bare = QFile::encodeName(QFileInfo(path).fileName()); fitsOneLine(bare))
        return bare;
    return std::nullopt;
}

// The constructor tries .names.dat.kept-1 up to .names.dat.kept-1000 and stops at the first free
// name that the rename succeeds for.
constexpr int asideNames = 1000;

// Any entry at all, a dangling link included.
bool occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Renames the entry itself, whatever it is (a link is moved, not followed).
bool renameEntry(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

std::optional<QByteArray> runFileListText(const QString& projectPath) {
    QByteArray text = programVersion.toLatin1() + '\n';
    for (const QString& path : {projectPath, withExtension(projectPath, QStringLiteral(".vko")),
                                withExtension(projectPath, QStringLiteral(".vkp")),
                                withExtension(projectPath, QStringLiteral(".vkr"))}) {
        const std::optional<QByteArray> name = handedName(path);
        if (!name)
            return std::nullopt;
        text += *name + '\n';
    }
    return text;
}

RunFileList::RunFileList(const QString& folder, const QByteArray& text)
    : path_(QDir(folder).filePath(runFileListName)) {
    if (occupied(path_)) {
        for (int n = 1; n <= asideNames && kept_.isEmpty(); ++n) {
            const QString aside =
                QDir(folder).filePath(QStringLiteral(".names.dat.kept-%1").arg(n));
            if (!occupied(aside) && renameEntry(path_, aside))
                kept_ = aside;
        }
        if (kept_.isEmpty())
            throw project::EInOutError(
                QStringLiteral("%1 is in the way of the run and cannot be set aside.").arg(path_));
    }
    QFile file(path_);
    // NewOnly fails if anything appeared at path_ after the rename, so the list is never written
    // into an existing file or through a link.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString reason = file.errorString();
        restoreKept();
        throw project::EInOutError(reason);
    }
    if (file.write(text) != text.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        // A partly written list is removed before the old entry is put back.
        QFile::remove(path_);
        restoreKept();
        throw project::EInOutError(reason);
    }
}

RunFileList::~RunFileList() {
    QFile::remove(path_);
    restoreKept();
}

void RunFileList::restoreKept() {
    // If something now occupies path_, the kept entry stays under its aside name instead of
    // replacing it.
    if (!kept_.isEmpty() && !occupied(path_))
        renameEntry(kept_, path_);
    kept_.clear();
}

} // namespace veska::document
