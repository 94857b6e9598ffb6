#include "project/word_reader.h"

#include "project/in_out_error.h"
#include "units/number_text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace veska::project {

namespace {

constexpr const char* incomplete = "This file is either invalid or incomplete.";
constexpr const char* realExpected = "A floating point number was expected but not found.";
constexpr const char* integerExpected = "An integer was expected but not found.";

// Blanks, tabs and every other control character separate words.
bool isSeparator(QChar c) {
    return c.unicode() <= u' ';
}

// Project files are written in UTF-8; older files may hold a title in a
// single-byte code page, which is read as Latin-1 rather than mangled. A
// byte-order mark some editors put first is no part of the title.
QString decoded(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QString tooLarge(qint64 bytes) {
    return QStringLiteral("The file holds %1 bytes; a project file holds at most %2.")
        .arg(bytes)
        .arg(maxProjectFileBytes);
}

} // namespace

TWordContainer::TWordContainer(const QString& line) : text_(line) {}

const QStringList& TWordContainer::Words() const {
    if (split_)
        return words_;
    split_ = true;
    qsizetype i = 0;
    const qsizetype n = text_.size();
    while (i < n) {
        while (i < n && isSeparator(text_[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !isSeparator(text_[i]))
            ++i;
        if (i > start)
            words_.append(text_.mid(start, i - start));
    }
    return words_;
}

TWordReader::TWordReader(const QString& fileName) {
    // Told apart before opening: opening a pipe would wait for a writer.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        throw EInOutError(QStringLiteral("Not a regular file."));
    if (info.size() > maxProjectFileBytes)
        throw EInOutError(tooLarge(info.size()));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(file.errorString());
    // No more than that is read, also from a file that grows meanwhile.
    const QByteArray bytes = file.read(maxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(file.errorString());
    if (bytes.size() > maxProjectFileBytes)
        throw EInOutError(tooLarge(bytes.size()));
    Split(bytes);
}

TWordReader TWordReader::FromBytes(const QByteArray& bytes) {
    TWordReader reader;
    reader.Split(bytes);
    return reader;
}

void TWordReader::Split(const QByteArray& bytes) {
    const QString text = decoded(bytes);
    QStringList lines = text.split(u'\n');
    // A final line ending does not start another line.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    lines_.reserve(static_cast<std::size_t>(lines.size()));
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines_.emplace_back(line);
    }
}

QString TWordReader::ReadLine() {
    if (AtEnd())
        throw EInOutError(QString::fromLatin1(incomplete));
    const QString text = Line(line_).Text();
    ++line_;
    word_ = 0;
    return text;
}

int TWordReader::WordCount() const {
    return AtEnd() ? 0 : Line(line_).Count();
}

QString TWordReader::TakeWord(const char* expected) {
    if (AtEnd())
        throw EInOutError(QString::fromLatin1(incomplete));
    if (word_ >= Line(line_).Count()) {
        ++line_;
        word_ = 0;
        if (AtEnd())
            throw EInOutError(QString::fromLatin1(incomplete));
    }
    takenWord_ = word_;
    if (word_ >= Line(line_).Count())
        Reject(QString::fromLatin1(expected)); // a line without words where a value belongs
    return Line(line_).Words()[word_++];
}

void TWordReader::Reject(const QString& reason) const {
    throw EInOutError(QStringLiteral("Error on Line %1 Item %2\r%3")
                          .arg(line_ + 1)
                          .arg(takenWord_ + 1)
                          .arg(reason));
}

long double TWordReader::ReadReal() {
    const QString word = TakeWord(realExpected);
    const std::optional<long double> value = units::parseDecimal(word);
    if (!value)
        Reject(QString::fromLatin1(realExpected));
    return *value;
}

int TWordReader::ReadInteger() {
    const QString word = TakeWord(integerExpected);
    const std::optional<long double> value = units::parseDecimal(word);
    if (!value || *value != std::trunc(*value) || *value < std::numeric_limits<qint32>::min() ||
        *value > std::numeric_limits<qint32>::max())
        Reject(QString::fromLatin1(integerExpected));
    return static_cast<int>(*value);
}

} // namespace veska::project
