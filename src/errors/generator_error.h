#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

// The error catalogue: turns the generator's bare error numbers into a description and an
// error type, from the text file shipped beside the program. Each line is
// "code = description = type"; TABs may align the columns.
class cGeneratorError {
public:
    // Loads the file, replacing the catalogue. A missing, unreadable or empty file leaves the
    // catalogue empty and disabled; nothing is reported.
    void Setup(const QString& txtfilePath);
    // The same from the file's contents, already read.
    void load(QByteArrayView contents);
    // The description of the first line with this code, or an empty text.
    QString Description(qint16 ErrorCode) const;
    // 0, 1 or 2 from the first line with this code (anything else in the type field reads 0);
    // 3 when there is no answer.
    qint16 ErrorType(qint16 ErrorCode) const;

    bool Enable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }
    bool loaded() const { return loaded_; }

    // A file larger than this is read only up to here; a catalogue is a few kilobytes, and a
    // runaway file must not hold up the start.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

private:
    struct Entry {
        QString description;
        QString type;
        bool hasDescription = false;
    };
    const Entry* find(qint16 code) const;
    void addLine(QStringView line);

    QList<Entry> entries_;
    QHash<qint16, qsizetype> firstByCode_;
    bool loaded_ = false;
    bool enable_ = false;
};
