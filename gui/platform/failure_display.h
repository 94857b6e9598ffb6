#pragma once

#include "platform/message_box.h"
#include "platform/program_error.h"

namespace veska::platform {

// Runs `action` and shows a failure it raises in the program's error box,
// at the program's own frame. A failure left to the application's event
// handling would unwind through the toolkit's frames, which are built
// without exceptions and skip their clean-up on the way (their guards of
// the action being run, for one). False when `action` failed.
template <class Action> bool showingFailures(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        messageBoxes().error(failureText(failure));
    } catch (...) {
        messageBoxes().error(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

} // namespace veska::platform
