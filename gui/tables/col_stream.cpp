/*
 * Builds and consumes the "Col" stream as a flat vector of tagged values. ColWriter appends one
 * ColValue per call, and a list is bracketed by ListBegin and ListEnd markers instead of carrying
 * a count. ColReader walks the same vector with a position, and every typed read goes through
 * take, which checks the kind before advancing. A reader must therefore ask for values in exactly
 * the order the writer wrote them.
 */
#include "tables/col_stream.h"

#include "tables/table_errors.h"

namespace veska::tables {

namespace {

// Only the kind is set and every other field keeps its default, so two values written the same way
// compare equal under the defaulted operator==.
ColValue valueOf(ColValue::Kind kind) {
    ColValue value;
    value.kind = kind;
    return value;
}

} // namespace

void ColWriter::writeInteger(qint32 value) {
    ColValue v = valueOf(ColValue::Kind::Integer);
    v.integer = value;
    stream_.push_back(v);
}

void ColWriter::writeString(const QString& value) {
    ColValue v = valueOf(ColValue::Kind::String);
    v.text = value;
    stream_.push_back(v);
}

void ColWriter::writeBoolean(bool value) {
    ColValue v = valueOf(ColValue::Kind::Boolean);
    v.boolean = value;
    stream_.push_back(v);
}

void ColWriter::writeExtended(long double value) {
    ColValue v = valueOf(ColValue::Kind::Extended);
    v.extended = value;
    stream_.push_back(v);
}

void ColWriter::writeListBegin() {
    stream_.push_back(valueOf(ColValue::Kind::ListBegin));
}

void ColWriter::writeListEnd() {
    stream_.push_back(valueOf(ColValue::Kind::ListEnd));
}

void ColWriter::writeStringList(const QStringList& values) {
    writeListBegin();
    for (const QString& value : values)
        writeString(value);
    writeListEnd();
}

void ColWriter::writeIntegerList(const std::vector<qint32>& values) {
    writeListBegin();
    for (qint32 value : values)
        writeInteger(value);
    writeListEnd();
}

// Peeks without advancing; the end check comes first, so stream_[pos_] is never read past the end.
ColValue::Kind ColReader::nextKind() const {
    if (atEnd())
        throw ETableError(QStringLiteral("Stream read error"));
    return stream_[pos_].kind;
}

// The position advances only after the kind matches, so a failed read leaves it on the offending
// value.
const ColValue& ColReader::take(ColValue::Kind kind) {
    if (nextKind() != kind)
        throw ETableError(QStringLiteral("Invalid property value"));
    return stream_[pos_++];
}

qint32 ColReader::readInteger() {
    return take(ColValue::Kind::Integer).integer;
}

QString ColReader::readString() {
    return take(ColValue::Kind::String).text;
}

bool ColReader::readBoolean() {
    return take(ColValue::Kind::Boolean).boolean;
}

long double ColReader::readExtended() {
    // An integer stands for a real of the same value, as in the window design.
    if (nextKind() == ColValue::Kind::Integer)
        return readInteger();
    return take(ColValue::Kind::Extended).extended;
}

void ColReader::readListBegin() {
    take(ColValue::Kind::ListBegin);
}

// On any other kind nothing is consumed, and the caller's element read then decides whether that
// value fits; a stream that ends inside a list fails in nextKind.
bool ColReader::endOfList() {
    if (nextKind() != ColValue::Kind::ListEnd)
        return false;
    ++pos_;
    return true;
}

// An empty list is ListBegin followed directly by ListEnd and yields an empty result.
QStringList ColReader::readStringList() {
    QStringList values;
    readListBegin();
    while (!endOfList())
        values.append(readString());
    return values;
}

std::vector<qint32> ColReader::readIntegerList() {
    std::vector<qint32> values;
    readListBegin();
    while (!endOfList())
        values.push_back(readInteger());
    return values;
}

} // namespace veska::tables
