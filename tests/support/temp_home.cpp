/*
 * Saves MENDORA_HOME before replacing it and restores it at the end; a separate flag tells a
 * variable that was empty from one that was not set.
 */
#include "support/temp_home.h"

#include <QFile>

TempHome::TempHome()
    : previous_(qgetenv("MENDORA_HOME")), hadPrevious_(qEnvironmentVariableIsSet("MENDORA_HOME")) {
    qputenv("MENDORA_HOME", dir_.path().toLocal8Bit());
}

TempHome::~TempHome() {
    if (hadPrevious_)
        qputenv("MENDORA_HOME", previous_);
    else
        qunsetenv("MENDORA_HOME");
}

void TempHome::write(const QString& name, const QByteArray& contents) const {
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(contents);
}
