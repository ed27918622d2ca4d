#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program directory of its own for one test: MENDORA_HOME points at a fresh temporary
// directory while the object lives, and files can be written into it.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& contents) const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};
