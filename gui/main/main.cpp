#include "main/command_line.h"
#include "main/widgets/main_form.h"
#include "platform/widgets/program_application.h"

#include <QCoreApplication>
#include <QIcon>
#include <iostream>

int main(int argc, char* argv[]) {
    // Conversion and help run without a window, so they need no display.
    const QStringList arguments = veska::command_line::arguments(argc, argv);
    if (veska::command_line::runsWithoutWindow(arguments)) {
        QCoreApplication app(argc, argv);
        return veska::command_line::runWithoutWindow(arguments, std::cout, std::cerr);
    }
    veska::ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veska 2012"));
    // Every window's frame and the task bar show the shaft in its soil.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/soil_profile.svg")));
    veska::ProgramApplication::installWidgetServices();
    // The arguments without the toolkit's own options (-platform, -style ...),
    // which the application took out of argv.
    veska::TMainForm form(veska::command_line::arguments(argc, argv));
    form.show();
    return QApplication::exec();
}
