/*
 * Shows each message as a modal box with one OK button and the icon of its severity. Confirmations
 * ask with Yes, No and Cancel, with Yes preselected.
 */
#include "platform/widgets/widget_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace veska::platform {

void WidgetMessageBoxes::message(Severity severity, const QString& text) {
    QMessageBox box(severity == Severity::Error     ? QMessageBox::Critical
                    : severity == Severity::Warning ? QMessageBox::Warning
                                                    : QMessageBox::Information,
                    messageBoxTitle, shownText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

MessageBoxes::Answer WidgetMessageBoxes::confirm(const QString& text) {
    const auto button = QMessageBox::question(
        QApplication::activeWindow(), messageBoxTitle, shownText(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Any button other than Yes or No, such as Cancel, maps to Cancel.
    return button == QMessageBox::Yes  ? Answer::Yes
           : button == QMessageBox::No ? Answer::No
                                       : Answer::Cancel;
}

} // namespace veska::platform
