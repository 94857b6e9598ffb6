#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace veska::platform {

namespace {

MessageBoxes*& installedBoxes() {
    static MessageBoxes* boxes = nullptr;
    return boxes;
}

// Texts separate their lines with a carriage return.
QString shownText(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

} // namespace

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

MessageBoxes::Answer RecordingMessageBoxes::confirm(const QString& text) {
    shown.append({Kind::Confirmation, text});
    return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
}

QStringList RecordingMessageBoxes::texts() const {
    QStringList result;
    for (const Shown& entry : shown)
        result.append(entry.text);
    return result;
}

MessageBoxes& messageBoxes() {
    static WidgetMessageBoxes widgetBoxes;
    MessageBoxes* installed = installedBoxes();
    return installed ? *installed : widgetBoxes;
}

void setMessageBoxes(MessageBoxes* boxes) {
    installedBoxes() = boxes;
}

ScopedMessageBoxes::ScopedMessageBoxes(MessageBoxes& boxes) : previous_(installedBoxes()) {
    installedBoxes() = &boxes;
}

ScopedMessageBoxes::~ScopedMessageBoxes() {
    installedBoxes() = previous_;
}

} // namespace veska::platform
