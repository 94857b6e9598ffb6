// A project file that does not follow its layout. Thrown by the reading of the
// project file and caught by the run, which reports it and ends with status 3.
#pragma once

#include <stdexcept>
#include <string>

namespace veska {

class InputError : public std::runtime_error {
  public:
    // `line` is the project-file line the message names, 0 when none.
    InputError(int line, const std::string& message)
        : std::runtime_error(line > 0 ? "project file line " + std::to_string(line) + ": " + message
                                      : message),
          line_(line) {}

    int line() const { return line_; }

  private:
    int line_;
};

} // namespace veska
