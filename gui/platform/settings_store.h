#pragma once

#include <QSettings>
#include <QString>

namespace veska::platform {

// The program's key in the per-user settings store.
inline constexpr const char* settingsKey = "SOFTWARE\\Morvane\\VESKA\\2012.7.11";

// The per-user settings of the program: named text values under the
// program's key. On this platform the store is a settings file of the user;
// the key path becomes its group path.
class SettingsStore {
  public:
    // The user's own store.
    SettingsStore();
    // A store kept in `fileName` instead (a test's temporary folder).
    explicit SettingsStore(const QString& fileName);

    // False when the store could not be read (unreadable or malformed).
    bool readable() const { return settings_.status() == QSettings::NoError; }
    // Whether the key holds any value.
    bool keyExists() const;
    // The value, or empty text when it is missing.
    QString readString(const QString& name) const;
    void writeString(const QString& name, const QString& value);
    // Writes pending values out; false when the store could not be read or written.
    bool sync();
    QString fileName() const { return settings_.fileName(); }

  private:
    static QString group();

    mutable QSettings settings_;
};

} // namespace veska::platform
