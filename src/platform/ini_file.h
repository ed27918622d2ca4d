#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// Private-profile reading of INI files: file, section, key and a default. Section and key names
// match without regard to letter case; a missing file, section or key, an unreadable file or a
// directory gives the default. Values come back as written in the file, commas included.
class IniFile {
public:
    // The program's INI files are a few kilobytes. A larger file is read as if it were missing:
    // parsing a runaway one would hold up the start.
    static constexpr qint64 MaxFileSize = 64 * 1024;

    QString read(const QString& file, const QString& section, const QString& key,
                 const QString& defaultValue) const;

private:
    // A file is parsed once and looked up by lower-case names until it changes on disk, so that
    // a hundred reads of one file cost one parse, however many keys it holds.
    struct Parsed {
        qint64 size = -1;
        QDateTime modified;
        QHash<QString, QHash<QString, QString>> sections;
        QHash<QString, QString> topLevel;
    };
    const Parsed& parsed(const QString& file, qint64 size, const QDateTime& modified) const;

    mutable QHash<QString, Parsed> cache_;
};
