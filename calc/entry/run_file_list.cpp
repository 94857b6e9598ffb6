#include "entry/run_file_list.h"

#include "entry/analysis_run.h"
#include "entry/report_header.h"
#include "entry/run_state.h"

#include <fstream>
#include <iostream>
#include <istream>
#include <ostream>

namespace veska {

namespace {

constexpr std::size_t kVersionWidth = 12;
constexpr std::size_t kNameWidth = 255;

// One line of at most `width` characters, without its line ending and
// trailing blanks. False at the end of the input.
bool readField(std::istream& in, std::size_t width, std::string& field) {
    std::string line;
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    field = line.substr(0, width);
    field.erase(field.find_last_not_of(' ') + 1);
    return true;
}

std::string ask(std::istream& answers, std::ostream& console, const char* prompt) {
    console << prompt << " ENTER >" << std::flush;
    std::string answer;
    if (!readField(answers, kNameWidth, answer)) {
        answer.clear();
    }
    return answer;
}

} // namespace

RunFiles readRunFileList(std::istream* list, std::istream& answers, std::ostream& console) {
    RunFiles files;
    std::string version;
    if (list != nullptr && readField(*list, kVersionWidth, version)) {
        files.version = version;
    }
    // The version is printed as a field of 12 characters.
    files.version.resize(kVersionWidth, ' ');

    std::string* const names[] = {&files.project, &files.report, &files.plot, &files.notes};
    bool complete = list != nullptr && !list->fail();
    for (std::string* name : names) {
        if (!complete || !readField(*list, kNameWidth, *name)) {
            complete = false;
            break;
        }
    }
    if (!complete) {
        files.project = ask(answers, console, "\n       ENTER THE NAME FOR THE INPUT FILE\n");
        files.report = ask(answers, console, "\n       ENTER A NAME FOR THE OUTPUT FILE:\n");
        files.plot =
            ask(answers, console, "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n");
    }
    return files;
}

int runFromRunFileList() {
    Run run(std::cout);
    run.errors = &std::cerr;
    run.streams.toConsole(consoleBanner());
    std::ifstream list("names.dat");
    run.files = readRunFileList(list.is_open() ? &list : nullptr, std::cin, std::cout);
    return runAnalysis(run);
}

} // namespace veska
