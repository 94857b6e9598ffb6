#pragma once

#include <QByteArray>
#include <QString>

// File names as the program holds them. A name on disk is any string of
// bytes; the program holds it as text: its UTF-8 sequences as their
// characters and every other byte b as the character U+DC00 + b (a lone
// surrogate, which no UTF-8 text holds), so that a name from the command
// line reaches the file it names, whatever its bytes.
namespace veska::project {

QString fileNameText(const QByteArray& bytes);
// The bytes of a name held so.
QByteArray fileNameBytes(const QString& text);
// Whether a name holds bytes that are no UTF-8 text: the toolkit's own file
// functions do not reach such a file.
bool holdsForeignBytes(const QString& text);
// The name for a message: each foreign byte as \xHH.
QString shownFileName(const QString& text);

} // namespace veska::project
