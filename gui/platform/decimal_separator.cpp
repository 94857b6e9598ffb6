/*
 * Gives the user's decimal separator, and scopes a switch of both the C numeric locale and Qt's
 * default locale to the C locale.
 */
#include "platform/decimal_separator.h"

#include <clocale>

namespace veska::platform {

QChar userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

FullStopDecimalSeparator::FullStopDecimalSeparator() {
    // Copied because the next setlocale call may overwrite the returned text; defaultLocale_
    // already holds the prior Qt default, as members are built before this body runs.
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    numericLocale_ = current ? current : "C";
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

FullStopDecimalSeparator::~FullStopDecimalSeparator() {
    std::setlocale(LC_NUMERIC, numericLocale_.c_str());
    QLocale::setDefault(defaultLocale_);
}

} // namespace veska::platform
