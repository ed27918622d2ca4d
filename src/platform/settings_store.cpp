#include "platform/settings_store.h"

#include <QSettings>

namespace {

QString safeName(const QString& application) {
    // An empty application would write into an unnamed store shared with anything else.
    return application.isEmpty() ? QStringLiteral("Mendora") : application;
}

} // namespace

QString SettingsStore::read(const QString& application, const QString& section, const QString& key,
                            const QString& defaultValue) const {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, organization(),
                    safeName(application));
    return store.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

void SettingsStore::write(const QString& application, const QString& section, const QString& key,
                          const QString& value) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, organization(),
                    safeName(application));
    const QString name = section + QLatin1Char('/') + key;
    // The link saves its whole configuration at every start, mostly unchanged: a value already
    // stored is not written again, which spares a disk write per key.
    const QVariant stored = store.value(name);
    if (stored.isValid() && stored.toString() == value && store.status() == QSettings::NoError) {
        lastWriteOk_ = true;
        return;
    }
    store.setValue(name, value);
    store.sync();
    lastWriteOk_ = store.status() == QSettings::NoError;
}

void SettingsStore::deleteSection(const QString& application, const QString& section) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, organization(),
                    safeName(application));
    store.remove(section);
    store.sync();
    lastWriteOk_ = store.status() == QSettings::NoError;
}
