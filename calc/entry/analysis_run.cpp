#include "entry/analysis_run.h"

#include "entry/analysis_driver.h"
#include "entry/report_header.h"
#include "entry/run_state.h"
#include "entry/run_status.h"
#include "entry/veska.h"
#include "input/input_error.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace veska {

namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return text.str();
}

// Opens an output file, creating or replacing it. Returns false when it
// cannot be created.
bool openOutput(std::ofstream& stream, const std::string& path) {
    if (path.empty()) {
        return false;
    }
    stream.open(path, std::ios::out | std::ios::trunc);
    return stream.is_open();
}

void closeIfOpen(std::ofstream& stream) {
    if (stream.is_open()) {
        stream.close();
    }
}

void reportError(Run& run, const std::string& message) {
    run.streams.notesAndReport("ERROR: " + message + "\n");
    run.status = kInputErrorStatus;
}

} // namespace

int runAnalysis(Run& run) {
    RunStreams& streams = run.streams;
    const RunFiles& files = run.files;
    const std::optional<std::string> project = readWholeFile(files.project);

    std::string unopened;
    for (const auto& [stream, path] :
         {std::pair{&streams.report(), files.report}, std::pair{&streams.plot(), files.plot}}) {
        if (!openOutput(*stream, path)) {
            unopened += (unopened.empty() ? "" : ", ") + std::string("\"") + path + "\"";
        }
    }
    // The run notes are optional when the run-file list did not name them.
    if (!files.notes.empty() && !openOutput(streams.notes(), files.notes)) {
        unopened += (unopened.empty() ? "" : ", ") + std::string("\"") + files.notes + "\"";
    }

    try {
        streams.toReport(reportBanner(files.version));
        streams.toReport(fileNameLines(files));
        streams.toReport(dateTimeHeader(run.clock()));
        if (!unopened.empty()) {
            // Without its files the run can only tell the console.
            const std::string message = "cannot create the output file(s) " + unopened;
            streams.toConsole("ERROR: " + message + "\n");
            reportError(run, message);
        } else if (!project) {
            reportError(run, "cannot read the project file \"" + files.project + "\"");
        } else {
            runAnalysisStages(run, *project);
        }
    } catch (const InputError& error) {
        reportError(run, error.what());
    } catch (const std::exception& error) {
        reportError(run, std::string("the analysis stopped: ") + error.what());
    } catch (...) {
        reportError(run, "the analysis stopped");
    }

    closeIfOpen(streams.report());
    closeIfOpen(streams.plot());
    closeIfOpen(streams.notes());
    return run.status;
}

int runProject(const RunFiles& files, std::ostream& console) {
    try {
        Run run(console);
        run.files = files;
        run.streams.toConsole(consoleBanner());
        return runAnalysis(run);
    } catch (...) {
        return kInputErrorStatus;
    }
}

} // namespace veska
