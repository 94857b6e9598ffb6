#include "results/project_results.h"

#include "graphs/plot_data_reader.h"
#include "input/analysis_input.h"
#include "platform/program_error.h"
#include "printable_text.h"
#include "project/in_out_error.h"
#include "project/project_file_reader.h"
#include "project/word_reader.h"
#include "results/library_reading.h"
#include "run_command.h"
#include "run_statuses.h"
#include "status_record.h"
#include "temporary_folder.h"
#include "veskacalc/veska.h"

#include <QFile>
#include <iostream>
#include <optional>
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

// The status a run of the project gives, learned from a run of a copy of it
// in a temporary folder, so that results already there are left as they
// are (their folder may be read-only); nothing when the copy cannot run.
std::optional<int> statusOfACopy(const fs::path& project) {
    std::string failure;
    const auto folder = TemporaryFolder::make("veska-status", failure);
    if (!folder)
        return std::nullopt;
    const fs::path copy = folder->path() / "project.vkd";
    std::error_code error;
    if (!fs::copy_file(project, copy, error))
        return std::nullopt;
    Discard nothing;
    std::ostream discarded(&nothing);
    const int status = runProject(resultFilesOf(copy), discarded, &discarded);
    if (status == kStatusOutputFailed)
        return std::nullopt;
    return status;
}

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
    const std::string shown = "the project file \"" + printable(absolute.string()) + "\"";
    try {
        // A file that is no regular file or too large is refused here.
        project::TWordReader reader(file);
        QFile bytes(file);
        if (!bytes.open(QIODevice::ReadOnly))
            throw project::EInOutError(bytes.errorString());
        const QByteArray text = bytes.read(project::maxProjectFileBytes + 1);
        results->data_->FileName = file;
        // As the run reads it; a project of the older layout, which the
        // library does not read, as the program reads it.
        std::string unread;
        if (const auto asRead = projectAsTheLibraryReadsIt(text.toStdString(), unread)) {
            project::TWordReader rewritten =
                project::TWordReader::FromBytes(QByteArray::fromStdString(*asRead));
            // The library takes more layers than the program's table shows.
            results->tables_.D().SetMaxRows(kMaxLayers);
            if (const auto fault = project::readProjectFile(*results->data_, rewritten, true)) {
                failure = shown + " could not be read: " + oneLine(fault->toStdString());
                return nullptr;
            }
        } else if (project::isOlderLayout(reader)) {
            if (const auto fault = project::readProjectFile(*results->data_, reader, false)) {
                failure = shown + " could not be read: " + oneLine(fault->toStdString());
                return nullptr;
            }
        } else {
            failure = shown + " could not be read: " + printable(unread);
            return nullptr;
        }
    } catch (const EProgramError& fault) {
        failure = "cannot read " + shown + ": " + oneLine(fault.message().toStdString());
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
        failure = "cannot read the plot data \"" + printable(plot) +
                  "\": " + oneLine(fault.message().toStdString());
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

int resultsStatus(const fs::path& project, const std::vector<std::string>& results) {
    std::optional<int> status;
    if (!resultsOutOfDate(project, results)) {
        status = recordedRunStatus(resultFilesOf(project));
        // Results of the windowed program, or copied from elsewhere: the
        // run that made them is not known, so a copy tells the status.
        if (!status)
            status = statusOfACopy(project);
    }
    if (!status) {
        Discard nothing;
        std::ostream console(&nothing);
        status = runProjectBeside(project, console);
    }
    if (*status != kStatusOk)
        std::cerr << "veska: the analysis of \"" << printable(project.string())
                  << "\" ended with status " << *status << " (" << statusWords(*status)
                  << "); the run notes \"" << printable(resultFilesOf(project).notes)
                  << "\" say why\n";
    return *status;
}

bool leavesNoResults(int status) {
    return status == kInputErrorStatus || status == kStatusOutputFailed;
}

} // namespace veska::cli
