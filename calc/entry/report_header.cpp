/*
 * Builds the text of a run's opening lines: the console and report banners, the lines that name
 * the run's files, and the date-and-time header. Each function returns a string for the caller to
 * write. The layouts are Fortran-style format strings, given to fmt::format or kept in a static
 * fmt::Layout that is built once and reused. splitPath is shared: the file-name lines take the
 * folder from the project file only, and the name with extension from every file.
 */
#include "entry/report_header.h"

#include "format/fortran_format.h"
#include "veskacalc/veska.h"

#include <array>
#include <ctime>

namespace veska {

DateTime localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts years from 1900 and tm_mon counts months from 0, so both are shifted to the
    // calendar values that DateTime holds.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string consoleBanner() {
    return fmt::format("(' VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM VESKA',/,/)");
}

std::string reportBanner(const std::string& version) {
    // The version is a field of 12 characters: cut or padded with blanks.
    std::string version12 = version.substr(0, 12);
    // For example, the default "2012.7.11" has 9 characters and gains three trailing blanks.
    version12.resize(12, ' ');
    static const fmt::Layout banner("(5X,73('='),/,"
                                    "/,"
                                    "20X,'  VESKA for Windows, Version ',A,/,"
                                    "/,"
                                    "20X,'VERTICALLY LOADED DRILLED SHAFT ANALYSIS',/,"
                                    "/,"
                                    "5X,73('='),/,/)");
    return banner.write({version12});
}

PathParts splitPath(const std::string& path) {
    PathParts parts;
    // Only '/' separates folders. For "data/run.vkd" the folder is "data/" with its separator
    // kept; a path without '/' has an empty folder.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.folder = path.substr(0, nameStart);
    const std::string file = path.substr(nameStart);
    // The last full stop of the file name starts the extension, so "a.b.vkd" gives name "a.b" and
    // extension ".vkd", and ".profile" gives an empty name.
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos) {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.extension = file.substr(dot);
    }
    return parts;
}

namespace {

std::string nameAndExtension(const std::string& path) {
    const PathParts parts = splitPath(path);
    return parts.name + parts.extension;
}

std::string withoutTrailingBlanks(std::string text) {
    // When the text is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // so everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

std::string fileNameLines(const RunFiles& files) {
    static const fmt::Layout lines("(5X,'Path to file locations      : ',A,/,"
                                   "5X,'Name of input data file     : ',A,/,"
                                   "5X,'Name of output file         : ',A,/,"
                                   "5X,'Name of plot output file    : ',A,/,"
                                   "5X,'Name of runtime file        : ',A,/,/)");
    // The folder comes from the project file alone; the report, plot and notes lines show only the
    // name and extension.
    return lines.write({withoutTrailingBlanks(splitPath(files.project).folder),
                        withoutTrailingBlanks(nameAndExtension(files.project)),
                        withoutTrailingBlanks(nameAndExtension(files.report)),
                        withoutTrailingBlanks(nameAndExtension(files.plot)),
                        withoutTrailingBlanks(nameAndExtension(files.notes))});
}

std::string dateTimeHeader(const DateTime& now) {
    static const std::array<const char*, 12> months = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    std::string text = fmt::format("(5X,73('-'),/,"
                                   "26X,'Time and Date of Analysis',/,"
                                   "5X,73('-'),/)");
    // A month outside 1 to 12 would index past the month table. In that case the date-and-time
    // line is left out, and only the rule lines and a line ending remain.
    if (now.month >= 1 && now.month <= 12) {
        // I2.2 prints two digits with a leading zero, so 9:05:07 reads 09:05:07.
        text += fmt::format("(15X,'Date:  ',A,1X,I2.2,', ',I4,5X,"
                            "'Time:  ',I2.2,':',I2.2,':',I2.2)",
                            {months[static_cast<std::size_t>(now.month - 1)], now.day, now.year,
                             now.hour, now.minute, now.second});
    }
    text += "\n";
    return text;
}

} // namespace veska
