#pragma once

#include <QByteArray>
#include <QImage>

namespace veska::dialogs {

// Decodes a JPEG image held in memory. A null image when the data are not a
// JPEG this program can read (damaged, CMYK, or larger than any picture of
// its windows).
QImage decodeJpeg(const QByteArray& data);

} // namespace veska::dialogs
