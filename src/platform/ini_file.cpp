#include "platform/ini_file.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

QString findNoCase(const QStringList& names, const QString& wanted) {
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

QString asText(const QVariant& value) {
    // QSettings turns "a,b" into a list; a private-profile value is the raw text.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

QString IniFile::read(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue) const {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return defaultValue;
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return defaultValue;
    // Keys outside any section land in QSettings' "General" group; a real section of that name
    // is read the same way.
    const QString group = findNoCase(ini.childGroups(), section);
    if (group.isEmpty() && section.compare(QLatin1String("General"), Qt::CaseInsensitive) != 0)
        return defaultValue;
    if (!group.isEmpty())
        ini.beginGroup(group);
    const QString name = findNoCase(ini.childKeys(), key);
    if (name.isEmpty())
        return defaultValue;
    return asText(ini.value(name));
}
