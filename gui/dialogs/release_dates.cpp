/*
 * Formats dates for the about box in a locale's short format.
 */
#include "dialogs/release_dates.h"

namespace veska::dialogs {

QString shortDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace veska::dialogs
