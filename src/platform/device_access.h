#pragma once

#include <QString>

// What a technician needs to know to be allowed to use a serial device: who owns it, and
// whether the user running the program is, or could be, in the group that may use it.
struct DeviceAccess {
    QString device;                 // the device itself, symbolic links followed
    QString group;                  // the group that owns it; empty when unknown
    bool groupMayUse = false;       // that group may read and write it
    bool processInGroup = false;    // this process holds the group
    bool userListedInGroup = false; // the user database lists the user in it
    QString user;                   // the user running the program
};

// Looks the device up; an absent device gives an empty group.
DeviceAccess deviceAccess(const QString& device);

// The fix in words, with the command to type where there is one.
QString permissionHint(const DeviceAccess& access);

// Why a serial port did not open, in words for the technician: the system's own text, except on
// Windows for its two common refusals, whose system texts ("Access is denied.", "The system
// cannot find the file specified.") say neither that another program holds the port nor that
// there is no such port. error is a QSerialPort::SerialPortError.
QString portOpenReason(int error, const QString& systemText);

// What to tell the technician beside that reason: on Linux, for a device the user may not use,
// the group and the command that fixes it; on Windows, what keeps a port in use or which ports
// there are. Empty when the reason says it all.
QString portOpenHint(const QString& device, const QString& reason);
