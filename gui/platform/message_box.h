#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace veska::platform {

// Every message box of the program goes through this interface, so tests can
// read the text a window would have shown and give the answer a user would.
class MessageBoxes {
  public:
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageBoxes() = default;
    // An information box with an OK button.
    virtual void information(const QString& text) = 0;
    // The program's general error display: a failure that no window handled.
    virtual void error(const QString& text) = 0;
    // A confirmation with Yes, No and Cancel.
    virtual Answer confirm(const QString& text) = 0;
};

// Shows real message boxes. A carriage return in a text starts a new line.
class WidgetMessageBoxes : public MessageBoxes {
  public:
    void information(const QString& text) override;
    void error(const QString& text) override;
    Answer confirm(const QString& text) override;
};

// Remembers every text instead of showing it, and answers confirmations with
// the queued answers (Cancel when none is left).
class RecordingMessageBoxes : public MessageBoxes {
  public:
    enum class Kind { Information, Error, Confirmation };
    struct Shown {
        Kind kind;
        QString text;
    };

    void information(const QString& text) override { shown.append({Kind::Information, text}); }
    void error(const QString& text) override { shown.append({Kind::Error, text}); }
    Answer confirm(const QString& text) override;

    // The texts shown so far, of every kind.
    QStringList texts() const;

    QList<Shown> shown;
    QList<Answer> answers;
};

// The boxes the program uses: the widget boxes unless others are installed.
MessageBoxes& messageBoxes();
// Installs `boxes` (not owned) as the program's boxes; nullptr restores the widget boxes.
void setMessageBoxes(MessageBoxes* boxes);

// Installs boxes for the lifetime of this object and restores the previous ones.
class ScopedMessageBoxes {
  public:
    explicit ScopedMessageBoxes(MessageBoxes& boxes);
    ~ScopedMessageBoxes();
    ScopedMessageBoxes(const ScopedMessageBoxes&) = delete;
    ScopedMessageBoxes& operator=(const ScopedMessageBoxes&) = delete;

  private:
    MessageBoxes* previous_;
};

} // namespace veska::platform
