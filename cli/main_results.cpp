// veska-results: `veska export` and `veska plot`, which veska hands over to
// this program so that its other commands run without Qt.
#include "export/export_command.h"
#include "plot/plot_command.h"
#include "usage.h"

#include <csignal>
#include <string>

int main(int argc, char** argv) {
    using namespace veska::cli;
    // A file-size limit fails the write, which is reported, instead of
    // ending the process with the output half-written.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "export")
        return exportCommand(argc, argv);
    if (command == "plot")
        return plotCommand(argc, argv);
    return usageError("",
                      command.empty() ? "no command given" : "unknown command '" + command + "'");
}
