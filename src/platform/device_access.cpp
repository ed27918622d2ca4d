#include "platform/device_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

DeviceAccess deviceAccess(const QString& device) {
    DeviceAccess access;
    const QFileInfo link(device);
    access.device = link.canonicalFilePath().isEmpty() ? device : link.canonicalFilePath();
#ifdef Q_OS_UNIX
    if (const passwd* pw = ::getpwuid(::geteuid()))
        access.user = QString::fromLocal8Bit(pw->pw_name);
    struct stat st {};
    if (::stat(QFile::encodeName(access.device).constData(), &st) != 0)
        return access;
    access.groupMayUse = (st.st_mode & S_IRGRP) && (st.st_mode & S_IWGRP);
    const group* gr = ::getgrgid(st.st_gid);
    if (!gr)
        return access;
    access.group = QString::fromLocal8Bit(gr->gr_name);
    const gid_t gid = st.st_gid;
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(n > 0 ? n : 0);
    if (n > 0 && ::getgroups(n, groups.data()) == n)
        for (gid_t g : groups)
            access.processInGroup = access.processInGroup || g == gid;
    access.processInGroup = access.processInGroup || ::getegid() == gid;
    for (char** member = gr->gr_mem; member && *member; ++member)
        access.userListedInGroup =
            access.userListedInGroup || QString::fromLocal8Bit(*member) == access.user;
#endif
    return access;
}

QString permissionHint(const DeviceAccess& access) {
#ifndef Q_OS_UNIX
    return QCoreApplication::translate("permissionHint",
                                       "The user running Mendora must be allowed to use %1.")
        .arg(access.device);
#endif
    const QString intro =
        QCoreApplication::translate("permissionHint",
                                    "The user running Mendora%1 is not allowed to use %2.")
            .arg(access.user.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(access.user),
                 access.device);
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
