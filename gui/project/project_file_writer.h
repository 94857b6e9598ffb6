#pragma once

#include <QByteArray>
#include <QString>

// The project file as the program writes it, in the current layout only:
// the header lines, then one block per row of the layer table.
namespace veska::project {

class TProgramData;

// A real as project files hold it: at most 8 significant digits, fixed
// notation while the rounded magnitude lies from 0.0001 to below 99999999.5,
// otherwise exponent notation such as 1.5E-5 or 1.2345679E8; a full stop as
// decimal separator whatever the locale.
QString projectNumber(long double value);

// The text of the project file of `data` and its tables. The design control
// is written as it stands; TProgramData::Save recomputes it first.
QByteArray projectFileText(const TProgramData& data);

} // namespace veska::project
