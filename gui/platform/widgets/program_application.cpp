/*
 * Turns exceptions that escape event delivery into the program's error box, and installs the
 * windowed message boxes and file dialogs.
 */
#include "platform/widgets/program_application.h"

#include "platform/message_box.h"
#include "platform/program_error.h"
#include "platform/widgets/widget_file_dialogs.h"
#include "platform/widgets/widget_message_boxes.h"

namespace veska {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        platform::messageBoxes().error(failureText(failure));
    } catch (...) {
        platform::messageBoxes().error(QStringLiteral("An unexpected error occurred."));
    }
    // Reached only after a failure, so the event is reported as not handled.
    return false;
}

void ProgramApplication::installWidgetServices() {
    // Function-local statics keep the installed pointers valid until the program ends.
    static platform::WidgetMessageBoxes boxes;
    static platform::WidgetFileDialogs dialogs;
    platform::setMessageBoxes(&boxes);
    platform::setFileDialogs(&dialogs);
}

} // namespace veska
