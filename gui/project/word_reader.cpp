#include "project/word_reader.h"

#include "project/file_name_text.h"
#include "project/in_out_error.h"
#include "units/number_text.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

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

// What stands at a name that is no regular file.
QString notAFile(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a named pipe, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not a file.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not a file.");
    return QStringLiteral("It is not a regular file.");
}

// Why a name could not be opened for reading.
QString whyNotOpened(const QByteArray& name, int error) {
    struct stat link {};
    if (error == ENOENT && ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return QStringLiteral("It is a link to a file that does not exist.");
    if (error == ELOOP)
        return QStringLiteral("It is a link that leads round in a loop.");
    return QString::fromLocal8Bit(std::strerror(error));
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
    // Opened without waiting (a pipe would wait for a writer) and told apart
    // by what was opened, so nothing can be swapped in between.
    const QByteArray name = fileNameBytes(fileName);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw EInOutError(whyNotOpened(name, errno));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw EInOutError(file.errorString());
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        throw EInOutError(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        throw EInOutError(notAFile(info.st_mode));
    if (info.st_size > maxProjectFileBytes)
        throw EInOutError(tooLarge(info.st_size));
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
    // The analysis computes in 32-bit reals: a value beyond their range is
    // no number to it, and one too small for them would be taken as 0.
    const long double size = std::fabs(*value);
    if (size > std::numeric_limits<float>::max() ||
        (size != 0 && size < std::numeric_limits<float>::min()))
        Reject(QStringLiteral("The number %1 is beyond the range of the analysis: a value other "
                              "than 0 lies between 1.2E-38 and 3.4E38 in size.")
                   .arg(word));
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
