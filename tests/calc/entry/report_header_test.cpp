/*
 * Checks the fixed-width text blocks that open a report and the console: the program banner with
 * its version, the date-and-time block, the lines naming the run's files, and the console's first
 * line. Each test compares whole strings, so any change of spacing, padding or line breaks in
 * those builders shows here.
 */
#include "entry/report_header.h"
#include "veskacalc/veska.h"

#include <gtest/gtest.h>

namespace veska {
namespace {

// Rule lines of 73 characters behind a five-space indent; the banner is framed by the equals line
// and the date block by the dashes line.
const std::string kEquals = "     " + std::string(73, '=') + "\n";
const std::string kDashes = "     " + std::string(73, '-') + "\n";

TEST(ReportHeader, BannerPadsOrCutsTheVersionToTwelveCharacters) {
    const std::string expected = kEquals + "\n" +
                                 "                      VESKA for Windows, Version 2012.7.11   \n"
                                 "\n"
                                 "                    VERTICALLY LOADED DRILLED SHAFT ANALYSIS\n"
                                 "\n" +
                                 kEquals + "\n\n";
    // "2012.7.11" has nine characters, so three spaces pad it to twelve before the line break.
    EXPECT_EQ(reportBanner("2012.7.11"), expected);
    // The long version is cut after twelve characters, leaving "2012.7.11-lo" with nothing after
    // it on the line.
    EXPECT_NE(reportBanner("2012.7.11-long-suffix").find("Version 2012.7.11-lo\n"),
              std::string::npos);
}

TEST(ReportHeader, DateAndTimeWithLeadingZeros) {
    // Month 7, day 1 and 9:05:03 come out as "July 01" and "09:05:03": the day, hours, minutes and
    // seconds always take two digits.
    EXPECT_EQ(dateTimeHeader(DateTime{2012, 7, 1, 9, 5, 3}),
              kDashes + "                          Time and Date of Analysis\n" + kDashes + "\n" +
                  "               Date:  July 01, 2012     Time:  09:05:03\n\n");
    EXPECT_NE(dateTimeHeader(DateTime{1999, 12, 31, 23, 59, 58}).find("December 31, 1999"),
              std::string::npos);
    // A month outside 1 to 12 omits the date row.
    EXPECT_EQ(dateTimeHeader(DateTime{2012, 13, 1, 0, 0, 0}),
              kDashes + "                          Time and Date of Analysis\n" + kDashes + "\n\n");
}

TEST(ReportHeader, FileNameLinesShowFolderAndNames) {
    RunFiles files;
    files.project = "/home/eng/jobs/pier 3.vkd";
    files.report = "/home/eng/jobs/pier 3.vko";
    files.plot = "/other/pier 3.vkp";
    files.notes = "notes";
    // The folder line is the project's folder with its trailing slash, even though the plot file
    // lies elsewhere. Each name line keeps only what follows the last slash, and a name with no
    // slash, like the notes, is shown whole.
    EXPECT_EQ(fileNameLines(files), "     Path to file locations      : /home/eng/jobs/\n"
                                    "     Name of input data file     : pier 3.vkd\n"
                                    "     Name of output file         : pier 3.vko\n"
                                    "     Name of plot output file    : pier 3.vkp\n"
                                    "     Name of runtime file        : notes\n"
                                    "\n\n");
}

TEST(ReportHeader, ConsoleBanner) {
    EXPECT_EQ(consoleBanner(), " VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM VESKA\n\n\n");
}

} // namespace
} // namespace veska
