#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// The stored column definitions of a table ("Col"): a sequence of typed
// values as the window design stores them - integers, strings, Booleans,
// lists of values and extended reals.
namespace veska::tables {

struct ColValue {
    enum class Kind { Integer, String, Boolean, ListBegin, ListEnd, Extended };
    Kind kind = Kind::Integer;
    qint32 integer = 0;
    QString text;
    bool boolean = false;
    long double extended = 0;

    bool operator==(const ColValue&) const = default;
};

using ColStream = std::vector<ColValue>;

// Appends values to a stream.
class ColWriter {
  public:
    explicit ColWriter(ColStream& stream) : stream_(stream) {}

    void writeInteger(qint32 value);
    void writeString(const QString& value);
    void writeBoolean(bool value);
    void writeExtended(long double value);
    void writeListBegin();
    void writeListEnd();
    void writeStringList(const QStringList& values);
    void writeIntegerList(const std::vector<qint32>& values);

  private:
    ColStream& stream_;
};

// Reads values from a stream in order. A value of another kind than the one
// asked for fails with "Invalid property value", the end of the stream with
// "Stream read error" (both ETableError).
class ColReader {
  public:
    explicit ColReader(const ColStream& stream) : stream_(stream) {}

    bool atEnd() const { return pos_ >= stream_.size(); }
    // The kind of the next value; the end of the stream fails.
    ColValue::Kind nextKind() const;

    qint32 readInteger();
    QString readString();
    bool readBoolean();
    long double readExtended();
    void readListBegin();
    // True (and the end is consumed) when the list ends here.
    bool endOfList();
    QStringList readStringList();
    std::vector<qint32> readIntegerList();

  private:
    const ColValue& take(ColValue::Kind kind);

    const ColStream& stream_;
    std::size_t pos_ = 0;
};

} // namespace veska::tables
