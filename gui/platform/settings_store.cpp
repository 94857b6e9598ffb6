/*
 * Wraps one INI-format settings object, either per user or at a given file. It reads and writes
 * values under a single group made from the program's key.
 */
#include "platform/settings_store.h"

namespace veska::platform {

SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Morvane"),
                QStringLiteral("VESKA")) {}

SettingsStore::SettingsStore(const QString& fileName) : settings_(fileName, QSettings::IniFormat) {}

QString SettingsStore::group() {
    // The key's backslashes become slashes, which the toolkit's settings use to separate nested
    // groups. For example, "A\B" names group B inside group A.
    return QString::fromLatin1(settingsKey).replace(u'\\', u'/');
}

bool SettingsStore::keyExists() const {
    settings_.beginGroup(group());
    const bool exists = !settings_.allKeys().isEmpty();
    settings_.endGroup();
    return exists;
}

QString SettingsStore::readString(const QString& name) const {
    return settings_.value(group() + u'/' + name).toString();
}

void SettingsStore::writeString(const QString& name, const QString& value) {
    settings_.setValue(group() + u'/' + name, value);
}

bool SettingsStore::sync() {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

} // namespace veska::platform
