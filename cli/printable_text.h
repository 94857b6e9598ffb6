#pragma once

#include <string>
#include <string_view>

// Texts the runner prints: names and messages that come from files or the
// command line may hold control characters, which a terminal would obey (a
// carriage return moves back over the line and hides what stood before).
namespace veska::cli {

// `text` with every control character written as an escape: \n, \r, \t, and
// \xHH for the others (DEL included). Other bytes stay as they are.
std::string printable(std::string_view text);

// A message whose line breaks join its parts with ": " (as the program's
// reader breaks "Error on Line 7 Item 5" from what was expected), then made
// printable.
std::string oneLine(std::string_view message);

} // namespace veska::cli
