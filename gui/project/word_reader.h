#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Reads a whole text file into lines of blank-separated words and hands them
// out one at a time, keeping track of line and item so that a bad value can
// be reported precisely. The project loader reads project files through it.
namespace veska::project {

// A project file is a few kilobytes; a file larger than this is refused
// before it is read.
constexpr qint64 maxProjectFileBytes = 10 * 1024 * 1024;

// The words of one line, plus the full text of the line as read. The words
// are split when first asked for, so that lines nobody reads cost only
// their text.
class TWordContainer {
  public:
    explicit TWordContainer(const QString& line);

    const QString& Text() const { return text_; }
    const QStringList& Words() const;
    int Count() const { return static_cast<int>(Words().size()); }

  private:
    QString text_;
    mutable QStringList words_;
    mutable bool split_ = false;
};

class TWordReader {
  public:
    // Reads the file (a name held as file_name_text.h holds it); a file that
    // cannot be opened or read fails with EInOutError saying why (no such
    // file, a link to nothing or round in a loop, the platform's text), and
    // so does a folder, a pipe, a device or a file larger than
    // maxProjectFileBytes, before anything is read from it. An empty file
    // gives one line without words.
    explicit TWordReader(const QString& fileName);
    // The same for text already in memory.
    static TWordReader FromBytes(const QByteArray& bytes);

    // The full text of the current line; the next line becomes current.
    QString ReadLine();
    // The number of words of the current line, also when all have been taken.
    int WordCount() const;
    // The next word as a real number (full stop as decimal separator), 0 or
    // within the range of the analysis's 32-bit reals in size.
    long double ReadReal();
    // The next word as a real number without fraction in the 32-bit range.
    int ReadInteger();
    // Rejects the word taken last: "Error on Line ", its line, " Item ", its
    // position, a carriage return and `reason`, as an EInOutError.
    [[noreturn]] void Reject(const QString& reason) const;
    // True when every line has been passed.
    bool AtEnd() const { return line_ == LineCount(); }

    int LineCount() const { return static_cast<int>(lines_.size()); }
    const TWordContainer& Line(int index) const { return lines_[static_cast<std::size_t>(index)]; }

  private:
    TWordReader() = default;
    void Split(const QByteArray& bytes);
    // The next word; moves on to the next line when the current one is used
    // up. `expected` is the text of the failure for a line without words.
    QString TakeWord(const char* expected);

    std::vector<TWordContainer> lines_;
    int line_ = 0;
    int word_ = 0;
    int takenWord_ = 0; // position of the last word taken, for messages
};

} // namespace veska::project
