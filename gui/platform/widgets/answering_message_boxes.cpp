/*
 * Shows each message or confirmation as a real modal box and closes it by itself, using timers
 * posted to the box's own event loop. Both interface methods go through show(). It records the
 * text, picks the answer and buttons, and runs the box. Afterwards it gives activation back to the
 * window that was active before the box.
 */
#include "platform/widgets/answering_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace veska::platform {

namespace {

// Turns of the box's event loop before it is answered: enough for the
// activation and focus changes that showing it causes to be delivered.
constexpr int turnsBeforeAnswer = 3;

void answerLater(QMessageBox& box, QMessageBox::StandardButton button, int turns) {
    QPointer<QMessageBox> guarded(&box);
    // Each timer callback reposts itself with one turn fewer, so with 3 turns the box is closed by
    // the fourth callback. The box is the timer's context, and the guard skips a box that has
    // already been destroyed.
    QTimer::singleShot(0, &box, [guarded, button, turns] {
        if (!guarded)
            return;
        if (turns > 0)
            answerLater(*guarded, button, turns - 1);
        else
            guarded->done(button);
    });
}

} // namespace

void AnsweringMessageBoxes::message(Severity severity, const QString& text) {
    show(severity == Severity::Error     ? RecordingMessageBoxes::Kind::Error
         : severity == Severity::Warning ? RecordingMessageBoxes::Kind::Warning
                                         : RecordingMessageBoxes::Kind::Information,
         text);
}

MessageBoxes::Answer AnsweringMessageBoxes::confirm(const QString& text) {
    return show(RecordingMessageBoxes::Kind::Confirmation, text);
}

QStringList AnsweringMessageBoxes::texts() const {
    QStringList result;
    for (const RecordingMessageBoxes::Shown& entry : shown)
        result.append(entry.text);
    return result;
}

MessageBoxes::Answer AnsweringMessageBoxes::show(RecordingMessageBoxes::Kind kind,
                                                 const QString& text) {
    shown.append({kind, text});
    Answer answer = Answer::Yes;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton button = QMessageBox::Ok;
    if (kind == RecordingMessageBoxes::Kind::Confirmation) {
        // A set decide takes precedence over the queue, and an empty queue answers Cancel.
        // Messages keep the Yes answer and a lone OK button; message() ignores the answer.
        answer = decide ? decide(text) : answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        button = answer == Answer::Yes  ? QMessageBox::Yes
                 : answer == Answer::No ? QMessageBox::No
                                        : QMessageBox::Cancel;
    }
    const QMessageBox::Icon icon =
        kind == RecordingMessageBoxes::Kind::Error          ? QMessageBox::Critical
        : kind == RecordingMessageBoxes::Kind::Warning      ? QMessageBox::Warning
        : kind == RecordingMessageBoxes::Kind::Confirmation ? QMessageBox::Question
                                                            : QMessageBox::Information;
    QMessageBox box(icon, messageBoxTitle, shownText(text), buttons, QApplication::activeWindow());
    // The exec() below runs a nested event loop in which another box can open. depth_ counts the
    // boxes open at once, and deepest keeps the highest count seen.
    ++depth_;
    deepest = std::max(deepest, depth_);
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    answerLater(box, button, turnsBeforeAnswer);
    box.exec();
    // The window system gives the activation back to the window that had it.
    if (activeBefore && activeBefore->isVisible())
        activeBefore->activateWindow();
    --depth_;
    return answer;
}

} // namespace veska::platform
