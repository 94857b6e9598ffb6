#include "results/output_file.h"

#include "platform/program_error.h"
#include "project/safe_file_write.h"
#include "run_command.h"

#include <QByteArray>
#include <QString>
#include <iostream>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

fs::path identity(const fs::path& path) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : canonical;
}

} // namespace

std::string outputClash(const fs::path& output, const fs::path& project) {
    if (output == "-")
        return {};
    const fs::path target = identity(output);
    const RunFiles files = resultFilesOf(project);
    const struct {
        fs::path path;
        const char* role;
    } kept[] = {{project, "project file"},
                {files.report, "report"},
                {files.plot, "plot data"},
                {files.notes, "run notes"}};
    for (const auto& file : kept)
        if (identity(file.path) == target)
            return "the output '" + output.string() + "' would replace the " + file.role;
    return {};
}

bool writeOutput(const std::string& output, const std::string& bytes) {
    if (output.empty() || output == "-") {
        std::cout.write(bytes.data(), std::streamsize(bytes.size()));
        std::cout.flush();
        if (std::cout)
            return true;
        std::cerr << "veska: the output could not be written completely\n";
        return false;
    }
    try {
        project::writeFileSafely(QString::fromStdString(output),
                                 QByteArray(bytes.data(), qsizetype(bytes.size())));
        return true;
    } catch (const EProgramError& failure) {
        std::cerr << "veska: cannot write \"" << output
                  << "\": " << failure.message().simplified().toStdString() << "\n";
        return false;
    }
}

} // namespace veska::cli
