#pragma once

#include <QString>
#include <QStringList>

namespace veska::platform {

// Starts `program` with `arguments` and does not wait for it; false when it
// could not be started.
bool startDetached(const QString& program, const QStringList& arguments);

// Opens a document with the desktop's default handler for its kind; false
// when there is none.
bool openWithDefaultHandler(const QString& path);

} // namespace veska::platform
