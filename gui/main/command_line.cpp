/*
 * Handles the two commands that need no window, --help and --convert, and turns argv into texts
 * for them and for the main window. runsWithoutWindow looks only at the first argument;
 * runWithoutWindow then checks the count, prints the help or runs convertProjectFile, and maps the
 * outcome to an exit status. A command with the wrong count gets a message and the help text on
 * the error stream.
 */
#include "main/command_line.h"

#include "project/file_name_text.h"
#include "project/project_conversion.h"

#include <ostream>

namespace veska::command_line {

namespace {

// The status when convertProjectFile returns a message.
constexpr int conversionFailed = 1;
// A wrong command line, as the usage status of the command-line tools.
constexpr int usageError = 64;

const QString help = QStringLiteral("--help");
const QString convert = QStringLiteral("--convert");

void printHelp(std::ostream& out) {
    out << "Usage: veskagui [PROJECT.vkd]\n"
           "       veskagui --convert IN.vkd OUT.vkd\n"
           "       veskagui --help\n"
           "\n"
           "Without a command the program opens its window, with PROJECT.vkd when given.\n"
           "\n"
           "--convert  reads the project file IN.vkd, in the current layout or the older\n"
           "           one (told apart by line 3), and writes it to OUT.vkd in the current\n"
           "           layout, without opening a window. OUT.vkd must be a new name or a\n"
           "           regular file other than IN.vkd; it is written beside its name and\n"
           "           renamed over it, so a link at that name is replaced, never written\n"
           "           through. A file that cannot be read or written is named with the\n"
           "           reason on standard error, with exit status 1, and OUT.vkd is left\n"
           "           as it was. A file of more than 10 MB is no project file and is not\n"
           "           read.\n"
           "--help     shows this text.\n"
           "\n"
           "A wrong command line exits with status 64.\n";
}

// Messages of the project reader break their line with a carriage return,
// which a console would use to overwrite the line.
std::string consoleText(QString text) {
    // Pairs are replaced first, so "\r\n" becomes one newline rather than two; a lone "\r" then
    // becomes "\n".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return text.toLocal8Bit().toStdString();
}

} // namespace

QStringList arguments(int argc, char* argv[]) {
    QStringList list;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i)
        list.append(project::fileNameText(QByteArray(argv[i])));
    return list;
}

bool runsWithoutWindow(const QStringList& arguments) {
    // Only the first argument counts, so "veskagui a.vkd --help" opens the window with both
    // arguments.
    return !arguments.isEmpty() && (arguments.front() == help || arguments.front() == convert);
}

int runWithoutWindow(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.size() == 1 && arguments.front() == help) {
        printHelp(out);
        return 0;
    }
    if (arguments.size() == 3 && arguments.front() == convert) {
        // A message comes back only on failure; success returns none.
        if (const auto failure = project::convertProjectFile(arguments[1], arguments[2])) {
            err << consoleText(*failure) << '\n';
            return conversionFailed;
        }
        return 0;
    }
    // Reached only after runsWithoutWindow held, so the list is not empty and starts with one of
    // the two commands: "--convert a.vkd" reports 1 file, "--help x" takes this else branch.
    if (arguments.front() == convert)
        err << "veskagui: --convert takes two files, IN.vkd and OUT.vkd, not "
            << arguments.size() - 1 << "\n";
    else
        err << "veskagui: --help takes no arguments\n";
    printHelp(err);
    return usageError;
}

} // namespace veska::command_line
