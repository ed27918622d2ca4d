#include "platform/platform.h"

#include <QDir>

QString Platform::file(const QString& name) const {
    return QDir::toNativeSeparators(programDir + QLatin1Char('/') + name);
}
