#pragma once

#include <QString>
#include <stdexcept>

namespace veska::project {

// An input-output failure of a project file: a file that cannot be opened,
// read or written, or a file whose words do not fit what the reader expects.
// The message is the text the program shows unchanged.
class EInOutError : public std::runtime_error {
  public:
    explicit EInOutError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

} // namespace veska::project
