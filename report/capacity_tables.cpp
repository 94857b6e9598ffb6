#include "report/capacity_tables.h"

#include <algorithm>
#include <cctype>

namespace veska::report {

namespace {

// Columns of a result row, (1X,F8.1,1X,F8.2,5F9.2,1X,F9.2): where each
// value starts and how wide it is. The SI rows have the same widths.
struct Field {
    std::size_t start;
    std::size_t width;
};
constexpr std::array<Field, 8> rowFields{
    {{1, 8}, {10, 8}, {18, 9}, {27, 9}, {36, 9}, {45, 9}, {54, 9}, {64, 9}}};
constexpr std::size_t rowLength = 73;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \r") == std::string::npos;
}

// A fixed-point value as the F fields print it: a sign, digits, a point
// and decimals.
bool isFixedPoint(const std::string& text) {
    std::size_t i = text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.', i);
    if (point == std::string::npos || point + 1 >= text.size())
        return false;
    for (; i < text.size(); ++i)
        if (i != point && !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

bool isOverflow(const std::string& text) {
    return text.find_first_not_of('*') == std::string::npos;
}

// The values of a result row; false when the line is no such row.
bool readRow(std::string line, CapacityRow& row) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    if (line.size() != rowLength || line[0] != ' ' || line[9] != ' ' || line[63] != ' ')
        return false;
    for (std::size_t k = 0; k < rowFields.size(); ++k) {
        const std::string value = trimmed(line.substr(rowFields[k].start, rowFields[k].width));
        if (value.empty())
            return false;
        if (isOverflow(value))
            row[k].clear();
        else if (isFixedPoint(value))
            row[k] = value;
        else
            return false;
    }
    return true;
}

// The first word after the "=" of an echo line.
std::string valueAfterEquals(const std::string& line) {
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        return {};
    const std::string rest = trimmed(line.substr(equals + 1));
    return rest.substr(0, rest.find(' '));
}

bool contains(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

} // namespace

CapacityTables readCapacityTables(std::istream& text) {
    CapacityTables tables;
    enum class State { Outside, Units, BeforeRows, Rows } state = State::Outside;
    std::string line;
    while (std::getline(text, line)) {
        if (contains(line, "DIAMETER OF STEM")) {
            tables.diameters.emplace_back();
            tables.diameters.back().stemDiameter = valueAfterEquals(line);
            state = State::Outside;
        } else if (contains(line, "DIAMETER OF BASE") && !tables.diameters.empty()) {
            tables.diameters.back().baseDiameter = valueAfterEquals(line);
        } else if (contains(line, "LENGTH") && contains(line, "VOLUME") &&
                   !tables.diameters.empty()) {
            tables.lrfd = contains(line, "LRFD QS");
            const auto qs = line.find(" QS ");
            tables.uplift = qs != std::string::npos && line.find(" WT ", qs) != std::string::npos;
            state = State::Units;
        } else if (state == State::Units) {
            tables.si = contains(line, "( M )");
            state = State::BeforeRows;
        } else if (contains(line, "NEED ANOTHER SOIL LAYER") && !tables.diameters.empty()) {
            tables.diameters.back().designLoadNotReached = true;
            state = State::Outside;
        } else if (contains(line, "TOTAL LOAD =") && tables.diameters.empty()) {
            tables.designLoad = trimmed(line.substr(line.find('=') + 1));
        } else if (contains(line, "PROPOSED DEPTH =") && tables.diameters.empty()) {
            tables.proposedDepth = trimmed(line.substr(line.find('=') + 1));
        } else if (state == State::BeforeRows || state == State::Rows) {
            // Warnings of the depth walk may stand between the headers and
            // the rows; the first other line after the rows ends the table.
            CapacityRow row;
            if (readRow(line, row)) {
                tables.diameters.back().rows.push_back(row);
                state = State::Rows;
            } else if (state == State::Rows && !isBlank(line)) {
                state = State::Outside;
            }
        }
    }
    return tables;
}

std::string jsonNumber(const std::string& printed) {
    if (printed.empty() || !isFixedPoint(printed))
        return {};
    const bool negative = printed[0] == '-';
    std::string digits = printed.substr(negative ? 1 : 0);
    if (digits[0] == '.')
        digits.insert(digits.begin(), '0');
    // JSON takes no leading zeros before other digits.
    while (digits.size() > 1 && digits[0] == '0' && digits[1] != '.')
        digits.erase(digits.begin());
    return negative ? "-" + digits : digits;
}

} // namespace veska::report
