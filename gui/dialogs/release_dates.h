#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The dates the about box shows.
namespace veska::dialogs {

// The day this version of the program was released.
inline const QDate releaseDate{2014, 7, 15};

// `date` in the short date format of `locale` (the user's, by default).
QString shortDate(const QDate& date, const QLocale& locale = QLocale::system());

} // namespace veska::dialogs
