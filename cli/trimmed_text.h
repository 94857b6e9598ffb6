#pragma once

#include <string>

namespace veska::cli {

// `text` without the blanks, tabs and carriage returns around it.
inline std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace veska::cli
