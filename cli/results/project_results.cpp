#include "results/project_results.h"

#include "graphs/plot_data_reader.h"
#include "platform/program_error.h"
#include "project/project_file_reader.h"
#include "project/word_reader.h"
#include "run_command.h"
#include "run_statuses.h"
#include "veskacalc/veska.h"

#include <iostream>
#include <streambuf>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

QString qPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A stream that takes everything and keeps nothing.
class Discard : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

} // namespace

ProjectResults::ProjectResults(fs::path path)
    : path_(std::move(path)), tables_(registry_),
      data_(std::make_unique<project::TProgramData>(tables_)) {}

std::unique_ptr<ProjectResults> ProjectResults::read(const fs::path& project,
                                                     std::string& failure) {
    std::error_code error;
    fs::path absolute = fs::absolute(project, error).lexically_normal();
    if (error)
        absolute = project;
    std::unique_ptr<ProjectResults> results(new ProjectResults(absolute));
    const QString file = qPath(absolute);
    try {
        // Projects of the older layout are read as the program reads them.
        const project::TWordReader reader(file);
        const bool currentLayout = !project::isOlderLayout(reader);
        results->data_->FileName = file;
        if (const auto fault = project::readProjectFile(*results->data_, file, currentLayout)) {
            failure = "the project file \"" + absolute.string() +
                      "\" could not be read: " + fault->toStdString();
            return nullptr;
        }
    } catch (const EProgramError& fault) {
        failure = "cannot read the project file \"" + absolute.string() +
                  "\": " + fault.message().toStdString();
        return nullptr;
    }
    return results;
}

bool ProjectResults::readPlotData(std::string& failure) {
    const std::string plot = resultFilesOf(path_).plot;
    try {
        graphs::readPlotData(QString::fromStdString(plot), *data_, graphs_);
        return true;
    } catch (const EProgramError& fault) {
        failure = "cannot read the plot data \"" + plot +
                  "\": " + fault.message().simplified().toStdString();
        return false;
    }
}

bool resultsOutOfDate(const fs::path& project, const std::vector<std::string>& results) {
    std::error_code error;
    const auto projectTime = fs::last_write_time(project, error);
    if (error)
        return true;
    for (const std::string& result : results) {
        const auto resultTime = fs::last_write_time(result, error);
        if (error || resultTime < projectTime)
            return true;
    }
    return false;
}

int refreshResults(const fs::path& project, const std::vector<std::string>& results) {
    if (!resultsOutOfDate(project, results))
        return kStatusOk;
    Discard nothing;
    std::ostream console(&nothing);
    const int status = runProjectBeside(project, console);
    if (status != kStatusOk)
        std::cerr << "veska: the analysis of \"" << project.string() << "\" ended with status "
                  << status << " (" << statusWords(status) << "); the run notes \""
                  << resultFilesOf(project).notes << "\" say why\n";
    return status;
}

bool leavesNoResults(int status) {
    return status == kInputErrorStatus || status == kStatusOutputFailed;
}

} // namespace veska::cli
