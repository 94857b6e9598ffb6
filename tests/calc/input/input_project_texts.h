// Small project files for the input tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace veska::testing {

// An English ASD project with a designated shaft length, 2 ft diameter.
inline std::string englishProject(int layers, const std::string& length,
                                  const std::string& layerBlocks,
                                  const std::string& line3 = "2 1 1 1 1 2",
                                  const std::string& line4 = "2 2 0 0 0 0 3600000") {
    return "Test project\n1\n" + line3 + "\n" + line4 + "\n" + std::to_string(layers) + " 10 " +
           length + " 2.5 3\n" + layerBlocks;
}

// A clay layer block with the same values in both rows.
inline std::string clayLayer(const std::string& bottom, const std::string& cohesion = "1500",
                             const std::string& coefficients = "0 0") {
    const std::string row = "0 120 0 " + cohesion + " 10 0 0 0.45 0.4\n";
    return "2 " + bottom + "\n" + row + row + coefficients + "\n";
}

// The printed values of every echo line with this label, in order.
inline std::vector<std::string> echoedValues(const std::string& report, const std::string& label) {
    std::vector<std::string> values;
    std::istringstream lines(report);
    const std::string start = "       " + label;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) == 0 && line.size() >= 10) {
            values.push_back(line.substr(line.size() - 9));
        }
    }
    return values;
}

} // namespace veska::testing
