#include "platform/widgets/widget_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace veska::platform {

void WidgetMessageBoxes::information(const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
                             shownText(text));
}

void WidgetMessageBoxes::error(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                          shownText(text));
}

MessageBoxes::Answer WidgetMessageBoxes::confirm(const QString& text) {
    const auto button = QMessageBox::question(
        QApplication::activeWindow(), QApplication::applicationName(), shownText(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    return button == QMessageBox::Yes  ? Answer::Yes
           : button == QMessageBox::No ? Answer::No
                                       : Answer::Cancel;
}

} // namespace veska::platform
