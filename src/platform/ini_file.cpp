#include "platform/ini_file.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

QString asText(const QVariant& value) {
    // QSettings turns "a,b" into a list; a private-profile value is the raw text.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// The keys of the current group by lower-case name; of two names that differ only in letter
// case the first in QSettings' order answers.
QHash<QString, QString> keysOf(QSettings& ini) {
    QHash<QString, QString> out;
    for (const QString& name : ini.childKeys()) {
        const QString lower = name.toLower();
        if (!out.contains(lower))
            out.insert(lower, asText(ini.value(name)));
    }
    return out;
}

// More distinct files than the program ever reads: past that the cache starts again.
constexpr qsizetype CachedFiles = 16;

} // namespace

const IniFile::Parsed& IniFile::parsed(const QString& file, qint64 size,
                                       const QDateTime& modified) const {
    const auto it = cache_.constFind(file);
    if (it != cache_.constEnd() && it->size == size && it->modified == modified)
        return *it;
    if (cache_.size() >= CachedFiles)
        cache_.clear();
    Parsed p;
    p.size = size;
    p.modified = modified;
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() == QSettings::NoError) {
        // Keys outside any section land in QSettings' "General" group.
        p.topLevel = keysOf(ini);
        for (const QString& group : ini.childGroups()) {
            const QString lower = group.toLower();
            if (p.sections.contains(lower))
                continue;
            ini.beginGroup(group);
            p.sections.insert(lower, keysOf(ini));
            ini.endGroup();
        }
    }
    return *cache_.insert(file, std::move(p));
}

QString IniFile::read(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue) const {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable() || info.size() > MaxFileSize)
        return defaultValue;
    const Parsed& p = parsed(info.absoluteFilePath(), info.size(), info.lastModified());
    const QString lowerSection = section.toLower();
    const QHash<QString, QString>* keys = nullptr;
    if (const auto it = p.sections.constFind(lowerSection); it != p.sections.constEnd())
        keys = &*it;
    else if (lowerSection == QLatin1String("general"))
        // A real section of that name is read the same way as keys outside any section.
        keys = &p.topLevel;
    if (!keys)
        return defaultValue;
    const auto v = keys->constFind(key.toLower());
    return v == keys->constEnd() ? defaultValue : *v;
}
