/*
 * Provides the fallback boxes that print to the standard error stream, the recording boxes tests
 * read, and the lookup that prefers installed boxes. messageBoxes() hands out whatever
 * setMessageBoxes last stored and otherwise falls back to one console instance created on first
 * use.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace veska::platform {

namespace {

class ConsoleMessageBoxes : public MessageBoxes {
  public:
    void message(Severity, const QString& text) override { print(text); }
    Answer confirm(const QString& text) override {
        print(text);
        return Answer::Cancel;
    }

  private:
    static void print(const QString& text) {
        std::fprintf(stderr, "%s\n", shownText(text).toLocal8Bit().constData());
    }
};

} // namespace

void RecordingMessageBoxes::message(Severity severity, const QString& text) {
    shown.append({severity == Severity::Error     ? Kind::Error
                  : severity == Severity::Warning ? Kind::Warning
                                                  : Kind::Information,
                  text});
}

MessageBoxes::Answer RecordingMessageBoxes::confirm(const QString& text) {
    shown.append({Kind::Confirmation, text});
    // Each confirmation takes one queued answer from the front. The text is recorded before this,
    // so a Cancel given by an empty queue is still listed.
    return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
}

QStringList RecordingMessageBoxes::texts() const {
    QStringList result;
    for (const Shown& entry : shown)
        result.append(entry.text);
    return result;
}

MessageBoxes& messageBoxes() {
    static ConsoleMessageBoxes console;
    MessageBoxes* installed = installedService<MessageBoxes>();
    return installed ? *installed : console;
}

void setMessageBoxes(MessageBoxes* boxes) {
    installedService<MessageBoxes>() = boxes;
}

QString shownText(const QString& text) {
    QString lines = text;
    // "\r\n" is replaced first, because replacing lone "\r" first would turn each CRLF into two
    // line breaks. For example, "a\r\nb\rc" becomes "a\nb\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

} // namespace veska::platform
