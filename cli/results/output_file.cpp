#include "results/output_file.h"

#include "batch/work_folder.h"
#include "platform/program_error.h"
#include "printable_text.h"
#include "project/safe_file_write.h"
#include "run_command.h"
#include "run_temporaries.h"
#include "status_record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <iostream>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

// The entry a name stands for: its folder resolved, its last part as it
// is. An output replaces what stands at its name (a link included) and
// nothing else.
fs::path entryOf(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return path.lexically_normal();
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    return error ? absolute.lexically_normal() : folder / absolute.filename();
}

// The file a name leads to, through every link.
fs::path targetOf(const fs::path& path) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? entryOf(path) : canonical;
}

} // namespace

std::string outputClash(const fs::path& output, const fs::path& project) {
    if (output == "-")
        return {};
    const fs::path target = entryOf(output);
    const RunFiles files = resultFilesOf(project);
    const struct {
        fs::path path;
        const char* role;
    } kept[] = {{project, "project file"},
                {files.report, "report"},
                {files.plot, "plot data"},
                {files.notes, "run notes"},
                {files.detail, "load-transfer curves"},
                {WorkFolder::detailBeside(project), "load-transfer curves"},
                {statusRecordOf(project), "run's status record"}};
    // Neither the name of a kept file nor the file a link there leads to.
    for (const auto& file : kept)
        if (entryOf(file.path) == target || targetOf(file.path) == target)
            return "the output '" + printable(output.string()) + "' would replace the " + file.role;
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
    // An interrupt while it is written leaves no temporary file behind.
    const RemovedOnInterrupt interrupted({output});
    try {
        // Written beside its name and renamed over it, as the run's results
        // are: a link planted at the name is replaced, never written through.
        project::writeFileSafely(QFile::decodeName(output.c_str()),
                                 QByteArray(bytes.data(), qsizetype(bytes.size())),
                                 project::LinkAtName::Replace);
        return true;
    } catch (const EProgramError& failure) {
        std::cerr << "veska: cannot write \"" << printable(output)
                  << "\": " << oneLine(failure.message().toStdString()) << "\n";
        return false;
    }
}

} // namespace veska::cli
