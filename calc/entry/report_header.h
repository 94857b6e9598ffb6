// The opening lines of a run: the console banner, the report banner, the
// file-name lines and the date-and-time header.
#pragma once

#include <functional>
#include <string>

namespace veska {

struct RunFiles;

// A local date and time as the report prints it.
struct DateTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Where a run takes its date and time from; tests pin it, real runs use the
// local clock.
using Clock = std::function<DateTime()>;
DateTime localDateTime();

std::string consoleBanner();
std::string reportBanner(const std::string& version);
std::string fileNameLines(const RunFiles& files);
std::string dateTimeHeader(const DateTime& now);

// A path split as the file-name lines show it.
struct PathParts {
    std::string folder;    // with its trailing separator, empty when none
    std::string name;      // without extension
    std::string extension; // with its leading full stop, empty when none
};
PathParts splitPath(const std::string& path);

} // namespace veska
