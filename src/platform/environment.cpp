#include "platform/environment.h"

#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QRect>
#include <QStringList>
#include <QWidget>

QString programDirectory() {
    const QString home = qEnvironmentVariable("MENDORA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QCoreApplication::applicationDirPath();
}

QString programFile(const QString& fileName) {
    return QDir::toNativeSeparators(programDirectory() + QLatin1Char('/') + fileName);
}

QString commandLine() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args.join(QLatin1Char(' '));
}

QString serialDeviceForPort(int portNumber) {
    const QString key = QStringLiteral("COM%1").arg(portNumber);
    const QString fromEnv = qEnvironmentVariable(("MENDORA_" + key).toLatin1().constData());
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString fromIni = IniFile().read(programFile(QStringLiteral("Mendora.ini")),
                                           QStringLiteral("PORTS"), key, QString());
    if (!fromIni.isEmpty())
        return fromIni;
#ifdef Q_OS_WIN
    return key;
#else
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}

void setStayOnTop(QWidget* window, bool onTop) {
    if (!window)
        return;
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setGeometry(geometry);
    if (wasVisible)
        window->show();
}
