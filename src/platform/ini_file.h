#pragma once

#include <QString>

// Private-profile reading of INI files: file, section, key and a default. Section and key names
// match without regard to letter case; a missing file, section or key, an unreadable file or a
// directory gives the default. Values come back as written in the file, commas included.
class IniFile {
public:
    QString read(const QString& file, const QString& section, const QString& key,
                 const QString& defaultValue) const;
};
