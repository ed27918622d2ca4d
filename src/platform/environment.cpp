#include "platform/environment.h"

#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

// Why path is no folder to work in, or "" when it is one.
QString whyNotAFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return {};
    // exists() follows links, so a dangling link counts as absent; isSymLink() still catches it.
    if (info.exists() || info.isSymLink())
        return QStringLiteral("%1 is in the way: it is not a folder").arg(path);
    return QStringLiteral("%1 does not exist").arg(path);
}

// Makes path and its parents; "" on success, otherwise the reason in words.
QString makeFolder(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir())
        return {};
    if (target.exists() || target.isSymLink())
        return QStringLiteral("%1 cannot be made: a file of that name is in its place").arg(path);
    // A parent in the way is named: the system's own words for it ("Not a directory") do not
    // say which one.
    for (QFileInfo up(target.absolutePath()); !up.isDir();) {
        // A missing parent is climbed past: with /a/b/c wanted and /a a file, /a/b does not exist
        // and the message names /a.
        if (up.exists())
            return QStringLiteral("%1 cannot be made: %2 is a file, not a folder")
                .arg(path, up.absoluteFilePath());
        const QFileInfo next(up.absolutePath());
        // The root is its own parent; without this stop a missing root, such as an absent drive,
        // would loop forever.
        if (next.absoluteFilePath() == up.absoluteFilePath())
            break;
        up = next;
    }
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    // The folder itself decides, not the error code: another process may have made it meanwhile.
    if (QFileInfo(path).isDir())
        return {};
    return QStringLiteral("%1 cannot be made: %2")
        .arg(path, error ? QString::fromLocal8Bit(error.message().c_str())
                         : QStringLiteral("unknown reason"));
}

} // namespace

ProgramDirectory locateProgramDirectory(const QString& environmentHome,
                                        const QString& executableDir, const QString& userDataDir) {
    ProgramDirectory dir;
    if (!environmentHome.isEmpty()) {
        dir.source = ProgramDirectory::Source::Environment;
        dir.path = QDir::cleanPath(environmentHome);
        const QString why = whyNotAFolder(dir.path);
        // A bad MENDORA_HOME is reported, not passed over for the next choice, and the folder is
        // not created.
        if (!why.isEmpty())
            dir.problem = QStringLiteral("MENDORA_HOME names %1").arg(why);
        return dir;
    }
    if (!executableDir.isEmpty() &&
        QFileInfo::exists(executableDir + QStringLiteral("/Mendora.ini"))) {
        dir.source = ProgramDirectory::Source::Executable;
        dir.path = QDir::cleanPath(executableDir);
        return dir;
    }
    dir.source = ProgramDirectory::Source::UserData;
    if (userDataDir.isEmpty()) {
        // Nowhere better to look than where the program has always looked.
        dir.path = QDir::cleanPath(executableDir);
        dir.problem = QStringLiteral("this user has no data folder");
        return dir;
    }
    dir.path = QDir::cleanPath(userDataDir);
    dir.problem = makeFolder(dir.path);
    return dir;
}

ProgramDirectory locateProgramDirectory() {
    // applicationDirPath needs an application object; without one the executable's folder stays
    // empty and that choice is skipped.
    const QString executableDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return locateProgramDirectory(qEnvironmentVariable("MENDORA_HOME"), executableDir,
                                  userDataDirectory());
}

QString programDirectory() {
    return locateProgramDirectory().path;
}

QString userDataDirectory() {
    // The local folder, not the roaming one on Windows: traces and reports belong to this PC and
    // would make every logon copy them. On Linux both are ~/.local/share/Mendora.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString programFile(const QString& fileName) {
    return QDir::toNativeSeparators(programDirectory() + QLatin1Char('/') + fileName);
}

QString commandLine() {
    QStringList args = QCoreApplication::arguments();
    // The first argument is the program's own name.
    if (!args.isEmpty())
        args.removeFirst();
    return args.join(QLatin1Char(' '));
}

PortDevice portDevice(int portNumber) {
    const QString key = QStringLiteral("COM%1").arg(portNumber);
    // For port 3 the variable is MENDORA_COM3; an empty value counts as unset.
    const QString fromEnv = qEnvironmentVariable(("MENDORA_" + key).toLatin1().constData());
    if (!fromEnv.isEmpty())
        return {fromEnv, PortDevice::Source::Environment};
    const QString fromIni = IniFile().read(programFile(QStringLiteral("Mendora.ini")),
                                           QStringLiteral("PORTS"), key, QString());
    if (!fromIni.isEmpty())
        return {fromIni, PortDevice::Source::SettingsFile};
#ifdef Q_OS_WIN
    return {key, PortDevice::Source::Default};
#else
    // The ttyS devices count from 0, so port 1 is /dev/ttyS0.
    return {QStringLiteral("/dev/ttyS%1").arg(portNumber - 1), PortDevice::Source::Default};
#endif
}

QString serialDeviceForPort(int portNumber) {
    return portDevice(portNumber).device;
}
