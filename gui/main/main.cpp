#include "main/command_line.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <iostream>

int main(int argc, char* argv[]) {
    // Conversion and help run without a window, so they need no display.
    if (const QStringList arguments = veska::command_line::arguments(argc, argv);
        veska::command_line::runsWithoutWindow(arguments)) {
        QCoreApplication app(argc, argv);
        return veska::command_line::runWithoutWindow(arguments, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VESKA 2012.7.11"));
    window.show();
    return QApplication::exec();
}
