#pragma once

#include <QLocale>
#include <string>

namespace veska::platform {

// The decimal separator of the user's locale.
QChar userDecimalSeparator();

// While an object of this class lives, numbers are written and read with a
// full stop: both the C library's numeric locale (which the computation
// library's text output follows) and the program's default locale. The
// user's settings come back when it ends.
class FullStopDecimalSeparator {
  public:
    FullStopDecimalSeparator();
    ~FullStopDecimalSeparator();
    FullStopDecimalSeparator(const FullStopDecimalSeparator&) = delete;
    FullStopDecimalSeparator& operator=(const FullStopDecimalSeparator&) = delete;

  private:
    std::string numericLocale_;
    QLocale defaultLocale_;
};

} // namespace veska::platform
