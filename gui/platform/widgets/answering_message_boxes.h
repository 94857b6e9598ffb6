#pragma once

#include "platform/message_box.h"

#include <QList>
#include <functional>

namespace veska::platform {

// Message boxes that are real modal windows, each answered as soon as its
// own event loop runs: the focus and the activation move to the box and back
// as they do for a user, but no key has to be pressed. Tests and the
// randomised test of the program drive the windows through them. Every text
// is recorded; confirmations take the queued answers (Cancel when none is
// left).
class AnsweringMessageBoxes : public MessageBoxes {
  public:
    void message(Severity severity, const QString& text) override;
    Answer confirm(const QString& text) override;

    QStringList texts() const;

    QList<RecordingMessageBoxes::Shown> shown;
    QList<Answer> answers;
    // When set, chooses the answer to a confirmation instead of the queue.
    std::function<Answer(const QString& text)> decide;
    // The deepest nesting of boxes seen (a box raised while another shows).
    int deepest = 0;

  private:
    Answer show(RecordingMessageBoxes::Kind kind, const QString& text);
    int depth_ = 0;
};

} // namespace veska::platform
