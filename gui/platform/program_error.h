#pragma once

#include <QString>
#include <stdexcept>

namespace veska {

// The base of the program's own failures. Each carries the text a window
// shows to the user as it stands; the derived classes only tell the kinds
// apart for the callers that handle one kind. A failure that no window
// handles reaches the application's event loop, which shows its text and
// lets the program go on.
class EProgramError : public std::runtime_error {
  public:
    explicit EProgramError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// The text of any failure: the program's own text, else the standard one.
inline QString failureText(const std::exception& failure) {
    if (const auto* own = dynamic_cast<const EProgramError*>(&failure))
        return own->message();
    return QString::fromLocal8Bit(failure.what());
}

} // namespace veska
