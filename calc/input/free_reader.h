// Free-format reading of the project file, with the rules of a list-directed
// read. Each read starts on a new line and takes its values one by one;
// values are separated by blanks, tabs or a comma (with blanks around it), a
// read continues onto the following lines when a line holds too few values,
// and surplus values on a line are ignored. An empty field between two commas
// (or a comma that opens the read) is a null value, which leaves its variable
// as it was; `r*value` stands for r copies of the value and `r*` for r null
// values; a slash ends the read, leaving the variables still to be read as
// they were. A UTF-8 byte-order mark before the first line is skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veska {

// Values that a read left unread on its last line: ignored, as the rules
// say, but most likely a sign of a misplaced value or a decimal comma.
struct SurplusValues {
    int line = 0;     // the line, from 1
    int count = 0;    // how many values
    std::string text; // what they are, quoted as a message shows it
};
using SurplusHandler = std::function<void(const SurplusValues&)>;

class FreeReader {
  public:
    // `onSurplus` hears of every read that leaves values on its last line.
    explicit FreeReader(std::string_view text, SurplusHandler onSurplus = {});

    // Reads the next whole line as text of `width` characters (cut or padded
    // with blanks).
    std::string readText(std::size_t width, const std::string& what);

    // Starts the next read on the line after the last one read from.
    void startRead();
    // Ends the last read.
    void finish();
    // Reads the next value of the current read into `value`; a null value
    // leaves it unchanged. `what` names the value in the message of the
    // InputError thrown when it is missing or malformed.
    void read(float& value, const std::string& what);
    void read(int& value, const std::string& what);
    // The same, starting from 0.
    float real(const std::string& what);
    int integer(const std::string& what);

    // Rejects the value read last: throws an InputError naming its line, the
    // rule it breaks and the value found.
    [[noreturn]] void rejectLast(const std::string& rule) const;

  private:
    // The text of the next value, or nothing for a null value; `expected`
    // says what was expected when the file ends first.
    std::optional<std::string_view> nextValue(const std::string& expected);
    std::optional<std::string_view> scanValue(const std::string& expected);
    // The next value parsed into `value`; a null value leaves it alone.
    template <typename T>
    void readInto(T& value, const std::string& expected,
                  std::optional<T> (*parse)(std::string_view));
    [[noreturn]] void malformed(const std::string& expected, std::string_view found) const;
    // Tells onSurplus_ of the values the current read left, if any.
    void endRead();

    std::vector<std::string> lines_;
    std::size_t nextLine_ = 0;  // first line of the next read
    std::size_t readStart_ = 0; // first line of the current read
    std::size_t line_ = 0;      // line the current read has come to
    std::size_t column_ = 0;    // position within that line
    bool commaSeen_ = true;     // the separator since the last value holds a comma
    bool ended_ = false;        // a slash ended the current read
    long repeatsLeft_ = 0;      // further copies of repeatValue_ still to hand out
    std::optional<std::string_view> repeatValue_;
    std::string_view lastToken_;
    bool reading_ = false; // a read has started and not ended
    SurplusHandler onSurplus_;
};

} // namespace veska
