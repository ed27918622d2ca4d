#pragma once

#include <QString>

// The per-user settings store: values addressed by application, section and key. Backed by the
// platform's native per-user store; tests point it at a temporary directory.
class SettingsStore {
public:
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) const;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value);
    void deleteSection(const QString& application, const QString& section);
    // Whether the last write reached the store (an unwritable store is not an error to the
    // caller, but it can be asked).
    bool lastWriteOk() const { return lastWriteOk_; }

    static QString organization() { return QStringLiteral("Mendora"); }

private:
    bool lastWriteOk_ = true;
};
