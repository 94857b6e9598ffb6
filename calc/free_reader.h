// Free-format reading of the project file. Each read starts on a new line and
// takes its values one by one; values are separated by blanks, tabs or commas,
// a read continues onto the following lines when a line holds too few values,
// and surplus values on a line are ignored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veska {

class FreeReader {
  public:
    explicit FreeReader(std::string_view text);

    // Reads the next whole line as text of `width` characters (cut or padded
    // with blanks).
    std::string readText(std::size_t width, const std::string& what);

    // Starts the next read on the line after the last one read from.
    void startRead();
    // The next value of the current read. `what` names the value in the
    // message of the InputError thrown when it is missing or malformed.
    float real(const std::string& what);
    int integer(const std::string& what);

    // Rejects the value read last: throws an InputError naming its line, the
    // rule it breaks and the value found.
    [[noreturn]] void rejectLast(const std::string& rule) const;

  private:
    // The next value's text; `expected` says what was expected when the file
    // ends first.
    std::string_view nextToken(const std::string& expected);
    [[noreturn]] void malformed(const std::string& expected, std::string_view found) const;

    std::vector<std::string> lines_;
    std::size_t nextLine_ = 0;  // first line of the next read
    std::size_t readStart_ = 0; // first line of the current read
    std::size_t line_ = 0;      // line the current read has come to
    std::size_t column_ = 0;    // position within that line
    std::string_view lastToken_;
};

} // namespace veska
