/*
 * Converts between raw name bytes and text. fileNameText walks the bytes, decoding each valid
 * UTF-8 sequence and mapping any other byte to U+DC00 plus its value. fileNameBytes reverses this,
 * and shownFileName writes those bytes as escapes.
 */
#include "project/file_name_text.h"

namespace veska::project {

namespace {

constexpr char16_t foreignBase = 0xDC00;

bool isForeign(QChar c) {
    // Only U+DC80 to U+DCFF count as foreign, because bytes below 0x80 always form a valid
    // one-byte sequence and never get mapped.
    return c.unicode() >= foreignBase + 0x80 && c.unicode() <= foreignBase + 0xFF;
}

// The length of the valid UTF-8 sequence at `at`, 0 when there is none.
int sequenceLength(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 are left out, since they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString fileNameText(const QByteArray& bytes) {
    QString text;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = sequenceLength(bytes, at);
        if (length == 0) {
            // An invalid lead is mapped alone, and decoding resumes at the next byte. For example,
            // E0 80 80 is overlong, so it becomes U+DCE0, U+DC80, U+DC80.
            text += QChar(char16_t(foreignBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            text += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return text;
}

QByteArray fileNameBytes(const QString& text) {
    if (!holdsForeignBytes(text))
        return text.toUtf8();
    QByteArray bytes;
    QString run;
    for (const QChar c : text) {
        if (isForeign(c)) {
            // Ordinary characters are gathered into runs and encoded one run at a time, so a
            // surrogate pair stays together in one conversion.
            bytes += run.toUtf8();
            run.clear();
            bytes += char(c.unicode() - foreignBase);
        } else {
            run += c;
        }
    }
    return bytes + run.toUtf8();
}

bool holdsForeignBytes(const QString& text) {
    for (const QChar c : text)
        if (isForeign(c))
            return true;
    return false;
}

QString shownFileName(const QString& text) {
    if (!holdsForeignBytes(text))
        return text;
    QString shown;
    for (const QChar c : text)
        shown += isForeign(c) ? QStringLiteral("\\x%1").arg(c.unicode() - foreignBase, 2, 16,
                                                            QLatin1Char('0'))
                              : QString(c);
    return shown;
}

} // namespace veska::project
