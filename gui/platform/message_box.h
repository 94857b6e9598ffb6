#pragma once

#include <QString>
#include <QStringList>

namespace veska::platform {

// Information and question boxes go through this interface so that tests can
// read the text a window would have shown.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // An information box with an OK button.
    virtual void information(const QString& text) = 0;
};

// Shows real message boxes.
class WidgetMessageBoxes : public MessageBoxes {
  public:
    void information(const QString& text) override;
};

// Remembers every text instead of showing it.
class RecordingMessageBoxes : public MessageBoxes {
  public:
    void information(const QString& text) override { shown.append(text); }
    QStringList shown;
};

// The boxes the program uses; the widget boxes unless a test installed others.
MessageBoxes& messageBoxes();
// Installs `boxes` (not owned) as the program's boxes; nullptr restores the widget boxes.
void setMessageBoxes(MessageBoxes* boxes);

} // namespace veska::platform
