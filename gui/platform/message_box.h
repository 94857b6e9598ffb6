#pragma once

#include "platform/installed_service.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace veska::platform {

// The title of every message box: the program's name.
inline const QString messageBoxTitle = QStringLiteral("VESKA");

// How serious the matter of a message is; the box shows the icon that fits.
enum class Severity {
    Information, // how something ended, a state: a run completed
    Warning,     // a refusal: an entry or a command not taken, nothing lost
    Error,       // a failure: a file not read or written, a run that failed
};

// Every message box of the program goes through this interface, so tests can
// read the text a window would have shown and give the answer a user would.
// The widgets library installs the boxes that really show; a model never
// shows a box, the command that uses it does.
class MessageBoxes {
  public:
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageBoxes() = default;
    // A box with an OK button and the icon of `severity`.
    virtual void message(Severity severity, const QString& text) = 0;
    // A confirmation with Yes, No and Cancel.
    virtual Answer confirm(const QString& text) = 0;

    void information(const QString& text) { message(Severity::Information, text); }
    void warning(const QString& text) { message(Severity::Warning, text); }
    // Also the program's general error display: a failure that no window
    // handled.
    void error(const QString& text) { message(Severity::Error, text); }
};

// Remembers every text instead of showing it, and answers confirmations with
// the queued answers (Cancel when none is left).
class RecordingMessageBoxes : public MessageBoxes {
  public:
    enum class Kind { Information, Warning, Error, Confirmation };
    struct Shown {
        Kind kind;
        QString text;
    };

    void message(Severity severity, const QString& text) override;
    Answer confirm(const QString& text) override;

    // The texts shown so far, of every kind.
    QStringList texts() const;

    QList<Shown> shown;
    QList<Answer> answers;
};

// The installed boxes; without any, texts go to the standard error stream and
// confirmations are cancelled (a program without a window asks nobody).
MessageBoxes& messageBoxes();
// Installs `boxes` (not owned) as the program's boxes; nullptr removes them.
void setMessageBoxes(MessageBoxes* boxes);
// Installs boxes for the lifetime of this object and restores the previous ones.
using ScopedMessageBoxes = ScopedService<MessageBoxes>;

// Texts separate their lines with a carriage return; a box shows each as a
// line of its own.
QString shownText(const QString& text);

} // namespace veska::platform
