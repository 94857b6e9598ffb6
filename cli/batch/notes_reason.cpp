#include "batch/notes_reason.h"

#include "trimmed_text.h"

namespace veska::cli {

namespace {

// The word a banner line announces ("ERROR", "WARNING"), or empty when the
// line is none: the word alone between asterisks and blanks.
std::string bannerWord(const std::string& line) {
    const auto first = line.find_first_not_of("* \t\r");
    if (first == std::string::npos || line.find('*') == std::string::npos)
        return {};
    const auto last = line.find_last_not_of("* \t\r");
    return line.substr(first, last - first + 1);
}

bool announces(const std::string& line, const char* word) {
    return bannerWord(line) == word || trimmed(line).rfind(std::string(word) + ":", 0) == 0;
}

// The notes line by line, with the line read last given back once.
class NotesLines {
  public:
    explicit NotesLines(std::istream& notes) : notes_(notes) {}
    bool next(std::string& line) {
        if (pending_) {
            pending_ = false;
            line = last_;
            return true;
        }
        if (!std::getline(notes_, last_))
            return false;
        line = last_;
        return true;
    }
    void giveBack() { pending_ = true; }

  private:
    std::istream& notes_;
    std::string last_;
    bool pending_ = false;
};

// The message announced by `line`: the line itself for a one-line message,
// or the text under a banner up to the next blank line, joined by blanks.
std::string messageOf(const std::string& line, NotesLines& lines) {
    if (bannerWord(line).empty())
        return trimmed(line);
    std::string message;
    std::string next;
    while (lines.next(next)) {
        const std::string text = trimmed(next);
        if (!bannerWord(next).empty() || (text.empty() && !message.empty())) {
            lines.giveBack();
            break;
        }
        if (!text.empty())
            message += (message.empty() ? "" : " ") + text;
    }
    return message;
}

} // namespace

std::string failureReasonInNotes(std::istream& notes) {
    // Read as it comes: notes may be large, and the first error ends the
    // search.
    NotesLines lines(notes);
    std::string warning;
    for (std::string line; lines.next(line);) {
        if (announces(line, "ERROR"))
            return messageOf(line, lines);
        if (announces(line, "WARNING"))
            warning = messageOf(line, lines);
    }
    return warning;
}

} // namespace veska::cli
