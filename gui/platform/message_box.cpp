#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace veska::platform {

namespace {
MessageBoxes*& installedBoxes() {
    static MessageBoxes* boxes = nullptr;
    return boxes;
}
} // namespace

void WidgetMessageBoxes::information(const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
}

MessageBoxes& messageBoxes() {
    static WidgetMessageBoxes widgetBoxes;
    MessageBoxes* installed = installedBoxes();
    return installed ? *installed : widgetBoxes;
}

void setMessageBoxes(MessageBoxes* boxes) {
    installedBoxes() = boxes;
}

} // namespace veska::platform
