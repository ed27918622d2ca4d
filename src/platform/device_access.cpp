/*
 * Explains why a serial port could not be opened and what the user can do about it. On Unix the
 * facts about the device, its group and the user are gathered first, and the hint is then chosen
 * from those facts alone. On Windows the hint is chosen by how the reason text begins, so a reason
 * made by portOpenReason must reach portOpenHint with its beginning unchanged. Where there is
 * nothing useful to advise, the hint is empty.
 */
#include "platform/device_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

// Never fails outright: when a lookup does not succeed, the fields not yet filled keep their
// defaults, and permissionHint copes with that. Outside Unix only the device name is set.
DeviceAccess deviceAccess(const QString& device) {
    DeviceAccess access;
    const QFileInfo link(device);
    // Follows links, so that a name under /dev/serial/by-id becomes the real device, such as
    // /dev/ttyUSB0. The canonical path is empty for a file that does not exist, and then the given
    // name stays.
    access.device = link.canonicalFilePath().isEmpty() ? device : link.canonicalFilePath();
#ifdef Q_OS_UNIX
    // The effective user is the one the system checks when a file is opened. The name is copied at
    // once because getpwuid may reuse its buffer.
    if (const passwd* pw = ::getpwuid(::geteuid()))
        access.user = QString::fromLocal8Bit(pw->pw_name);
    struct stat st {};
    if (::stat(QFile::encodeName(access.device).constData(), &st) != 0)
        return access;
    // A serial port is both read and written, so the group needs both rights: mode 0660 gives
    // true, 0640 false.
    access.groupMayUse = (st.st_mode & S_IRGRP) && (st.st_mode & S_IWGRP);
    const group* gr = ::getgrgid(st.st_gid);
    if (!gr)
        return access;
    access.group = QString::fromLocal8Bit(gr->gr_name);
    const gid_t gid = st.st_gid;
    // With size 0 getgroups only returns the count, and the second call fills the list. If that
    // fails or the count differs, the list is left out.
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(n > 0 ? n : 0);
    if (n > 0 && ::getgroups(n, groups.data()) == n)
        for (gid_t g : groups)
            access.processInGroup = access.processInGroup || g == gid;
    // POSIX leaves open whether getgroups includes the effective group, so it is compared
    // separately.
    access.processInGroup = access.processInGroup || ::getegid() == gid;
    // This list comes from the group database as it is now, while the process keeps the groups it
    // was started with. A user added since login is thus listed here without processInGroup being
    // set.
    for (char** member = gr->gr_mem; member && *member; ++member)
        access.userListedInGroup =
            access.userListedInGroup || QString::fromLocal8Bit(*member) == access.user;
#endif
    return access;
}

// The first case that fits wins, so the order matters. For group dialout with mode 0660, a user
// listed but not yet in the group within this process is told to log in again; one who is not
// listed gets the usermod command.
QString permissionHint(const DeviceAccess& access) {
#ifndef Q_OS_UNIX
    return QCoreApplication::translate("permissionHint",
                                       "The user running Mendora must be allowed to use %1.")
        .arg(access.device);
#endif
    // The optional name brings its own leading space, so the sentence also reads well without it.
    const QString intro =
        QCoreApplication::translate("permissionHint",
                                    "The user running Mendora%1 is not allowed to use %2.")
            .arg(access.user.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(access.user),
                 access.device);
    // Empty both when the device could not be examined and when its group id has no name.
    if (access.group.isEmpty())
        return intro + QCoreApplication::translate(
                           "permissionHint",
                           " Serial devices usually belong to the group \"dialout\": "
                           "add the user to it with\n    sudo usermod -aG dialout "
                           "$USER\nthen log out and log in again.");
    // Joining the owning group only helps where the group may read and write the device, and
    // never by joining root's group.
    if (!access.groupMayUse || access.group == QLatin1String("root"))
        return intro + QCoreApplication::translate(
                           "permissionHint",
                           " It belongs to the group \"%1\", which may not use it either: a "
                           "udev rule must give it to a group such as \"dialout\".")
                           .arg(access.group);
    // Must come before the test of the listed user, since a member whose session is up to date
    // usually passes both.
    if (access.processInGroup)
        return intro + QCoreApplication::translate(
                           "permissionHint",
                           " It belongs to the group \"%1\", which the user is in "
                           "already: something else keeps the device from the user.")
                           .arg(access.group);
    if (access.userListedInGroup)
        return intro + QCoreApplication::translate(
                           "permissionHint", " The user is in the group \"%1\" already, but this "
                                             "session started before: log out and log in again.")
                           .arg(access.group);
    return intro + QCoreApplication::translate(
                       "permissionHint",
                       " It belongs to the group \"%1\": add the user to it with\n"
                       "    sudo usermod -aG %1 $USER\nthen log out and log in again.")
                       .arg(access.group);
}

namespace {

// Both texts are written by portOpenReason and recognised again by portOpenHint, so they must stay
// untranslated and differ in how they begin.
const QString InUse = QStringLiteral("in use by another program");
const QString NoSuchPort = QStringLiteral("no such port");

} // namespace

// The system's own words are kept in brackets after the known cause, and any other error passes
// through as the system put it.
QString portOpenReason(int error, const QString& systemText) {
#ifdef Q_OS_WIN
    // Windows gives a COM port to one program at a time and refuses the next one access.
    if (error == QSerialPort::PermissionError)
        return QStringLiteral("%1 (%2)").arg(InUse, systemText);
    if (error == QSerialPort::DeviceNotFoundError)
        return QStringLiteral("%1 (%2)").arg(NoSuchPort, systemText);
#else
    Q_UNUSED(error);
#endif
    return systemText;
}

QString portOpenHint(const QString& device, const QString& reason) {
#ifdef Q_OS_WIN
    // The reason stays English (it is written into the trace as well); the hint is the
    // technician's, in their language.
    if (reason.startsWith(InUse))
        return QCoreApplication::translate(
                   "portOpenHint",
                   "Another program holds %1: Windows lets one program at a time use "
                   "a COM port. Close it (a terminal program, a second Mendora, a "
                   "modem or synchronisation tool) and open the port again.")
            .arg(device);
    if (reason.startsWith(NoSuchPort)) {
        QStringList ports;
        // Listed at the moment of the failure, so an adapter plugged in since the program started
        // is included.
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            ports.append(info.portName());
        return QCoreApplication::translate(
                   "portOpenHint",
                   "This PC has no %1; its COM ports: %2. \"mendora --list-ports\" "
                   "says which adapter each is (the Device Manager lists them under "
                   "\"Ports (COM & LPT)\"); name the adapter's port for the port "
                   "number in Mendora.ini, [PORTS] COM<n>=COM<m>.")
            .arg(device, ports.isEmpty()
                             ? QCoreApplication::translate("portOpenHint", "none")
                             : ports.join(QStringLiteral(", ")));
    }
    return {};
#else
    // The system's words for a refused device vary; a device that is there but that this user
    // cannot read or write is refused for the same reason.
    const QFileInfo f(device);
    // Any one sign is enough. "Permission denied" matches by its text; "No such file or directory"
    // for a missing device matches none, and the hint stays empty.
    if (reason.contains(QLatin1String("ermission"), Qt::CaseInsensitive) ||
        reason.contains(QLatin1String("access"), Qt::CaseInsensitive) ||
        (f.exists() && (!f.isReadable() || !f.isWritable())))
        return permissionHint(deviceAccess(device));
    return {};
#endif
}
