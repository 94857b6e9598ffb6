/*
 * Makes texts from files or the command line safe to print on a terminal by escaping control
 * bytes, and flattens multi-line messages into one line before escaping them.
 */
#include "printable_text.h"

#include <cstdio>

namespace veska::cli {

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Every byte from 0x20 up except DEL passes through, including bytes above 0x7f such as
        // UTF-8 sequences.
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char escaped[8];
            // Byte 0x1b becomes the four characters "\x1b"; eight bytes hold those four and the
            // terminator.
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out;
}

std::string oneLine(std::string_view message) {
    std::string joined;
    std::size_t at = 0;
    while (at < message.size()) {
        // In "a\r\nb" the empty part between \r and \n is skipped, so the result is "a: b".
        const std::size_t end = message.find_first_of("\r\n", at);
        const std::string_view part = message.substr(at, end - at);
        if (!part.empty())
            joined += (joined.empty() ? "" : ": ") + std::string(part);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return printable(joined);
}

} // namespace veska::cli
